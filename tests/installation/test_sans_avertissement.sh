#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The commands without a window, run as from cron or ssh (no display, no XDG_RUNTIME_DIR):
# standard error stays empty on success, and the runtime folder made for the run is gone after it;
# one that a killed run left is removed by the next run, and nothing else.
# test_sans_avertissement.sh ORVALINE SAMPLE.log
set -uo pipefail
programme=$1 exemple=$2
echecs=0
echec() { echo "ÉCHEC : $*" >&2; echecs=$((echecs + 1)); }

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
mkdir "$dossier/tmp"
cp "$exemple" "$dossier/profils.log"
nu=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR TMPDIR="$dossier/tmp")

"${nu[@]}" "$programme" --print-pdf "$dossier/sortie.pdf" "$dossier/profils.log" >"$dossier/out" 2>"$dossier/err"
code=$?
[ $code -eq 0 ] || echec "--print-pdf : code $code"
[ -s "$dossier/sortie.pdf" ] || echec "--print-pdf : pas de PDF"
[ ! -s "$dossier/err" ] || echec "--print-pdf écrit sur la sortie d'erreur : $(cat "$dossier/err")"
[ -z "$(ls -A "$dossier/tmp")" ] || echec "--print-pdf laisse $(ls -A "$dossier/tmp")"

"${nu[@]}" "$programme" --report "$dossier/profils.log" >"$dossier/out" 2>"$dossier/err"
code=$?
[ $code -eq 0 ] && [ -s "$dossier/out" ] || echec "--report : code $code"
[ ! -s "$dossier/err" ] || echec "--report écrit sur la sortie d'erreur : $(cat "$dossier/err")"

# An error is still one line, and a runtime folder already given is used as it is.
mkdir -m 700 "$dossier/execution"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$dossier/execution" TMPDIR="$dossier/tmp" \
  "$programme" --print-pdf "$dossier/sortie.pdf" "$dossier/absent.log" >"$dossier/out" 2>"$dossier/err"
code=$?
[ $code -eq 2 ] || echec "--print-pdf sur un fichier absent : code $code"
[ "$(wc -l <"$dossier/err")" -eq 1 ] || echec "--print-pdf sur un fichier absent : $(cat "$dossier/err")"
[ -z "$(ls -A "$dossier/tmp")" ] || echec "un dossier d'exécution créé alors qu'il y en avait un"

# What killed runs left: the folder of a process that is gone goes, with what Qt put in it (a link
# inside is removed, not followed); a running process's folder, a link bearing the name, another
# user's or another name stay.
mort=$(sh -c 'echo $$')
abandonne="$dossier/tmp/orvaline-execution-$mort-Ab12Cd"
mkdir -p "$abandonne/sous" "$dossier/garde"
echo garde >"$dossier/garde/fichier"
touch "$abandonne/fichier" "$abandonne/sous/fichier"
ln -s "$dossier/garde/fichier" "$abandonne/lien"
ln -s "$dossier/garde" "$abandonne/sous/lien_dossier"
restent=("orvaline-execution-$$-Vivant" "orvaline-execution-$mort-Lien00" "orvaline-execution-XyZ123"
         "autre-$mort-Ab12Cd")
mkdir "$dossier/tmp/${restent[0]}" "$dossier/tmp/${restent[2]}" "$dossier/tmp/${restent[3]}"
ln -s "$dossier/garde" "$dossier/tmp/${restent[1]}"
if [ "$(id -u)" -eq 0 ]; then  # another user's folder, made as root
  restent+=("orvaline-execution-$mort-Autrui")
  mkdir "$dossier/tmp/${restent[4]}"
  chown 65534 "$dossier/tmp/${restent[4]}"
fi
"${nu[@]}" "$programme" --print-pdf "$dossier/sortie.pdf" "$dossier/profils.log" >"$dossier/out" 2>"$dossier/err"
[ $? -eq 0 ] || echec "--print-pdf après une exécution tuée : $(cat "$dossier/err")"
[ ! -e "$abandonne" ] || echec "le dossier d'une exécution tuée reste : $(ls -AR "$abandonne")"
[ "$(ls -A "$dossier/tmp" | sort)" = "$(printf '%s\n' "${restent[@]}" | sort)" ] ||
  echec "dossiers après le nettoyage : $(ls -A "$dossier/tmp" | tr '\n' ' ')"
[ "$(cat "$dossier/garde/fichier" 2>/dev/null)" = garde ] || echec "un lien suivi pendant le nettoyage"

[ $echecs -eq 0 ] && echo "sortie d'erreur vide pour --print-pdf et --report"
exit $echecs
