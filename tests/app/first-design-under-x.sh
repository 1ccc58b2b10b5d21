#!/usr/bin/env bash
# A new user's first design through the real window on a virtual X display, with real key
# events: start the designer, Ctrl+T, type a text, File > Save As through the file dialog,
# File > Exit; the saved form file (CR LF lines) holds the text.
# Usage: first-design-under-x.sh DESIGNER
set -euo pipefail
designer=$1
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb="" app=""
cleanup() {
    # A designer stopped by a sanitizer report may not answer a polite kill.
    if [ -n "$app" ]; then kill -9 "$app" 2>/dev/null || true; fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Waits up to ten seconds for a condition.
waitFor() {
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    echo "Timed out waiting for: $*" >&2
    return 1
}

visibleWindows() {
    xdotool search --onlyvisible --name '' | wc -l
}
moreWindowsThan() {
    [ "$(visibleWindows)" -gt "$1" ]
}

# Alt+F, then the File menu's command once the menu shows (one more visible window).
fileCommand() {
    local before
    before=$(visibleWindows)
    xdotool key alt+f
    waitFor moreWindowsThan "$before"
    xdotool key "$1"
}

# The program keeps its files beside itself: a copy of its own keeps the build folder untouched.
cp "$designer" "$work/"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
waitFor test -s "$work/display"
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$work/run"

# In a sanitized build: libxkbcommon-x11, under Qt's X platform, hands strndup a name that is not
# NUL-terminated, which the strict string check reads past; that check stays on everywhere else.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
"$work/$(basename "$designer")" >"$work/designer.log" 2>&1 &
app=$!
window=$(timeout 20 xdotool search --sync --name '^Pressfolio' | head -1) || {
    echo "The designer's window did not show:" >&2
    cat "$work/designer.log" >&2
    exit 1
}
xdotool windowfocus --sync "$window"
sleep 0.5

form="$work/first label.frm"
xdotool key ctrl+t
sleep 0.3
xdotool type --delay 20 'Hello from X'
fileCommand a
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Save As$' | head -1)
xdotool windowfocus --sync "$dialog"
xdotool type --delay 10 "$form"
xdotool key Return
waitFor test -s "$form"
# Without a window manager the keyboard focus does not come back by itself.
xdotool windowfocus --sync "$window"

fileCommand x
waitFor bash -c "! kill -0 $app 2>/dev/null"
wait "$app" || {
    echo "The designer ended with status $?:" >&2
    cat "$work/designer.log" >&2
    exit 1
}
app=""

tr -d "\r" <"$form" | grep -qx "Hello from X" || {
    echo "The saved form does not hold the text:" >&2
    cat "$form" >&2
    exit 1
}
echo "Saved and closed: the form holds the text."
