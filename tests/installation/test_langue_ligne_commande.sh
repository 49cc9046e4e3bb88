#!/usr/bin/env bash
# The command line speaks French; only LANGUAGE makes --print-pdf give the reason of a refused
# file in English or German. --report stays French whatever the language.
# test_langue_ligne_commande.sh ORVALINE
set -uo pipefail
programme=$1
echecs=0
echec() { echo "ÉCHEC : $*" >&2; echecs=$((echecs + 1)); }

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
# 151 points on scan line 1: the 151st is line 154.
f="$dossier/points.log"
{
  printf 'NB_PROFIL=1\r\nNUM_PROFIL=1\r\nNUM_RAIE=1\r\n'
  for i in $(seq 151 -1 1); do printf 'HT=%s.0\tHD=10.0\t\r\n' "$i"; done
  printf 'VALEUR_FORAGE=0\r\nFIN_PROFIL\r\n'
} >"$f"

francais="orvaline : $f : Impossible d'ouvrir ce fichier : la raie 1 a plus de 150 points (ligne 154), la limite est de 150 points par raie."
anglais="orvaline : $f : Cannot open this file: scan line 1 has more than 150 points (line 154), the limit is 150 points per scan line."
allemand="orvaline : $f : Diese Datei kann nicht geöffnet werden: Scanlinie 1 hat mehr als 150 Punkte (Zeile 154), die Grenze ist 150 Punkte pro Scanlinie."

# language environment | command | expected error output
verifier() {
  local attendu=$1
  shift
  env -u LC_ALL -u LC_MESSAGES "$@" >/dev/null 2>"$dossier/err"
  [ "$(cat "$dossier/err")" = "$attendu" ] || echec "$* : $(cat "$dossier/err")"
}
verifier "$francais" LANGUAGE= LANG=C.UTF-8 "$programme" --print-pdf "$dossier/sortie.pdf" "$f"
verifier "$francais" LANGUAGE= LANG=de_DE.UTF-8 "$programme" --print-pdf "$dossier/sortie.pdf" "$f"
verifier "$anglais" LANGUAGE=en LANG=C.UTF-8 "$programme" --print-pdf "$dossier/sortie.pdf" "$f"
verifier "$allemand" LANGUAGE=es:de LANG=C.UTF-8 "$programme" --print-pdf "$dossier/sortie.pdf" "$f"
verifier "$francais" LANGUAGE=de LANG=de_DE.UTF-8 "$programme" --report "$f"

[ $echecs -eq 0 ] && echo "ligne de commande en français, --print-pdf dans la langue de LANGUAGE"
exit $echecs
