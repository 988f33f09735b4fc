# The window opens at 640 x 360, the configuration is written at start and on every resize, and
# F12 ends the program with status 0.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_pendra
wait_for_window
size="$(window_size "$WINDOW")"
[ "$size" = "640x360" ] || fail "the window is $size, not 640x360"

expected_config='"graphics_resolution_custom_height" "360"
"graphics_resolution_custom_width" "640"
"graphics_resolution_fullscreendisplay" "-1"'
# The window appears before the program has written its configuration.
wait_for_file_text "$WORK/pendra.config" 20 "$expected_config"

screenshot "$WORK/start.png"
[ "$(identify -format %wx%h "$WORK/start.png")" = "1280x800" ] || fail "no screenshot of the screen"

xdotool windowsize "$WINDOW" 800 450
wait_for_line_in_file "$WORK/pendra.config" 20 '"graphics_resolution_custom_width" "800"'
wait_for_line_in_file "$WORK/pendra.config" 20 '"graphics_resolution_custom_height" "450"'

send_keys "$WINDOW" F12
wait_for_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "F12 ended the program with status $EXIT_STATUS"
echo "PASS"
