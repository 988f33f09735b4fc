#!/bin/sh
# Runs every benchmark program of a build from the repository root,
# on SDL's dummy video driver so no window or display is needed.
set -e
build_dir=${1:-build}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for program in "$build_dir"/bench/*_bench; do
    [ -x "$program" ] || continue
    echo "== $(basename "$program")"
    "$program" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done

# The arena's frames on the renderer a player without a GPU gets: Mesa's rasteriser in a virtual
# X server. One window size per process, since repeated windows in one process can lose X.
if command -v xvfb-run >/dev/null 2>&1 && [ -x "$build_dir/bench/arena_frame_bench" ]; then
    echo "== arena_frame_bench under Xvfb"
    for size in width:640/ width:1280/ width:1920/; do
        SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1920x1080x24" \
            "$build_dir/bench/arena_frame_bench" --benchmark_filter="$size" \
            --benchmark_repetitions=3 --benchmark_report_aggregates_only=true || true
    done
fi

# The render benchmark again on the accelerated renderer (OpenGL through Mesa under Xvfb), which
# is what players get, beside the software renderer of the dummy driver above.
if command -v xvfb-run >/dev/null 2>&1 && [ -x "$build_dir/bench/render_bench" ]; then
    echo "== render_bench under Xvfb (accelerated renderer)"
    SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1920x1080x24" \
        "$build_dir/bench/render_bench" --benchmark_repetitions=3 \
        --benchmark_report_aggregates_only=true || true
fi

# The untouched main menu as a player's game runs it (vsync, frame limiter): the processor time of
# the whole program over 5 s, which drawing only on change keeps near zero.
if command -v xvfb-run >/dev/null 2>&1 && [ -x "$build_dir/pendra" ]; then
    echo "== pendra --benchmark-idle 5 under Xvfb"
    config=$(mktemp)
    for size in 640x360 1920x1080; do
        printf '%-10s ' "$size"
        SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1920x1080x24" \
            "$build_dir/pendra" --config "$config" --size "$size" --mute \
            --benchmark-idle 5 | grep '^idle ' || echo "failed"
    done
    rm -f "$config"
fi

# The real game frame by frame: the arena under scripted play, both compositions, three sizes.
# A temporary settings file keeps the player's own out of it (the benchmark writes none anyway).
if command -v xvfb-run >/dev/null 2>&1 && [ -x "$build_dir/pendra" ]; then
    echo "== pendra --benchmark 300 under Xvfb"
    config=$(mktemp)
    for size in 640x360 1280x720 1920x1080; do
        for composition in default pixel-perfect; do
            option=""
            [ "$composition" = pixel-perfect ] && option=--pixel-perfect
            printf '%-10s %-14s ' "$size" "$composition"
            SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1920x1080x24" \
                "$build_dir/pendra" --config "$config" --size "$size" $option --mute \
                --benchmark 300 | grep '^frames ' || echo "failed"
        done
    done
    rm -f "$config"
fi
