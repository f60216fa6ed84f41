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

status=0
for dir in "$here/build/test" "$here/build/asan"; do
    echo "== $(basename "$dir")"
    cmake --build "$dir" -j "$jobs"
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$dir" --output-on-failure -j "$jobs" || status=1
done
exit $status
