#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line speaks the window's language, from LANGUAGE and LANG as CTest sets them: a
# refused file's reason, from the message table and its translation, on one line, status 2.
# test_langue_ligne_commande.sh ORVALINE --report|--print-pdf fr|en|de
set -uo pipefail
programme=$1
mode=$2
langue=$3
echecs=0
echec() { echo "ÉCHEC : $*" >&2; echecs=$((echecs + 1)); }

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
# 151 points on scan line 1: the 151st is line 154.
points="$dossier/points.log"
{
  printf 'NB_PROFIL=1\r\nNUM_PROFIL=1\r\nNUM_RAIE=1\r\n'
  for i in $(seq 151 -1 1); do printf 'HT=%s.0\tHD=10.0\t\r\n' "$i"; done
  printf 'VALEUR_FORAGE=0\r\nFIN_PROFIL\r\n'
} >"$points"
absent="$dossier/absent.log"

# The sentences as the translations give them.
case $langue in
  fr) raie="Impossible d'ouvrir ce fichier : la raie 1 a plus de 150 points (ligne 154), la limite est de 150 points par raie."
      introuvable="Impossible d'ouvrir ce fichier : fichier introuvable." ;;
  en) raie="Cannot open this file: scan line 1 has more than 150 points (line 154), the limit is 150 points per scan line."
      introuvable="Cannot open this file: file not found." ;;
  de) raie="Diese Datei kann nicht geöffnet werden: Scanlinie 1 hat mehr als 150 Punkte (Zeile 154), die Grenze ist 150 Punkte pro Scanlinie."
      introuvable="Diese Datei kann nicht geöffnet werden: Datei nicht gefunden." ;;
  *) echo "langue inconnue : $langue" >&2; exit 2 ;;
esac

# file | expected sentence
verifier() {
  local fichier=$1 attendu="orvaline : $1 : $2" code
  if [ "$mode" = --print-pdf ]; then
    "$programme" --print-pdf "$dossier/sortie.pdf" "$fichier" >/dev/null 2>"$dossier/err"
  else
    "$programme" --report "$fichier" >/dev/null 2>"$dossier/err"
  fi
  code=$?
  [ "$code" -eq 2 ] || echec "$mode $fichier : code de sortie $code"
  [ "$(cat "$dossier/err")" = "$attendu" ] || echec "$mode $fichier : « $(cat "$dossier/err") » au lieu de « $attendu »"
  [ ! -e "$dossier/sortie.pdf" ] || echec "$mode $fichier : un PDF a été écrit"
}
verifier "$points" "$raie"
verifier "$absent" "$introuvable"

[ $echecs -eq 0 ] && echo "$mode en $langue (LANG=${LANG-} LANGUAGE=${LANGUAGE-})"
exit $echecs
