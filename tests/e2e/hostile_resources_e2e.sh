# Resource files that once hung the game or filled its memory: a link to /dev/zero, a FIFO, a
# file above its size limit, a 20000 x 20000 PNG and a small WAV file whose low rate would take
# 700 MB once converted. A sound among them costs a line and plays
# on in silence; a picture of the arena or a font ends the game at once with its line and a
# message box; the window icon costs a line. Never frozen, never above 500 MB.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

MAX_RSS_KB=500000
RSS="$WORK/maxrss"
# Far above the bound checked, only so that a failure here cannot take the machine with it.
ADDRESS_SPACE_KB=8000000

# Big-endian 32-bit number as 4 bytes.
be32() {
    printf "\\x$(printf %02x $(($1 >> 24 & 255)))\\x$(printf %02x $(($1 >> 16 & 255)))"
    printf "\\x$(printf %02x $(($1 >> 8 & 255)))\\x$(printf %02x $(($1 & 255)))"
}

# The CRC-32 of standard input as PNG stores it: gzip keeps it little-endian in its trailer.
crc32_be() {
    gzip -c | tail -c 8 | head -c 4 | od -An -tx1 |
        awk '{ printf "\\x%s\\x%s\\x%s\\x%s", $4, $3, $2, $1 }' | xargs -0 printf
}

# png_chunk TYPE: a PNG chunk of the data on standard input (length, type, data, CRC).
png_chunk() {
    local typed="$WORK/chunk"
    { printf "%s" "$1"; cat; } >"$typed"
    be32 $(($(stat -c %s "$typed") - 4))
    cat "$typed"
    crc32_be <"$typed"
}

# write_black_png PATH WIDTH HEIGHT: a real black PNG (1 bit grey) of any size in a few hundred
# kilobytes: its rows are all zero bytes, which deflate packs a thousandfold. The zlib stream
# is gzip's deflate data between a zlib header and the Adler-32 sum, which for N zero bytes is
# N mod 65521 in the upper half and 1 in the lower.
write_black_png() {
    local path="$1" width="$2" height="$3"
    local raw=$(((1 + (width + 7) / 8) * height))
    {
        printf '\x89PNG\r\n\x1a\n'
        { be32 "$width"; be32 "$height"; printf '\x01\x00\x00\x00\x00'; } | png_chunk IHDR
        {
            printf '\x78\x01'
            head -c "$raw" /dev/zero | gzip -c -1 | tail -c +11 | head -c -8
            be32 $(((raw % 65521) << 16 | 1))
        } | png_chunk IDAT
        printf '' | png_chunk IEND
    } >"$path"
}

# A PNG file that is only its signature and a header stating WIDTH x HEIGHT.
write_png_header() {
    local path="$1" width="$2" height="$3"
    {
        printf '\x89PNG\r\n\x1a\n'
        { be32 "$width"; be32 "$height"; printf '\x08\x06\x00\x00\x00'; } | png_chunk IHDR
    } >"$path"
}

# A WAV file of 8 MB of 8-bit mono sound at 2000 Hz: 700 MB for a mixer at 44100 Hz in stereo.
write_slow_wav() {
    local rate='\xd0\x07\x00\x00'  # 2000, little-endian: frames and bytes a second
    {
        printf 'RIFF\x00\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00'
        printf "$rate$rate"
        printf '\x01\x00\x08\x00data\x00\x00\x00\x00'
    } >"$1"
    truncate -s 8000000 "$1"
}

# replace_resource FILE KIND: res/ as a tree of links with FILE (relative to res/) replaced by
# KIND: zero (a link to /dev/zero), fifo, oversize:BYTES (a sparse file), header (a PNG header
# stating 20000 x 20000), huge (a real 20000 x 20000 PNG) or slow (a WAV file at 2000 Hz).
replace_resource() {
    local file="$WORK/res/$1" kind="$2"
    rm -rf "$WORK/res"
    ln -s "$REPO/res" "$WORK/res"
    use_res_without "$1"
    case "$kind" in
        zero) ln -s /dev/zero "$file" ;;
        fifo) mkfifo "$file" ;;
        oversize:*) truncate -s "${kind#oversize:}" "$file" ;;
        header) write_png_header "$file" 20000 20000 ;;
        huge) cp "$WORK/huge.png" "$file" ;;
        slow) write_slow_wav "$file" ;;
    esac
}

# Starts the program in the work folder under GNU time, which writes its peak resident memory
# in kilobytes to RSS when it ends. The sounds load only with an audio device: SDL's dummy one.
start_measured() {
    rm -f "$RSS"
    (cd "$WORK" && ulimit -v "$ADDRESS_SPACE_KB" &&
        exec /usr/bin/time -f %M -o "$RSS" env SDL_AUDIODRIVER=dummy "$PENDRA") >"$LOG" 2>&1 &
    PENDRA_PID=$!
}

check_memory() {
    local context="$1" peak
    peak="$(tail -n 1 "$RSS" 2>/dev/null)"
    [ -n "$peak" ] || fail "$context: no memory figure from GNU time"
    [ "$peak" -lt "$MAX_RSS_KB" ] || fail "$context: peak memory $peak kB"
}

# The error box is named in UTF-8 only, which xdotool does not match. It is closed again so
# that the next case sees its own.
expect_and_close_box() {
    local context="$1" box="" i
    for i in $(seq 1 50); do
        box="$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "Pendra": .*/\1/p' |
            head -n 1)"
        [ -n "$box" ] && break
        sleep 0.2
    done
    [ -n "$box" ] || fail "$context: no message box"
    close_window "$box"
    for i in $(seq 1 50); do
        xwininfo -root -children | grep -qF '"Pendra": ' || return 0
        sleep 0.2
    done
    fail "$context: the message box did not close"
}

# plays_on FILE KIND LINE: the game shows its menu, says LINE and ends normally when closed.
plays_on() {
    local context="$1 as $2"
    replace_resource "$1" "$2"
    start_measured
    wait_for_window
    wait_for_line_in_file "$LOG" 20 "$3"
    wait_for_event_poll "$WINDOW" || fail "$context: the game ended"
    close_window "$WINDOW"
    wait_for_exit 10
    [ "$EXIT_STATUS" -eq 0 ] || fail "$context: ended with status $EXIT_STATUS"
    check_memory "$context"
}

# ends_in_arena FILE KIND LINE: the main menu comes, and starting the arena ends the game with
# LINE, status 1 and a box.
ends_in_arena() {
    local context="$1 as $2"
    replace_resource "$1" "$2"
    start_measured
    wait_for_window
    send_keys "$WINDOW" Return
    wait_for_exit 20
    [ "$EXIT_STATUS" -eq 1 ] || fail "$context: ended with status $EXIT_STATUS"
    grep -qxF "$3" "$LOG" || fail "$context: no line \"$3\""
    check_memory "$context"
    expect_and_close_box "$context"
}

# ends_at_start FILE KIND LINE: the game ends before its window with LINE, status 1 and a box.
ends_at_start() {
    local context="$1 as $2"
    replace_resource "$1" "$2"
    start_measured
    wait_for_exit 20
    [ "$EXIT_STATUS" -eq 1 ] || fail "$context: ended with status $EXIT_STATUS"
    grep -qxF "$3" "$LOG" || fail "$context: no line \"$3\""
    check_memory "$context"
    expect_and_close_box "$context"
}

write_black_png "$WORK/huge.png" 20000 20000

plays_on sfx/dash.wav zero "could not load sound file res/sfx/dash.wav: not a regular file"
plays_on sfx/dash.wav fifo "could not load sound file res/sfx/dash.wav: not a regular file"
plays_on sfx/hit.wav oversize:17000000 \
    "could not load sound file res/sfx/hit.wav: 17000000 bytes, more than the limit of 16777216"
plays_on sfx/round_won.wav slow "could not load sound file res/sfx/round_won.wav: 2000 Hz would \
take 705600004 bytes, more than the limit of 67108864"
plays_on icons/pendra_64.png huge \
    "could not load window icon res/icons/pendra_64.png: 20000 x 20000 pixels, more than 8192 x 8192"

ends_at_start fonts/bav_reg/BAVARG__.TTF fifo \
    "could not load font file res/fonts/bav_reg/BAVARG__.TTF: not a regular file"
ends_at_start fonts/katahdin/KatahdinRound.otf zero \
    "could not load font file res/fonts/katahdin/KatahdinRound.otf: not a regular file"

ends_in_arena skirmo/floor.png fifo "could not load texture file res/skirmo/floor.png: not a regular file"
ends_in_arena skirmo/floor.png oversize:70000000 \
    "could not load texture file res/skirmo/floor.png: 70000000 bytes, more than the limit of 67108864"
# The renderer may hold less than 8192 pixels a side; its own limit is named then.
replace_resource engine/gfx/highlight.png header
start_measured
wait_for_window
send_keys "$WINDOW" Return
wait_for_exit 20
[ "$EXIT_STATUS" -eq 1 ] || fail "a huge highlight.png ended the game with status $EXIT_STATUS"
grep -qxE "could not load texture file res/engine/gfx/highlight.png: 20000 x 20000 pixels, \
more than [0-9]+ x [0-9]+" "$LOG" || fail "no line about the huge highlight.png"
check_memory "highlight.png"
expect_and_close_box "highlight.png"
ends_in_arena engine/gfx/light.png huge \
    "could not load light texture res/engine/gfx/light.png: 20000 x 20000 pixels, more than 8192 x 8192"
echo "PASS"
