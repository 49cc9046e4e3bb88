#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging prefix and checks what an operator and a desktop see:
# test_installation.sh CMAKE BUILD_DIR STAGE VERSION
set -uo pipefail
cmake_cmd=$1 build=$2 stage=$3 version=$4
echecs=0
echec() { echo "ÉCHEC : $*" >&2; echecs=$((echecs + 1)); }

rm -rf "$stage"
"$cmake_cmd" --install "$build" --prefix "$stage" >/dev/null || { echo "ÉCHEC : cmake --install" >&2; exit 1; }

for f in bin/orvaline share/applications/orvaline.desktop \
         share/icons/hicolor/scalable/apps/orvaline.svg share/icons/hicolor/48x48/apps/orvaline.png \
         share/icons/hicolor/64x64/apps/orvaline.png share/doc/orvaline/README.md \
         share/doc/orvaline/samples/front.log share/doc/orvaline/samples/trois_raies.log \
         share/doc/orvaline/copyright share/doc/orvaline/changelog.Debian.gz \
         share/man/man1/orvaline.1.gz share/man/fr/man1/orvaline.1.gz share/metainfo/orvaline.metainfo.xml; do
  [ -s "$stage/$f" ] || echec "$f absent"
done
[ -x "$stage/bin/orvaline" ] || echec "bin/orvaline n'est pas exécutable"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$stage/share/applications/orvaline.desktop" || echec "entrée .desktop invalide"
else
  echo "desktop-file-validate absent (paquet desktop-file-utils) : entrée non validée" >&2
fi
grep -q '^Categories=.*Engineering;' "$stage/share/applications/orvaline.desktop" || echec "catégorie Engineering"
gzip -t "$stage/share/man/man1/orvaline.1.gz" "$stage/share/man/fr/man1/orvaline.1.gz" || echec "pages de manuel"
grep -q "<release version=\"$version\"" "$stage/share/metainfo/orvaline.metainfo.xml" || echec "version du metainfo"
grep -q '^Icon=orvaline$' "$stage/share/applications/orvaline.desktop" || echec "Icon=orvaline"

# Everything below runs from "/" without a display, as a fresh shell would.
programme="$stage/bin/orvaline"
sans_affichage=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
copie=$(mktemp -d)
trap 'rm -rf "$copie"' EXIT
cp "$stage/share/doc/orvaline/samples/front.log" "$copie/front.log"

sortie=$(cd / && "${sans_affichage[@]}" "$programme" --version)
[ "$sortie" = "ORVALINE Version $version" ] || echec "--version : « $sortie »"

(cd / && "${sans_affichage[@]}" "$programme" --report "$copie/front.log" >"$copie/rapport.json")
[ $? -eq 0 ] && grep -q '"nb_profil": 8' "$copie/rapport.json" || echec "--report sur l'exemple installé"

(cd / && "${sans_affichage[@]}" "$programme" "$copie/front.log" 2>"$copie/err")
code=$?
[ $code -eq 2 ] || echec "fenêtre sans affichage : code $code au lieu de 2"
[ "$(wc -l <"$copie/err")" -eq 1 ] && grep -q "aucun affichage" "$copie/err" || echec "fenêtre sans affichage : $(cat "$copie/err")"

(cd / && "${sans_affichage[@]}" "$programme" --inconnue 2>"$copie/err")
code=$?
[ $code -eq 2 ] && grep -q '^Usage : orvaline' "$copie/err" || echec "option inconnue : code $code, $(cat "$copie/err")"

# The window itself, on the offscreen platform: still running after a few seconds means it
# found its resources and opened the sample.
(cd / && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen timeout 4 "$programme" "$copie/front.log" \
   >/dev/null 2>"$copie/err")
code=$?
[ $code -eq 124 ] || echec "fenêtre installée lancée depuis / : code $code, $(cat "$copie/err")"
cmp -s "$copie/front.log" "$stage/share/doc/orvaline/samples/front.log" || echec "l'exemple ouvert a changé"

[ $echecs -eq 0 ] && echo "installation vérifiée dans $stage"
exit $echecs
