#!/usr/bin/env python3
"""Times the real binary, headless, beside the floors of a start, and reads peak memory:

  * the floors (bench/app/startup_floor.cpp, built beside the game as bench/floor_*): SDL up with a
    drawn text frame, the preference store read, the level files read; each a whole process,
    and their sum;
  * process start to the home screen accepting input (the loading scene's six steps, the main
    scene's build and the home's show animation) on a first start (nothing in the data folder:
    the pictures are drawn and kept) and on a later start the same day (no login gift), each
    against the floors' sum; the whole run to its exit as well;
  * peak resident memory of those starts against the floors' (the three in one process);
  * `--help`, which needs neither pictures nor SDL;
  * process start to the first presented frame of the test card;
  * peak memory of a run that visits every screen (tests/e2e/tour.script), when it exists.

The runs take turns (floors, first start, later start, ...) so that a machine whose speed drifts
weighs on all of them alike; each figure is the median.

    python3 bench/app/startup.py build-bench/hexfit [runs]

scripts/bench.sh takes the same figures through measure().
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


def measure(binary, runs):
    """Rows of (what, figure) as text."""
    if not os.access(binary, os.X_OK):
        raise BenchError(f"{binary} is missing")
    floors_dir = os.path.join(os.path.dirname(os.path.abspath(binary)), "bench")
    floor = {name: os.path.join(floors_dir, f"floor_{name}")
             for name in ("frame", "store", "levels", "all")}
    for path in floor.values():
        if not os.access(path, os.X_OK):
            raise BenchError(f"{path} is missing (built with the benchmarks)")
    font = os.environ.get("HEXFIT_FONT") or next((f for f in FONTS if os.path.exists(f)), None)
    if font is None:
        raise BenchError("no DejaVuSans.ttf for the frame floor")
    levels = os.path.join(REPO, "content", "Level")
    rows = []
    with tempfile.TemporaryDirectory() as tmp:
        script = os.path.join(tmp, "home.script")
        with open(script, "w") as f:
            f.write(HOME_SCRIPT)
        times = {k: [] for k in ("frame", "store", "levels", "first", "later", "first_run",
                                 "later_run", "help")}
        peaks = {k: 0 for k in ("all", "first", "later", "help")}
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
            for name, args in (("frame", [font]), ("store", [store]), ("levels", [levels])):
                times[name].append(run([floor[name]] + args)[1])
            peaks["all"] = max(peaks["all"], run([floor["all"], font, store, levels])[2])
            _, wall, peak = run([os.path.abspath(binary), "--help"])
            times["help"].append(wall)
            peaks["help"] = max(peaks["help"], peak)
        med = {k: statistics.median(v) for k, v in times.items()}
        floors = med["frame"] + med["store"] + med["levels"]
        note = f"{runs} runs, median"
        rows.append((f"floor: SDL up and a drawn text frame ({note})", f"{med['frame']:.1f} ms"))
        rows.append((f"floor: the preference store read ({note})", f"{med['store']:.1f} ms"))
        rows.append((f"floor: the level files read ({note})", f"{med['levels']:.1f} ms"))
        rows.append(("floors' sum", f"{floors:.1f} ms"))
        rows.append((f"later start to the home accepting input ({note})",
                     f"{med['later']:.1f} ms ({ratio(med['later'], floors)} the floors' sum)"))
        rows.append((f"first start to the home accepting input ({note})",
                     f"{med['first']:.1f} ms ({ratio(med['first'], floors)} the floors' sum)"))
        rows.append(("later start, the whole run to its exit",
                     f"{med['later_run']:.1f} ms ({ratio(med['later_run'], floors)})"))
        rows.append(("first start, the whole run to its exit",
                     f"{med['first_run']:.1f} ms ({ratio(med['first_run'], floors)})"))
        how = "" if GNU_TIME else " (no /usr/bin/time: read from wait4, which counts this script's own)"
        rows.append(("floors' peak RSS (the three in one process)" + how,
                     f"{peaks['all'] / 1024:.1f} MiB"))
        for kind in ("later", "first"):
            rows.append((f"{kind} start, peak RSS",
                         f"{peaks[kind] / 1024:.1f} MiB ({ratio(peaks[kind], peaks['all'])} the floors')"))
        rows.append((f"--help ({note})", f"{med['help']:.1f} ms, peak RSS {peaks['help'] / 1024:.1f} MiB"))

        data = os.path.join(tmp, "card")
        firsts, peak = [], 0
        for _ in range(runs):
            _, _, rss = game(binary, ["--test-card", "--frames", "1", "--data-dir", data])
            peak = max(peak, rss)
            firsts.append(logged(data, "first frame presented", "presented "))
        rows.append((f"test card, start to first presented frame ({note}; 10 ms clock ticks)",
                     f"{statistics.median(firsts):.0f} ms"))
        rows.append(("test card, peak RSS", f"{peak / 1024:.1f} MiB"))

        tour = os.path.join(REPO, "tests", "e2e", "tour.script")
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
                part_script = os.path.join(tmp, f"tour{i}.script")
                with open(part_script, "w") as f:
                    f.writelines(part)
                # The tour writes its screenshots relative to the working folder.
                _, elapsed, rss = game(binary, ["--data-dir", data, "--script", part_script] + CLOCK,
                                       cwd=shots)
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
    width = max(len(what) for what, _ in rows)
    for what, figure in rows:
        print(f"{what:{width}}  {figure}")


if __name__ == "__main__":
    main()
