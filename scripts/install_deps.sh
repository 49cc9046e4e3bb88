#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the tests (clang and its runtime for the fuzzer;
# appstream to check the software-centre metadata; dxflib for the DXF drawing and ezdxf, an outside
# reader of it), the screenshots and the start-up bench
# (libxdamage-dev) need. The Debian package's own tools come with scripts/package.sh.
# Only what is missing is installed; uses sudo when not root.
set -euo pipefail

paquets=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libfontconfig-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-liberation
  xvfb xauth imagemagick poppler-utils xdotool
  cups cups-client printer-driver-cups-pdf
  locales acl
  qt6-translations-l10n desktop-file-utils
  appstream libxdamage-dev
  libdxflib-dev python3-ezdxf
)

manquants=()
for p in "${paquets[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    manquants+=("$p")
  fi
done

if [ "$(id -u)" -eq 0 ]; then sudo_cmd=(); else sudo_cmd=(sudo); fi

if [ ${#manquants[@]} -gt 0 ]; then
  echo "Installing: ${manquants[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${manquants[@]}"
fi

# A French locale, so that the tests check numbers are written with a dot under a decimal comma;
# German and English ones for the interface languages.
for loc in fr_FR de_DE en_US; do
  if ! locale -a 2>/dev/null | grep -qi "^${loc}\.utf-\?8$"; then
    "${sudo_cmd[@]}" localedef -i "$loc" -f UTF-8 "$loc.UTF-8" || echo "$loc.UTF-8 locale not generated" >&2
  fi
done
