#!/usr/bin/env bash
# Installs what is missing, builds, and starts the designer (arguments go to the program).
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-deps.sh
tools/build.sh >/dev/null
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: start the designer under a virtual one with  xvfb-run -a ./run.sh" >&2
    exit 1
fi
exec build/pressfolio "$@"
