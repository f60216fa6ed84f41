#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the editor
# with the given arguments.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/scripts-common.sh"
palvor_ensure_packages
build="$here/build/release"
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPALVOR_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target palvor -j "$(palvor_jobs)" >/dev/null
exec "$build/app/palvor" "$@"
