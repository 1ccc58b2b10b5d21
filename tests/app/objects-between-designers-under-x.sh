#!/usr/bin/env bash
# Objects copied in one running designer and pasted into another through the system clipboard
# of a virtual X display, with real key events: the first makes a text, selects every object
# (Ctrl+Shift+A) and copies (Ctrl+C); the second pastes (Ctrl+V) and saves through the file
# dialog; its form file holds the text.
# Usage: objects-between-designers-under-x.sh DESIGNER
set -euo pipefail
designer=$1
. "$(dirname "$0")/x-session.sh"

first=""
trap 'if [ -n "$first" ]; then kill -9 "$first" 2>/dev/null || true; fi; cleanup' EXIT

startX 1280x1024
# Each designer keeps its files beside itself: two copies of their own.
mkdir "$work/one" "$work/two"
cp "$designer" "$work/one/"
cp "$designer" "$work/two/"

startDesigner "$work/one/$(basename "$designer")"
first=$app
firstWindow=$window
xdotool key ctrl+t
sleep 0.3
xdotool type --delay 20 'Travelling text'
sleep 0.3
xdotool key ctrl+shift+a
sleep 0.3
xdotool key ctrl+c
sleep 0.5

"$work/two/$(basename "$designer")" >>"$work/designer.log" 2>&1 &
app=$!
otherWindow() {
    window=$(searchWindows --onlyvisible --name '^Pressfolio' | grep -vx "$firstWindow" | sed -n 1p)
    [ -n "$window" ]
}
waitFor otherWindow
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool key ctrl+v
sleep 0.5
form="$work/pasted.frm"
saveAsThroughDialog "$form"

tr -d "\r" <"$form" | grep -qx "Travelling text" || {
    echo "The second designer's form does not hold the pasted text:" >&2
    cat "$form" >&2
    cat "$work/designer.log" >&2
    exit 1
}
echo "Pasted from one designer into another: the form holds the text."
