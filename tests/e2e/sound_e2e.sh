# A dash is heard: with SDL's disk audio driver, which writes the mixed output to a file, the
# samples written after pressing s in the arena are not all silence.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

AUDIO="$WORK/audio.raw"
start_pendra SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$AUDIO"
wait_for_window
# A character may dash only 1.2 s of play after the start, so the minigame starts after that; the
# dash then comes well before the defenders can reach the attacker and make a hit heard.
sleep 1.3
send_keys "$WINDOW" Return
# Past the end of the menu's press sound.
sleep 0.3
[ -f "$AUDIO" ] || fail "the disk audio driver wrote no file"
before="$(stat -c %s "$AUDIO")"
send_keys "$WINDOW" s
sleep 0.4
after="$(stat -c %s "$AUDIO")"
[ "$after" -gt "$before" ] || fail "no audio was written after the dash"
loud="$(tail -c +"$((before + 1))" "$AUDIO" | head -c "$((after - before))" | tr -d '\000' | wc -c)"
[ "$loud" -gt 0 ] || fail "the $((after - before)) bytes written after the dash are silent"

# Closing the window needs no X call after the program has gone.
close_window "$WINDOW"
wait_for_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "closing the window ended the program with status $EXIT_STATUS"
echo "PASS"
