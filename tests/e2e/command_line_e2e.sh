# --help and --version print and end with status 0 before any window; a bad option ends with
# status 2 and the usage; without any display the program ends with status 1 and says so.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

expect_exit() {
    local expected="$1"
    shift
    start_in "$WORK" "$PENDRA" -- "$@"
    wait_for_exit 10
    [ "$EXIT_STATUS" -eq "$expected" ] || fail "pendra $* ended with status $EXIT_STATUS"
    xdotool search --name '^Pendra!$' >/dev/null 2>&1 && fail "pendra $* opened a window"
    [ -e "$WORK/pendra.config" ] && fail "pendra $* wrote a configuration"
    return 0
}

for help in --help -h; do
    expect_exit 0 "$help"
    grep -q '^usage: pendra ' "$LOG" || fail "no usage from $help"
    grep -q -- '--fullscreen\[=DISPLAY\]' "$LOG" || fail "the usage lacks --fullscreen"
done

for version in --version -v; do
    expect_exit 0 "$version"
    grep -qxE 'pendra [0-9]+\.[0-9]+\.[0-9]+' "$LOG" || fail "$version printed: $(cat "$LOG")"
done

expect_exit 2 --no-such-option
grep -qxF "pendra: unknown option '--no-such-option'" "$LOG" || fail "the bad option is not named"
grep -q '^usage: pendra ' "$LOG" || fail "no usage after a bad option"

expect_exit 2 --size 0x0
grep -qxF "pendra: bad value '0x0' for option --size" "$LOG" || fail "the bad value is not named"

# An empty settings path names nothing, given either way; a bad argument is one line, cut short.
expect_exit 2 --config ""
grep -qxF "pendra: bad value '' for option --config" "$LOG" || fail "--config '' is not refused"
expect_exit 2 "--size=$(printf '1x1\nx%.0s' $(seq 1 100))"
[ "$(grep -c '^pendra: ' "$LOG")" -eq 1 ] || fail "a bad value with line feeds is not one line"
grep -qF "for option --size" "$LOG" || fail "the line about a long bad value is cut at its end"

# SDL would fall back to its invisible offscreen driver; the game must not play on in it.
start_in "$WORK" "$PENDRA" -u DISPLAY -u WAYLAND_DISPLAY
wait_for_exit 20
[ "$EXIT_STATUS" -eq 1 ] || fail "without a display the program ended with status $EXIT_STATUS"
grep -q "^no display could be opened" "$LOG" || fail "no message about the missing display"
# A program with no resources in any place it looks: one message naming them, status 1, and
# no settings written anywhere.
lonely="$WORK/lonely"
mkdir -p "$lonely/bin" "$lonely/home" "$lonely/work"
cp "$PENDRA" "$lonely/bin/pendra"
start_in "$lonely/work" "$lonely/bin/pendra" -u XDG_CONFIG_HOME -u PENDRA_DATA_DIR \
    HOME="$lonely/home"
wait_for_exit 20
[ "$EXIT_STATUS" -eq 1 ] || fail "without resources the program ended with status $EXIT_STATUS"
grep -qxF "could not find the game's resources (fonts/unifont.ttf) in: res, $lonely/bin/res, \
$lonely/res, $lonely/share/pendra/res" "$LOG" || fail "the places looked in are not named"
[ -z "$(find "$lonely/home" "$lonely/work" -mindepth 1)" ] || fail "the program wrote a file"

start_in "$WORK" "$PENDRA" PENDRA_DATA_DIR="$lonely/nothing"
wait_for_exit 20
[ "$EXIT_STATUS" -eq 1 ] || fail "a wrong PENDRA_DATA_DIR ended the program with status $EXIT_STATUS"
grep -qF "in: $lonely/nothing" "$LOG" || fail "the wrong PENDRA_DATA_DIR is not named"
echo "PASS"
