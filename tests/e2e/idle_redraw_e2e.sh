# The main menu, the Settings page and the pause screen are drawn only when something changes:
# left untouched for 2 s they still show what they showed at once, and a window that was covered
# and uncovered, or resized, is drawn again.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menu_lib.sh"
e2e_init "$@"

WHITE="srgb(255,255,255)"
BLACK="srgb(0,0,0)"

same_pictures() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]
}

# Takes SHOT once the last frames are out, then another after 2 s without input: both the same.
expect_still() {
    local name="$1"
    wait_for_event_poll "$WINDOW" || fail "pendra ended on $name"
    SHOT="$WORK/$name.png"
    window_shot "$SHOT"
    sleep 2
    window_shot "$WORK/$name-later.png"
    same_pictures "$SHOT" "$WORK/$name-later.png" || fail "$name changed while nothing happened"
}

start_pendra SDL_AUDIODRIVER=dummy
wait_for_window
expect_still mainmenu
expect_panel "main menu"
expect_slots "main menu" "$FOCUSSED" "$IDLE" "$IDLE"

press settings Down Return
expect_still settings
expect_slots "Settings" "$FOCUSSED" "$IDLE" "$IDLE" "$IDLE" "$IDLE" "$IDLE"

press back Escape
press arena Return
press paused Escape
expect_still paused
expect_panel "pause screen"
[ "$(pixel "$SHOT" 40 180)" != "$BLACK" ] || fail "pause screen: no arena beside the menu"

# Another window passes over the pause screen: while it is there the screen shows it, and once it
# has gone the whole picture is back. Read from the screen, where nothing keeps a covered window's
# pixels for it.
screen_of_window() {
    local geometry
    geometry="$(xdotool getwindowgeometry --shell "$WINDOW")" || fail "no window geometry"
    local X Y WIDTH HEIGHT
    eval "$(echo "$geometry" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1" ||
        fail "could not take a picture of the screen"
}
# The pointer stays outside, so that only the exposure asks for the picture again.
xdotool mousemove 0 0 || fail "could not move the pointer"
wait_for_event_poll "$WINDOW" || fail "pendra ended"
sleep 0.5
screen_of_window "$WORK/before-cover.png"
xclient cover "$WINDOW" 2 &
cover_pid=$!
covered=""
for i in $(seq 1 25); do
    sleep 0.1
    screen_of_window "$WORK/covered.png"
    # A picture of one colour reads as grey.
    case "$(pixel "$WORK/covered.png" 320 180)" in
        "$WHITE" | "gray(255)") covered=yes && break ;;
    esac
done
wait "$cover_pid" || fail "could not cover the window"
[ -n "$covered" ] || fail "the cover did not show"
wait_for_event_poll "$WINDOW" || fail "pendra ended while covered"
sleep 0.5
screen_of_window "$WORK/uncovered.png"
same_pictures "$WORK/before-cover.png" "$WORK/uncovered.png" ||
    fail "the uncovered window was not drawn again"

# A larger window is drawn at once at its new size: the menu at three window pixels per
# internal pixel, the arena beside it.
xdotool windowsize "$WINDOW" 960 540 || fail "could not resize the window"
for i in $(seq 1 50); do
    [ "$(window_size "$WINDOW")" = "960x540" ] && break
    sleep 0.1
done
expect_still resized
[ "$(pixel "$SHOT" 480 390)" = "$PANEL" ] || fail "resized: no menu panel at its new place"
[ "$(pixel "$SHOT" 60 270)" != "$BLACK" ] || fail "resized: no arena beside the menu"

send_keys "$WINDOW" F12
wait_for_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "pendra ended with status $EXIT_STATUS"
echo "PASS"
