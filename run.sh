#!/usr/bin/env bash
# Builds Routemill when needed and starts it with the given arguments.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" build -DCMAKE_BUILD_TYPE=Release >/dev/null
exec "$top/build/app/routemill" "$@"
