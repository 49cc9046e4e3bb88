#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers with clang and runs one for the given number of seconds (60 by default). A
# crash, a leak or a broken property stops the run with a non-zero status and leaves the input in
# build-fuzz/crashes/.
#   fuzz/run.sh                      # the profile reader for 60 s
#   fuzz/run.sh 60 fuzz_rapport      # the report path (reader, figures, JSON, CSV) for 60 s
#   fuzz/run.sh 3600                 # a longer run; new inputs accumulate in build-fuzz/corpus*/
set -euo pipefail
cd "$(dirname "$0")/.."
duree="${1:-60}"
cible="${2:-fuzz_profils}"
case "$cible" in
  fuzz_profils) corpus=build-fuzz/corpus; options=() ;;
  # Inputs up to the size limit (10 MiB) and a little past it; seeds starting with 0xFF are grown
  # to about that size by the fuzzer itself.
  fuzz_rapport) corpus=build-fuzz/corpus_rapport; options=(-max_len=10485776) ;;
  *) echo "fuzz/run.sh: unknown fuzzer $cible (fuzz_profils or fuzz_rapport)" >&2; exit 2 ;;
esac
CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target "$cible"
mkdir -p "$corpus" build-fuzz/crashes
cp samples/*.log tests/data/*.log "$corpus/"
if [ "$cible" = fuzz_rapport ]; then
  for f in samples/*.log; do
    { printf '\377\100'; cat "$f"; } >"$corpus/grand_$(basename "$f")"
    { printf '\377\177'; cat "$f"; } >"$corpus/trop_grand_$(basename "$f")"
  done
fi
# The inputs are written to a file for each run: a memory-backed folder where there is one.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
statut=0
"./build-fuzz/$cible" "$corpus" -max_total_time="$duree" -timeout=30 -rss_limit_mb=2048 "${options[@]}" \
  -print_final_stats=1 -artifact_prefix=build-fuzz/crashes/ >"build-fuzz/$cible.log" 2>&1 || statut=$?
grep -v -P '^#\d+\t(NEW|REDUCE|pulse) ' "build-fuzz/$cible.log" | tail -n 40
exit "$statut"
