#!/usr/bin/env bash
# Builds the profile reader's fuzzer with clang and runs it for the given number of seconds
# (60 by default), seeded with the sample files. A crash or a broken property stops the run with
# a non-zero status and leaves the input in build-fuzz/crashes/.
#   fuzz/run.sh          # the 60-second run of ./test.sh
#   fuzz/run.sh 3600     # a longer run; new inputs accumulate in build-fuzz/corpus/
set -euo pipefail
cd "$(dirname "$0")/.."
duree="${1:-60}"
CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --parallel "$(nproc)"
mkdir -p build-fuzz/corpus build-fuzz/crashes
cp samples/*.log tests/data/*.log build-fuzz/corpus/
# The inputs are written to a file for each run: a memory-backed folder where there is one.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
statut=0
./build-fuzz/fuzz_profils build-fuzz/corpus -max_total_time="$duree" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix=build-fuzz/crashes/ >build-fuzz/fuzz.log 2>&1 || statut=$?
grep -v -P '^#\d+\t(NEW|REDUCE|pulse) ' build-fuzz/fuzz.log | tail -n 40
exit "$statut"
