# Closing the window ends the program with status 0, and the next start opens the window at the
# size the configuration holds. A hang-up, a termination request and an interrupt end it the same
# way, and leave the configuration whole.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

printf '"graphics_resolution_custom_width" "500"\n"graphics_resolution_custom_height" "300"\n' \
    >"$WORK/pendra.config"
start_pendra
wait_for_window
size="$(window_size "$WINDOW")"
[ "$size" = "500x300" ] || fail "the window is $size, not the configured 500x300"

close_window "$WINDOW"
wait_for_exit 10
[ "$EXIT_STATUS" -eq 0 ] || fail "closing the window ended the program with status $EXIT_STATUS"
for signal in HUP TERM INT; do
    start_pendra
    wait_for_window
    kill -s "$signal" "$PENDRA_PID"
    wait_for_exit 10
    [ "$EXIT_STATUS" -eq 0 ] || fail "SIG$signal ended the program with status $EXIT_STATUS"
    grep -qxF '"graphics_resolution_custom_width" "500"' "$WORK/pendra.config" ||
        fail "after SIG$signal the configuration is: $(cat "$WORK/pendra.config")"
    leftovers="$(find "$WORK" -maxdepth 1 -name 'pendra.config?*')"
    [ -z "$leftovers" ] || fail "after SIG$signal temporary files are left: $leftovers"
done
echo "PASS"
