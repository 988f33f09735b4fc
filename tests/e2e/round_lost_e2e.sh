# Standing still in the arena until the defenders knock the attacker out ends the round with the
# console line "round lost (won 0, lost 1)". The program runs without an audio device: it says so
# once and plays on in silence.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_pendra SDL_AUDIODRIVER=no_such_driver
wait_for_window
send_keys "$WINDOW" Return
wait_for_line_in_file "$LOG" 90 "round lost (won 0, lost 1)"
first="$(grep -m 1 '^round ' "$LOG")"
[ "$first" = "round lost (won 0, lost 1)" ] || fail "the first round ended with: $first"
[ "$(grep -c '^no audio device, playing without sound: ' "$LOG")" -eq 1 ] ||
    fail "no single line about the missing audio device"

# Closing the window needs no X call after the program has gone.
close_window "$WINDOW"
wait_for_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "closing the window ended the program with status $EXIT_STATUS"
echo "PASS"
