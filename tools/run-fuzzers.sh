#!/bin/sh
# Fuzzes with every fuzzer of a build folder made with PENDRA_FUZZ=ON for SECONDS each, starting
# from a copy of its seed corpus in the build folder, so the tree's corpus stays small. Inputs
# that break a fuzzer are kept in BUILD_DIR/fuzz-findings. (The test run replays the seed
# corpus only, through CTest in that build folder.)
# Usage: tools/run-fuzzers.sh BUILD_DIR SECONDS
set -e
build_dir="$1"
seconds="$2"
seeds="$(dirname "$0")/../tests/fuzz/corpus"
findings="$build_dir/fuzz-findings"
mkdir -p "$findings"

for fuzzer in "$build_dir"/*_fuzz; do
    name="$(basename "$fuzzer")"
    corpus="$build_dir/fuzz-corpus/$name"
    mkdir -p "$corpus"
    cp -n "$seeds/$name"/* "$corpus/"
    echo "== $name for $seconds s"
    # The entries a round trip cannot save are reported on standard output: closed here.
    "$fuzzer" -close_fd_mask=1 -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$findings/$name-" "$corpus" 2>&1 |
        grep -E "^(stat::|INFO: Running|Done|==|SUMMARY|broken)" || true
    # The pipe hides the fuzzer's own status: a finding leaves a file behind.
    if ls "$findings/$name-"* >/dev/null 2>&1; then
        echo "$name found a failing input: $(ls "$findings/$name-"*)" >&2
        exit 1
    fi
done
