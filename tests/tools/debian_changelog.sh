#!/usr/bin/env bash
# Checks that tools/debian-changelog.sh turns a changelog of several versions into one Debian
# entry per version, newest first, each dated its day, with items and long lines wrapped to the
# width Debian allows; and that a version heading without a date stops it with a message.
# Usage: debian_changelog.sh <repo-root>
set -u

repo="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0

fail() {
    echo "FAIL: $*"
    status=1
}

long="$(printf 'word%.0s ' $(seq 1 40))"
cat >"$work/CHANGELOG.md" <<MARKDOWN
# Changelog

Text before the first version is left out.

## 0.2.0 (2027-02-01)

### Game
- A \`new\` thing,
  told over two lines.
- $long

## 0.1.0 (2026-12-13)

The first release.
MARKDOWN
sh "$repo/tools/debian-changelog.sh" "$work/CHANGELOG.md" demo "A Maker <maker@example.org>" \
    "$work/changelog.gz" || fail "the changelog was not written"
zcat "$work/changelog.gz" >"$work/changelog"

versions="$(dpkg-parsechangelog -l "$work/changelog" --format rfc822 --all |
    sed -n 's/^Version: //p' | tr '\n' ' ')"
[ "$versions" = "0.2.0 0.1.0 " ] ||
    fail "the versions are not 0.2.0 then 0.1.0: $(cat "$work/changelog")"
[ "$(dpkg-parsechangelog -l "$work/changelog" --count 1 --offset 1 -S Date)" = \
    "Sun, 13 Dec 2026 00:00:00 +0000" ] || fail "0.1.0 is not dated its day"
grep -qxF "  * A new thing, told over two lines." "$work/changelog" ||
    fail "an item over two lines is not one item: $(cat "$work/changelog")"
grep -q "Text before" "$work/changelog" && fail "the text before the first version is kept"
awk 'length > 80 { exit 1 }' "$work/changelog" || fail "a line is longer than 80 characters"
[ "$(grep -c '^    word' "$work/changelog")" -ge 1 ] || fail "the long item is not wrapped"

printf '# Changelog\n\n## Unreleased\n\n- something\n' >"$work/undated.md"
if sh "$repo/tools/debian-changelog.sh" "$work/undated.md" demo "A Maker <maker@example.org>" \
    "$work/undated.gz" 2>"$work/undated.log"; then
    fail "a heading without a date was accepted"
fi
grep -qF "## Unreleased" "$work/undated.log" || fail "the bad heading is not named"

[ "$status" -eq 0 ] && echo "PASS"
exit "$status"
