#!/usr/bin/env bash
# Start-up to the first window on screen: ORVALINE on the 99-profile file against a bare Qt
# program showing one 800 x 790 widget, in pairs, each pair back to back on one Xvfb server.
#   bench/demarrage.sh [PAIRS]      (9 by default; from the repository root, after a build)
# Each time is from the fork to the first drawing of the window on the X server (chrono_fenetre),
# with the processor time the program had used by then; prints every pair, the medians and their
# ratios (wall time, and processor time, which a busy machine disturbs less).
set -euo pipefail
cd "$(dirname "$0")/.."
paires=${1:-9}
cmake --build build --target orvaline fenetre_nue generer_fichier chrono_fenetre >/dev/null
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
"$chrono" "Profil Laser" "$dossier/orvaline" "$dossier/grand.log" >/dev/null

nus=() orvs=() cnus=() corvs=()
echo "paire  nu (ms)  orvaline (ms)  rapport   processeur : nu  orvaline  rapport"
for i in $(seq "$paires"); do
  read -r nu cnu < <("$chrono" "Fenetre nue" build/bench/fenetre_nue 2>/dev/null)
  read -r orv corv < <("$chrono" "Profil Laser" "$dossier/orvaline" "$dossier/grand.log" 2>/dev/null)
  nus+=("$nu") orvs+=("$orv") cnus+=("$cnu") corvs+=("$corv")
  printf '%5d  %7s  %13s  %7.2f   %15s  %8s  %7.2f\n' "$i" "$nu" "$orv" "$(echo "$orv / $nu" | bc -l)" \
    "$cnu" "$corv" "$(echo "$corv / $cnu" | bc -l)"
done
mediane() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
mn=$(mediane "${nus[@]}") mo=$(mediane "${orvs[@]}") cmn=$(mediane "${cnus[@]}") cmo=$(mediane "${corvs[@]}")
printf 'médianes : nu %s ms, orvaline %s ms, rapport %.2f ; processeur : nu %s ms, orvaline %s ms, rapport %.2f (charge %s)\n' \
  "$mn" "$mo" "$(echo "$mo / $mn" | bc -l)" "$cmn" "$cmo" "$(echo "$cmo / $cmn" | bc -l)" "$(cut -d' ' -f1 /proc/loadavg)"
