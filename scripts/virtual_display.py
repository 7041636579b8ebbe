"""A virtual display (Xvfb) for the window's benchmarks and tests: started on the first free
display number of a range, so that runs side by side each get their own."""
import os
import shutil
import subprocess
import time

SCREEN = "1200x900x24"


class DisplayError(Exception):
    pass


def start_display(first, last, screen=SCREEN):
    """Starts Xvfb on a free display number from `first` to `last`; returns (process, ":N").
    Raises DisplayError when Xvfb is missing or starts on none of them."""
    if not shutil.which("Xvfb"):
        raise DisplayError("Xvfb is not installed (apt-get install xvfb)")
    for n in range(first, last + 1):
        if os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}"):
            continue
        server = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", screen, "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                return server, f":{n}"
            if server.poll() is not None:
                break
            time.sleep(0.05)
        server.kill()
        server.wait()
    raise DisplayError(f"Xvfb did not start on any display :{first} to :{last}")
