#!/usr/bin/env bash
# A new user's first design through the real window on a virtual X display, with real key
# events: start the designer, Ctrl+T, type a text, File > Save As through the file dialog,
# File > Exit; the saved form file (CR LF lines) holds the text.
# Usage: first-design-under-x.sh DESIGNER
set -euo pipefail
designer=$1
. "$(dirname "$0")/x-session.sh"

startX 1280x1024
# The program keeps its files beside itself: a copy of its own keeps the build folder untouched.
cp "$designer" "$work/"
startDesigner "$work/$(basename "$designer")"

form="$work/first label.frm"
xdotool key ctrl+t
sleep 0.3
xdotool type --delay 20 'Hello from X'
saveAsThroughDialog "$form"

fileCommand x
awaitCleanEnd

tr -d "\r" <"$form" | grep -qx "Hello from X" || {
    echo "The saved form does not hold the text:" >&2
    cat "$form" >&2
    exit 1
}
echo "Saved and closed: the form holds the text."
