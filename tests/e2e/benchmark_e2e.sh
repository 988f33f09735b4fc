# --benchmark FRAMES plays the arena unattended, prints one line of frame statistics and ends with
# status 0, leaving the settings alone; a bad frame count ends with status 2. --pixel-perfect in
# a normal run is saved like the setting.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

statistics='^frames [0-9]+, mean [0-9]+\.[0-9]{2} ms, p95 [0-9]+\.[0-9]{2} ms, cpu [0-9]+\.[0-9]{2} ms per frame$'

start_in "$WORK" "$PENDRA" SDL_AUDIODRIVER=dummy -- --benchmark 30
wait_for_exit 60
[ "$EXIT_STATUS" -eq 0 ] || fail "the benchmark ended with status $EXIT_STATUS"
[ "$(grep -cE "$statistics" "$LOG")" -eq 1 ] || fail "not one statistics line"
grep -qE '^frames 30,' "$LOG" || fail "the benchmark did not run 30 frames"
[ -e "$WORK/pendra.config" ] && fail "the benchmark wrote a configuration"

# A settings file named on the command line is read, not changed, whatever the options ask.
printf '"audio_volume" "35"\n"graphics_pixelperfect" "0"\n' >"$WORK/mine.config"
cp "$WORK/mine.config" "$WORK/expected.config"
start_in "$WORK" "$PENDRA" SDL_AUDIODRIVER=dummy -- --config mine.config --size 800x450 \
    --pixel-perfect --mute --benchmark 30
wait_for_exit 60
[ "$EXIT_STATUS" -eq 0 ] || fail "the pixel-perfect benchmark ended with status $EXIT_STATUS"
grep -qE "$statistics" "$LOG" || fail "no statistics line from the pixel-perfect benchmark"
cmp -s "$WORK/mine.config" "$WORK/expected.config" || fail "the benchmark changed the settings"
[ -e "$WORK/pendra.config" ] && fail "the benchmark wrote pendra.config"

for frames in 0 x; do
    start_in "$WORK" "$PENDRA" -- --benchmark "$frames"
    wait_for_exit 10
    [ "$EXIT_STATUS" -eq 2 ] || fail "--benchmark $frames ended with status $EXIT_STATUS"
    grep -qxF "pendra: bad value '$frames' for option --benchmark" "$LOG" ||
        fail "--benchmark $frames is not named"
done

# Outside a benchmark the composition is saved like a change made in the game; --mute is not.
start_in "$WORK" "$PENDRA" SDL_AUDIODRIVER=dummy -- --config mine.config --pixel-perfect --mute
wait_for_window
wait_for_line_in_file "$WORK/mine.config" 20 '"graphics_pixelperfect" "1"'
grep -qxF '"audio_volume" "35"' "$WORK/mine.config" || fail "--mute changed the volume setting"
close_window "$WINDOW"
wait_for_exit 20
echo "PASS"
