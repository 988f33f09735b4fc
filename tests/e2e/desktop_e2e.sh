# Started from / the built program finds its resources beside it, keeps its settings in the
# player's configuration folder and writes nothing in /; the window has an icon; Alt+Enter and
# F11 switch between fullscreen and the window, saved like any change of the display mode; a
# missing font also shows in a message box.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

home="$WORK/home"
config="$home/.config/pendra/pendra.config"
mkdir -p "$home"
root_before="$(ls -A /)"
start_in / "$PENDRA" -u XDG_CONFIG_HOME -u PENDRA_DATA_DIR HOME="$home"
wait_for_window
wait_for_line_in_file "$config" 20 '"graphics_resolution_fullscreendisplay" "-1"'
[ "$(ls -A /)" = "$root_before" ] || fail "the program wrote into /"

xprop -id "$WINDOW" _NET_WM_ICON | grep -qF 'Icon (64 x 64)' ||
    fail "the window has no 64 x 64 icon"

send_keys "$WINDOW" alt+Return
wait_for_line_in_file "$config" 20 '"graphics_resolution_fullscreendisplay" "0"'
wait_for_event_poll "$WINDOW"
size="$(window_size "$WINDOW")"
[ "$size" = "1280x800" ] || fail "in fullscreen the window is $size, not the screen's 1280x800"

send_keys "$WINDOW" F11
wait_for_line_in_file "$config" 20 '"graphics_resolution_fullscreendisplay" "-1"'
wait_for_line_in_file "$config" 20 '"graphics_resolution_custom_width" "640"'
wait_for_event_poll "$WINDOW"
size="$(window_size "$WINDOW")"
[ "$size" = "640x360" ] || fail "back from fullscreen the window is $size, not 640x360"

send_keys "$WINDOW" F12
wait_for_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "F12 ended the program with status $EXIT_STATUS"

use_res_without fonts/bav_reg/BAVARG__.TTF
start_pendra
wait_for_exit 20
[ "$EXIT_STATUS" -eq 1 ] || fail "a missing font ended the program with status $EXIT_STATUS"
# SDL names the box in UTF-8 only, which xdotool does not match.
for i in $(seq 1 100); do
    xwininfo -root -children | grep -qF '"Pendra": ' && break
    sleep 0.2
done
xwininfo -root -children | grep -qF '"Pendra": ' || fail "no message box about the missing font"
echo "PASS"
