#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package orvaline_VERSION-REVISION_ARCH.deb in build/ with CPack from the
# install rules, then checks it with lintian when it is installed (scripts/package.sh --lintian
# installs it first). The package's tools (dpkg-dev for the library dependencies, fakeroot,
# appstream) are installed when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

lintian_demande=0
[ "${1:-}" = "--lintian" ] && lintian_demande=1

./scripts/install_deps.sh
if [ "$(id -u)" -eq 0 ]; then sudo_cmd=(); else sudo_cmd=(sudo); fi
outils=(dpkg-dev fakeroot appstream)
[ $lintian_demande -eq 1 ] && outils+=(lintian)
manquants=()
for p in "${outils[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${manquants[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target orvaline documents_paquet capture_metainfo
# Files 0644, programs and folders 0755, whatever the umask of this shell.
umask 022
rm -f build/orvaline_*.deb
(cd build && cpack -G DEB >/dev/null)
paquet=$(ls build/orvaline_*.deb)
echo "$paquet"
dpkg-deb --field "$paquet"

if command -v lintian >/dev/null; then
  # Errors fail the script; warnings and notes are listed.
  lintian --info --display-info "$paquet" || { echo "lintian : erreurs" >&2; exit 1; }
else
  echo "lintian absent : paquet non vérifié (scripts/package.sh --lintian l'installe)" >&2
fi
