# The menus driven by real key presses: the main menu at start with its first button focussed,
# moving the focus with wrap-around, Settings and Back, Start, Escape into the in-game menu,
# Resume, Exit to main menu and Exit to DOS; then the console's page life-cycle lines.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menu_lib.sh"
e2e_init "$@"

start_pendra
wait_for_window
[ "$(window_size "$WINDOW")" = "640x360" ] || fail "the window is $(window_size "$WINDOW")"
wait_for_event_poll "$WINDOW" || fail "pendra ended at start"
SHOT="$WORK/start.png"
window_shot "$SHOT"
[ "$(identify -format %wx%h "$SHOT")" = "640x360" ] || fail "the picture is not of the window"
expect_panel "main menu at start"
expect_slots "main menu at start" "$FOCUSSED" "$IDLE" "$IDLE"
[ "$(pixel "$SHOT" 10 10)" = "srgb(0,0,0)" ] || fail "the menu is drawn over something"

press down Down
expect_slots "after Down" "$IDLE" "$FOCUSSED" "$IDLE"
press down3 Down Down
expect_slots "after wrapping down" "$FOCUSSED" "$IDLE" "$IDLE"
press up Up
expect_slots "after wrapping up" "$IDLE" "$IDLE" "$FOCUSSED"

press settings Down Down Return
expect_slots "settings" "$FOCUSSED" "$IDLE" "$IDLE" "$IDLE" "$IDLE" "$IDLE"
press back Up Return
expect_slots "back on the main menu" "$FOCUSSED" "$IDLE" "$IDLE"

press arena Return
[ "$(pixel "$SHOT" 320 260)" != "$PANEL" ] || fail "the menu stays after Start"
[ "$(pixel "$SHOT" 10 10)" != "srgb(0,0,0)" ] || fail "no arena after Start"
press paused Escape
expect_panel "in-game menu"
expect_slots "in-game menu" "$FOCUSSED" "$IDLE" "$PANEL"
press resumed Return
[ "$(pixel "$SHOT" 320 260)" != "$PANEL" ] || fail "the in-game menu stays after Resume"
press paused2 Escape
expect_slots "in-game menu again" "$FOCUSSED" "$IDLE" "$PANEL"
press mainmenu Down Return
expect_slots "main menu after the minigame" "$FOCUSSED" "$IDLE" "$IDLE"
[ "$(pixel "$SHOT" 10 10)" = "srgb(0,0,0)" ] || fail "the arena is still drawn"

send_keys "$WINDOW" Up Return
wait_for_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "Exit to DOS ended the program with status $EXIT_STATUS"

expected="$WORK/expected.log"
cat >"$expected" <<'LINES'
adding subscription
x
adding subscription
end of mainmenu page rip!
removing subscription
resetting root..
y
adding subscription
end of settings page rip!
removing subscription
resetting root..
x
end of mainmenu page rip!
removing subscription
resetting root..
y
adding subscription
end of ingame page rip!
removing subscription
resetting root..
adding subscription
end of ingame page rip!
removing subscription
resetting root..
adding subscription
end of mainmenu page rip!
removing subscription
resetting root..
LINES
grep -xE "x|y|adding subscription|removing subscription|resetting root\.\.|end of .* rip!" \
    "$LOG" >"$WORK/lifecycle.log"
diff "$expected" "$WORK/lifecycle.log" >&2 || fail "the page life-cycle lines differ"
# Every view of every page is destroyed: three main menus of 5 views, one settings page of 8 and
# two in-game menus of 4.
views="$(grep -cx "sig!" "$LOG")"
[ "$views" -eq 31 ] || fail "$views views were destroyed, not 31"
echo "PASS"
