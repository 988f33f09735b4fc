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
