# "Start skirmo minigame" on the main menu starts the minigame: the arena fills the window, mostly
# deep blue with bright pools of light; play moves it, and Escape pauses it so that the picture
# stands still even while an arrow key is held.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# Fraction (0..1) of the pixels of picture $1 whose channels' $2 (max or min) is above $3 %.
channel_fraction() {
    convert "$1" -separate -evaluate-sequence "$2" -threshold "$3%" -format '%[fx:mean]' info: ||
        fail "cannot measure $1"
}

# Fraction (0..1) of the pixels of picture $1 that are dark (no channel above 60 %) and bluer than
# red: the unlit floor under the ambient tint.
deep_blue_fraction() {
    convert "$1" -fx "(b > r && max(max(r, g), b) < 0.6) ? 1 : 0" -format '%[fx:mean]' info: ||
        fail "cannot measure $1"
}

# Number of pixels that differ between two pictures.
pixel_difference() {
    compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

# Takes a picture of the window only.
window_shot() {
    import -window "$WINDOW" "$1" || fail "could not take a picture of the window"
}

at_least() {
    awk -v value="$1" -v limit="$2" 'BEGIN { exit !(value >= limit) }'
}

at_most() {
    awk -v value="$1" -v limit="$2" 'BEGIN { exit !(value <= limit) }'
}

# Lets the program run $1 more frames: each event poll round trip spans at least one frame.
wait_for_frames() {
    local i
    for i in $(seq 1 "$1"); do
        wait_for_event_poll "$WINDOW" || fail "pendra ended"
    done
}

# Takes pictures of the window as $1 until the floor fills it, for up to 20 seconds.
wait_for_arena_shot() {
    local i
    for i in $(seq 1 100); do
        window_shot "$1"
        at_least "$(channel_fraction "$1" max 10)" 0.9 && return 0
        wait_for_frames 1
    done
    fail "the floor does not fill the window"
}

start_pendra
wait_for_window
# "Start skirmo minigame" is focussed.
send_keys "$WINDOW" Return
wait_for_arena_shot "$WORK/arena.png"
# Measured: about 0.75 deep blue and 0.05 to 0.065 bright.
blue="$(deep_blue_fraction "$WORK/arena.png")"
at_least "$blue" 0.6 || fail "only $blue of the window is deep blue"
bright="$(channel_fraction "$WORK/arena.png" max 80)"
at_least "$bright" 0.01 || fail "only $bright of the window is brightly lit"
at_most "$bright" 0.2 || fail "$bright of the window is brightly lit: no pools of light but a flood"

# Running: the character walks to the right, so the camera follows and the picture changes.
xdotool windowfocus --sync "$WINDOW" || fail "could not focus the window"
xdotool keydown Right
wait_for_frames 3
window_shot "$WORK/running1.png"
# More frames, with the arrow still held.
wait_for_frames 3
window_shot "$WORK/running2.png"
xdotool keyup Right
[ "$(pixel_difference "$WORK/running1.png" "$WORK/running2.png")" -gt 0 ] ||
    fail "the picture stands still while the minigame runs"

# Paused: nothing moves, even with the arrow held.
send_keys "$WINDOW" Escape
xdotool keydown Right
wait_for_frames 3
window_shot "$WORK/paused1.png"
wait_for_frames 6
window_shot "$WORK/paused2.png"
xdotool keyup Right
difference="$(pixel_difference "$WORK/paused1.png" "$WORK/paused2.png")"
[ "$difference" -eq 0 ] || fail "$difference pixels changed while paused"
kill -0 "$PENDRA_PID" 2>/dev/null || fail "pendra ended while paused"

send_keys "$WINDOW" F12
wait_for_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "F12 ended the program with status $EXIT_STATUS"
echo "PASS"
