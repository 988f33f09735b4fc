#!/bin/sh
# Writes the project's CHANGELOG.md as a Debian changelog, compressed as Debian wants it.
# usage: debian-changelog.sh CHANGELOG.md PACKAGE "MAINTAINER <EMAIL>" OUTPUT.gz
#
# Each "## VERSION (YYYY-MM-DD)" heading becomes one entry dated that day; its "###" headings
# become "Name:" lines, its "- " items "* " items, every line wrapped at 78 columns.
set -e

[ $# -eq 4 ] || { echo "usage: $0 CHANGELOG.md PACKAGE MAINTAINER OUTPUT.gz" >&2; exit 2; }
input="$1" package="$2" maintainer="$3" output="$4"

LC_ALL=C.UTF-8 awk -v package="$package" -v maintainer="$maintainer" '
function wrap(text, first, rest,    words, count, i, line) {
    count = split(text, words, " ")
    line = first
    for (i = 1; i <= count; i++) {
        if (line != first && line != rest && length(line) + 1 + length(words[i]) > 78) {
            print line
            line = rest
        }
        line = line ((line == first || line == rest) ? "" : " ") words[i]
    }
    print line
}
# The text gathered so far: a "- " item or a paragraph, its continuation lines joined.
function flush() {
    if (pending == "") return
    gsub(/`/, "", pending)
    if (pending ~ /^- /) wrap(substr(pending, 3), "  * ", "    ")
    else wrap(pending, "  ", "  ")
    pending = ""
}
function blank() {
    flush()
    if (started && !justBlank) print ""
    justBlank = 1
}
function trailer(    command, date) {
    if (version == "") return
    blank()
    command = "date -u -R -d " day
    if ((command | getline date) <= 0) { print "bad date " day > "/dev/stderr"; exit 1 }
    close(command)
    print " -- " maintainer "  " date
}
/^## / {
    if (version != "") { trailer(); print "" }
    if (!match($0, /^## [0-9][^ ]* \([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\)$/)) {
        print "not a \"## VERSION (YYYY-MM-DD)\" heading: " $0 > "/dev/stderr"
        failed = 1
        exit 1
    }
    version = $2
    day = substr($3, 2, 10)
    print package " (" version ") unstable; urgency=medium"
    print ""
    started = 1
    justBlank = 1
    next
}
version == "" { next }
/^### / { blank(); print "  " substr($0, 5) ":"; justBlank = 0; next }
/^[ \t]*$/ { blank(); next }
/^- / { flush(); pending = $0; justBlank = 0; next }
{
    sub(/^[ \t]+/, "")
    pending = (pending == "" ? "" : pending " ") $0
    justBlank = 0
}
END {
    if (failed) exit 1
    if (version == "") { print "no \"## VERSION (YYYY-MM-DD)\" heading" > "/dev/stderr"; exit 1 }
    trailer()
}
' "$input" >"$output.txt"
# -n leaves out the file name and time, so the same changelog always gives the same bytes.
gzip -9n <"$output.txt" >"$output"
rm "$output.txt"
