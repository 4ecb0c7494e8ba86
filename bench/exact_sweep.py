#!/usr/bin/env python3
"""How many answers of pelvarin-convert differ from the exact ones.

Converts every unit of the bundled data from twelve round values into every unit of its group
(`pelvarin-convert --data FILE --group G --all VALUE UNIT`) and compares each answer with the exact ratio
from the definitions table (data/units.tsv, read by tools/datagen), times the value, rounded once to 15
significant digits, half away from zero. The pairs are counted in two sets:

- pinned: the exact ratio is the fraction of least denominator within its own 15-digit rounding interval,
  so the file's digits say all there is to know about it;
- others: ratios through pi, and ratios such as in to au whose denominator 15 digits cannot pin.

Then 1000 random 15-digit factors between 1 and 10 (a fixed seed), each a user's own group of two units,
and the answer for 7 x factor against 7 x the decimal, rounded once.

    bench/exact_sweep.py [--convert PATH] [--jobs N]

Prints the three counts. Python 3 and its standard library only.
"""

from __future__ import annotations

import argparse
import concurrent.futures
import importlib.util
import random
import subprocess
import sys
import tempfile
from fractions import Fraction
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
VALUES = ["1", "2", "3", "5", "7", "10", "12", "0.3", "1.5", "29.4", "100", "1000000"]
USER_FACTORS = 1000
GROUPS_PER_FILE = 50


def load_datagen():
    spec = importlib.util.spec_from_file_location("datagen", ROOT / "tools" / "datagen" / "datagen.py")
    module = importlib.util.module_from_spec(spec)
    sys.modules["datagen"] = module
    spec.loader.exec_module(module)
    return module


def decimal_exponent(x: Fraction) -> int:
    """e with 10^e <= x < 10^(e+1), for x > 0."""
    e = len(str(x.numerator)) - len(str(x.denominator))
    while x >= Fraction(10) ** (e + 1):
        e += 1
    while x < Fraction(10) ** e:
        e -= 1
    return e


def round15(x: Fraction, half_even: bool) -> tuple[int, int]:
    """|x| rounded to 15 significant digits: (m, e), |x| ~ m x 10^(e - 14), 10^14 <= m < 10^15."""
    x = abs(x)
    e = decimal_exponent(x)
    scaled = x / Fraction(10) ** (e - 14)
    m = scaled.numerator // scaled.denominator
    rest = scaled - m
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and (not half_even or m % 2 == 1)):
        m += 1
    if m == 10**15:
        m, e = 10**14, e + 1
    return m, e


def number_text(x: Fraction) -> str:
    """x rounded once to 15 digits half away from zero, written as %.15G writes."""
    if x == 0:
        return "0"
    m, e = round15(x, half_even=False)
    digits = str(m).rstrip("0")
    sign = "-" if x < 0 else ""
    if e < -4 or e >= 15:
        mantissa = digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
        return f"{sign}{mantissa}E{'-' if e < 0 else '+'}{abs(e):02d}"
    if e >= 0:
        whole = digits[: e + 1].ljust(e + 1, "0")
        fraction = digits[e + 1 :]
        return sign + whole + ("." + fraction if fraction else "")
    return sign + "0." + "0" * (-e - 1) + digits


def least_denominator(lo: Fraction, hi: Fraction, closed: bool) -> Fraction:
    """The fraction of least denominator in the interval lo..hi of positive numbers (ends included where
    closed), by the continued fraction the two ends share."""
    whole = lo.numerator // lo.denominator
    least = whole if (lo == whole and closed) else whole + 1
    if least < hi or (least == hi and closed):
        return Fraction(least)
    # both ends in [whole, whole + 1): t = whole + 1 / t'
    upper = None if lo == whole else 1 / (lo - whole)
    lower = 1 / (hi - whole)
    if upper is None:
        inner = Fraction(lower.numerator // lower.denominator + (0 if lower.denominator == 1 and closed else 1))
    else:
        inner = least_denominator(lower, upper, closed)
    return whole + 1 / inner


def is_pinned(ratio: Fraction) -> bool:
    m, e = round15(ratio, half_even=True)
    unit = Fraction(10) ** (e - 14)
    lo = (m - Fraction(1, 20 if m == 10**14 else 2)) * unit
    hi = (m + Fraction(1, 2)) * unit
    return least_denominator(lo, hi, m % 2 == 0) == ratio


def run(command: list[str]) -> str:
    return subprocess.run(command, check=False, capture_output=True, text=True).stdout


def answers(line_output: str) -> dict[str, str]:
    """The number of each result line " v [s] = N [t]", by t; compound lines have no brackets after."""
    found = {}
    for line in line_output.splitlines():
        left, sep, right = line.partition("] = ")
        if not sep or not right.endswith("]") or " [" not in right:
            continue
        number, _, unit = right[:-1].rpartition(" [")
        found[unit] = number
    return found


def sweep_bundled(convert: str, data: Path, jobs: int) -> tuple[int, int, int, int]:
    datagen = load_datagen()
    groups = datagen.read_table(ROOT / "data" / "units.tsv")
    work = [(group, unit, value) for group in groups for unit in group.units for value in VALUES]

    def one(item):
        group, unit, value = item
        return item, answers(run([convert, "--data", str(data), "--group", group.name, "--all", value, unit.name]))

    pinned_cache: dict[tuple[str, str, str], bool] = {}
    counts = [0, 0, 0, 0]  # pinned answers, wrong pinned, other answers, other differing
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for (group, unit, value), got in pool.map(one, work):
            for target in group.units:
                key = (group.name, unit.name, target.name)
                ratio = unit.size / target.size
                if key not in pinned_cache:
                    pinned_cache[key] = is_pinned(ratio)
                expected = number_text(Fraction(value) * ratio)
                wrong = got.get(target.name) != expected
                k = 0 if pinned_cache[key] else 2
                counts[k] += 1
                counts[k + 1] += wrong
    return tuple(counts)


def sweep_user_factors(convert: str, jobs: int) -> tuple[int, int]:
    rng = random.Random(26)
    factors = [f"{rng.randrange(1, 10)}.{rng.randrange(0, 10**14):014d}" for _ in range(USER_FACTORS)]
    wrong = 0
    with tempfile.TemporaryDirectory() as tmp:
        work = []
        for start in range(0, len(factors), GROUPS_PER_FILE):
            chunk = factors[start : start + GROUPS_PER_FILE]
            lines = [f" {len(chunk)} "]
            for k, factor in enumerate(chunk):
                reverse = number_text(1 / Fraction(factor))
                lines += ["", f"g{k},2,a,b", f"1,{factor}", f"{reverse},1"]
            path = Path(tmp) / f"user{start}.dat"
            path.write_bytes("".join(line + "\r\n" for line in lines).encode("ascii"))
            work += [(path, f"g{k}", factor) for k, factor in enumerate(chunk)]

        def one(item):
            path, group, factor = item
            return factor, answers(run([convert, "--data", str(path), "--group", group, "7", "a", "b"])).get("b")

        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            for factor, got in pool.map(one, work):
                wrong += got != number_text(7 * Fraction(factor))
    return len(factors), wrong


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--convert", default=str(ROOT / "build" / "bin" / "pelvarin-convert"))
    parser.add_argument("--data", type=Path, default=ROOT / "data" / "Pelvarin.dat")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    pinned, pinned_wrong, others, others_wrong = sweep_bundled(args.convert, args.data, args.jobs)
    users, users_wrong = sweep_user_factors(args.convert, args.jobs)
    print(f"pinned pairs: {pinned_wrong} of {pinned} answers wrong")
    print(f"other pairs: {others_wrong} of {others} answers differ from the exact value")
    print(f"user factors: {users_wrong} of {users} answers for 7 x factor differ from 7 x the decimal")
    return 0


if __name__ == "__main__":
    sys.exit(main())
