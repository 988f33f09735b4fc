# The window's size survives fullscreen: F11, then F12, then a new start that opens fullscreen,
# and F11 gives the window back at the size it had. The window asks for at least 320 x 180, and
# --size below that ends the program with one line and status 2.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

CONFIG="$WORK/pendra.config"

start_in "$WORK" "$PENDRA" -- --size 960x540
wait_for_window
[ "$(window_size "$WINDOW")" = "960x540" ] || fail "the window is $(window_size "$WINDOW")"
xprop -id "$WINDOW" WM_NORMAL_HINTS | grep -q "minimum size: 320 by 180" ||
    fail "the window does not ask for 320 x 180 at least: $(xprop -id "$WINDOW" WM_NORMAL_HINTS)"

send_keys "$WINDOW" F11
for i in $(seq 1 50); do
    [ "$(window_size "$WINDOW")" = "1280x800" ] && break
    sleep 0.1
done
[ "$(window_size "$WINDOW")" = "1280x800" ] || fail "F11 gave $(window_size "$WINDOW")"
wait_for_event_poll "$WINDOW" || fail "pendra ended in fullscreen"
send_keys "$WINDOW" F12
wait_for_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "F12 ended the program with status $EXIT_STATUS"
grep -qxF '"graphics_resolution_fullscreendisplay" "0"' "$CONFIG" || fail "fullscreen not saved"
grep -qxF '"graphics_resolution_custom_width" "960"' "$CONFIG" ||
    fail "the window's width is lost: $(cat "$CONFIG")"
grep -qxF '"graphics_resolution_custom_height" "540"' "$CONFIG" ||
    fail "the window's height is lost: $(cat "$CONFIG")"

start_pendra
wait_for_window
for i in $(seq 1 50); do
    [ "$(window_size "$WINDOW")" = "1280x800" ] && break
    sleep 0.1
done
[ "$(window_size "$WINDOW")" = "1280x800" ] || fail "not fullscreen again: $(window_size "$WINDOW")"
wait_for_event_poll "$WINDOW" || fail "pendra ended at start"
send_keys "$WINDOW" F11
for i in $(seq 1 50); do
    [ "$(window_size "$WINDOW")" = "960x540" ] && break
    sleep 0.1
done
[ "$(window_size "$WINDOW")" = "960x540" ] || fail "F11 gave $(window_size "$WINDOW"), not 960x540"
send_keys "$WINDOW" F12
wait_for_exit 10

start_in "$WORK" "$PENDRA" -- --size 100x100
wait_for_exit 10
[ "$EXIT_STATUS" -eq 2 ] || fail "--size 100x100 ended with status $EXIT_STATUS, not 2"
[ "$(head -n 1 "$LOG")" = "pendra: bad value '100x100' for option --size" ] ||
    fail "--size 100x100 printed: $(head -n 3 "$LOG")"
grep -q "^pendra:" <(tail -n +2 "$LOG") && fail "more than one error line: $(cat "$LOG")"
echo "PASS"
