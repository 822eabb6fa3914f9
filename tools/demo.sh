#!/usr/bin/env bash
# Runs the program over the demo map: builds the map and its update service under build/demo when
# missing, serves the service on 127.0.0.1 for this session only, points the demo's own settings
# (XDG_CONFIG_HOME, set by ./dev) at both and starts the program. Usage: tools/demo.sh BUILD_DIR [ARGS...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"; shift
demo="$here/build/demo"
tool="$build/tools/sordana-demo"

if [ ! -f "$demo/mapy/11.obl" ] || [ ! -f "$demo/sluzba/aktualizace.php" ]; then
  echo "demo: writing the demo map into $demo"
  "$tool" "$demo"
fi

port="$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
/usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$demo/sluzba" >"$demo/sluzba.log" 2>&1 &
server=$!
stop_server() { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; }
trap stop_server EXIT
trap 'exit 130' INT TERM

"$tool" --settings "$demo/mapy" "http://127.0.0.1:$port"
"$build/app/sordana" "$@"
