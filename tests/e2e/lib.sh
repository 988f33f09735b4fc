# Shared helpers of the end-to-end scripts. A script sources this file and calls
#   e2e_init "$@"      # takes <path-to-pendra> <repo-root>, makes a work folder, starts Xvfb
# and then uses the functions below. Everything started here is ended at exit.
#
# Variables: PENDRA (program), REPO (repository root), WORK (temporary working directory of the
# program, with res/ reachable), LOG (the program's console output), DISPLAY, PENDRA_PID,
# WINDOW (set by wait_for_window), EXIT_STATUS (set by wait_for_exit).

set -u

XVFB_PID=""
PENDRA_PID=""
WORK=""

fail() {
    echo "FAIL: $*" >&2
    if [ -n "$WORK" ] && [ -f "$WORK/console.log" ]; then
        echo "--- console output of pendra:" >&2
        cat "$WORK/console.log" >&2
    fi
    exit 1
}

e2e_cleanup() {
    if [ -n "$PENDRA_PID" ] && kill -0 "$PENDRA_PID" 2>/dev/null; then
        kill "$PENDRA_PID" 2>/dev/null
        wait "$PENDRA_PID" 2>/dev/null
    fi
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    if [ -n "$WORK" ]; then
        rm -rf "$WORK"
    fi
}

# Starts Xvfb on a display it picks itself and waits until it accepts clients.
start_xvfb() {
    local displayfile="$WORK/xvfb.display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$displayfile" \
        >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local i
    for i in $(seq 1 100); do
        if [ -s "$displayfile" ]; then
            export DISPLAY=":$(head -n 1 "$displayfile")"
            return 0
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    cat "$WORK/xvfb.log" >&2
    fail "Xvfb did not start"
}

# e2e_init <path-to-pendra> <repo-root> [--no-x]
e2e_init() {
    [ $# -ge 2 ] || { echo "usage: bash $0 <path-to-pendra> <repo-root>" >&2; exit 2; }
    PENDRA="$(realpath "$1")"
    REPO="$(realpath "$2")"
    [ -x "$PENDRA" ] || { echo "FAIL: no program at $1" >&2; exit 1; }
    WORK="$(mktemp -d "${TMPDIR:-/tmp}/pendra_e2e.XXXXXX")"
    LOG="$WORK/console.log"
    trap e2e_cleanup EXIT
    trap 'exit 1' INT TERM
    ln -s "$REPO/res" "$WORK/res"
    if [ "${3:-}" != "--no-x" ]; then
        start_xvfb
    fi
}

# Makes res/ in the work folder a tree of links to the repository's files, without the given
# paths (relative to res/), to see how the program copes with a missing resource.
use_res_without() {
    rm "$WORK/res"
    cp -rs "$REPO/res" "$WORK/res"
    local missing
    for missing in "$@"; do
        rm -f "$WORK/res/$missing"
    done
}

# Starts the program in the work folder; extra arguments are VAR=value settings for it.
start_pendra() {
    (cd "$WORK" && exec env "$@" "$PENDRA") >"$LOG" 2>&1 &
    PENDRA_PID=$!
}

# start_in <folder> <program> [-u VAR]... [VAR=value]... [-- argument...]
# Starts any program in any folder, with the given environment changes and arguments; its
# console output goes to LOG.
start_in() {
    local folder="$1" program="$2"
    shift 2
    local settings=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        settings+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    (cd "$folder" && exec env "${settings[@]}" "$program" "$@") >"$LOG" 2>&1 &
    PENDRA_PID=$!
}

# Waits until the window "Pendra!" is mapped and sets WINDOW to its id.
wait_for_window() {
    WINDOW="$(timeout 20 xdotool search --sync --onlyvisible --name '^Pendra!$' 2>/dev/null |
        head -n 1)"
    [ -n "$WINDOW" ] || fail "the window \"Pendra!\" did not appear"
}

# Waits up to $1 seconds for the program to end and sets EXIT_STATUS; fails when it keeps running.
wait_for_exit() {
    local seconds="$1"
    local i
    for i in $(seq 1 $((seconds * 10))); do
        kill -0 "$PENDRA_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$PENDRA_PID" 2>/dev/null && fail "pendra still runs after ${seconds} s"
    wait "$PENDRA_PID"
    EXIT_STATUS=$?
    PENDRA_PID=""
}

# Prints "WIDTHxHEIGHT" of a window.
window_size() {
    xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: //p'
}

# Runs the small X client of xclient.c, built once per script.
xclient() {
    local program="$WORK/xclient"
    if [ ! -x "$program" ]; then
        cc -o "$program" "$REPO/tests/e2e/xclient.c" -lX11 || fail "could not build the X client"
    fi
    "$program" "$@"
}

# Returns once the program has read every X event sent to window $1 so far and then read its
# events once more, that is after at least one of its frames has run with them. The program
# answers a _NET_WM_PING only while it reads its events, so a slow frame makes this wait longer
# instead of letting an event slip by. Returns 1 when the window is gone (the program ended).
wait_for_event_poll() {
    local window="$1" status
    xclient ping "$window" 30
    status=$?
    [ "$status" -eq 3 ] && return 1
    [ "$status" -eq 0 ] || fail "the program does not read its events"
    # The pause keeps the second answer from coming out of the same read as the first.
    sleep 0.05
    xclient ping "$window" 30
    status=$?
    [ "$status" -eq 3 ] && return 1
    [ "$status" -eq 0 ] || fail "the program does not read its events"
}

# Focuses the window and presses the keys (xdotool key names) one after the other. The program
# only records whether a key is down when it polls its events, once a frame, so a key pressed
# and released between two polls would be lost; each key is therefore held, and then left
# released, until the program has polled its events in a later frame, however long its frames
# take on a loaded machine. Keys after one that ends the program are not pressed.
send_keys() {
    local window="$1"
    shift
    xdotool windowfocus --sync "$window" || fail "could not focus the window"
    local key
    for key in "$@"; do
        xdotool keydown "$key" || fail "could not press $key"
        wait_for_event_poll "$window"
        local running=$?
        # Once the window is gone xdotool may find no focus to release the key on.
        xdotool keyup "$key" || [ "$running" -ne 0 ] || fail "could not release $key"
        [ "$running" -eq 0 ] || return 0
        wait_for_event_poll "$window" || return 0
    done
}

# Asks the window to close as a window manager's close button does (WM_DELETE_WINDOW).
close_window() {
    xclient close "$1" || fail "could not send the close request"
}

# Waits up to $2 seconds until the file $1 contains the line $3 (fixed text).
wait_for_line_in_file() {
    local file="$1" seconds="$2" line="$3"
    local i
    for i in $(seq 1 $((seconds * 10))); do
        grep -qxF -- "$line" "$file" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "$file does not get the line: $line"
}

# Waits up to $2 seconds until the file $1 holds exactly the text $3 (without its last line
# feed). The program writes its files while it starts and runs, so a test waits for them.
wait_for_file_text() {
    local file="$1" seconds="$2" text="$3"
    local i
    for i in $(seq 1 $((seconds * 10))); do
        [ "$(cat "$file" 2>/dev/null)" = "$text" ] && return 0
        sleep 0.1
    done
    fail "$file is not as expected but: $(cat "$file" 2>/dev/null)"
}

# Takes a picture of the whole screen.
screenshot() {
    import -window root "$1" || fail "could not take a screenshot"
}
