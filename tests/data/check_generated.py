#!/usr/bin/env python3
"""Runs the generator into a temporary directory and requires its output to equal the committed
data file byte for byte, so the committed file never drifts from the definitions table.

    check_generated.py GENERATOR TABLE DATAFILE
"""

from __future__ import annotations

import subprocess
import sys
import tempfile
from pathlib import Path


def first_difference(ours: bytes, theirs: bytes) -> str:
    our_lines, their_lines = ours.split(b"\r\n"), theirs.split(b"\r\n")
    for number, (a, b) in enumerate(zip(our_lines, their_lines), start=1):
        if a != b:
            ours_text, theirs_text = a.decode("cp932", "replace"), b.decode("cp932", "replace")
            return f"line {number}: generated {ours_text!r}, committed {theirs_text!r}"
    return f"generated {len(ours)} bytes in {len(our_lines)} lines, committed {len(theirs)} bytes in {len(their_lines)}"


def main(argv: list[str]) -> int:
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    generator, table, committed = argv[1], argv[2], Path(argv[3])
    with tempfile.TemporaryDirectory() as directory:
        output = Path(directory) / "Pelvarin.dat"
        run = subprocess.run(
            [sys.executable, generator, "--table", table, "--output", str(output)],
            capture_output=True,
        )
        if run.returncode != 0:
            print(f"the generator failed ({run.returncode}): {run.stderr.decode('utf-8', 'replace')}", file=sys.stderr)
            return 1
        generated = output.read_bytes()
    expected = committed.read_bytes()
    if generated != expected:
        print(f"{committed} is not what the generator makes from {table}", file=sys.stderr)
        print(first_difference(generated, expected), file=sys.stderr)
        print("regenerate it: python3 tools/datagen/datagen.py", file=sys.stderr)
        return 1
    print(f"{committed}: {len(expected)} bytes, identical to the generator's output")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
