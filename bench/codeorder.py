#!/usr/bin/env python3
"""Writes app/palvor.order: the functions palvor runs to start, paint, type and scroll.

The linker places these functions side by side at the start of the program's
code (app/CMakeLists.txt), so that the pages the kernel maps when they run
(64 KiB around each first touch) hold little else: the code a session never
runs (dialogs, the speller's suggestions, the paragraph and block commands
nobody used yet) then stays on disk instead of counting as the program's memory,
and the start-up takes fewer page faults.

The list comes from callgrind (valgrind) over the sessions of termbench.py:
the first paint, Down arrows and typing, on a CP866 and a UTF-8 message, with
spell checking off and on. Run it after changes that move much code around,
on a build of the tree (RelWithDebInfo, as build/dev):

    bench/codeorder.py [path/to/palvor] [--out app/palvor.order]

A function missing from the list (new or renamed since) still links; it
merely lands among the cold code. Needs valgrind.
"""
import argparse
import glob
import os
import re
import shlex
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
# In order of importance: the functions each session adds come after those
# of the sessions before it, so that a session like the first touches the
# fewest pages.
SESSIONS = [  # (message file, palvor options)
    ("msg900.txt", "-spell:off"),
    ("msg900-utf8.txt", "-spell:off"),
    ("msg900.txt", ""),
    ("msg900-utf8.txt", "-spell:ru_RU,en_US"),
]


def profile(bench, palvor, work):
    """Runs the sessions under callgrind; returns the profile files of each."""
    subprocess.run([sys.executable, os.path.join(bench, "make_data.py"), "--lines", "900", "--dir", work],
                   check=True, stdout=subprocess.DEVNULL)
    files = []
    for i, (message, options) in enumerate(SESSIONS):
        out = os.path.join(work, f"cg{i}")
        os.makedirs(out)
        cmd = f"valgrind --tool=callgrind --demangle=no --callgrind-out-file={out}/cg.%p " \
              f"{shlex.quote(palvor)} {{file}} {options}"
        subprocess.run([sys.executable, os.path.join(bench, "termbench.py"), "--name", "palvor", "--cmd", cmd,
                        "--quit", r"\x1b", "--answer", "n", "--env", "PALVOR_DIR=" + work,
                        "--file", os.path.join(work, message), "--reps", "1", "--warmup", "0",
                        "--chars", "120", "--downs", "60", "--quiet-key", "0.15", "--quiet-paint", "1.0"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        files.append(glob.glob(os.path.join(out, "cg.*")))
    return files


def executed(files, palvor):
    """The (mangled) names of the functions of palvor that ran, each with how
    many times it was called."""
    names = {}
    calls = {}
    for path in files:
        objects, functions, current, callee = {}, {}, None, None
        with open(path, errors="replace") as f:
            for line in f:
                line = line.rstrip("\n")
                # An object's or a function's name comes with its first
                # mention, which may be as a callee's (cob=, cfn=); later
                # ones give only its number.
                m = re.match(r"(c?)ob=\((\d+)\)(?: (.*))?$", line)
                if m:
                    if m.group(3):
                        objects[m.group(2)] = m.group(3)
                    if not m.group(1):
                        current = objects.get(m.group(2))
                    continue
                m = re.match(r"(c?)fn=\((\d+)\)(?: (.*))?$", line)
                if m:
                    if m.group(3):
                        functions[m.group(2)] = m.group(3)
                    name = re.sub(r"'\d+$", "", functions.get(m.group(2)) or "")
                    if m.group(1):
                        callee = name
                    elif current == palvor and name and not name.startswith("0x"):
                        names.setdefault(name, 0)
                    continue
                m = re.match(r"calls=(\d+) ", line)
                if m and callee:
                    calls[callee] = calls.get(callee, 0) + int(m.group(1))
    for name in names:
        names[name] = calls.get(name, 0)
    return names


def in_order(sessions, palvor):
    """The names of each session's set after those of the sets before it, each
    set in the order of its code in palvor (neighbours in the source stay
    neighbours)."""
    nm = subprocess.run(["nm", "-n", "--defined-only", palvor], check=True, capture_output=True, text=True)
    by_address = [p[2] for p in (line.split() for line in nm.stdout.splitlines()) if len(p) == 3 and p[1] in "tTwW"]
    order = {}
    for names in sessions:
        for name in by_address:
            if name in names:
                order.setdefault(name)
    return list(order)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("palvor", nargs="?", default=os.path.join(HERE, "..", "build", "dev", "app", "palvor"))
    ap.add_argument("--out", default=os.path.join(HERE, "..", "app", "palvor.order"))
    args = ap.parse_args()
    bench = os.environ.get("TERMBENCH_DIR", "/work/shared/bench")
    palvor = os.path.realpath(args.palvor)
    with tempfile.TemporaryDirectory(prefix="palvor-codeorder-") as work:
        sessions = [executed(files, palvor) for files in profile(bench, palvor, work)]
    # The code every key runs first of all, packed tightest: called at least
    # as often as there are keys in the first session.
    keys = 60
    hot = {name for name, n in sessions[0].items() if n >= keys}
    order = in_order([hot, *sessions], palvor)
    with open(args.out, "w") as f:
        f.write("# The functions that start, paint, type and scroll, placed together by the\n"
                "# linker. Written by bench/codeorder.py; see there.\n")
        f.write("\n".join(order) + "\n")
    print(f"{len(order)} functions -> {args.out}")


if __name__ == "__main__":
    main()
