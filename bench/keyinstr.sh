#!/bin/sh
# Instructions the real palvor executes per typed key and per scrolling
# Down arrow, counted by callgrind (repeatable, unlike CPU time). Runs two pairs
# of termbench sessions on the 900-line message, one with few keys and
# one with 200 more typed characters and 100 more Down arrows (all past the
# first screen, so every one scrolls), and divides the difference, which
# leaves start-up and quitting out. Needs valgrind; TERMBENCH_DIR as for
# vsnano.py. Prints the two figures; --keep DIR keeps the callgrind files
# there for callgrind_annotate.
#
#   bench/keyinstr.sh [path/to/palvor] [--keep DIR]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-"$here/../build/test/app/palvor"}
[ $# -gt 0 ] && shift
keep=
[ "${1:-}" = "--keep" ] && keep=$2
bench=${TERMBENCH_DIR:-/work/shared/bench}
work=${keep:-$(mktemp -d)}
[ -n "$keep" ] || trap 'rm -rf "$work"' EXIT
mkdir -p "$work"
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")
python3 "$bench/make_data.py" --lines 900 --dir "$work" >/dev/null

# session chars downs: runs one view and one type session; prints
# "view-total type-total" (the view session starts first).
session() {
    out="$work/cg-$1"
    mkdir -p "$out"
    python3 "$bench/termbench.py" --name palvor --cmd "valgrind --tool=callgrind --callgrind-out-file=$out/cg.%p $bin {file}" \
        --quit '\x1b' --answer n --env "PALVOR_DIR=$work" --file "$work/msg900.txt" --reps 1 --warmup 0 \
        --chars "$2" --downs "$3" --quiet-key 0.15 --quiet-paint 1.0 >/dev/null 2>&1
    for f in $(ls -tr "$out"/cg.*); do sed -n 's/^summary: //p' "$f"; done | tr '\n' ' '
}
set -- $(session small 50 30) $(session large 250 130)
echo "instructions per typed key: $(( ($4 - $2) / 200 ))"
echo "instructions per Down arrow (scrolling): $(( ($3 - $1) / 100 ))"
