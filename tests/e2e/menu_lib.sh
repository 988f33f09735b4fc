# Helpers of the end-to-end scripts that look at the menus on the 640 × 360 window; source after
# lib.sh. SHOT names the picture the checks read.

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

# Left of the text in button slot $1 (0 … 5) of the panel at internal (70, 30).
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

# Checks that slots 0 … 5 show the colours given (FOCUSSED, IDLE or PANEL for an empty slot).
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
