#!/usr/bin/env python3
"""Start-up time of the Windows build of the window program under Wine, beside a bare Qt Widgets floor.

Both are the cross build's (tools/bootstrap.sh windows builds them in build-windows/, Release, same flags),
started alternately under Wine on Xvfb with Qt's real windows platform. Start-up is the time from starting
the process to its first visible window on the X server (a GUI program under Wine has no stderr for Qt's
painting log, so xdotool asks the server every 10 ms); each process is then killed, so the program never
rewrites its data file. Wine's own start of a process is part of both figures; the ratio is what compares
with the Linux one (run.py).

    bench/startup/run_windows.py [--runs N] [--build-dir DIR]
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WINE_RUN = ROOT / "tools" / "windows" / "wine-run.sh"


def window_shown(program: Path) -> bool:
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", program.name],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return found.returncode == 0


def measure(program: Path) -> float:
    env = dict(os.environ, QT_QPA_PLATFORM="windows")
    start = time.perf_counter()
    proc = subprocess.Popen([str(WINE_RUN), program.name], cwd=program.parent, env=env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while not window_shown(program):
            if proc.poll() is not None:
                raise RuntimeError(f"{program.name} ended without showing a window (code {proc.returncode})")
            if time.perf_counter() - start > 60:
                raise RuntimeError(f"{program.name} showed no window within 60 s")
            time.sleep(0.01)
        return time.perf_counter() - start
    finally:
        proc.kill()
        proc.wait()
        # The window goes with the process; wait for it so the next start is measured from nothing.
        while window_shown(program):
            time.sleep(0.01)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--build-dir", type=Path, default=ROOT / "build-windows")
    args = parser.parse_args()

    if not os.environ.get("DISPLAY"):
        xvfb = shutil.which("xvfb-run")
        if not xvfb:
            print("no DISPLAY and no xvfb-run", file=sys.stderr)
            return 2
        return subprocess.call([xvfb, "-a", "-s", "-screen 0 1024x768x24", sys.executable, __file__, *sys.argv[1:]])

    bin_dir = args.build_dir.resolve() / "bin"
    programs = {"floor": bin_dir / "startup_floor.exe", "pelvarin": bin_dir / "pelvarin.exe"}
    for program in programs.values():
        if not program.exists():
            print(f"{program} is missing; build with tools/bootstrap.sh windows", file=sys.stderr)
            return 2
    data_file = bin_dir / "Pelvarin.dat"
    data_before = data_file.read_bytes()

    # One unmeasured start each warms Wine's prefix, its server and the file caches.
    for program in programs.values():
        measure(program)
    times = {name: [] for name in programs}
    for _ in range(args.runs):
        for name, program in programs.items():
            times[name].append(measure(program))

    if data_file.read_bytes() != data_before:
        print("the data file changed", file=sys.stderr)
        return 1

    t_floor, t_prog = statistics.median(times["floor"]), statistics.median(times["pelvarin"])
    print(f"runs: {args.runs} each, Release cross build, under Wine on Xvfb")
    print(f"start-up to first shown window: floor {t_floor * 1000:.1f} ms, pelvarin {t_prog * 1000:.1f} ms, "
          f"ratio {t_prog / t_floor:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
