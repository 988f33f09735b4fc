# Without X (no DISPLAY) the game runs natively on Wayland: a nested compositor (weston on its
# X11 back end, as a window of the Xvfb screen) shows its main menu, a key pressed in weston's
# window moves the menu focus, and SIGTERM ends the game with status 0.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menu_lib.sh"
e2e_init "$@"

WESTON_PID=""
SOCKET="pendra-e2e"

stop_weston() {
    if [ -n "$PENDRA_PID" ] && kill -0 "$PENDRA_PID" 2>/dev/null; then
        kill "$PENDRA_PID" 2>/dev/null
        wait "$PENDRA_PID" 2>/dev/null
        PENDRA_PID=""
    fi
    if [ -n "$WESTON_PID" ]; then
        kill "$WESTON_PID" 2>/dev/null
        wait "$WESTON_PID" 2>/dev/null
    fi
    e2e_cleanup
}
trap stop_weston EXIT

# The kiosk shell shows the one client over the whole 640 × 360 output, at the top left corner
# of the Xvfb screen: the menu checks read the screen as they read the game's X11 window.
# Pixman draws the compositor's picture, so weston needs no OpenGL of its own. (Weston's headless
# back end would need no Xvfb, but SDL 2.26 crashes while starting its video on it.)
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=x11-backend.so --socket="$SOCKET" --shell=kiosk-shell.so --width=640 \
    --height=360 --use-pixman --idle-time=0 >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
for i in $(seq 1 100); do
    [ -S "$XDG_RUNTIME_DIR/$SOCKET" ] && break
    kill -0 "$WESTON_PID" 2>/dev/null || break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$SOCKET" ] || { cat "$WORK/weston.log" >&2; fail "weston did not start"; }
COMPOSITOR="$(xdotool search --class '^Weston Compositor$' | head -n 1)"
[ -n "$COMPOSITOR" ] || fail "weston's window is not on the X screen"

# Waits up to $1 seconds until the screen shows the menu with slots 0 … 2 as given.
wait_for_slots() {
    local seconds="$1" i
    shift
    for i in $(seq 1 $((seconds * 5))); do
        SHOT="$WORK/screen.png"
        screenshot "$SHOT"
        [ "$(pixel "$SHOT" 320 260)" = "$PANEL" ] &&
            [ "$(slot_colour 0)" = "$1" ] && [ "$(slot_colour 1)" = "$2" ] &&
            [ "$(slot_colour 2)" = "$3" ] && return 0
        kill -0 "$PENDRA_PID" 2>/dev/null || fail "pendra ended"
        sleep 0.2
    done
    expect_panel "on Wayland"
    expect_slots "on Wayland" "$@"
}

start_pendra -u DISPLAY WAYLAND_DISPLAY="$SOCKET"
wait_for_slots 20 "$FOCUSSED" "$IDLE" "$IDLE"

# The game reads whether a key is down once a frame, so Down is held until its effect shows.
xdotool windowfocus --sync "$COMPOSITOR" || fail "could not focus weston's window"
xdotool keydown Down || fail "could not press Down"
wait_for_slots 20 "$IDLE" "$FOCUSSED" "$IDLE"
xdotool keyup Down || fail "could not release Down"

kill -TERM "$PENDRA_PID"
wait_for_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "SIGTERM ended the game on Wayland with status $EXIT_STATUS"
echo "PASS"
