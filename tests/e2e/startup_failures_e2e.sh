# A missing font file and an SDL that cannot start both end the program with status 1 after
# their message, which names the reason.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

use_res_without fonts/bav_reg/BAVARG__.TTF
start_pendra
wait_for_exit 20
[ "$EXIT_STATUS" -eq 1 ] || fail "a missing font ended the program with status $EXIT_STATUS"
grep -qxF "could not load font file res/fonts/bav_reg/BAVARG__.TTF" "$LOG" ||
    fail "no message about the missing font"

start_pendra SDL_VIDEODRIVER=no_such_driver
wait_for_exit 20
[ "$EXIT_STATUS" -eq 1 ] || fail "an SDL start-up failure ended the program with status $EXIT_STATUS"
grep -q "^SDL_InitSubSystem: " "$LOG" || fail "no message about the SDL start-up failure"
grep -qE ':[[:space:]]*$' "$LOG" && fail "a message ends in an empty reason"
echo "PASS"
