#!/usr/bin/env python3
"""First paint only: palvor builds and nano, their sessions taking turns.

The first paint moves by a few milliseconds from one session to the next
(scheduling, the machine's other work), so five repetitions of each editor
one after the other, as vsnano.py runs them, can put the ratio anywhere
between 0.6 and 0.9. Here every repetition starts one session of each editor
in turn, so drift hits them alike, and many repetitions are cheap: a session
is only spawn, first paint (the time of its last byte before the output is
quiet for 50 ms, measured by termbench.py's own Session) and quit.

    bench/firstpaint.py [path/to/palvor ...] [--reps N] [--utf8]

A build may carry options after its path in the same argument, e.g.
"build/dev/app/palvor -spell:off" (the path itself then without blanks).

Prints for each editor the median, the quartiles and the median's ratio to
nano's; lower is better. Same set-up as vsnano.py (80x25, TERM=xterm-256color,
LANG=C.UTF-8, the 900-line message, CP866 for palvor (UTF-8 with --utf8),
UTF-8 for nano).
TERMBENCH_DIR names the folder of termbench.py and make_data.py (default
/work/shared/bench).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
LINES = 900
QUIET_PAINT = 0.05   # termbench.py's default


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("palvor", nargs="*", default=[os.path.join(HERE, "..", "build", "test", "app", "palvor")])
    ap.add_argument("--reps", type=int, default=30)
    ap.add_argument("--utf8", action="store_true", help="palvor opens the UTF-8 message too")
    args = ap.parse_args()
    bench = os.environ.get("TERMBENCH_DIR", "/work/shared/bench")
    if not shutil.which("nano"):
        sys.exit("nano is not installed (apt-get install nano)")
    sys.path.insert(0, bench)
    import termbench

    work = tempfile.mkdtemp(prefix="palvor-firstpaint-")
    try:
        subprocess.run([sys.executable, os.path.join(bench, "make_data.py"), "--lines", str(LINES), "--dir", work],
                       check=True, stdout=subprocess.DEVNULL)
        home = os.path.join(work, "home")
        os.makedirs(home)
        env = {"PATH": os.environ.get("PATH", os.defpath), "HOME": home, "TERM": "xterm-256color",
               "LANG": "C.UTF-8", "PALVOR_DIR": work}
        # (name, argv before the file, the file, quit keys)
        mine = f"msg{LINES}-utf8.txt" if args.utf8 else f"msg{LINES}.txt"
        editors = [(p, [os.path.abspath(p.split()[0]), *p.split()[1:]], mine, [b"\x1b"]) for p in args.palvor]
        editors.append(("nano", ["nano"], f"msg{LINES}-utf8.txt", [b"\x18"]))
        times = {name: [] for name, *_ in editors}
        for rep in range(args.reps + 1):   # the first round warms the caches
            for name, argv, data, quit in editors:
                run = os.path.join(work, "run")
                shutil.rmtree(run, ignore_errors=True)
                os.makedirs(run)
                path = shutil.copy(os.path.join(work, data), run)
                s = termbench.Session(argv + [path], env, run)
                _, last = s.drain(QUIET_PAINT, 5.0)
                s.quit(quit, 0.05)
                if rep > 0 and last is not None:
                    times[name].append((last - s.t0) * 1e3)
        nano = statistics.median(times["nano"])
        print("| editor | first paint, ms (median) | quartiles | ratio to nano |")
        print("|---|---|---|---|")
        for name, *_ in editors:
            q = statistics.quantiles(times[name], n=4)
            m = statistics.median(times[name])
            print(f"| {name} | {m:.2f} | {q[0]:.2f}-{q[2]:.2f} | {m / nano:.2f} |")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
