# The settings folder never stops the game: with a file where the folder should be it starts
# with the defaults after one line and writes nothing; without HOME and XDG_CONFIG_HOME the file
# goes to the working folder. A save that was killed before its rename left a temporary file
# beside the settings: the next start removes it, and nothing else.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# quit_normally CONTEXT: closes the window and expects the game to end with status 0.
quit_normally() {
    close_window "$WINDOW"
    wait_for_exit 10
    [ "$EXIT_STATUS" -eq 0 ] || fail "$1: closing ended the game with status $EXIT_STATUS"
}

elsewhere="$WORK/elsewhere"
mkdir -p "$elsewhere"
blocker="$WORK/not-a-folder"
echo "the player's own file" >"$blocker"
start_in "$elsewhere" "$PENDRA" PENDRA_DATA_DIR="$REPO/res" XDG_CONFIG_HOME="$blocker"
wait_for_window
wait_for_line_in_file "$LOG" 10 "could not create the settings folder $blocker/pendra: \
Not a directory; settings are kept for this run only"
quit_normally "a file as the settings folder"
[ "$(grep -c "pendra.config\|settings" "$LOG")" -eq 1 ] || fail "more than one line about settings"
[ "$(cat "$blocker")" = "the player's own file" ] || fail "the file in the folder's place changed"
[ -z "$(ls -A "$elsewhere")" ] || fail "the game wrote into the working folder: $(ls -A "$elsewhere")"

start_in "$elsewhere" "$PENDRA" -u HOME -u XDG_CONFIG_HOME PENDRA_DATA_DIR="$REPO/res"
wait_for_window
wait_for_line_in_file "$elsewhere/pendra.config" 20 '"graphics_resolution_fullscreendisplay" "-1"'
quit_normally "without HOME"

home="$WORK/home"
folder="$home/.config/pendra"
mkdir -p "$folder"
echo '"audio_volume" "50"' >"$folder/pendra.config"
for leftover in pendra.config.tmp.0badf00d pendra.config.tmp.1234abcd other.tmp.0badf00d; do
    echo '"audio_volume" "5' >"$folder/$leftover"
    touch -d '2 minutes ago' "$folder/$leftover"
done
# A save of another instance may be writing this one right now.
echo '"audio_volume" "5' >"$folder/pendra.config.tmp.2222abcd"
rm "$elsewhere/pendra.config"
start_in "$elsewhere" "$PENDRA" -u XDG_CONFIG_HOME HOME="$home" PENDRA_DATA_DIR="$REPO/res"
wait_for_window
quit_normally "with leftovers"
[ "$(cd "$folder" && ls | tr '\n' ' ')" = "other.tmp.0badf00d pendra.config \
pendra.config.tmp.2222abcd " ] || fail "the settings folder holds: $(ls "$folder")"
for removed in pendra.config.tmp.0badf00d pendra.config.tmp.1234abcd; do
    grep -qxF "removed $folder/$removed, left over from an interrupted save" "$LOG" ||
        fail "no line about $removed"
done
echo "PASS"
