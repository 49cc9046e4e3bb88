#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An operator's session on the real window, without a person: the program started on a sample
# under Xvfb, driven by xdotool through the keys and the menu bar (every dialog opened and closed,
# the screens and windows toggled, the current profile printed into a PDF through the print dialog),
# then quit with Ctrl+Q. Passes when every dialog came and went, the PDF was written and the
# program ended with Quitter's status and nothing on standard error: under the sanitizers, a leak or a
# fault at any step or at the exit fails it.
#   session_fenetre.sh PROGRAMME EXEMPLE.log
set -uo pipefail
programme=$(realpath "$1") exemple=$(realpath "$2")
if [ -z "${SESSION_XVFB:-}" ]; then
  exec env SESSION_XVFB=1 xvfb-run -a -s '-screen 0 1184x864x24' "$0" "$@"
fi

dossier=$(mktemp -d)
pid=
finir() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$dossier"
}
trap finir EXIT
echoue() {
  echo "ÉCHEC : $*" >&2
  [ -s "$dossier/err" ] && sed -n '1,60p' "$dossier/err" >&2
  import -window root "${SESSION_CAPTURE:-/dev/null}" 2>/dev/null
  exit 1
}

# The program runs from a copy, so that its Config.cfg is made in the temporary folder; HOME is
# there too, and the print dialog's file goes into it. No print server: the dialog offers the PDF.
mkdir "$dossier/home"
cp "$programme" "$dossier/orvaline"
cp "$exemple" "$dossier/home/front.log"
cd "$dossier/home"
mkdir -m 700 "$dossier/execution"
export HOME="$dossier/home" XDG_RUNTIME_DIR="$dossier/execution" CUPS_SERVER="$dossier/aucun.sock" \
  LANG=fr_FR.UTF-8 LANGUAGE=fr
unset QT_QPA_PLATFORM
"$dossier/orvaline" front.log >"$dossier/out" 2>"$dossier/err" &
pid=$!

delai=${SESSION_DELAI:-60}  # seconds a window may take to come or go (slow under the sanitizers)
vivant() { kill -0 "$pid" 2>/dev/null || echoue "le programme s'est arrêté ($1)"; }
visibles() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort; }
nom() { xdotool getwindowname "$1" 2>/dev/null; }
# The visible window titled exactly $1, waited for.
attendre() {
  local t=$((SECONDS + delai)) id
  while [ $SECONDS -lt $t ]; do
    vivant "en attendant « $1 »"
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  echoue "« $1 » n'est pas apparue"
}
attendre_depart() {
  local t=$((SECONDS + delai))
  while [ $SECONDS -lt $t ]; do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  echoue "« $1 » est restée ouverte"
}
# The window that shows after the list of windows $1, waited for.
nouvelle() {
  local t=$((SECONDS + delai)) id
  while [ $SECONDS -lt $t ]; do
    vivant "en attendant une fenêtre"
    id=$(comm -13 <(echo "$1") <(visibles) | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  echoue "aucune fenêtre n'est apparue"
}
partie() {
  local t=$((SECONDS + delai))
  while [ $SECONDS -lt $t ]; do
    visibles | grep -qx "$1" || return 0
    sleep 0.2
  done
  echoue "« $(nom "$1") » est restée ouverte"
}
# Keys to the window given, which gets the keyboard first.
touches() {
  local id=$1
  shift
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  sleep 0.3
  xdotool key --clearmodifiers --delay 150 "$@"
}
# The dialog that the command given opens, seen and closed with its last argument's keys.
dialogue() {
  local avant id
  avant=$(visibles)
  "$@"
  id=$(nouvelle "$avant")
  sleep 0.5
  echo "ouvert : « $(nom "$id") »"
  touches "$id" Escape
  partie "$id"
}
# An item of a menu of the bar (x: the menu's place on the bar), chosen with the arrows.
menu() {
  xdotool windowfocus --sync "$fenetre" 2>/dev/null
  xdotool mousemove --window "$fenetre" "$1" 8 click 1
  sleep 0.8
  xdotool key --delay 150 $(printf 'Down %.0s' $(seq "$2")) Return
}
clic() { xdotool mousemove --window "$fenetre" "$1" "$2" click 1; }

fenetre=$(attendre "Profil Laser SOLKA - front.log")
echo "fenêtre ouverte"
# Opening a file shows the profile's information window and the bench table.
attendre "Informations profil" >/dev/null
attendre "Tableau des Banquettes" >/dev/null
sleep 1

dialogue touches "$fenetre" F9  # the proposed hole
dialogue touches "$fenetre" F2  # the drilling values
dialogue touches "$fenetre" F12  # the capture's file dialog
# The table of values (F5) and the settings screen (F4) are drawn in the window; F6 toggles the
# point editing; F7 and F8 close and open again the two windows.
touches "$fenetre" F5 F5 F4 F3 F6 F6 F7 F8
attendre_depart "Informations profil"
attendre_depart "Tableau des Banquettes"
touches "$fenetre" F7 F8
attendre "Informations profil" >/dev/null
attendre "Tableau des Banquettes" >/dev/null
# F11 opens and closes the hole's loading.
touches "$fenetre" F11
attendre "Chargement du trou" >/dev/null
touches "$fenetre" F11
attendre_depart "Chargement du trou"
echo "écrans et fenêtres basculés"

# The bar: About, the default stemming height, every profile's proposals, the blast's settings,
# Save as and Open (the file dialogs, cancelled).
dialogue clic 283 8
dialogue menu 89 5
dialogue menu 89 7
dialogue menu 89 8  # the blast's settings
dialogue menu 30 2
dialogue menu 30 1

# Ctrl+P: the print dialog, whose only printer is the PDF file it proposes in HOME.
avant=$(visibles)
touches "$fenetre" ctrl+p
id=$(nouvelle "$avant")
sleep 1
echo "ouvert : « $(nom "$id") »"
touches "$id" Return
partie "$id"
t=$((SECONDS + delai))
until [ -n "$(find "$HOME" -maxdepth 1 -name '*.pdf' -size +1k 2>/dev/null)" ]; do
  [ $SECONDS -lt $t ] || echoue "aucun PDF imprimé dans $HOME : $(ls -A "$HOME")"
  sleep 0.3
done
echo "imprimé : $(cd "$HOME" && ls ./*.pdf)"

touches "$fenetre" ctrl+q
t=$((SECONDS + delai))
while kill -0 "$pid" 2>/dev/null; do
  [ $SECONDS -lt $t ] || echoue "le programme ne se termine pas après Ctrl+Q"
  sleep 0.2
done
wait "$pid"
code=$?
pid=
# Quitter ends the window with status 1, as it always has.
[ $code -eq 1 ] || echoue "code de sortie $code"
[ ! -s "$dossier/err" ] || echoue "sortie d'erreur non vide"
echo "session terminée : code 1 (Quitter), sortie d'erreur vide"
