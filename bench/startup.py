#!/usr/bin/env python3
"""Times the real binary from process start to its first presented frame of the test card,
headless, and reads the run's peak resident memory.

    python3 bench/startup.py build-bench/hexfit [runs]
"""
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time


def first_frame_ms(data_dir):
    """The game logs when its first frame was presented, counted from process start."""
    with open(os.path.join(data_dir, "hexfit.log")) as log:
        lines = [l for l in log if "first frame presented" in l]
    return float(lines[-1].split("presented ")[1].split(" ms")[0]) if lines else float("nan")


def run_once(binary, data_dir, shot):
    start = time.perf_counter()
    before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    subprocess.run([binary, "--headless", "--test-card", "--frames", "1", "--data-dir", data_dir]
                   + (["--screenshot", shot] if shot else []),
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    elapsed = (time.perf_counter() - start) * 1000
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss  # KiB, the largest child so far
    return elapsed, max(peak, before)


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build-bench/hexfit"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    with tempfile.TemporaryDirectory() as data:
        shot = os.path.join(data, "card.png")
        times, firsts, peak = [], [], 0
        for _ in range(runs):
            t, p = run_once(binary, data, None)
            times.append(t)
            firsts.append(first_frame_ms(data))
            peak = max(peak, p)
        print(f"start to first presented frame: median {statistics.median(firsts):.0f} ms "
              f"(clock ticks of 10 ms), whole run median {statistics.median(times):.1f} ms, "
              f"peak RSS {peak / 1024:.1f} MiB ({runs} runs)")
        t, p = run_once(binary, data, shot)
        print(f"with a PNG screenshot written at the end: {t:.1f} ms, peak RSS {p / 1024:.1f} MiB")


if __name__ == "__main__":
    main()
