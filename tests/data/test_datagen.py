#!/usr/bin/env python3
"""Tests of the data file generator: its exact arithmetic and rounding, the file it writes, and its
refusal of bad tables (a clear message naming the line, and the old output left as it was).

    test_datagen.py GENERATOR
"""

from __future__ import annotations

import importlib.util
import subprocess
import sys
import tempfile
import unittest
from fractions import Fraction
from pathlib import Path

GENERATOR = Path(sys.argv.pop(1) if len(sys.argv) > 1 else Path(__file__).parents[2] / "tools/datagen/datagen.py")

_spec = importlib.util.spec_from_file_location("datagen", GENERATOR)
datagen = importlib.util.module_from_spec(_spec)
sys.modules["datagen"] = datagen
_spec.loader.exec_module(datagen)


class NumberTextTest(unittest.TestCase):
    def test_rounds_the_exact_value_once(self):
        cases = [
            (Fraction(100), "100"),
            (Fraction(1, 1000), "0.001"),
            (Fraction(1, 3), "0.333333333333333"),
            (Fraction(2, 3), "0.666666666666667"),
            (Fraction(-5, 2), "-2.5"),
            (Fraction(1, 10**4), "0.0001"),
            (Fraction(1, 10**5), "1E-05"),  # the plain form ends where %.15G's does
            (Fraction(999999999999999), "999999999999999"),
            (Fraction(10**15), "1E+15"),
            (Fraction(9999999999999995), "1E+16"),  # rounding carries into the next decade
            (Fraction(99999999999999949, 10**21), "9.99999999999999E-05"),
            (Fraction(99999999999999950, 10**21), "0.0001"),  # carries out of exponent form
            (Fraction(15, 10), "1.5"),
            (Fraction(15 * 10**19), "1.5E+20"),
            (Fraction(1602176634, 10**28), "1.602176634E-19"),
            (Fraction(10**100), "1E+100"),
            (Fraction(123456789012345678), "1.23456789012346E+17"),
            # Ties go to the even digit; anything past the tie decides upwards.
            (Fraction(1234567890123455, 10**16), "0.123456789012346"),
            (Fraction(1234567890123445, 10**16), "0.123456789012344"),
            (Fraction(12345678901234450001, 10**20), "0.123456789012345"),
            # Dividing the doubles of 1000 and 1852 gives ...723; the exact ratio rounds up.
            (Fraction(1000, 1852), "0.539956803455724"),
            (Fraction(3600, 1852), "1.9438444924406"),
        ]
        for value, want in cases:
            with self.subTest(value=value):
                self.assertEqual(datagen.number_text(value), want)

    def test_expressions_are_exact(self):
        constants = {"in": Fraction(254, 10000)}
        cases = [
            ("0.1", Fraction(1, 10)),
            ("10/33", Fraction(10, 33)),
            ("in^3*231", Fraction(3785411784, 10**12)),
            ("2^-3", Fraction(1, 8)),
            ("-2^2", Fraction(-4)),
            ("(1+2)*3", Fraction(9)),
            ("1e-6", Fraction(1, 10**6)),
            ("3.7E+10", Fraction(37 * 10**9)),
            (" 1 / 8 ", Fraction(1, 8)),
        ]
        for text, want in cases:
            with self.subTest(text=text):
                self.assertEqual(datagen.evaluate(text, constants), want)


def run_generator(table_text: str, directory: Path, old_output: bytes | None = None):
    table = directory / "units.tsv"
    table.write_text(table_text, encoding="utf-8")
    output = directory / "out.dat"
    if old_output is not None:
        output.write_bytes(old_output)
    run = subprocess.run(
        [sys.executable, str(GENERATOR), "--table", str(table), "--output", str(output)], capture_output=True
    )
    return run, output


def rows(*lines: str) -> str:
    return "".join(line.replace(" | ", "\t") + "\n" for line in lines)


class GeneratedFileTest(unittest.TestCase):
    def test_worked_example_file(self):
        with tempfile.TemporaryDirectory() as d:
            run, output = run_generator(
                rows("# 圧力", "", "@ | k | 1000 | src", "圧力 | kPa | k | src", "圧力 | Pa | 1 | src"), Path(d)
            )
            self.assertEqual(run.returncode, 0, run.stderr)
            want = " 1 \r\n\r\n圧力,2,kPa,Pa\r\n1,1000\r\n0.001,1\r\n".encode("cp932")
            self.assertEqual(output.read_bytes(), want)

    def test_groups_keep_table_order_and_every_pair_is_its_own_ratio(self):
        with tempfile.TemporaryDirectory() as d:
            run, output = run_generator(
                rows(
                    "長さ | 尺 | 10/33 | src",
                    "長さ | m | 1 | src",
                    "長さ | 寸 | 1/33 | src",
                    "角度 | 度 | 1 | src",
                    "角度 | 回転 | 360 | src",
                ),
                Path(d),
            )
            self.assertEqual(run.returncode, 0, run.stderr)
            lines = output.read_bytes().decode("cp932").split("\r\n")
            self.assertEqual(
                lines,
                [
                    " 2 ",
                    "",
                    "長さ,3,尺,m,寸",
                    "1,0.303030303030303,10",
                    "3.3,1,33",
                    "0.1,0.0303030303030303,1",
                    "",
                    "角度,2,度,回転",
                    "1,0.00277777777777778",
                    "360,1",
                    "",
                ],
            )

    def test_bad_tables_are_refused_with_the_line_and_change_nothing(self):
        good = rows("g | a | 1 | src", "g | b | 2 | src")
        cases = [
            ("a field short", rows("g | a | 1 | src", "g\tb\t2"), ":2: expected 4 tab-separated fields"),
            ("no source", rows("g | a | 1 | src", "g\tb\t2\t "), ":2: every definition needs its source"),
            ("unknown constant", rows("g | a | 1 | src", "g | b | foot | src"), ":2: unknown constant 'foot'"),
            ("syntax", rows("g | a | 1 | src", "g | b | 2* | src"), ":2: unexpected end"),
            ("zero size", rows("g | a | 1 | src", "g | b | 1-1 | src"), ":2: the size of 'b' must be positive"),
            ("division by zero", rows("g | a | 1 | src", "g | b | 1/0 | src"), ":2: division by zero"),
            ("fractional exponent", rows("g | a | 1 | src", "g | b | 2^(1/2) | src"), "exponent must be a whole"),
            ("group name of 15", rows("あいうえおかきくけこさしすせそ | a | 1 | src"), "has 15 characters; at most 14"),
            ("unit name of 9", rows("g | a | 1 | src", "g | abcdefghi | 2 | src"), "has 9 characters; at most 8"),
            ("comma in a name", rows("g | a | 1 | src", "g | b,c | 2 | src"), "holds a comma"),
            ("micro sign", rows("g | a | 1 | src", "g | \u00b5m | 2 | src"), "code page 932 cannot hold"),
            ("superscript two", rows("g | a | 1 | src", "g | m\u00b2 | 2 | src"), "code page 932 cannot hold"),
            ("blank around a name", rows("g | a | 1 | src", "g\t b\t2\tsrc"), "has blanks around it"),
            ("repeated unit", rows("g | a | 1 | src", "g | a | 2 | src"), "already has a unit 'a'"),
            (
                "split group",
                good + rows("h | a | 1 | src", "h | b | 2 | src", "g | c | 3 | src"),
                ":5: the rows of group 'g' (from line 1) must stay together",
            ),
            ("one unit", rows("g | a | 1 | src"), ":1: group 'g' needs at least 2 units"),
            ("no group", "# nothing\n", "defines no group"),
            ("51 units", rows(*[f"g | u{k} | {k} | src" for k in range(1, 52)]), ":51: group 'g' already has 50"),
            (
                "51 groups",
                "".join(rows(f"g{k} | a | 1 | src", f"g{k} | b | 2 | src") for k in range(51)),
                "51 groups; the program holds at most 50",
            ),
            ("huge literal", rows("g | a | 1 | src", "g | b | 1e999999999 | src"), "the exponent is too large"),
            ("power tower", rows("g | a | 1 | src", "g | b | (10^1000)^1000 | src"), "the power is too large"),
            ("beyond a double", rows("g | a | 1 | src", "g | b | 1e400 | src"), "lies beyond what a double holds"),
            ("below a double", rows("g | a | 1 | src", "g | b | 1e-308 | src"), "lies beyond what a double holds"),
            ("constant twice", rows("@ | x | 1 | src", "@ | x | 2 | src", "g | a | 1 | src"), "defined twice"),
        ]
        old = b"old bytes"
        for name, table, message in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as d:
                run, output = run_generator(table, Path(d), old)
                self.assertEqual(run.returncode, 1)
                self.assertIn(message, run.stderr.decode("utf-8"))
                self.assertEqual(output.read_bytes(), old)
                self.assertEqual(sorted(p.name for p in Path(d).iterdir()), ["out.dat", "units.tsv"])

    def test_unreadable_table_and_unwritable_output_are_reported(self):
        with tempfile.TemporaryDirectory() as d:
            missing = subprocess.run(
                [sys.executable, str(GENERATOR), "--table", f"{d}/none.tsv", "--output", f"{d}/out.dat"],
                capture_output=True,
            )
            self.assertEqual(missing.returncode, 1)
            self.assertIn("none.tsv: cannot be read", missing.stderr.decode("utf-8"))

            (Path(d) / "units.tsv").write_text(rows("g | a | 1 | src", "g | b | 2 | src"), encoding="utf-8")
            # The output's directory is a regular file, which no one (root included) can write into.
            (Path(d) / "plain").write_bytes(b"")
            unwritable = subprocess.run(
                [sys.executable, str(GENERATOR), "--table", f"{d}/units.tsv", "--output", f"{d}/plain/out.dat"],
                capture_output=True,
            )
            self.assertEqual(unwritable.returncode, 1)
            self.assertIn("plain/out.dat: cannot be written", unwritable.stderr.decode("utf-8"))


if __name__ == "__main__":
    unittest.main()
