#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the std-only layers again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the profile reader's fuzzer for 60 s.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install_deps.sh
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure --parallel "$(nproc)")

# Any sanitizer report fails the run: nothing is recovered from and the first report stops it.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVALINE_GUI=OFF -DORVALINE_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" >/dev/null
cmake --build build-asan --parallel "$(nproc)"
(cd build-asan &&
  ASAN_OPTIONS="halt_on_error=1:abort_on_error=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
  ctest --output-on-failure --parallel "$(nproc)")

./fuzz/run.sh 60
