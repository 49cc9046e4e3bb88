#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to the first window on screen: ORVALINE on the 99-profile file against a bare Qt
# program showing one 800 x 790 widget, and against the same window with a menu bar and a line of
# text, in rounds of three, each round back to back on one Xvfb server.
#   bench/demarrage.sh [ROUNDS]      (9 by default; from the repository root, after a build)
# Each time is from the fork to the first drawing of the window on the X server (chrono_fenetre),
# with the processor time the program had used by then; prints every round, the medians and
# ORVALINE's ratios to each reference (wall time, and processor time, which a busy machine
# disturbs less).
set -euo pipefail
cd "$(dirname "$0")/.."
tours=${1:-9}
cmake --build build --target orvaline fenetre_nue fenetre_menu generer_fichier chrono_fenetre >/dev/null
if [ -z "${DISPLAY:-}" ] || [ -z "${DEMARRAGE_XVFB:-}" ]; then
  exec env DEMARRAGE_XVFB=1 xvfb-run -a -s '-screen 0 1184x864x24' "$0" "$@"
fi

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
# The program runs from a copy, so that its Config.cfg is written in the temporary folder.
cp build/orvaline "$dossier/orvaline"
build/bench/generer_fichier "$dossier/grand.log"
chrono=build/bench/chrono_fenetre

# One run of each first, not counted: the libraries and fonts come into the page cache.
"$chrono" "Fenetre nue" build/bench/fenetre_nue >/dev/null
"$chrono" "Fenetre menu" build/bench/fenetre_menu >/dev/null
"$chrono" "Profil Laser" "$dossier/orvaline" "$dossier/grand.log" >/dev/null

nus=() menus=() orvs=() cnus=() cmenus=() corvs=()
echo "tour  nu (ms)  menu (ms)  orvaline (ms)  /nu   /menu   processeur : nu  menu  orvaline  /nu   /menu"
for i in $(seq "$tours"); do
  read -r nu cnu < <("$chrono" "Fenetre nue" build/bench/fenetre_nue 2>/dev/null)
  read -r menu cmenu < <("$chrono" "Fenetre menu" build/bench/fenetre_menu 2>/dev/null)
  read -r orv corv < <("$chrono" "Profil Laser" "$dossier/orvaline" "$dossier/grand.log" 2>/dev/null)
  nus+=("$nu") menus+=("$menu") orvs+=("$orv") cnus+=("$cnu") cmenus+=("$cmenu") corvs+=("$corv")
  printf '%4d  %7s  %9s  %13s  %4.2f  %5.2f   %15s  %4s  %8s  %4.2f  %5.2f\n' "$i" "$nu" "$menu" "$orv" \
    "$(echo "$orv / $nu" | bc -l)" "$(echo "$orv / $menu" | bc -l)" \
    "$cnu" "$cmenu" "$corv" "$(echo "$corv / $cnu" | bc -l)" "$(echo "$corv / $cmenu" | bc -l)"
done
mediane() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
mn=$(mediane "${nus[@]}") mm=$(mediane "${menus[@]}") mo=$(mediane "${orvs[@]}")
cmn=$(mediane "${cnus[@]}") cmm=$(mediane "${cmenus[@]}") cmo=$(mediane "${corvs[@]}")
printf 'médianes : nu %s ms, menu %s ms, orvaline %s ms, rapport au nu %.2f, au menu %.2f\n' \
  "$mn" "$mm" "$mo" "$(echo "$mo / $mn" | bc -l)" "$(echo "$mo / $mm" | bc -l)"
printf 'processeur : nu %s ms, menu %s ms, orvaline %s ms, rapport au nu %.2f, au menu %.2f (charge %s)\n' \
  "$cmn" "$cmm" "$cmo" "$(echo "$cmo / $cmn" | bc -l)" "$(echo "$cmo / $cmm" | bc -l)" "$(cut -d' ' -f1 /proc/loadavg)"
