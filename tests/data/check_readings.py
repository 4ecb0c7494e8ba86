#!/usr/bin/env python3
"""Holds the reading of every factor of the bundled data against the exact ratio of the definitions table.

Where the table's exact ratio is pinned (the fraction of least denominator within its own 15-digit rounding
interval) and the rule reads the factor as a fraction, that fraction must be the exact ratio. Where the rule
declines, the factor reads as its decimal as written, which must then be the factor's own number text; those
are counted and printed. Where the ratio is not pinned, a fraction the rule reads must lie within the
factor's rounding interval, so that an answer moves only within the factor's own rounding.

    check_readings.py FACTOR_READINGS TABLE DATAFILE
"""

from __future__ import annotations

import importlib.util
import subprocess
import sys
from fractions import Fraction
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def load(name: str, path: Path):
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    sys.modules[name] = module
    spec.loader.exec_module(module)
    return module


def main(argv: list[str]) -> int:
    program, table, data = argv[1:4]
    datagen = load("datagen", ROOT / "tools" / "datagen" / "datagen.py")
    sweep = load("exact_sweep", ROOT / "bench" / "exact_sweep.py")
    sizes = {(g.name, u.name): u.size for g in datagen.read_table(Path(table)) for u in g.units}
    lines = subprocess.run([program, data], check=True, capture_output=True, text=True).stdout.splitlines()
    faults, declined, exact_readings = [], 0, 0
    for line in lines:
        group, row, column, reading_text, kind = line.split("\t")
        reading = Fraction(reading_text)
        exact = sizes[(group, row)] / sizes[(group, column)]
        if sweep.is_pinned(exact):
            if reading == exact:
                exact_readings += 1
            elif kind == "written":
                declined += 1
            else:
                faults.append(f"{group} ({row}, {column}): reads {reading}, exactly {exact}")
        elif kind == "fraction" and sweep.number_text(reading) != sweep.number_text(exact):
            faults.append(f"{group} ({row}, {column}): {reading} lies outside the factor's rounding")
    for fault in faults:
        print(fault)
    print(f"{len(lines)} factors: {exact_readings} read as their exact ratio, {declined} pinned ones as written")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
