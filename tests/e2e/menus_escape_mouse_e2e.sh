# The menus answer Escape and the mouse: moving over a button focuses it, a click on "Settings"
# opens it, Escape on Settings goes back, Escape on the main menu does nothing, and Escape on the
# in-game menu resumes the arena.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menu_lib.sh"
e2e_init "$@"

# Window pixels of the middle of button slot $1 (0 … 2).
slot_x=320
slot_y() {
    echo $((2 * (30 + 2 + 18 * $1 + 8)))
}

# Moves the mouse (and clicks with the left button when $2 is "click") over slot $1, waits until a
# frame has been drawn after it and takes a picture named $3.
mouse_at_slot() {
    xdotool mousemove --window "$WINDOW" "$slot_x" "$(slot_y "$1")" || fail "could not move the mouse"
    if [ "$2" = click ]; then
        xdotool click 1 || fail "could not click"
    fi
    wait_for_event_poll "$WINDOW" || fail "pendra ended after the mouse"
    wait_for_event_poll "$WINDOW" || fail "pendra ended after the mouse"
    SHOT="$WORK/$3.png"
    window_shot "$SHOT"
}

count_lines() {
    grep -cxF -- "$1" "$LOG"
}

start_pendra
wait_for_window
wait_for_event_poll "$WINDOW" || fail "pendra ended at start"

mouse_at_slot 2 move hover
expect_slots "mouse over Exit to DOS" "$IDLE" "$IDLE" "$FOCUSSED"
mouse_at_slot 1 click settings
expect_slots "settings after the click" "$FOCUSSED" "$IDLE" "$IDLE" "$IDLE" "$IDLE" "$IDLE"
[ "$(count_lines "end of mainmenu page rip!")" -eq 1 ] || fail "the click did not leave the main menu"

press back Escape
expect_slots "main menu after Escape on Settings" "$FOCUSSED" "$IDLE" "$IDLE"
[ "$(count_lines "end of settings page rip!")" -eq 1 ] || fail "Escape did not leave Settings"

press still Escape
expect_slots "main menu after Escape on it" "$FOCUSSED" "$IDLE" "$IDLE"
[ "$(count_lines "end of mainmenu page rip!")" -eq 1 ] || fail "Escape left the main menu"

press arena Return
press paused Escape
expect_panel "in-game menu"
press resumed Escape
[ "$(count_lines "end of ingame page rip!")" -eq 1 ] || fail "Escape did not leave the in-game menu"
[ "$(pixel "$SHOT" 320 260)" != "$PANEL" ] || fail "the in-game menu stays after Escape"
# Running again: the world moves from one frame to the next.
wait_for_event_poll "$WINDOW" || fail "pendra ended after resuming"
sleep 0.3
window_shot "$WORK/running.png"
[ "$(compare -metric AE "$SHOT" "$WORK/running.png" null: 2>&1 | cut -d' ' -f1)" -gt 0 ] ||
    fail "the arena stands still after Escape on the in-game menu"

# Closing the window needs no X call after the program has gone.
close_window "$WINDOW"
wait_for_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "closing the window ended the program with status $EXIT_STATUS"
echo "PASS"
