# The Settings pages driven by real key presses: each sub-page changes its setting, and the file
# holds the new value at once, before the program ends; then, during play, the focus moving to
# another window opens the in-game menu as Escape does.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menu_lib.sh"
e2e_init "$@"

CONFIG="$WORK/pendra.config"

# Fails unless the settings file holds the line now.
expect_saved() {
    grep -qxF -- "$1" "$CONFIG" || fail "after $2 the settings file lacks $1: $(cat "$CONFIG")"
}

start_pendra
wait_for_window
wait_for_event_poll "$WINDOW" || fail "pendra ended at start"

# Settings, then Sound: Right raises the volume from 80 to 90 %.
press sound Down Return Down Down Return Right
expect_saved '"audio_volume" "90"' "Volume"
press sound2 Right
expect_saved '"audio_volume" "100"' "Volume again"

# Display: Vsync off, the arena pixel-perfect, then a window of 960 x 540.
press display Escape Down Return Down Down Left
expect_saved '"graphics_vsync" "0"' "Vsync"
press arena Down Right
expect_saved '"graphics_pixelperfect" "1"' "Arena"
press size Up Up Right
expect_saved '"graphics_resolution_custom_width" "960"' "Window size"
expect_saved '"graphics_resolution_custom_height" "540"' "Window size"
[ "$(window_size "$WINDOW")" = "960x540" ] || fail "the window is $(window_size "$WINDOW")"

# Controls: rumble off (below the eight binding rows and "Menus"). Gameplay: key hints off;
# pausing when unfocused stays on.
press controls Escape Down Down Down Return Down Down Down Down Down Down Down Down Down Left
expect_saved '"input_player0_rumble" "0"' "Rumble"
press gameplay Escape Up Up Return Down Left
expect_saved '"gameplay_keyhints" "0"' "Key hints"
grep -q gameplay_pausewhenunfocused "$CONFIG" && fail "an untouched setting was written"

# Back to the main menu and into the arena; another window takes the focus.
press arena Escape Escape Return
opened="$(grep -cx "adding subscription" "$LOG")"
xclient focusaway 0.5 || fail "could not move the focus to another window"
for i in $(seq 1 50); do
    [ "$(grep -cx "adding subscription" "$LOG")" -gt "$opened" ] && break
    sleep 0.1
done
[ "$(grep -cx "adding subscription" "$LOG")" -eq $((opened + 1)) ] ||
    fail "losing the focus did not open the in-game menu"
# Below the menu's two buttons, at three window pixels per internal pixel.
press paused
[ "$(pixel "$SHOT" 480 390)" = "$PANEL" ] || fail "no in-game menu after the focus loss"
press resumed Return
[ "$(grep -cx "end of ingame page rip!" "$LOG")" -eq 1 ] || fail "Resume did not leave the menu"

send_keys "$WINDOW" F12
wait_for_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "F12 ended the program with status $EXIT_STATUS"
echo "PASS"
