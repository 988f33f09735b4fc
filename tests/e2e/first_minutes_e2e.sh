# What a new player meets in the arena: the goal banner at the start, a pause that dims the arena
# behind the in-game menu, the records file holding a lost round after F12, and, with the
# defenders at "calm", no round lost in the first 5 s of standing still.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The goal banner's text colour, exactly, at two window pixels per internal pixel.
GOAL_TEXT="srgb(204,242,255)"

window_shot() {
    import -window "$WINDOW" "$1" || fail "could not take a picture of the window"
}

# Number of pixels of exactly colour $2 in picture $1.
colour_count() {
    convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:mean*w*h]' info: ||
        fail "cannot measure $1"
}

# Mean brightness (0..1) of the window's left quarter, which the menu panel leaves free.
left_brightness() {
    convert "$1" -crop 140x360+0+0 -colorspace Gray -format '%[fx:mean]' info: ||
        fail "cannot measure $1"
}

start_pendra SDL_AUDIODRIVER=dummy
wait_for_window
send_keys "$WINDOW" Return
wait_for_event_poll "$WINDOW" || fail "pendra ended at the start of the arena"
window_shot "$WORK/start.png"
goal="$(colour_count "$WORK/start.png" "$GOAL_TEXT")"
[ "${goal%.*}" -ge 50 ] || fail "no goal banner at the start ($goal pixels of its text)"

# Standing still until the defenders win a round; F12 then ends the program, and the round is in
# the records.
wait_for_line_in_file "$LOG" 90 "round lost (won 0, lost 1)"
send_keys "$WINDOW" F12
wait_for_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "F12 ended the program with status $EXIT_STATUS"
grep -qxF '"normal_rounds_lost" "1"' "$WORK/pendra.records" ||
    fail "the records do not hold the lost round: $(cat "$WORK/pendra.records" 2>/dev/null)"

# Calm defenders leave a player who stands still alone for 5 s of play.
printf '"gameplay_difficulty" "calm"\n' >>"$WORK/pendra.config"
start_pendra SDL_AUDIODRIVER=dummy
wait_for_window
send_keys "$WINDOW" Return
sleep 5
! grep -q '^round ' "$LOG" || fail "a round ended in the first 5 s at calm: $(grep '^round ' "$LOG")"
send_keys "$WINDOW" F12
wait_for_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "F12 ended the calm game with status $EXIT_STATUS"

# They also stand still for the first 2 s, so the arena before and behind the pause is the same
# picture but for the dimming and the menu.
start_pendra SDL_AUDIODRIVER=dummy
wait_for_window
send_keys "$WINDOW" Return
wait_for_event_poll "$WINDOW" || fail "pendra ended at the start of the calm arena"
window_shot "$WORK/playing.png"
send_keys "$WINDOW" Escape
wait_for_event_poll "$WINDOW" || fail "pendra ended when paused"
window_shot "$WORK/paused.png"
playing="$(left_brightness "$WORK/playing.png")"
paused="$(left_brightness "$WORK/paused.png")"
awk -v p="$paused" -v q="$playing" 'BEGIN { exit !(p < 0.7 * q && p > 0.3 * q) }' ||
    fail "the paused arena ($paused) is not about half as bright as the playing one ($playing)"
send_keys "$WINDOW" F12
wait_for_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "F12 ended the paused game with status $EXIT_STATUS"
echo "PASS"
