#!/usr/bin/env bash
# Installs the built game into a temporary prefix and runs the installed
# executable from an unrelated folder: it must find its own assets and font,
# and the desktop files must be where desktops look for them.
# Usage: install_check.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/salvo share/salvo/assets/index.txt share/applications/org.salvo.Salvo.desktop \
  share/icons/hicolor/scalable/apps/org.salvo.Salvo.svg share/metainfo/org.salvo.Salvo.metainfo.xml \
  share/man/man6/salvo.6; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
if grep -q "@PROJECT_VERSION@" "$prefix/share/metainfo/org.salvo.Salvo.metainfo.xml" "$prefix/share/man/man6/salvo.6"; then
  echo "the version was not filled in" >&2
  exit 1
fi

cd "$prefix"
mkdir elsewhere && cd elsewhere
version="$("$prefix/bin/salvo" --version)"
[[ "$version" == salvo\ * ]] || { echo "unexpected --version: $version" >&2; exit 1; }
"$prefix/bin/salvo" --headless --data-dir "$prefix/data" --scene "Stage 1-1" --seconds 1 \
  --screenshot "$prefix/shot.png" --report "$prefix/r.json"
[ -s "$prefix/shot.png" ] || { echo "the installed game drew nothing" >&2; exit 1; }
grep -q '"scene": "Stage 1-1"' "$prefix/r.json" || { echo "the installed game did not open Stage 1-1" >&2; exit 1; }
echo "installed tree runs"
