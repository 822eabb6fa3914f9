#!/usr/bin/env bash
# Pictures of the web pages under docs/: a route over real area 900 (../shared/data/areas) and a
# diary holding it are written by snimek-web, their pages by sordana-webpage as the export dialog
# writes them, and a headless browser renders the route page and the trip's diary page to PNG.
# A maintainer step, not a test: needs Debian's chromium.
# Usage: tools/snimek-web.sh BUILD_DIR OUT_DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "$1" && pwd)"; out="$2"
mapy="$here/../shared/data/areas"
[ -f "$mapy/900.obl" ] || { echo "snimek-web: $mapy/900.obl is missing" >&2; exit 1; }
command -v chromium >/dev/null || { echo "snimek-web: chromium is not installed" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/web" "$work/profil"

"$build/tools/sordana-snimek-web" "$mapy" 900 "$work" >/dev/null
"$build/tools/sordana-webpage" "$work/Okruh přes hřebeny.t" "$work/web/Okruh" --map "$mapy"
"$build/tools/sordana-webpage" --diary "$work/denik.dnz" "$work/web/Denik" --map "$mapy"

snimek() { # PAGE PNG HEIGHT
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --user-data-dir="$work/profil" \
    --window-size=1000,"$3" --screenshot="$2" "file://$1" >/dev/null 2>&1
  [ -s "$2" ] || { echo "snimek-web: $2 was not rendered" >&2; exit 1; }
}
snimek "$work/web/Okruh.htm" "$out/web-trasa.png" 3300
snimek "$work/web/Denik/2026.htm" "$out/web-denik.png" 500
snimek "$work/web/Denik/2026/2026-09-12.htm" "$out/web-denik-vylet.png" 3300
echo "$out/web-trasa.png $out/web-denik.png $out/web-denik-vylet.png"
