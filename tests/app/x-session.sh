# The designer on a private virtual X display, for scripts that drive it with real key events.
# Sourced: sets $work (a temporary folder that becomes HOME), starts Xvfb and cleans up on exit.
# Needs: Xvfb, xdotool (a script exits 77, skipped, without them).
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

# Waits up to thirty seconds for a condition (a loaded machine starts a program slowly).
waitFor() {
    for _ in $(seq 300); do
        "$@" && return 0
        sleep 0.1
    done
    echo "Timed out waiting for: $*" >&2
    [ -f "$work/designer.log" ] && cat "$work/designer.log" >&2
    return 1
}

# searchWindows XDOTOOL-SEARCH-ARGUMENTS: the ids of the windows found. A window that closes
# while xdotool looks at it fails the whole search with an X error (BadWindow), which a slow
# designer opening and closing menus makes likely: such a search is made again. Fails when
# nothing is found.
searchWindows() {
    local found
    for _ in 1 2 3 4 5; do
        found=$(xdotool search "$@" 2>"$work/xdotool.err") || true
        if ! grep -q "X Error" "$work/xdotool.err"; then
            [ -n "$found" ] && echo "$found"
            return
        fi
        sleep 0.1
    done
    cat "$work/xdotool.err" >&2
    return 1
}

# waitForWindow XDOTOOL-SEARCH-ARGUMENTS: the first window found within thirty seconds.
# (The first id is cut from the list, not piped through head, which may end before the list is
# written and so fail the list's writer.)
waitForWindow() {
    local found
    waitFor searchWindows "$@" >/dev/null && found=$(searchWindows "$@") && echo "${found%%$'\n'*}"
}

visibleWindows() {
    { searchWindows --onlyvisible --name '' || true; } | grep -c . || true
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

# startX WIDTHxHEIGHT: the display, and a HOME of the script's own.
startX() {
    # No reset when the last client goes: a designer started after another ended must connect.
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb=$!
    waitFor test -s "$work/display"
    export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
    export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
    export XDG_RUNTIME_DIR="$work/run"
    mkdir -m 700 "$work/run"
    # In a sanitized build: libxkbcommon-x11, under Qt's X platform, hands strndup a name that is
    # not NUL-terminated, which the strict string check reads past; it stays on everywhere else.
    [ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
    return 0
}

# startDesigner PROGRAM [ARGUMENT ...]: sets $app and $window once the main window shows.
startDesigner() {
    local program=$1
    shift
    "$program" "$@" >>"$work/designer.log" 2>&1 &
    app=$!
    window=$(waitForWindow --name '^Pressfolio') || {
        echo "The designer's window did not show:" >&2
        cat "$work/designer.log" >&2
        exit 1
    }
    xdotool windowfocus --sync "$window"
    sleep 0.5
}

# Waits for the designer to end by itself and fails unless its status is 0.
awaitCleanEnd() {
    waitFor bash -c "! kill -0 $app 2>/dev/null"
    wait "$app" || {
        echo "The designer ended with status $?:" >&2
        cat "$work/designer.log" >&2
        exit 1
    }
    app=""
}

# File > Save As through the real file dialog, typing the path; waits for the file.
saveAsThroughDialog() {
    local dialog
    fileCommand a
    dialog=$(waitForWindow --onlyvisible --name '^Save As$')
    xdotool windowfocus --sync "$dialog"
    xdotool type --delay 10 "$1"
    xdotool key Return
    waitFor test -s "$1"
    # Without a window manager the keyboard focus does not come back by itself.
    xdotool windowfocus --sync "$window"
}
