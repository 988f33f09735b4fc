# The menus driven by real key presses: the main menu at start with its first button focussed,
# moving the focus with wrap-around, Settings and Back, Start, Escape into the in-game menu,
# Resume, Exit to main menu and Exit to DOS; then the console's page life-cycle lines.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# Window pixels (640 × 360, two per internal pixel) of the style's colours.
FOCUSSED="srgb(102,153,204)"
IDLE="srgb(102,114,127)"
PANEL="srgb(51,63,76)"

window_shot() {
    import -window "$WINDOW" "$1" || fail "could not take a picture of the window"
}

# The colour of pixel ($2, $3) of picture $1, as srgb(r,g,b).
pixel() {
    convert "$1" -format "%[pixel:p{$2,$3}]" info: || fail "cannot read $1"
}

# Left of the text in button slot $1 (0 … 2) of the panel at internal (70, 30).
slot_colour() {
    pixel "$SHOT" 152 $((80 + 36 * $1))
}

# Presses the keys, waits until a frame has been drawn after the last one and takes a picture
# named $1.
press() {
    local name="$1"
    shift
    send_keys "$WINDOW" "$@"
    wait_for_event_poll "$WINDOW" || fail "pendra ended after $*"
    SHOT="$WORK/$name.png"
    window_shot "$SHOT"
}

# Checks that slots 0 … 2 show the colours given (FOCUSSED, IDLE or PANEL for an empty slot).
expect_slots() {
    local context="$1"
    shift
    local slot=0 expected actual
    for expected in "$@"; do
        actual="$(slot_colour "$slot")"
        [ "$actual" = "$expected" ] ||
            fail "$context: button slot $slot is $actual, not $expected"
        slot=$((slot + 1))
    done
}

expect_panel() {
    [ "$(pixel "$SHOT" 320 260)" = "$PANEL" ] || fail "$1: no menu panel"
}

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
expect_panel "settings"
expect_slots "settings" "$FOCUSSED" "$IDLE" "$PANEL"
press back Down Return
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
# Every view of every page is destroyed: three main menus of 5 views, one settings page and two
# in-game menus of 4.
views="$(grep -cx "sig!" "$LOG")"
[ "$views" -eq 27 ] || fail "$views views were destroyed, not 27"
echo "PASS"
