#!/usr/bin/env python3
"""A long session in a real window (a virtual display, Xvfb) keeps its memory flat: after a
warm-up, opening and closing the options 40 times, and playing 40 levels, each grow the game's
resident memory by less than 10 MB at its peak. (A renderer that drops a texture without
destroying it grows by about a megabyte a level.)

    window_memory_test.py BINARY
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "scripts"))
import virtual_display  # noqa: E402

LIMIT_MB = 10
CYCLES = 40
CLOCK = ["--clock", "2026-12-22 09:00:00", "--seed", "1"]


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def session(binary, env, tmp, name, args, warmup, measured):
    """Runs the game with the `warmup` lines, a marker, the `measured` lines, a marker; answers
    the resident memory at the first marker and the peak between the markers, in kB."""
    warm, done = os.path.join(tmp, f"{name}-warm.png"), os.path.join(tmp, f"{name}-done.png")
    script = os.path.join(tmp, f"{name}.script")
    with open(script, "w") as f:
        f.write("\n".join(warmup + [f"screenshot {warm}"] + measured + [f"screenshot {done}"]) +
                "\n")
    data = os.path.join(tmp, name)
    child = subprocess.Popen([binary, "--data-dir", data, "--script", script] + CLOCK + args,
                             env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    base = peak = None
    try:
        while child.poll() is None:
            if base is None and os.path.exists(warm):
                base = peak = rss_kb(child.pid)
            elif base is not None and not os.path.exists(done):
                peak = max(peak, rss_kb(child.pid))
            time.sleep(0.05)
        err = child.stderr.read()
        if child.returncode != 0 or base is None or not os.path.exists(done):
            raise SystemExit(f"{name}: the game exited {child.returncode}: {err.strip()[-600:]}")
    finally:
        if child.poll() is None:
            child.kill()
            child.wait()
    return base, peak


def level_lines(level):
    lines = ["solve"]
    if level % 10 == 0:
        lines += ["wait-for UITipGetGift/OKBtn 20", "wait 0.6", "tap UITipGetGift/OKBtn"]
    return lines + ["wait-for UITipScore/ClickToNextLevel 20", "wait 0.6",
                    "tap UITipScore/ClickToNextLevel", "wait 1"]


def main():
    binary = os.path.abspath(sys.argv[1])
    try:
        server, display = virtual_display.start_display(240, 339)
    except virtual_display.DisplayError as e:
        raise SystemExit(str(e))
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("SDL_VIDEODRIVER", None)
    options = ["tap UIHome/Option", "wait-for UIOption/ToggleSound", "wait 0.5", "key back",
               "wait 0.7"]
    failed = []
    try:
        with tempfile.TemporaryDirectory() as tmp:
            login = ["wait-for UITipDailyLogin/OKBtn 20", "wait 1", "tap UITipDailyLogin/OKBtn",
                     "wait 1"]
            runs = [("options opened and closed", [], login + options * 3, options * CYCLES)]
            # The levels: two to warm up, then 40, so the tenth levels' gifts come in the run.
            levels = []
            for level in range(3, 3 + CYCLES):
                levels += level_lines(level)
            runs.append(("levels played", ["--level", "normal", "1", "1"],
                         ["wait-for UIGame 20", "wait 0.5"] + level_lines(1) + level_lines(2),
                         levels))
            for what, args, warmup, measured in runs:
                base, peak = session(binary, env, tmp, what.split()[0], args, warmup, measured)
                print(f"{what} {CYCLES} times: {base / 1024:.1f} MB after the warm-up, peak "
                      f"{peak / 1024:.1f} MB (+{(peak - base) / 1024:.1f} MB)", flush=True)
                if peak - base >= LIMIT_MB * 1024:
                    failed.append(what)
    finally:
        server.terminate()
        server.wait()
    if failed:
        raise SystemExit("memory grew by 10 MB or more: " + ", ".join(failed))


if __name__ == "__main__":
    main()
