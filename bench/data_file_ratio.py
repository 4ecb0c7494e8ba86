#!/usr/bin/env python3
"""Runs bench_data_file and prints each core benchmark's time beside its floor's, as a ratio.

    bench/data_file_ratio.py [path/to/bench_data_file] [repetitions]

Repetitions are interleaved at random so that a busy machine slows core and floor alike; the ratio of the
medians and the ratio of the fastest runs are both printed.
"""
import json
import statistics
import subprocess
import sys

PAIRS = [
    ("BM_UnitDataLoad", "BM_LoadFloor", "load from the file"),
    ("BM_UnitDataSave", "BM_SaveFloor", "save to the file"),
    ("BM_ReadDataBytes", "BM_ParseFloor", "load, bytes in memory"),
    ("BM_DataFileBytes", "BM_FormatFloor", "save, bytes in memory"),
]


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build-bench/bin/bench_data_file"
    repetitions = sys.argv[2] if len(sys.argv) > 2 else "15"
    out = subprocess.run(
        [program, "--benchmark_format=json", "--benchmark_repetitions=" + repetitions,
         "--benchmark_enable_random_interleaving=true"],
        check=True, capture_output=True, text=True).stdout
    times = {}
    for run in json.loads(out)["benchmarks"]:
        if run.get("run_type") == "iteration" and "error_occurred" not in run:
            times.setdefault(run["run_name"], []).append(run["real_time"])
    print(f"{'':24} {'core ms':>9} {'floor ms':>9} {'median x':>9} {'fastest x':>9}")
    for core, floor, what in PAIRS:
        if core not in times or floor not in times:
            print(f"{what:24} missing")
            continue
        c, f = statistics.median(times[core]), statistics.median(times[floor])
        print(f"{what:24} {c:9.2f} {f:9.2f} {c / f:9.2f} {min(times[core]) / min(times[floor]):9.2f}")


if __name__ == "__main__":
    main()
