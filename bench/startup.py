#!/usr/bin/env python3
"""Times the real binary, headless, and reads its peak resident memory:

  * process start to the first presented frame of the test card;
  * process start to the home screen accepting input (the loading scene's six steps, the main
    scene's build and the home's show animation), on a first start and on a later start the
    same day (no login gift);
  * peak memory of a run that visits every screen (tests/e2e/tour.script), when it exists.

    python3 bench/startup.py build-bench/hexfit [runs]

scripts/bench.sh takes the same figures through measure().
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

HOME_SCRIPT = "wait-for UIHome\n# the controller hides the other panels and the home animates in\nwait 0.3\n"


def logged_ms(data_dir, marker):
    """The game logs start-up moments counted from process start ("<marker> N ms after start")."""
    with open(os.path.join(data_dir, "hexfit.log")) as log:
        lines = [l for l in log if marker in l]
    return float(lines[-1].split(marker + " ")[1].split(" ms")[0]) if lines else float("nan")


class BenchError(Exception):
    pass


def run(binary, args, cwd=None):
    """Runs the game once; returns wall milliseconds and that run's peak RSS in KiB."""
    start = time.perf_counter()
    child = subprocess.Popen([binary, "--headless"] + args, cwd=cwd,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = (time.perf_counter() - start) * 1000
    if status != 0:
        raise BenchError(f"{binary} {' '.join(args)} failed with status {status}")
    return elapsed, usage.ru_maxrss


def measure(binary, runs):
    """Rows of (what, figure) as text."""
    if not os.access(binary, os.X_OK):
        raise BenchError(f"{binary} is missing")
    rows = []
    clock = ["--clock", "2026-12-22 09:00:00", "--seed", "1"]
    with tempfile.TemporaryDirectory() as tmp:
        data = os.path.join(tmp, "card")
        firsts, peak = [], 0
        for _ in range(runs):
            _, rss = run(binary, ["--test-card", "--frames", "1", "--data-dir", data])
            peak = max(peak, rss)
            firsts.append(logged_ms(data, "first frame presented"))
        rows.append((f"test card, start to first presented frame ({runs} runs, median; "
                     "10 ms clock ticks)", f"{statistics.median(firsts):.0f} ms"))
        rows.append(("test card, peak RSS", f"{peak / 1024:.1f} MiB"))

        script = os.path.join(tmp, "home.script")
        with open(script, "w") as f:
            f.write(HOME_SCRIPT)
        first, later = [], []
        for i in range(runs):
            data = os.path.join(tmp, f"home{i}")
            run(binary, ["--data-dir", data, "--script", script] + clock)
            first.append(logged_ms(data, "script finished"))
            run(binary, ["--data-dir", data, "--script", script] + clock)
            later.append(logged_ms(data, "script finished"))
        rows.append((f"start to the home accepting input, first start ({runs} runs, median)",
                     f"{statistics.median(first):.0f} ms"))
        rows.append((f"start to the home accepting input, later start ({runs} runs, median)",
                     f"{statistics.median(later):.0f} ms"))

        tour = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e",
                            "tour.script")
        if os.path.exists(tour):
            # Its parts (split at "# restart") are separate runs on one data folder, as the test
            # runner plays them; the peak is the largest part's.
            with open(tour) as f:
                parts = [[]]
                for line in f:
                    if line.strip() == "# restart":
                        parts.append([])
                    else:
                        parts[-1].append(line)
            data = os.path.join(tmp, "tour")
            shots = os.path.join(tmp, "shots")
            os.makedirs(shots)
            total, peak = 0.0, 0
            for i, part in enumerate(parts):
                script = os.path.join(tmp, f"tour{i}.script")
                with open(script, "w") as f:
                    f.writelines(part)
                # The tour writes its screenshots relative to the working folder.
                elapsed, rss = run(os.path.abspath(binary),
                                   ["--data-dir", data, "--script", script] + clock, cwd=shots)
                total += elapsed
                peak = max(peak, rss)
            rows.append((f"tour of every screen ({len(parts)} runs, "
                         f"{len(os.listdir(shots))} screenshots)", f"{total / 1000:.1f} s"))
            rows.append(("tour of every screen, peak RSS", f"{peak / 1024:.1f} MiB"))
    return rows


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build-bench/hexfit"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    try:
        rows = measure(binary, runs)
    except BenchError as e:
        sys.exit(f"startup: {e}")
    for what, figure in rows:
        print(f"{what}: {figure}")


if __name__ == "__main__":
    main()
