#!/usr/bin/env bash
# Checks that the pictures and sounds under res/ are exactly what pendra_assetgen makes, that each
# picture has the size the game relies on, that each sound is a mono 16-bit WAV file, and that the
# character sheets keep every shown figure inside its cell.
# Usage: assets_reproducible.sh <path-to-pendra_assetgen> <repo-root>
set -u

generator="$1"
repo="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0

fail() {
    echo "FAIL: $*"
    status=1
}

# Every picture the generator must write, with its size in pixels.
pictures=(
    "engine/gfx/shadow32x16.png 32x16"
    "engine/gfx/light.png 128x128"
    "engine/gfx/highlight.png 64x64"
    "skirmo/floor.png 720x360"
    "skirmo/spritesheet_character_player.png 512x256"
    "skirmo/spritesheet_character_enemy.png 512x256"
    "skirmo/marker.png 13x7"
    "icons/pendra_16.png 16x16"
    "icons/pendra_32.png 32x32"
    "icons/pendra_48.png 48x48"
    "icons/pendra_64.png 64x64"
    "icons/pendra_128.png 128x128"
    "icons/pendra_256.png 256x256"
)
# Every sound the generator must write.
sounds=(sfx/dash.wav sfx/hit.wav sfx/round_won.wav sfx/round_lost.wav sfx/menu_focus.wav
    sfx/menu_press.wav)
sheets=(skirmo/spritesheet_character_player.png skirmo/spritesheet_character_enemy.png)
# The sheet columns the game shows; rows are the eight facings.
shown_columns=(0 2 3 5 7)

if ! "$generator" "$work/res" >"$work/log" 2>&1; then
    cat "$work/log"
    echo "FAIL: $generator $work/res exited with an error"
    exit 1
fi

# True when the generator wrote res/$1, said so, and the committed file is byte for byte the same.
matches_generated() {
    local path="$1" generated="$work/res/$1" committed="$repo/res/$1"
    if [[ ! -f "$generated" ]]; then
        fail "the generator did not write $path"
        return 1
    fi
    grep -qF "$generated" "$work/log" || fail "the generator wrote $path without saying so"
    if [[ ! -f "$committed" ]]; then
        fail "res/$path is not committed; run 'make assets'"
        return 1
    fi
    cmp -s "$generated" "$committed" ||
        fail "res/$path differs from what the generator makes; run 'make assets' and commit it"
}

for entry in "${pictures[@]}"; do
    read -r path size <<<"$entry"
    committed="$repo/res/$path"
    matches_generated "$path" || continue
    actual="$(identify -format '%wx%h' "$committed")"
    [[ "$actual" == "$size" ]] || fail "res/$path is $actual pixels, expected $size"
done

for path in "${sounds[@]}"; do
    committed="$repo/res/$path"
    matches_generated "$path" || continue
    # RIFF/WAVE with a PCM format block: 1 channel, 16 bits a sample.
    header="$(od -A n -t x1 -j 20 -N 4 "$committed" | tr -d ' ')$(od -A n -t x1 -j 34 -N 2 "$committed" | tr -d ' ')"
    [[ "$(head -c 4 "$committed")" == "RIFF" && "$header" == "010001001000" ]] ||
        fail "res/$path is not a mono 16-bit PCM WAV file"
done

written="$(cd "$work/res" && find . -type f | sed 's|^\./||' | sort)"
listed="$( (printf '%s\n' "${pictures[@]}" | cut -d' ' -f1; printf '%s\n' "${sounds[@]}") | sort)"
[[ "$written" == "$listed" ]] || fail "the generator wrote other files than expected: $written"

# A shown cell must hold a figure whose feet are near the bottom row and which no edge cuts off.
for sheet in "${sheets[@]}"; do
    [[ -f "$repo/res/$sheet" ]] || continue
    mapfile -t boxes < <(convert "$repo/res/$sheet" -crop 32x32 +repage -format '%@\n' info: 2>/dev/null)
    for row in 0 1 2 3 4 5 6 7; do
        for column in "${shown_columns[@]}"; do
            IFS='x+' read -r width height left top <<<"${boxes[row * 16 + column]}"
            bottom=$((top + height - 1))
            right=$((left + width - 1))
            where="res/$sheet cell (column $column, row $row)"
            if ((width == 0)); then
                fail "$where is empty"
            elif ((bottom < 27)); then
                fail "$where: the feet end at row $bottom, above the bottom of the cell"
            elif ((top < 1 || left < 1 || right > 30)); then
                fail "$where: the figure touches the cell's edge and may be cut off"
            fi
        done
    done
done

# Failure must be reported: an output root below a plain file cannot be created.
touch "$work/plainfile"
if "$generator" "$work/plainfile/res" >"$work/error.log" 2>&1; then
    fail "the generator reported success although $work/plainfile/res cannot be created"
elif ! grep -qF "$work/plainfile/res" "$work/error.log"; then
    fail "the generator's failure message does not name the path: $(cat "$work/error.log")"
fi

if ((status == 0)); then
    echo "all pictures and sounds match the generator"
fi
exit "$status"
