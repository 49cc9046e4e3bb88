#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts ORVALINE on the bundled sample: the window when a
# display exists, otherwise the report of the same file.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install_deps.sh
./scripts/build.sh
exemple="samples/front.log"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/orvaline "$exemple"
fi
echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): printing the report of $exemple instead of opening the window." >&2
exec ./build/orvaline --report "$exemple"
