#!/usr/bin/env bash
# Runs the workspace test program on a virtual X display of the given size and screen scale:
# the designer's real windows on a real X server, with keys typed through it.
# Usage: workspace-under-x.sh WIDTHxHEIGHT SCALE PROGRAM
set -euo pipefail
size=$1 scale=$2 program=$3
. "$(dirname "$0")/x-session.sh"

startX "$size"
export QT_SCALE_FACTOR="$scale"
"$program"
