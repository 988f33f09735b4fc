#!/bin/sh
# Writes the package's machine-readable copyright file: the project's own part, then for each
# font the "Files: *" paragraph of the copyright file it came with (from its Debian package),
# narrowed to the font's path, and the licence paragraphs that paragraph only names.
# usage: debian-copyright.sh OWN-PART OUTPUT FONT-PATH=FONT-COPYRIGHT...
set -e

[ $# -ge 2 ] || { echo "usage: $0 OWN-PART OUTPUT FONT-PATH=FONT-COPYRIGHT..." >&2; exit 2; }
own="$1" output="$2"
shift 2

cat "$own" >"$output.tmp"
for font in "$@"; do
    path="${font%%=*}"
    awk -v path="$path" '
    BEGIN { RS = "" }
    # The font files are the upstream "Files: *"; the other paragraphs cover Debian packaging.
    !found && /^Files: \*\n/ {
        found = 1
        sub(/^Files: \*/, "Files: " path)
        print "\n" $0
        count = split($0, lines, "\n")
        for (i = 1; i <= count; i++) {
            if (lines[i] ~ /^License: / && (i == count || lines[i + 1] !~ /^[ \t]/)) {
                named[lines[i]] = 1
            }
        }
        next
    }
    found {
        first = substr($0, 1, index($0 "\n", "\n") - 1)
        if (first in named) { print "\n" $0; delete named[first] }
    }
    END {
        if (!found) { print "no \"Files: *\" paragraph in " FILENAME > "/dev/stderr"; exit 1 }
        for (license in named) {
            print "no text of " license " in " FILENAME > "/dev/stderr"
            exit 1
        }
    }
    ' "${font#*=}" >>"$output.tmp"
done
mv "$output.tmp" "$output"
