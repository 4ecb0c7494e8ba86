#!/usr/bin/env python3
"""Start-up time and peak memory of the window program beside a bare Qt Widgets floor.

Builds `pelvarin` and `startup_floor` in Release (same flags for both), then starts each several times
under Xvfb, alternating, and prints the medians and their ratios. Start-up is the time from starting the
process to the first flush of a top-level window to the screen (Qt's painting log); peak memory is the
process's peak resident set (VmHWM) once the window is up. Each process is then ended with SIGTERM, which
the program takes as a request to close: it saves its data file as closing does, with the same bytes, since
nothing was changed. The time of that save is not in the figures.

    bench/startup/run.py [--runs N] [--build-dir DIR] [--no-build]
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
FIRST_FLUSH = "qt.widgets.painting: Flushing QRegion"


def build(build_dir: Path) -> None:
    subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build_dir), "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=Release", "-DPELVARIN_BUILD_TESTS=OFF", "-DPELVARIN_BUILD_BENCH=ON"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(build_dir), "--target", "pelvarin", "startup_floor"], check=True,
                   stdout=subprocess.DEVNULL)


def peak_rss_kib(pid: int) -> int:
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def measure(program: Path, settle: float) -> tuple[float, int]:
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LOGGING_RULES="qt.widgets.painting=true")
    start = time.perf_counter()
    proc = subprocess.Popen([str(program)], cwd=program.parent, env=env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, bufsize=1)
    try:
        for line in proc.stderr:
            if line.startswith(FIRST_FLUSH):
                shown = time.perf_counter() - start
                break
        else:
            raise RuntimeError(f"{program.name} ended without showing a window (code {proc.wait()})")
        # Let the first frames settle before reading the peak.
        time.sleep(settle)
        peak = peak_rss_kib(proc.pid)
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.communicate()
    return shown, peak


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--build-dir", type=Path, default=ROOT / "build-bench-startup")
    parser.add_argument("--no-build", action="store_true", help="use the programs already built")
    parser.add_argument("--settle", type=float, default=0.5, help="seconds between first frame and peak reading")
    args = parser.parse_args()

    if not os.environ.get("DISPLAY"):
        xvfb = shutil.which("xvfb-run")
        if not xvfb:
            print("no DISPLAY and no xvfb-run", file=sys.stderr)
            return 2
        return subprocess.call([xvfb, "-a", "-s", "-screen 0 1024x768x24", sys.executable, __file__, *sys.argv[1:]])

    if not args.no_build:
        build(args.build_dir)
    bin_dir = args.build_dir.resolve() / "bin"
    programs = {"floor": bin_dir / "startup_floor", "pelvarin": bin_dir / "pelvarin"}
    data_file = bin_dir / "Pelvarin.dat"
    data_before = data_file.read_bytes()

    # One unmeasured start each warms the font and file caches.
    for program in programs.values():
        measure(program, 0.1)
    times = {name: [] for name in programs}
    peaks = {name: [] for name in programs}
    for _ in range(args.runs):
        for name, program in programs.items():
            shown, peak = measure(program, args.settle)
            times[name].append(shown)
            peaks[name].append(peak)

    if data_file.read_bytes() != data_before:
        print("the data file changed", file=sys.stderr)
        return 1

    t_floor, t_prog = statistics.median(times["floor"]), statistics.median(times["pelvarin"])
    m_floor, m_prog = statistics.median(peaks["floor"]), statistics.median(peaks["pelvarin"])
    print(f"runs: {args.runs} each, Release, under Xvfb")
    print(f"start-up to first shown window: floor {t_floor * 1000:.1f} ms, pelvarin {t_prog * 1000:.1f} ms, "
          f"ratio {t_prog / t_floor:.2f}")
    print(f"peak memory (VmHWM): floor {m_floor / 1024:.1f} MiB, pelvarin {m_prog / 1024:.1f} MiB, "
          f"ratio {m_prog / m_floor:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
