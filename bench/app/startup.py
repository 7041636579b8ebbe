#!/usr/bin/env python3
"""Times the real binary, headless, beside the floor of a start, and reads peak memory:

  * the floor (bench/app/startup_floor.cpp, built beside the game as bench/floor_start): one
    process doing the least a start must do: SDL and TTF up with a drawn text frame, the
    preference store opened and read, the level files read and the picture cache read;
  * process start to the home screen accepting input (the loading scene's six steps, the main
    scene's build and the home's show animation) on a first start (nothing in the data folder:
    the pictures are drawn and kept) and on a later start the same day (no login gift), each
    against the floor (goals: a first start at most 2.5 times it, a later one 1.5 times);
  * peak resident memory of those starts against the floor's (goal: at most 1.8 times);
  * `--help`, which needs neither pictures nor SDL;
  * process start to the first presented frame of the test card;
  * peak memory of a run that visits every screen (tests/e2e/tour.script), when it exists.

The runs take turns (floor, first start, later start, ...) so that a machine whose speed drifts
weighs on all of them alike; each figure is the median.

    python3 bench/app/startup.py build-bench/hexfit [runs]

scripts/bench.sh takes the same figures through measure(): rows of (what, figure, floor, goal,
met), where floor and goal are texts ("" when a row has none) and met is True, False or None.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HOME_SCRIPT = "wait-for UIHome\n# the controller hides the other panels and the home animates in\nwait 0.3\n"
CLOCK = ["--clock", "2026-12-22 09:00:00", "--seed", "1"]
REPO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
FONTS = ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
         "/usr/share/fonts/dejavu/DejaVuSans.ttf"]
# GNU time reads a run's peak memory from a process of its own size; the peak wait4 gives a child
# of this script starts at this script's own (the fork's) and hides anything smaller.
GNU_TIME = shutil.which("time", path="/usr/bin:/bin")


class BenchError(Exception):
    pass


def logged(data_dir, marker, field):
    """A figure from the game's log: the number after `field` on the last line with `marker`."""
    try:
        with open(os.path.join(data_dir, "hexfit.log")) as log:
            lines = [l for l in log if marker in l]
    except OSError:
        lines = []
    if not lines or field not in lines[-1]:
        return float("nan")
    return float(lines[-1].split(field, 1)[1].split(" ms")[0])


def run(command, cwd=None):
    """Runs a command once; returns the monotonic clock at its start (ms), its wall time (ms)
    and its peak RSS (KiB)."""
    peak_file = None
    if GNU_TIME:
        fd, peak_file = tempfile.mkstemp()
        os.close(fd)
        command = [GNU_TIME, "-f", "%M", "-o", peak_file] + command
    start = time.monotonic()
    child = subprocess.Popen(command, cwd=cwd, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = (time.monotonic() - start) * 1000
    peak = usage.ru_maxrss
    if peak_file:
        with open(peak_file) as f:
            words = f.read().split()
        os.unlink(peak_file)
        peak = int(words[-1]) if words and words[-1].isdigit() else peak
    if status != 0:
        raise BenchError(f"{' '.join(command)} failed with status {status}")
    return start * 1000, elapsed, peak


def game(binary, args, cwd=None):
    return run([os.path.abspath(binary), "--headless"] + args, cwd=cwd)


def home_ms(data, start):
    """Process start to the home accepting input: from the monotonic clock the game logs when
    its script finishes, or (a build that does not log it) the coarser figure counted from the
    start's clock tick."""
    stamp = logged(data, "script finished", "monotonic clock ")
    if stamp == stamp:  # not NaN
        return stamp - start
    return logged(data, "script finished", "finished ")


def ratio(a, b):
    return f"{a / b:.2f} x" if b > 0 else "n/a"


def row(what, figure, floor="", goal="", met=None):
    return (what, figure, floor, goal, met)


def against(what, value, floor, unit, goal):
    """A row of `value` held against `floor` with the goal of at most `goal` times it."""
    times = value / floor if floor > 0 else float("nan")
    return row(what, f"{value:.1f} {unit} ({times:.2f} x)", f"{floor:.1f} {unit}",
               f"<= {goal} x", times <= goal)


def measure_starts(binary, runs, tmp, floor, font, levels):
    script = os.path.join(tmp, "home.script")
    with open(script, "w") as f:
        f.write(HOME_SCRIPT)
    times = {k: [] for k in ("floor", "first", "later", "first_run", "later_run", "help")}
    peaks = {k: 0 for k in ("floor", "first", "later", "help")}
    for i in range(runs):
        data = os.path.join(tmp, f"home{i}")
        start, wall, peak = game(binary, ["--data-dir", data, "--script", script] + CLOCK)
        times["first"].append(home_ms(data, start))
        times["first_run"].append(wall)
        peaks["first"] = max(peaks["first"], peak)
        start, wall, peak = game(binary, ["--data-dir", data, "--script", script] + CLOCK)
        times["later"].append(home_ms(data, start))
        times["later_run"].append(wall)
        peaks["later"] = max(peaks["later"], peak)
        store = os.path.join(data, "prefs.sqlite")
        cache = os.path.join(data, "cache", "ui-images.cache")
        if not os.path.exists(cache):
            raise BenchError(f"a start left no picture cache at {cache}")
        _, wall, peak = run([floor, font, store, levels, cache])
        times["floor"].append(wall)
        peaks["floor"] = max(peaks["floor"], peak)
        _, wall, peak = run([os.path.abspath(binary), "--help"])
        times["help"].append(wall)
        peaks["help"] = max(peaks["help"], peak)
    med = {k: statistics.median(v) for k, v in times.items()}
    note = f"{runs} runs, median"
    how = "" if GNU_TIME else " (no /usr/bin/time: read from wait4, which counts this script's own)"
    mib = {k: v / 1024 for k, v in peaks.items()}
    return [
        row(f"floor: one process: SDL+TTF frame, store, level files, picture cache ({note})",
            f"{med['floor']:.1f} ms"),
        against("later start to the home accepting input", med["later"], med["floor"], "ms", 1.5),
        against("first start to the home accepting input", med["first"], med["floor"], "ms", 2.5),
        row("later start, the whole run to its exit",
            f"{med['later_run']:.1f} ms ({ratio(med['later_run'], med['floor'])})"),
        row("first start, the whole run to its exit",
            f"{med['first_run']:.1f} ms ({ratio(med['first_run'], med['floor'])})"),
        row("floor's peak RSS" + how, f"{mib['floor']:.1f} MiB"),
        against("later start, peak RSS", mib["later"], mib["floor"], "MiB", 1.8),
        against("first start, peak RSS", mib["first"], mib["floor"], "MiB", 1.8),
        row(f"--help ({note})", f"{med['help']:.1f} ms, peak RSS {mib['help']:.1f} MiB"),
    ]


def measure_card(binary, runs, tmp):
    data = os.path.join(tmp, "card")
    firsts, peak = [], 0
    for _ in range(runs):
        _, _, rss = game(binary, ["--test-card", "--frames", "1", "--data-dir", data])
        peak = max(peak, rss)
        firsts.append(logged(data, "first frame presented", "presented "))
    return [row(f"test card, start to first presented frame ({runs} runs, median; 10 ms clock ticks)",
                f"{statistics.median(firsts):.0f} ms"),
            row("test card, peak RSS", f"{peak / 1024:.1f} MiB")]


def measure_tour(binary, tmp):
    tour = os.path.join(REPO, "tests", "e2e", "tour.script")
    if not os.path.exists(tour):
        return []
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
        part_script = os.path.join(tmp, f"tour{i}.script")
        with open(part_script, "w") as f:
            f.writelines(part)
        # The tour writes its screenshots relative to the working folder.
        _, elapsed, rss = game(binary, ["--data-dir", data, "--script", part_script] + CLOCK,
                               cwd=shots)
        total += elapsed
        peak = max(peak, rss)
    return [row(f"tour of every screen ({len(parts)} runs, {len(os.listdir(shots))} screenshots)",
                f"{total / 1000:.1f} s"),
            row("tour of every screen, peak RSS", f"{peak / 1024:.1f} MiB")]


def measure(binary, runs):
    """Rows of (what, figure, floor, goal, met)."""
    if not os.access(binary, os.X_OK):
        raise BenchError(f"{binary} is missing")
    floor = os.path.join(os.path.dirname(os.path.abspath(binary)), "bench", "floor_start")
    if not os.access(floor, os.X_OK):
        raise BenchError(f"{floor} is missing (built with the benchmarks)")
    font = os.environ.get("HEXFIT_FONT") or next((f for f in FONTS if os.path.exists(f)), None)
    if font is None:
        raise BenchError("no DejaVuSans.ttf for the frame floor")
    levels = os.path.join(REPO, "content", "Level")
    with tempfile.TemporaryDirectory() as tmp:
        return (measure_starts(binary, runs, tmp, floor, font, levels) +
                measure_card(binary, runs, tmp) + measure_tour(binary, tmp))


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build-bench/hexfit"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    try:
        rows = measure(binary, runs)
    except BenchError as e:
        sys.exit(f"startup: {e}")
    width = max(len(r[0]) for r in rows)
    for what, figure, floor, goal, met in rows:
        mark = "" if met is None else ("  met" if met else "  MISSED")
        print(f"{what:{width}}  {figure}  {floor}  {goal}{mark}".rstrip())


if __name__ == "__main__":
    main()
