#!/bin/sh
# Instructions the real palvor executes per typed key and per scrolling
# Down arrow, counted by callgrind (repeatable, unlike CPU time). Runs two pairs
# of termbench sessions on the 900-line message, one with few keys and
# one with 200 more typed characters and 100 more Down arrows (all past the
# first screen, so every one scrolls), and divides the difference, which
# leaves start-up and quitting out. Needs valgrind; TERMBENCH_DIR as for
# vsnano.py. Prints the two figures; --keep DIR keeps the callgrind files
# there for callgrind_annotate (the second file of each session pair is the
# typing one); --utf8 takes the UTF-8 message instead of the CP866 one;
# --palvor-args=ARGS adds options ("-spell:off").
#
#   bench/keyinstr.sh [path/to/palvor] [--keep DIR] [--utf8] [--palvor-args=ARGS]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin="$here/../build/test/app/palvor"
case "${1:-}" in --*|"") ;; *) bin=$1; shift ;; esac
keep= message=msg900.txt args=
while [ $# -gt 0 ]; do
    case "$1" in
    --keep) keep=$2; shift ;;
    --utf8) message=msg900-utf8.txt ;;
    --palvor-args=*) args=${1#--palvor-args=} ;;
    *) echo "keyinstr.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
bench=${TERMBENCH_DIR:-/work/shared/bench}
work=${keep:-$(mktemp -d)}
[ -n "$keep" ] || trap 'rm -rf "$work"' EXIT
mkdir -p "$work"
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")
python3 "$bench/make_data.py" --lines 900 --dir "$work" >/dev/null

# session name chars downs: runs one view and one type session; prints
# "view-total type-total" (the view session starts first).
session() {
    out="$work/cg-$1"
    rm -rf "$out"
    mkdir -p "$out"
    python3 "$bench/termbench.py" --name palvor --cmd "valgrind --tool=callgrind --callgrind-out-file=$out/cg.%p $bin {file} $args" \
        --quit '\x1b' --answer n --env "PALVOR_DIR=$work" --file "$work/$message" --reps 1 --warmup 0 \
        --chars "$2" --downs "$3" --quiet-key 0.15 --quiet-paint 1.0 >/dev/null 2>&1
    for f in $(ls -tr "$out"/cg.*); do sed -n 's/^summary: //p' "$f"; done | tr '\n' ' '
}
set -- $(session small 50 30) $(session large 250 130)
echo "instructions per typed key: $(( ($4 - $2) / 200 ))"
echo "instructions per Down arrow (scrolling): $(( ($3 - $1) / 100 ))"
