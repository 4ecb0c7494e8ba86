#!/usr/bin/env python3
"""One run of the command-line converter (`pelvarin-convert 2 kPa Pa`) beside a bare Qt Core floor.

The floor (bench/convert/floor.cpp) reads the same data file, decodes it through ICU and prints a line.
Both are built in Release with the same flags and lie in the same folder, so they read the same
Pelvarin.dat (the converter's program-folder rule). The two are started in turn, A B A B ..., after a warm-up each; each run is timed as a whole
process (wall clock from start to exit, and the CPU time the kernel charged it), and the medians and the
median of the pair-by-pair ratios are printed. With --instructions each is also run once under valgrind's
callgrind, whose instruction count does not depend on how busy the machine is.

    bench/convert/run.py [--pairs N] [--build-dir DIR] [--no-build] [--instructions]
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ARGS = ["2", "kPa", "Pa"]


def build(build_dir: Path) -> None:
    subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build_dir), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                    "-DPELVARIN_BUILD_TESTS=OFF", "-DPELVARIN_BUILD_BENCH=ON"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(build_dir), "--target", "pelvarin-convert", "convert_floor"], check=True,
                   stdout=subprocess.DEVNULL)


def run_once(command: list[str]) -> tuple[float, float]:
    """Wall and CPU seconds of one whole run, its output sent to /dev/null. posix_spawn starts it with as
    little of this script's own work inside the measured time as Python allows."""
    null = [(os.POSIX_SPAWN_OPEN, fd, os.devnull, os.O_RDWR, 0) for fd in (0, 1, 2)]
    start = time.perf_counter()
    pid = os.posix_spawn(command[0], command, os.environ, file_actions=null)
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError(f"{' '.join(command)} exited with {os.waitstatus_to_exitcode(status)}")
    return wall, usage.ru_utime + usage.ru_stime


def instructions(command: list[str], cwd: Path) -> int:
    with tempfile.TemporaryDirectory() as tmp:
        out = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={tmp}/out", *command],
                             cwd=cwd, check=True, capture_output=True, text=True).stderr
    return int(re.search(r"Collected : (\d+)", out).group(1))


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pairs", type=int, default=21)
    parser.add_argument("--build-dir", type=Path, default=ROOT / "build-bench")
    parser.add_argument("--no-build", action="store_true", help="use the programs already built")
    parser.add_argument("--instructions", action="store_true", help="also count instructions under callgrind")
    args = parser.parse_args()

    if not args.no_build:
        build(args.build_dir)
    bin_dir = args.build_dir.resolve() / "bin"
    commands = {"pelvarin-convert": [str(bin_dir / "pelvarin-convert"), *ARGS],
                "floor": [str(bin_dir / "convert_floor")]}
    for command in commands.values():
        run_once(command)  # warm-up: caches
    wall = {name: [] for name in commands}
    cpu = {name: [] for name in commands}
    for _ in range(args.pairs):
        for name, command in commands.items():
            w, c = run_once(command)
            wall[name].append(w)
            cpu[name].append(c)

    def line(what: str, figures: dict) -> str:
        a, b = figures["pelvarin-convert"], figures["floor"]
        pairs = statistics.median(x / y for x, y in zip(a, b) if y > 0)
        return (f"{what}: pelvarin-convert {statistics.median(a) * 1000:.2f} ms, floor "
                f"{statistics.median(b) * 1000:.2f} ms, ratio of medians {statistics.median(a) / statistics.median(b):.3f}, "
                f"median of pair ratios {pairs:.3f}")

    print(f"pairs: {args.pairs}, Release, `pelvarin-convert {' '.join(ARGS)}` beside the floor, in turn")
    print(line("wall", wall))
    print(line("cpu ", cpu))
    if args.instructions:
        if not shutil.which("valgrind"):
            print("instructions: valgrind is not installed", file=sys.stderr)
            return 2
        a, b = (instructions(commands[name], bin_dir) for name in ("pelvarin-convert", "floor"))
        print(f"instructions (callgrind, whole process): pelvarin-convert {a:,}, floor {b:,}, ratio {a / b:.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
