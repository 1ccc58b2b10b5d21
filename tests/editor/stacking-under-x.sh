#!/usr/bin/env bash
# The stacking shortcuts through the real window on a virtual X display, where the window
# system reports Shift with a bracket as a brace: two squares, Ctrl+Shift+[ sends the second
# to the back, Ctrl+Shift+] brings it to the front again and Ctrl+[ one step back; each time
# the saved form file lists the squares bottom first.
# Usage: stacking-under-x.sh DESIGNER
set -euo pipefail
designer=$1
. "$(dirname "$0")/../app/x-session.sh"

# The indexes of the shape sections of the form file, in the order the file lists them.
shapeOrder() {
    tr -d "\r" <"$form" | awk 'shape { print; shape = 0 } /^\*SHAPE\*$/ { shape = 1 }' | paste -sd,
}
expectShapeOrder() {
    local found
    found=$(shapeOrder)
    [ "$found" = "$1" ] || {
        echo "After $2 the form lists the squares as $found, not $1" >&2
        exit 1
    }
}

startX 1280x1024
cp "$designer" "$work/"
startDesigner "$work/$(basename "$designer")"

# Each save goes to a new file through the dialog: the keys of Ctrl+S would leave the design
# marked changed, as every key released over the editor does.
form="$work/to-back.frm"
xdotool key ctrl+q
sleep 0.3
xdotool key ctrl+q
sleep 0.3
xdotool key ctrl+shift+bracketleft
sleep 0.3
saveAsThroughDialog "$form"
expectShapeOrder 2,1 "Send to Back"

form="$work/to-front.frm"
xdotool key ctrl+shift+bracketright
sleep 0.3
saveAsThroughDialog "$form"
expectShapeOrder 1,2 "Bring to Front"

form="$work/backward.frm"
xdotool key ctrl+bracketleft
sleep 0.3
saveAsThroughDialog "$form"
expectShapeOrder 2,1 "Send Backward"

fileCommand x
awaitCleanEnd
echo "The stacking shortcuts reorder the saved squares."
