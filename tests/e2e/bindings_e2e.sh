# The dash key rebound on Settings > Controls with real key presses is in the settings file at
# once, dashes in the arena, and the old one no longer does. The hint with the keys shows until
# the player first walks or dashes, so it tells whether a key dashed: s leaves it, d takes it
# away.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# Number of pixels of picture $1 in the hint's colour.
hint_pixels() {
    convert "$1" -fuzz 2% -fill black +opaque "rgb(216,229,242)" -fill white \
        -opaque "rgb(216,229,242)" -format '%[fx:round(mean*w*h)]' info: ||
        fail "cannot measure $1"
}

window_shot() {
    import -window "$WINDOW" "$1" || fail "could not take a picture of the window"
}

# Holds key $1 for $2 frames: long enough for the character to be ready to dash, should a
# defender have knocked it about.
hold_key() {
    xdotool windowfocus --sync "$WINDOW" || fail "could not focus the window"
    xdotool keydown "$1" || fail "could not press $1"
    wait_for_frames "$2"
    xdotool keyup "$1" || fail "could not release $1"
}

wait_for_frames() {
    local i
    for i in $(seq 1 "$1"); do
        wait_for_event_poll "$WINDOW" || fail "pendra ended"
    done
}

start_pendra
wait_for_window
# "Settings", then "Controls" (below "Testing 1 2 3", "Display", "Sound"), then "Dash".
send_keys "$WINDOW" Down Return Down Down Down Return Return d
wait_for_line_in_file "$WORK/pendra.config" 10 '"input_key_dash" "D"'
# Back to the Settings page, back to the main menu, and "Start skirmo minigame".
send_keys "$WINDOW" Escape Escape Return
wait_for_frames 3
window_shot "$WORK/start.png"
shown="$(hint_pixels "$WORK/start.png")"
[ "$shown" -gt 100 ] || fail "no hint at the start of play ($shown pixels)"

hold_key s 60
wait_for_frames 3
window_shot "$WORK/after_s.png"
left="$(hint_pixels "$WORK/after_s.png")"
[ "$left" -gt 100 ] || fail "s, no longer the dash key, took the hint away ($left pixels)"

hold_key d 60
wait_for_frames 3
window_shot "$WORK/after_d.png"
gone="$(hint_pixels "$WORK/after_d.png")"
[ "$gone" -lt 10 ] || fail "d, the dash key, left the hint ($gone pixels)"

send_keys "$WINDOW" F12
wait_for_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "F12 ended the program with status $EXIT_STATUS"
grep -qxF '"input_key_dash" "D"' "$WORK/pendra.config" || fail "the binding left the file"
echo "PASS"
