#!/usr/bin/env bash
# Unsaved work survives a killed designer: an edit, a recovery copy written by the timer, SIGKILL;
# the next start offers the copy, Recover gives back the design, which then saves to the same
# bytes the copy held; Discard removes a copy; a normal exit leaves none.
# Usage: recovery-after-kill-under-x.sh DESIGNER
set -euo pipefail
designer=$1
. "$(dirname "$0")/x-session.sh"

startX 1280x1024
cp "$designer" "$work/"
program="$work/$(basename "$designer")"
# The copy every quarter second instead of every minute.
export PRESSFOLIO_RECOVERY_INTERVAL_MS=250

copies() { find "$work/data" -name '*-design.frm' 2>/dev/null; }
copyHolds() { [ -n "$(copies)" ] && tr -d '\r' <"$(copies | sed -n 1p)" | grep -qx "$1"; }
noCopy() { [ -z "$(copies)" ]; }

# An edit left unsaved, then the designer is killed once its copy holds the edit.
editAndKill() {
    startDesigner "$program"
    xdotool key ctrl+t
    sleep 0.3
    xdotool type --delay 20 "$1"
    waitFor copyHolds "$1"
    sleep 0.6 # one more interval: the copy has caught up with the last key
    kill -9 "$app"
    wait "$app" 2>/dev/null || true
    app=""
}

titled() { searchWindows --onlyvisible --name '^Pressfolio'; }
offerGone() { ! titled | grep -qx "$1"; }
twoTitled() { [ "$(titled | wc -l)" -ge 2 ]; }
widthOf() { xdotool getwindowgeometry --shell "$1" | sed -n 's/^WIDTH=//p'; }

# The offer shows over the main window, both with the program's title: the narrower is the
# offer, and the answer is its button's letter.
answerOffer() {
    "$program" >>"$work/designer.log" 2>&1 &
    app=$!
    waitFor twoTitled
    local offer="" w
    for w in $(titled); do
        if [ -z "$offer" ] || [ "$(widthOf "$w")" -lt "$(widthOf "$offer")" ]; then offer=$w; fi
    done
    window=$(titled | grep -vx "$offer" | sed -n 1p)
    xdotool windowfocus --sync "$offer"
    xdotool key "$1"
    waitFor offerGone "$offer"
    xdotool windowfocus --sync "$window"
    sleep 0.3
}

editAndKill 'Kept after a crash'
cp "$(copies)" "$work/expected.frm"
answerOffer alt+r
form="$work/recovered.frm"
saveAsThroughDialog "$form"
cmp "$work/expected.frm" "$form" || {
    echo "The recovered design saved differently from the copy:" >&2
    diff <(tr -d '\r' <"$work/expected.frm") <(tr -d '\r' <"$form") >&2 || true
    exit 1
}
fileCommand x
awaitCleanEnd
noCopy || { echo "A copy was left after a normal exit: $(copies)" >&2; exit 1; }

editAndKill 'Thrown away'
answerOffer alt+d
waitFor noCopy
fileCommand x
awaitCleanEnd
echo "Recovered after SIGKILL with the same bytes; Discard and a normal exit leave no copy."
