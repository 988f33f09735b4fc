# The README's command-line block is exactly what --help prints, and the manual page names every
# option --help lists.
source "$(dirname "$0")/lib.sh"
e2e_init "$@" --no-x

"$PENDRA" --help >"$WORK/help.txt" || fail "--help ended with a failure"
# The lines between the fence after "## Command line" and the next fence.
sed -n '/^## Command line$/,/^## /p' "$REPO/README.md" |
    sed -n '/^```$/,/^```$/p' | sed '1d;$d' >"$WORK/readme.txt"
diff -u "$WORK/readme.txt" "$WORK/help.txt" >"$WORK/help.diff" ||
    fail "the README's command line differs from --help: $(cat "$WORK/help.diff")"

options="$(grep -oE -- '--[a-z][a-z-]*' "$WORK/help.txt" | sort -u)"
[ -n "$options" ] || fail "--help names no option"
for option in $options; do
    # Roff writes each "-" of an option as "\-".
    grep -qF -- "${option//-/\\-}" "$REPO/dist/pendra.6" || fail "the manual page lacks $option"
done
echo "PASS"
