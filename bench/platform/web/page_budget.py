#!/usr/bin/env python3
"""The web build's budgets: what the page weighs over the network (its files gzip-compressed, as
a host sends them) and how long a first start takes to the home in headless Chromium (median of
RUNS fresh browser contexts, served as scripts/web.sh serves it).

    python3 bench/platform/web/page_budget.py build-web/game/page [runs]

scripts/bench.sh takes the same figures through measure().
"""
import gzip
import json
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
SIZE_BUDGET = 4 * 1024 * 1024
START_BUDGET_MS = 2000


class BenchError(Exception):
    pass


def compressed_sizes(page):
    sizes = {}
    for name in sorted(os.listdir(page)):
        path = os.path.join(page, name)
        if os.path.isfile(path) and name != "stamp":
            with open(path, "rb") as f:
                sizes[name] = len(gzip.compress(f.read(), compresslevel=9))
        elif os.path.isdir(path):
            for sub in sorted(os.listdir(path)):
                with open(os.path.join(path, sub), "rb") as f:
                    sizes[f"{name}/{sub}"] = len(gzip.compress(f.read(), compresslevel=9))
    return sizes


def first_starts(page, runs):
    server = subprocess.Popen(
        [sys.executable, os.path.join(ROOT, "scripts", "web_serve.py"), "--root", page,
         "--port", "0", "--port-file", "/dev/stdout"],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
        env={**os.environ, "HEXFIT_SERVE_QUIET": "1"})
    try:
        port = server.stdout.readline().strip()
        if not port.isdigit():
            raise BenchError("the page server did not start")
        env = {**os.environ, "NODE_PATH": os.path.join(ROOT, "build-web", "node", "node_modules")}
        done = subprocess.run(["node", os.path.join(HERE, "first_start.js"),
                               f"http://127.0.0.1:{port}/", str(runs)],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env,
                              timeout=300)
        if done.returncode != 0:
            raise BenchError(f"first_start.js: {done.stderr.strip()[-300:]}")
        return json.loads(done.stdout.strip().splitlines()[-1])["runs"]
    finally:
        server.terminate()
        server.wait()


def measure(page, runs=5):
    """(what, figure) rows; raises BenchError when the page or the browser is missing."""
    if not os.path.isfile(os.path.join(page, "index.html")):
        raise BenchError(f"no page in {page} (bash scripts/web.sh --build)")
    sizes = compressed_sizes(page)
    total = sum(sizes.values())
    rows = [("page files, gzip -9", f"{total / 1048576:.2f} MB of a {SIZE_BUDGET / 1048576:.0f} MB "
             f"budget ({'within' if total <= SIZE_BUDGET else 'OVER'})")]
    for name in ("hexfit.wasm", "hexfit.data", "hexfit.js"):
        rows.append((f"  {name}, gzip -9", f"{sizes.get(name, 0) / 1024:.0f} KB"))
    times = first_starts(page, runs)
    median = statistics.median(times)
    rows.append(("first start to the home, headless Chromium",
                 f"{median:.0f} ms median of {len(times)} (min {min(times)}, max {max(times)}) of a "
                 f"{START_BUDGET_MS} ms budget ({'within' if median <= START_BUDGET_MS else 'OVER'})"))
    return rows


def main():
    page = sys.argv[1] if len(sys.argv) > 1 else "build-web/game/page"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    try:
        for what, figure in measure(page, runs):
            print(f"{what}: {figure}")
    except BenchError as e:
        sys.exit(f"page_budget: {e}")


if __name__ == "__main__":
    main()
