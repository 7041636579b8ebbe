#!/usr/bin/env python3
"""Runs every benchmark of an optimised build and prints one table: each Google Benchmark
program under bench/ (briefly: this is a survey, not a study), start-up time and memory
(startup.py), the idle CPU of a window (idle_cpu.py) and the web build's budgets (page size and
first start in a browser, platform/web/page_budget.py). A benchmark that cannot run is an
error: the table is still printed, and the exit status is 1.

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
            rows.append((name, b["name"], figure))


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build-bench"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    web_page = sys.argv[3] if len(sys.argv) > 3 else "build-web/game/page"
    rows, failures = [], []
    google_benchmarks(build, rows, failures)
    try:
        for what, figure in startup.measure(os.path.join(build, "hexfit"), runs):
            rows.append(("startup.py", what, figure))
    except startup.BenchError as e:
        failures.append(f"startup.py: {e}")
    try:
        for what, cores, ratio in idle_cpu.measure_all(build):
            rows.append(("idle_cpu.py", what, f"{cores:.3f} cores ({ratio:.2f} x floor)"))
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

    width = [max([len(r[i]) for r in rows] + [len(h)]) for i, h in
             enumerate(("program", "measurement"))]
    print(f"{'program':{width[0]}}  {'measurement':{width[1]}}  figure")
    print(f"{'-' * width[0]}  {'-' * width[1]}  {'-' * 30}")
    for program, what, figure in rows:
        print(f"{program:{width[0]}}  {what:{width[1]}}  {figure}")
    for f in failures:
        print(f"FAILED: {f}", file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
