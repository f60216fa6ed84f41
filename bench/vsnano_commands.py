#!/usr/bin/env python3
"""Palvor against nano on whole commands, in one run: CPU, wall time, bytes.

Each workload runs in a fresh session of each editor in a pseudo-terminal
(TERM=xterm-256color, LANG=C.UTF-8, a private HOME, a fresh copy of the
900-line message of /work/shared/bench/make_data.py: code page 866 with CR LF
for palvor, the same text in UTF-8 for nano). The two editors take turns,
workload by workload and repetition by repetition, so that a change in the
machine's load falls on both. After the set-up keys (not measured) the
workload's keys are sent; measured until the output has been quiet for
--quiet s: the editor's CPU (user+sys, /proc/PID/task/*/schedstat), the bytes
written and the wall time: for keys sent one at a time the sum of each key's
time to the end of its answer (a few bytes after a pause of their own, the
clock's second, left out); for the paste, the resizes and the held key from
the first byte sent to the last one written; for the start-ups from the spawn
to the settled first paint.
Then the screen (read through libvterm) or the saved file is checked; a run
that did not do its work is void and counts for nothing.

Workloads: paste (900 lines, bracketed, into an empty message), reformat
(palvor: whole text marked, Alt-J; nano: M-J), search (a word on the last
line, from the top), replace-all (532 hits, no prompt), PgDn to the end one
key at a time, jumps (21 jumps between the text's ends), resizes (50 size
changes sent back to back, back to the first size; the screen must be the one
before), a held key (an x at 30 keys/s for 2 s), opening the message in
UTF-8 and in CP866 (nano: the UTF-8 text both times), start-up with a
10 000-line golded.cfg in $GOLDED (nano: its ordinary start-up).

    bench/vsnano_commands.py [path/to/palvor] [--reps N] [--sizes 80x25,200x60]
                             [--only WORKLOAD,...] [--json FILE]

Prints, for each size, the medians of palvor's ratios to nano (lower is
better) and each editor's median CPU. TERMBENCH_DIR names the folder of
make_data.py (default /work/shared/bench). nano must be installed.
"""
import argparse
import ctypes
import fcntl
import json
import os
import pty
import re
import select
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import time

HERE = os.path.dirname(os.path.abspath(__file__))
LINES = 900
FIND, REPLACE = "ро", "ри"
HELD_RATE, HELD_SECONDS = 30, 2
RESIZES, RESIZE_GAP = 50, 0.0
# Output this small after this long a pause is the clock, not an answer.
TICK_GAP, TICK_BYTES = 0.005, 64

CTRL_PGUP, CTRL_PGDN, PGDN = "\x1b[5;5~", "\x1b[6;5~", "\x1b[6~"
F2, F7, CTRL_F7 = "\x1bOQ", "\x1b[18~", "\x1b[18;5~"
PASTE_ON, PASTE_OFF = "\x1b[200~", "\x1b[201~"

# For each editor and workload: (set-up steps, measured steps, save steps).
# Each step is sent once the output before it has been quiet; Alt keys are
# sent whole, so that their ESC is never read alone.
KEYS = {
    "palvor": {
        "reformat": ([CTRL_PGUP, "\x0bb", CTRL_PGDN, "\x0bk"], ["\x1bj"], [F2]),
        "search": ([F7, "station"], ["\r"], []),
        "replace-all": ([CTRL_F7, FIND, "\x1bn", REPLACE, "\x1bp", "\x1br"], ["\r"], [F2]),
        "pgdn": ([], None, []),
        "jumps": ([], [CTRL_PGDN, CTRL_PGUP] * 10 + [CTRL_PGDN], []),
        "paste": ([], None, [F2]),
        "held": (["\x1b[B"], None, [F2]),
    },
    "nano": {
        "reformat": ([], ["\x1bj"], ["\x13"]),
        "search": (["\x17", "station"], ["\r"], []),
        "replace-all": (["\x1c", FIND, "\r", REPLACE, "\r"], ["a"], ["\x13"]),
        "pgdn": ([], None, []),
        "jumps": ([], ["\x1b/", "\x1b\\"] * 10 + ["\x1b/"], []),
        "paste": ([], None, ["\x13"]),
        "held": (["\x1b[B"], None, ["\x13"]),
    },
}
QUIT = {"palvor": ["\x1b", "n"], "nano": ["\x18", "n"]}
WORKLOADS = ["paste", "reformat", "search", "replace-all", "pgdn", "jumps", "resizes", "held",
             "open-utf8", "open-cp866", "golded-cfg"]


# ---- the screen, through libvterm

class VTermRect(ctypes.Structure):
    _fields_ = [("start_row", ctypes.c_int), ("end_row", ctypes.c_int),
                ("start_col", ctypes.c_int), ("end_col", ctypes.c_int)]


_vt = ctypes.CDLL("libvterm.so.0")
_vt.vterm_new.restype = ctypes.c_void_p
_vt.vterm_new.argtypes = [ctypes.c_int, ctypes.c_int]
_vt.vterm_free.argtypes = [ctypes.c_void_p]
_vt.vterm_set_utf8.argtypes = [ctypes.c_void_p, ctypes.c_int]
_vt.vterm_set_size.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
_vt.vterm_input_write.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_size_t]
_vt.vterm_obtain_screen.restype = ctypes.c_void_p
_vt.vterm_obtain_screen.argtypes = [ctypes.c_void_p]
_vt.vterm_screen_reset.argtypes = [ctypes.c_void_p, ctypes.c_int]
_vt.vterm_screen_get_text.restype = ctypes.c_size_t
_vt.vterm_screen_get_text.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_size_t, VTermRect]


def screen_rows(out, size, resizes=(), upto=None):
    """The rows a terminal shows after `out` (cut at `upto`), started at
    size (w, h) and resized at the given (offset, (w, h)) points."""
    upto = len(out) if upto is None else upto
    w, h = size
    vt = _vt.vterm_new(h, w)
    try:
        _vt.vterm_set_utf8(vt, 1)
        scr = _vt.vterm_obtain_screen(vt)
        _vt.vterm_screen_reset(scr, 1)
        at = 0
        for offset, (w, h) in list(resizes) + [(upto, (w, h))]:
            chunk = bytes(out[at:min(offset, upto)])
            if chunk:
                _vt.vterm_input_write(vt, chunk, len(chunk))
            at = max(at, min(offset, upto))
            _vt.vterm_set_size(vt, h, w)
        buf = ctypes.create_string_buffer(w * 8)
        rows = []
        for y in range(h):
            n = _vt.vterm_screen_get_text(scr, buf, len(buf), VTermRect(y, y + 1, 0, w))
            rows.append(buf.raw[:n].decode("utf-8", "replace").rstrip())
        return rows
    finally:
        _vt.vterm_free(vt)


def masked(rows):
    """Rows with the clock's time masked, which moves on by itself."""
    return [re.sub(r"\d\d:\d\d:\d\d", "##:##:##", r) for r in rows]


# ---- one editor process

class Session:
    def __init__(self, argv, env, cwd, size):
        self.size, self.out, self.resizes, self.chunks = size, bytearray(), [], []
        self.t0 = time.monotonic()
        pid, fd = pty.fork()
        if pid == 0:
            try:
                fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", size[1], size[0], 0, 0))
                os.chdir(cwd)
                os.execvpe(argv[0], argv, env)
            finally:
                os._exit(127)
        self.pid, self.fd, self.pidfd = pid, fd, os.pidfd_open(pid)
        self.last = None

    def drain(self, quiet, first_timeout=10.0, max_total=120.0):
        """Reads until the output was quiet for `quiet` s after its last byte
        (or none came for first_timeout s); returns the time of the last byte."""
        start, last = time.monotonic(), None
        while True:
            now = time.monotonic()
            wait = min(last + quiet if last else start + first_timeout, start + max_total) - now
            if wait <= 0:
                return last
            r, _, _ = select.select([self.fd, self.pidfd], [], [], wait)
            if self.fd in r:
                try:
                    data = os.read(self.fd, 1 << 16)
                except OSError:
                    data = b""
                if data:
                    self.take(data)
                    last = self.last
                    continue
            if r:
                return last

    def take(self, data):
        self.out += data
        self.last = time.monotonic()
        self.chunks.append((self.last, len(data)))

    def answered(self, since):
        """When the answer to what was sent at `since` ended: the last byte
        before the output paused for good, leaving out a few bytes that come
        after a pause of their own (the clock's second)."""
        end = None
        for t, n in self.chunks:
            if t < since:
                continue
            if end is not None and t - end > TICK_GAP and n <= TICK_BYTES:
                continue
            end = t
        return end if end is not None else since

    def send(self, text):
        os.write(self.fd, text.encode("utf-8"))

    def resize(self, w, h):
        self.resizes.append((len(self.out), (w, h)))
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", h, w, 0, 0))

    def pump(self):
        """Takes what is there without waiting."""
        while select.select([self.fd], [], [], 0)[0]:
            try:
                data = os.read(self.fd, 1 << 16)
            except OSError:
                return
            if not data:
                return
            self.take(data)

    def cpu_ns(self):
        total = 0
        for t in os.listdir(f"/proc/{self.pid}/task"):
            with open(f"/proc/{self.pid}/task/{t}/schedstat") as f:
                total += int(f.read().split()[0])
        return total

    def rows(self, upto=None):
        return screen_rows(self.out, self.size, self.resizes, upto)

    def close(self, keys, quiet):
        for k in keys:
            if not self.running():
                break
            self.send(k)
            self.drain(quiet, first_timeout=2.0)
        deadline = time.monotonic() + 5
        while self.running() and time.monotonic() < deadline:
            self.drain(0.05, first_timeout=0.2)
        if self.running():
            os.kill(self.pid, 9)
        os.waitpid(self.pid, 0)
        os.close(self.fd)
        os.close(self.pidfd)

    def running(self):
        return not select.select([self.pidfd], [], [], 0)[0]


# ---- the workloads

def text_lines(path, encoding):
    with open(path, "rb") as f:
        return f.read().decode(encoding).replace("\r\n", "\n").split("\n")


def write_golded_cfg(path, lines=10000):
    with open(path, "w", encoding="ascii") as f:
        f.write("; GoldED configuration\nADDRESS 2:5020/1\nUSERNAME Test User\n"
                "EDITCOMPLETION bb With best regards\nIMPORTBEGIN === Cut ===\nIMPORTEND === Cut ===\n")
        for i in range(lines - 6):
            if i % 4 == 0:
                f.write(f"; area group {i // 4}\n")
            else:
                f.write(f"AREADEF RU.TEST.AREA{i} \"Test area {i}\" 0 Echo Squish /fido/msg/area{i} "
                        f"2:5020/1 \"-p\"\n")


class Bench:
    def __init__(self, a, palvor, work):
        self.a, self.palvor, self.work = a, palvor, work
        self.utf8 = os.path.join(work, f"msg{LINES}-utf8.txt")
        self.cp866 = os.path.join(work, f"msg{LINES}.txt")
        self.original = text_lines(self.utf8, "utf-8")
        gdir = os.path.join(work, "golded")
        os.makedirs(gdir)
        write_golded_cfg(os.path.join(gdir, "golded.cfg"))
        self.golded = gdir
        self.count = 0

    def start(self, editor, workload, size, source=None):
        self.count += 1
        d = os.path.join(self.work, f"s{self.count}")
        os.makedirs(d)
        home = os.path.join(d, "home")
        os.makedirs(home)
        if source is None:
            source = self.cp866 if editor == "palvor" else self.utf8
        path = os.path.join(d, "msg.txt")
        if source == "":
            open(path, "wb").close()
        else:
            shutil.copy(source, path)
        env = {"PATH": os.environ.get("PATH", os.defpath), "HOME": home, "TERM": "xterm-256color",
               "LANG": "C.UTF-8"}
        if editor == "palvor":
            env["PALVOR_DIR"] = d
            if workload == "golded-cfg":
                env["GOLDED"] = self.golded
            argv = [self.palvor, path, *self.a.palvor_args.split()]
        else:
            argv = ["nano", path]
        s = Session(argv, env, d, size)
        s.path = path
        return s

    def saved(self, s, editor):
        return text_lines(s.path, "cp866" if editor == "palvor" else "utf-8")

    def run(self, editor, workload, size):
        """One measured run: a dict of cpu_ms, wall_ms, bytes and ok."""
        a, q = self.a, self.a.quiet
        source = None
        if workload == "paste":
            source = ""
        elif workload == "open-utf8":
            source = self.utf8
        s = self.start(editor, workload, size, source)
        try:
            paint = s.drain(q, first_timeout=10.0)
            if workload in ("open-utf8", "open-cp866", "golded-cfg"):
                r = {"cpu_ms": s.cpu_ns() / 1e6, "wall_ms": (paint - s.t0) * 1e3, "bytes": len(s.out)}
                r["ok"] = self.shows_text_top(s.rows())
                return r
            before_rows = s.rows()
            setup, steps, save = KEYS[editor].get(workload, ([], None, []))
            for k in setup:
                s.send(k)
                s.drain(q, first_timeout=2.0)
            c0, b0 = s.cpu_ns(), len(s.out)
            t0, wall = time.monotonic(), 0.0
            if workload == "resizes":
                w, h = size
                for k in list(range(1, 26)) + list(range(24, -1, -1)):
                    s.resize(w - k, h - k // 3)
                    s.pump()
                    time.sleep(RESIZE_GAP)
            elif workload == "held":
                n = HELD_RATE * HELD_SECONDS
                for i in range(n):
                    s.send("x")
                    s.pump()
                    time.sleep(max(0.0, t0 + (i + 1) / HELD_RATE - time.monotonic()))
            elif workload == "paste":
                s.send(PASTE_ON + "\r".join(self.original[:LINES]) + PASTE_OFF)
            elif workload == "pgdn":
                # Until the text's last line shows: one page at a time.
                while "Test station" not in "\n".join(s.rows()) and len(s.chunks) < 10000:
                    t = time.monotonic()
                    s.send(PGDN)
                    s.drain(q, first_timeout=2.0)
                    wall += s.answered(t) - t
            else:
                # One key at a time; the wall time is the sum of each key's
                # time to its answer.
                for k in steps:
                    t = time.monotonic()
                    s.send(k)
                    s.drain(q, first_timeout=2.0 if len(steps) > 1 else 30.0)
                    wall += s.answered(t) - t
            if workload in ("resizes", "held", "paste"):
                s.drain(q, first_timeout=30.0)
                wall = s.answered(t0) - t0
            r = {"cpu_ms": (s.cpu_ns() - c0) / 1e6, "bytes": len(s.out) - b0, "wall_ms": wall * 1e3}
            rows = s.rows()
            for k in save:
                s.send(k)
                s.drain(q, first_timeout=5.0)
            r["ok"] = self.check(editor, workload, s, rows, before_rows)
            return r
        finally:
            s.close(QUIT[editor], q)

    def shows_text_top(self, rows):
        want = self.original[2][:40]   # a quoted Russian line near the top
        return any(want in row for row in rows)

    def check(self, editor, workload, s, rows, before_rows):
        screen = "\n".join(rows)
        if workload in ("search", "pgdn", "jumps"):
            return "Test station" in screen and "Test station" not in "\n".join(before_rows)
        if workload == "resizes":
            # nano's "[ Read 900 lines ]" goes with the first redraw.
            return all(now == was for now, was in zip(masked(rows), masked(before_rows))
                       if not re.fullmatch(r"\s*\[ .* \]", was))
        # Palvor writes the Cyrillic capital N (0x8D in CP866) as a Latin H,
        # as FidoNet has it: 0x8D is a soft line break there.
        saved = [l.rstrip().replace("Н", "H") for l in self.saved(s, editor)]
        orig = [l.rstrip().replace("Н", "H") for l in self.original]
        # Palvor puts its own name on the tearline when it saves.
        cut = lambda lines: lines[:next((i for i, l in enumerate(lines) if l.startswith("---")), len(lines))]
        saved, orig = cut(saved), cut(orig)
        if workload == "paste":
            return saved == orig
        if workload == "reformat":
            return saved != orig and " ".join(saved).split() == " ".join(orig).split()
        if workload == "replace-all":
            text, old = "\n".join(saved), "\n".join(orig)
            return FIND not in text and text.count(REPLACE) == old.count(REPLACE) + old.count(FIND) \
                and text.replace(REPLACE, FIND) == old.replace(REPLACE, FIND) or \
                (FIND not in text and text == old.replace(FIND, REPLACE))
        if workload == "held":
            n = HELD_RATE * HELD_SECONDS
            return len(saved) > 1 and saved[1] == "x" * n
        return False


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("palvor", nargs="?", default=os.path.join(HERE, "..", "build", "dev", "app", "palvor"))
    ap.add_argument("--reps", type=int, default=3)
    ap.add_argument("--sizes", default="80x25,200x60")
    ap.add_argument("--only", help="comma-separated workloads")
    ap.add_argument("--quiet", type=float, default=0.1, help="seconds of silence that end a step")
    ap.add_argument("--json", help="write every run to this file")
    ap.add_argument("--keep", action="store_true", help="keep the work folder")
    ap.add_argument("--palvor-args", default="", help="more options for palvor (\"-spell:off\")")
    a = ap.parse_args()
    palvor = os.path.abspath(a.palvor)
    if not shutil.which("nano"):
        sys.exit("nano is not installed (apt-get install nano)")
    if not os.access(palvor, os.X_OK):
        sys.exit(f"{palvor}: no such program (build first)")
    bench_dir = os.environ.get("TERMBENCH_DIR", "/work/shared/bench")
    sizes = [tuple(int(v) for v in s.split("x")) for s in a.sizes.split(",")]
    todo = a.only.split(",") if a.only else WORKLOADS
    work = tempfile.mkdtemp(prefix="palvor-vsnano-commands-")
    results = {}
    try:
        subprocess.run([sys.executable, os.path.join(bench_dir, "make_data.py"), "--lines", str(LINES),
                        "--dir", work], check=True, stdout=subprocess.DEVNULL)
        b = Bench(a, palvor, work)
        for size in sizes:
            label = f"{size[0]}x{size[1]}"
            for w in todo:
                for ed in ("nano", "palvor"):   # a warm-up run of each, not counted
                    b.run(ed, w, size)
                for rep in range(a.reps):
                    for ed in ("nano", "palvor") if rep % 2 == 0 else ("palvor", "nano"):
                        r = b.run(ed, w, size)
                        results.setdefault(label, {}).setdefault(w, {}).setdefault(ed, []).append(r)
                        print(f"{label} {w} {ed}: " + " ".join(f"{k}={v:.1f}" if isinstance(v, float) else
                                                               f"{k}={v}" for k, v in r.items()), file=sys.stderr)
    finally:
        if not a.keep:
            shutil.rmtree(work, ignore_errors=True)
    if a.json:
        with open(a.json, "w") as f:
            json.dump(results, f, indent=1)
    for label, per in results.items():
        print(f"\n{label}\n")
        print("| workload | CPU ratio | wall ratio | bytes ratio | nano CPU, ms | palvor CPU, ms |")
        print("|---|---|---|---|---|---|")
        for w, eds in per.items():
            print(row(w, eds))


def row(w, eds):
    ok = {ed: [r for r in runs if r["ok"]] for ed, runs in eds.items()}
    void = {ed: len(runs) - len(ok[ed]) for ed, runs in eds.items()}
    if not ok["nano"] or not ok["palvor"]:
        return f"| {w} | void ({void['nano']} nano, {void['palvor']} palvor runs failed their check) | | | | |"

    def med(ed, key):
        return statistics.median(r[key] for r in ok[ed])

    def ratio(key):
        n = med("nano", key)
        return f"{med('palvor', key) / n:.2f}" if n else "-"
    note = "" if not any(void.values()) else f" ({sum(void.values())} void)"
    return (f"| {w}{note} | {ratio('cpu_ms')} | {ratio('wall_ms')} | {ratio('bytes')} | "
            f"{med('nano', 'cpu_ms'):.1f} | {med('palvor', 'cpu_ms'):.1f} |")


if __name__ == "__main__":
    main()
