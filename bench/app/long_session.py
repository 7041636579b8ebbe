#!/usr/bin/env python3
"""A long session in a window on a virtual display (Xvfb): the game plays the 60 levels of the first chapter with
solve and Next, and its resident memory and open files are read every 20 levels (a marker
screenshot tells when). Flat figures mean the window keeps nothing per level it plays.

    python3 bench/app/long_session.py build-bench            (needs build-bench/hexfit)
"""
import os
import subprocess
import sys
import tempfile
import time

import idle_cpu

LEVELS = 60  # the first chapter: its last level has no Next
EVERY = 20


def status(pid):
    with open(f"/proc/{pid}/status") as f:
        rss = next(int(l.split()[1]) for l in f if l.startswith("VmRSS:"))
    return rss / 1024, len(os.listdir(f"/proc/{pid}/fd"))


def level_lines(level):
    lines = ["solve"]
    if level % 10 == 0:
        lines += ["wait-for UITipGetGift/OKBtn 20", "wait 0.6", "tap UITipGetGift/OKBtn"]
    lines += ["wait-for UITipScore/ClickToNextLevel 20", "wait 0.6"]
    return lines + (["tap UITipScore/ClickToNextLevel", "wait 1"] if level < LEVELS else [])


def measure(build):
    """Rows of (after N levels, MB, open files)."""
    binary = os.path.join(build, "hexfit")
    server, display = idle_cpu.start_display()
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("SDL_VIDEODRIVER", None)
    rows = []
    try:
        with tempfile.TemporaryDirectory() as tmp:
            mark = lambda n: os.path.join(tmp, f"after-{n}.png")  # noqa: E731
            lines = ["wait-for UIGame 20", "wait 0.5", f"screenshot {mark(0)}"]
            for level in range(1, LEVELS + 1):
                lines += level_lines(level)
                if level % EVERY == 0:
                    lines.append(f"screenshot {mark(level)}")
            lines.append("wait 3")  # still running when the last figures are read
            script = os.path.join(tmp, "session.script")
            with open(script, "w") as f:
                f.write("\n".join(lines) + "\n")
            child = subprocess.Popen([binary, "--data-dir", os.path.join(tmp, "data"), "--script",
                                      script, "--level", "normal", "1", "1"] + idle_cpu.CLOCK,
                                     env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                     text=True)
            try:
                for n in range(0, LEVELS + 1, EVERY):
                    while not os.path.exists(mark(n)):
                        if child.poll() is not None:
                            raise idle_cpu.BenchError(
                                f"the session ended early: {child.stderr.read()[-400:]}")
                        time.sleep(0.05)
                    mb, files = status(child.pid)
                    rows.append((n, mb, files))
            finally:
                child.kill()
                child.wait()
    finally:
        server.terminate()
        server.wait()
    return rows


if __name__ == "__main__":
    for n, mb, files in measure(sys.argv[1] if len(sys.argv) > 1 else "build-bench"):
        print(f"after {n:3} levels: {mb:6.1f} MB resident, {files} open files")
