#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the editor
# with the given arguments.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/scripts-common.sh"
palvor_ensure_packages
build="$here/build/release"
mkdir -p "$build"
# Quiet when all is well; the whole log when the build fails.
if ! { [ -f "$build/build.ninja" ] ||
       cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPALVOR_TESTS=OFF; } >"$build/build.log" 2>&1 ||
   ! cmake --build "$build" --target palvor -j "$(palvor_jobs)" >>"$build/build.log" 2>&1; then
    cat "$build/build.log" >&2
    exit 1
fi
exec "$build/app/palvor" "$@"
