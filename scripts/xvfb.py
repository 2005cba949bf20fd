"""A private Xvfb display for the scripts that run the windowed game (first-frame, memory)."""
import os, subprocess, sys, time


def start_xvfb(size="1920x1080x24"):
    """Starts Xvfb on the first free display from :90; returns (process, display name)."""
    for n in range(90, 140):
        if os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
            continue
        xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", size, "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(200):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                return xvfb, f":{n}"
            if xvfb.poll() is not None:
                break
            time.sleep(0.01)
        xvfb.kill()
        xvfb.wait()
    sys.exit("cannot start Xvfb")
