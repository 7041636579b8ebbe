#!/usr/bin/env python3
"""CPU that the game takes in a window while nobody touches it, against the floor of a vsync
loop that only clears (bench/app/vsync_floor.cpp), both on a virtual display (Xvfb):

  * floor: the clear-and-present loop at the game's window size;
  * home: the home screen on a later start of the day, so no login gift lies over it;
  * home with the login gift: a first start of the day, the gift's tile breathing over the home
    (goal: at most 1.5 times the floor);
  * play: the play screen on the first normal level once the hint button has started the pulse
    it shows after 20 idle seconds, a change every frame (goal: at most 1.5 times the floor).

Each program runs on its own; its processor time (all threads, from /proc/PID/stat) is read over
the same stretch of wall time (MEASURE_S) once the screen has settled, and given in cores (1.0 =
one core busy all the time).

    python3 bench/app/idle_cpu.py build-bench            (needs build-bench/hexfit and
                                                       build-bench/bench/vsync_floor)
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import virtual_display  # noqa: E402

SCREEN = "1200x900x24"
# The window the game opens on that screen: 92 % of the usable height at 720 x 1280.
WINDOW = (465, 828)
SETTLE_S = 1.5
MEASURE_S = 30.0
# The play screen's hint button starts its pulse after this many idle seconds.
PULSE_AFTER_S = 20.0
CLOCK = ["--clock", "2026-12-22 09:00:00", "--seed", "1"]


class BenchError(Exception):
    pass


def cpu_seconds(pid):
    """utime + stime of the whole process (every thread), in seconds."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # Fields 14 and 15 of the man page; the split above starts at field 3.
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def start_display():
    """Starts Xvfb on a free display number from :140 on; returns (process, ":N")."""
    try:
        return virtual_display.start_display(140, 239, SCREEN)
    except virtual_display.DisplayError as e:
        raise BenchError(str(e)) from e


def measure(command, env, ready, settle=SETTLE_S):
    """Runs `command`, waits until `ready()` holds and then `settle` seconds, then returns the
    cores it used over MEASURE_S seconds of wall time. The program is stopped afterwards."""
    child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, text=True)
    try:
        deadline = time.monotonic() + 60
        while not ready():
            if child.poll() is not None:
                raise BenchError(f"{command[0]} ended early ({child.returncode}): "
                                 f"{child.stderr.read().strip()[-400:]}")
            if time.monotonic() > deadline:
                raise BenchError(f"{command[0]} never reached the screen to measure")
            time.sleep(0.05)
        time.sleep(settle)
        wall0, cpu0 = time.monotonic(), cpu_seconds(child.pid)
        time.sleep(MEASURE_S)
        wall1, cpu1 = time.monotonic(), cpu_seconds(child.pid)
        if child.poll() is not None:
            raise BenchError(f"{command[0]} ended while it was measured ({child.returncode})")
        return (cpu1 - cpu0) / (wall1 - wall0)
    finally:
        if child.poll() is None:
            child.terminate()
            try:
                child.wait(5)
            except subprocess.TimeoutExpired:
                child.kill()
                child.wait()


def game_case(binary, tmp, env, name, args, screen, settle=SETTLE_S):
    """The game on `screen`, idle: the script marks the moment the screen is up and then only
    waits (far longer than the measurement)."""
    data = os.path.join(tmp, name)
    marker = os.path.join(tmp, f"{name}-ready.png")
    script = os.path.join(tmp, f"{name}.script")
    with open(script, "w") as f:
        f.write(f"wait-for {screen}\nwait 1\nscreenshot {marker}\nwait 300\n")
    if name == "home":
        # The day's login gift is taken by a first start, so the measured start shows the home
        # alone, as most starts of a day do.
        first = os.path.join(tmp, "first.script")
        with open(first, "w") as f:
            f.write("wait-for UIHome\nwait 0.5\n")
        done = subprocess.run([binary, "--headless", "--data-dir", data, "--script", first] + CLOCK,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if done.returncode != 0:
            raise BenchError(f"first start failed: {done.stderr.strip()[-400:]}")
    command = [binary, "--data-dir", data, "--script", script] + CLOCK + args
    return measure(command, env, lambda: os.path.exists(marker), settle)


def measure_all(build):
    """Rows of (what, figure, floor, goal, met)."""
    binary = os.path.join(build, "hexfit")
    floor = os.path.join(build, "bench", "vsync_floor")
    for program in (binary, floor):
        if not os.access(program, os.X_OK):
            raise BenchError(f"{program} is missing (build with -DHEXFIT_BENCH=ON)")
    server, display = start_display()
    try:
        env = dict(os.environ, DISPLAY=display)
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("SDL_VIDEODRIVER", None)
        # No sound card on a virtual display; the dummy device still mixes, as a real one would.
        env["SDL_AUDIODRIVER"] = "dummy"
        with tempfile.TemporaryDirectory() as tmp:
            started = time.monotonic()
            floor_cores = measure([floor, str(WINDOW[0]), str(WINDOW[1])], env,
                                  lambda: time.monotonic() - started > 1.0)
            home = game_case(binary, tmp, env, "home", [], "UIHome")
            gift = game_case(binary, tmp, env, "gift", [], "UITipDailyLogin")
            play = game_case(binary, tmp, env, "play", ["--level", "normal", "1", "1"], "UIGame",
                             settle=PULSE_AFTER_S + SETTLE_S)
    finally:
        server.terminate()
        server.wait()
    def against(what, cores, goal=None):
        times = cores / floor_cores if floor_cores > 0 else float("nan")
        return (what, f"{cores:.3f} cores ({times:.2f} x)", f"{floor_cores:.3f} cores",
                f"<= {goal} x" if goal else "", None if goal is None else times <= goal)

    return [("floor (vsync loop that only clears)", f"{floor_cores:.3f} cores", "", "", None),
            against("idle home", home),
            against("idle home with the login gift's pulse", gift, 1.5),
            against("idle play screen with the hint button's pulse", play, 1.5)]


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build-bench"
    try:
        rows = measure_all(build)
    except BenchError as e:
        sys.exit(f"idle_cpu: {e}")
    print(f"idle CPU in a window (Xvfb {SCREEN}), {MEASURE_S:.0f} s each")
    for what, figure, floor, goal, met in rows:
        mark = "" if met is None else ("  met" if met else "  MISSED")
        print(f"{what:48} {figure:24} {floor:14} {goal}{mark}".rstrip())


if __name__ == "__main__":
    main()
