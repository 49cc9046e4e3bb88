#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The deeper check, run by .ci/run after ./test.sh: the whole program, the Qt layers and their
# tests included, built again in build-asan/ under AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer, and every test run there; then an operator's session on the sanitized window
# under Xvfb (tests/gui/session_fenetre.sh: every dialog, a print into a PDF, Quitter, the exit's
# leak check); then the two fuzzers for 60 s each (the profile
# reader, and the report path: reader, figures, JSON and CSV). Nothing is recovered from: the
# first report fails the run. The benchmark programs, which the default build leaves out, are
# built in build/ first (not run). Prints the time of each step.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install_deps.sh
debut=$SECONDS
etape() { echo "== $1 ($((SECONDS - debut)) s)"; }

lanceur=()
if command -v ccache >/dev/null; then lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
etape "benchmark programs: build"
./scripts/build.sh
cmake --build build --target benchmarks --parallel "$(nproc)"

etape "whole program under ASan+UBSan+LSan: build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVALINE_BENCH=OFF "${lanceur[@]}" \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" >/dev/null
# The build lists the tests by running each test program: leaks are looked for in the tests only.
ASAN_OPTIONS="detect_leaks=0" cmake --build build-asan --parallel "$(nproc)"

etape "whole program under ASan+UBSan+LSan: tests"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
(cd build-asan && ctest --output-on-failure --parallel "$(nproc)")
etape "whole program under ASan+UBSan+LSan: an operator's window session under Xvfb"
./tests/gui/session_fenetre.sh build-asan/orvaline samples/front.log
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

etape "fuzzer: profile reader, 60 s"
./fuzz/run.sh 60 fuzz_profils
etape "fuzzer: report path, 60 s"
./fuzz/run.sh 60 fuzz_rapport
etape "done"
