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
