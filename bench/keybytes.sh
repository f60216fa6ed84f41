#!/bin/sh
# Bytes the real palvor writes to the terminal per key: typing a character
# at the end of a line, and a Down arrow through a 1000-line message, with
# the first paint and idle output beside them. Runs the program in an 80x25
# pseudo-terminal through termbench.py (TERMBENCH_DIR, default
# /work/shared/bench); extra arguments go to termbench (e.g. --reps 9, or
# "nano" to measure a peer in the same run).
#
#   bench/keybytes.sh [path/to/palvor] [termbench options...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-"$here/../build/test/app/palvor"}
[ $# -gt 0 ] && shift
bench=${TERMBENCH_DIR:-/work/shared/bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$bench/make_data.py" --dir "$work" >/dev/null
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")
python3 "$bench/termbench.py" --name palvor --cmd "$bin {file}" --quit '\x1b' --answer n \
    --file "$work/msg1000.txt" --env "PALVOR_DIR=$work" --reps 3 "$@"
