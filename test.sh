#!/usr/bin/env bash
# Installs what is missing, builds the normal and the sanitizer build and
# runs every test in both. Exits non-zero on any failure.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/scripts-common.sh"
palvor_ensure_packages
jobs="$(palvor_jobs)"

configure() {  # dir, extra cmake arguments...
    local dir="$1"; shift
    [ -f "$dir/build.ninja" ] || cmake -S "$here" -B "$dir" -G Ninja "$@" >/dev/null
}

configure "$here/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
configure "$here/build/asan" -DCMAKE_BUILD_TYPE=Debug -DPALVOR_SANITIZE=ON

# The summary of one ctest run (from its log) for the end of the output:
# what failed, how many did not run, then ctest's own two summary lines.
summary() {  # name, log
    local name="$1" log="$2" skipped
    echo "-- $name"
    sed -n '/^The following tests FAILED:/,/^$/p' "$log" | grep -E 'FAILED| - ' || true
    skipped="$(sed -n '/^The following tests did not run:/,/^$/p' "$log" | grep -c ' - ' || true)"
    [ "$skipped" -gt 0 ] && echo "$skipped tests did not run (skipped), listed above"
    grep -E '^[0-9]+% tests passed|^Total Test time' "$log" || echo "ctest did not finish"
}

status=0
for dir in "$here/build/test" "$here/build/asan"; do
    echo "== $(basename "$dir")"
    cmake --build "$dir" -j "$jobs"
    # No test reads the terminal; a hung one is stopped long before CI's limit.
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300 </dev/null 2>&1 |
        tee "$dir/ctest.log" || status=1
done
# The libFuzzer builds of the fuzz targets need clang, which the normal build
# does not: built and run once over their seeds only where clang is present.
# fuzz/README.md says how to fuzz for longer.
fuzz_status="clang++ not found: libFuzzer targets not built"
if command -v clang++ >/dev/null 2>&1; then
    echo "== fuzz"
    fuzz_dir="$here/build/fuzz"
    configure "$fuzz_dir" -DCMAKE_CXX_COMPILER=clang++ -DPALVOR_FUZZ=ON -DPALVOR_SANITIZE=ON -DPALVOR_TESTS=OFF
    if cmake --build "$fuzz_dir" -j "$jobs"; then
        fuzz_status="libFuzzer targets ran over their seeds:"
        for target in "$here"/fuzz/corpus/*/; do
            name="$(basename "$target")"
            if ASAN_OPTIONS=detect_leaks=1 "$fuzz_dir/fuzz/${name}_fuzz" -runs=0 "$target" >"$fuzz_dir/$name.log" 2>&1; then
                fuzz_status="$fuzz_status $name ok"
            else
                fuzz_status="$fuzz_status $name FAILED (see $fuzz_dir/$name.log)"
                status=1
            fi
        done
    else
        fuzz_status="libFuzzer build FAILED"
        status=1
    fi
fi

echo "== summary"
for dir in "$here/build/test" "$here/build/asan"; do
    summary "$(basename "$dir")" "$dir/ctest.log"
done
echo "-- fuzz"
echo "$fuzz_status"
exit $status
