#!/usr/bin/env python3
"""Runs every benchmark of an optimised build and prints one table: each Google Benchmark
program under bench/ (briefly: this is a survey, not a study), start-up time and memory
(startup.py), the idle CPU of a window (idle_cpu.py) and the web build's budgets (page size and
first start in a browser, platform/web/page_budget.py). Each figure stands beside the floor it
is held against and its goal, where it has them, marked met or MISSED. A benchmark that cannot
run is an error: the table is still printed, and the exit status is 1 (a missed goal is not).

    python3 bench/run_all.py build-bench [startup runs] [web page folder]
"""
import glob
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "app"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "platform", "web"))
import idle_cpu  # noqa: E402
import long_session  # noqa: E402
import page_budget  # noqa: E402
import startup  # noqa: E402

MIN_TIME = "0.05"  # seconds per benchmark (Google Benchmark 1.7 reads a plain number)


def _frame_goal(b):
    worst = b.get("worst_ms", float("nan"))
    return "16.7 ms a frame", "worst frame <= 8 ms", worst <= 8


def _win_goal(b):
    ratio = b.get("ratio", float("nan"))
    return f"{b.get('bare_ms', float('nan')):.3g} ms write+fsync", "frame <= 2 x", ratio <= 2


# (program, benchmark name prefix) -> the floor, goal and verdict of its figure.
GOALS = {
    ("promotion_bench", "BM_PromotionWindowUntilShown/drawn:1"): _frame_goal,
    ("promotion_bench", "BM_PromotionShownAgain"): _frame_goal,
    ("win_saves_bench", "BM_WinSaves"): _win_goal,
}


def goal_of(program, name, b):
    for (prog, prefix), goal in GOALS.items():
        if prog == program and name.startswith(prefix):
            return goal(b)
    return "", "", None


def google_benchmarks(build, rows, failures):
    programs = sorted(glob.glob(os.path.join(build, "bench", "*_bench")))
    if not programs:
        failures.append(f"no benchmark programs in {build}/bench")
    for program in programs:
        name = os.path.basename(program)
        done = subprocess.run([program, "--benchmark_format=json",
                               f"--benchmark_min_time={MIN_TIME}"],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            report = json.loads(done.stdout)
        except json.JSONDecodeError:
            report = {}
        results = report.get("benchmarks", [])
        if done.returncode != 0 or not results:
            failures.append(f"{name} exited {done.returncode}: {done.stderr.strip()[-300:]}")
            continue
        for b in results:
            if b.get("error_occurred"):
                failures.append(f"{name} {b['name']}: {b.get('error_message', 'failed')}")
                continue
            unit = b.get("time_unit", "ns")
            figure = f"{b['real_time']:.4g} {unit} (cpu {b['cpu_time']:.4g} {unit})"
            counters = [f"{k}={v:g}" for k, v in b.items()
                        if k not in ("name", "run_name", "run_type", "repetitions",
                                     "repetition_index", "threads", "iterations", "real_time",
                                     "cpu_time", "time_unit", "family_index",
                                     "per_family_instance_index", "aggregate_name",
                                     "aggregate_unit", "label", "error_occurred",
                                     "error_message")
                        and isinstance(v, (int, float))]
            if counters:
                figure += " " + " ".join(counters)
            rows.append((name, b["name"], figure) + goal_of(name, b["name"], b))


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build-bench"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    web_page = sys.argv[3] if len(sys.argv) > 3 else "build-web/game/page"
    rows, failures = [], []
    google_benchmarks(build, rows, failures)
    try:
        for r in startup.measure(os.path.join(build, "hexfit"), runs):
            rows.append(("startup.py",) + tuple(r))
    except startup.BenchError as e:
        failures.append(f"startup.py: {e}")
    try:
        for r in idle_cpu.measure_all(build):
            rows.append(("idle_cpu.py",) + tuple(r))
    except idle_cpu.BenchError as e:
        failures.append(f"idle_cpu.py: {e}")
    try:
        session = long_session.measure(build)
        rows.append(("long_session.py", "window: MB resident / open files every 20 levels",
                     " ".join(f"{mb:.0f}/{files}" for _, mb, files in session)))
    except idle_cpu.BenchError as e:
        failures.append(f"long_session.py: {e}")
    try:
        for what, figure in page_budget.measure(web_page, runs):
            rows.append(("page_budget.py", what, figure))
    except (page_budget.BenchError, OSError, subprocess.SubprocessError) as e:
        failures.append(f"page_budget.py: {e}")

    # Rows without a floor or goal have none.
    rows = [tuple(r) + ("", "", None)[len(r) - 3:] if len(r) < 6 else tuple(r) for r in rows]
    # The figure last: a benchmark's counters make it long; its floor and goal stay in line.
    heads = ("program", "measurement", "floor", "goal", "", "figure")
    table = [(r[0], r[1], r[3], r[4], "" if r[5] is None else ("met" if r[5] else "MISSED"), r[2])
             for r in rows]
    width = [max([len(str(t[i])) for t in table] + [len(h)]) for i, h in enumerate(heads)]
    print("  ".join(f"{h:{width[i]}}" for i, h in enumerate(heads)).rstrip())
    print("  ".join("-" * w for w in width))
    for t in table:
        print("  ".join(f"{str(t[i]):{width[i]}}" for i in range(6)).rstrip())
    for f in failures:
        print(f"FAILED: {f}", file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
