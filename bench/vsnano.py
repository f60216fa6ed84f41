#!/usr/bin/env python3
"""Palvor against nano in one run: the figures of termbench.py and their ratios.

Both editors run in the same 80x25 pseudo-terminal set-up (TERM=xterm-256color,
LANG=C.UTF-8) on a 900-line message: code page 866 with CR LF for palvor, the
same text in UTF-8 for nano, which shows it alike. (900 lines, not 1000: at the
line store's old limit of 1000 lines an Enter while typing was refused.)
With --utf8 palvor edits the same UTF-8 file as nano.
The editors take turns, one repetition each, so that a change in the
machine's load falls on both. Prints a table of medians for each editor and palvor's ratio to nano; lower is
better for every figure.

    bench/vsnano.py [path/to/palvor] [--reps N] [--json FILE] [--palvor-args=ARGS]

--palvor-args=ARGS adds options to palvor's command line, e.g. "-spell:ru_RU,en_US"
to type with spell checking in both languages, "-spell:off" without it.

TERMBENCH_DIR names the folder of termbench.py and make_data.py (default
/work/shared/bench). nano must be installed (apt-get install nano).
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
LINES = 900
# (termbench column, label, digits)
FIGURES = [
    ("paint_ms", "first paint, ms", 1),
    ("paint_B", "first paint, bytes", 0),
    ("type_B", "bytes per typed key", 0),
    ("type_us", "CPU per typed key, us", 0),
    ("down_B", "bytes per Down arrow (scrolling)", 0),
    ("down_us", "CPU per Down arrow, us", 0),
    ("rss_KiB", "peak RSS, KiB", 0),
    ("idle_B", "idle output in 1 s, bytes", 0),
    ("idle_us", "idle CPU in 1 s, us", 0),
]


def run(bench, palvor, args, work):
    """Runs termbench for each editor in turn, one repetition at a time, so
    that a change in the machine's load falls on both; returns
    {name: [run dicts]}."""
    subprocess.run([sys.executable, os.path.join(bench, "make_data.py"), "--lines", str(LINES),
                    "--dir", work], check=True, stdout=subprocess.DEVNULL)
    sets = {
        "nano": ["nano", "--file", os.path.join(work, f"msg{LINES}-utf8.txt")],
        "palvor": ["--name", "palvor", "--cmd", " ".join([palvor, "{file}", *args.palvor_args.split()]),
                   "--quit", r"\x1b", "--answer", "n",
                   "--env", "PALVOR_DIR=" + work,
                   "--file", os.path.join(work, f"msg{LINES}-utf8.txt" if args.utf8 else f"msg{LINES}.txt")],
    }
    results = {name: [] for name in sets}
    for rep in range(args.reps):
        for name, extra in sets.items():
            out = os.path.join(work, name + ".json")
            # The first repetition of each also warms the caches up.
            common = ["--reps", "1", "--warmup", "1" if rep == 0 else "0"]
            subprocess.run([sys.executable, os.path.join(bench, "termbench.py"), *extra, *common, "--json", out],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            with open(out) as f:
                results[name] += json.load(f)["results"][name]
    return results


def median(runs, key):
    values = [r[key] for r in runs if r.get(key) is not None]
    return statistics.median(values) if values else None


def table(results):
    lines = ["| figure | nano | palvor | ratio |", "|---|---|---|---|"]
    for key, label, digits in FIGURES:
        n, p = median(results["nano"], key), median(results["palvor"], key)
        show = lambda v: "n/a" if v is None else f"{v:.{digits}f}"
        ratio = f"{p / n:.2f}" if n and p is not None else "-"
        lines.append(f"| {label} | {show(n)} | {show(p)} | {ratio} |")
    return "\n".join(lines)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("palvor", nargs="?", default=os.path.join(HERE, "..", "build", "test", "app", "palvor"))
    ap.add_argument("--reps", type=int, default=3)
    ap.add_argument("--utf8", action="store_true", help="palvor edits the UTF-8 message too (default: the CP866 one)")
    ap.add_argument("--json", help="write both editors' runs to this file")
    ap.add_argument("--palvor-args", default="", help="more options for palvor (\"-spell:off\")")
    args = ap.parse_args()
    bench = os.environ.get("TERMBENCH_DIR", "/work/shared/bench")
    palvor = os.path.abspath(args.palvor)
    if not shutil.which("nano"):
        sys.exit("nano is not installed (apt-get install nano)")
    if not os.access(palvor, os.X_OK):
        sys.exit(f"{palvor}: no such program (build first)")
    work = tempfile.mkdtemp(prefix="palvor-vsnano-")
    try:
        results = run(bench, palvor, args, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if args.json:
        with open(args.json, "w") as f:
            json.dump(results, f, indent=1)
    print(table(results))


if __name__ == "__main__":
    main()
