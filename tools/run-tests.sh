#!/bin/sh
# Runs CTest in each build folder given, going on after a failure so both builds report, and
# ends with one summary line over all of them. Exits 1 when any test failed.
jobs=$(nproc 2>/dev/null || echo 2)
summary=""
status=0
for build_dir in "$@"; do
    log="$build_dir/Testing/run-tests.log"
    mkdir -p "$build_dir/Testing"
    (cd "$build_dir" && ctest --output-on-failure -j "$jobs") 2>&1 | tee "$log"
    result=$(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1)
    if [ -z "$result" ] || ! grep -q '^100% tests passed' "$log"; then
        status=1
    fi
    summary="$summary${summary:+; }$build_dir: ${result:-no result}"
done
echo "== make test: $summary"
exit $status
