#!/usr/bin/env bash
# Installs what is missing, builds, and starts ORVALINE on the bundled sample.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install_deps.sh
./scripts/build.sh
exemple="samples/front.log"
exec ./build/orvaline --report "$exemple"
