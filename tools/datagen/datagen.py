#!/usr/bin/env python3
"""Builds the bundled unit data file (data/Pelvarin.dat) from the definitions table (data/units.tsv).

Every unit's size is an exact rational number of its group's base unit. Factor (i, j) is the exact
ratio size(i) / size(j), rounded once, to nearest with ties to even, to the 15 significant digits of
the program's number text. No factor is derived from another factor, so none carries the error of a
chain through a third unit, and every factor is the best 15-digit text of its true value.

    python3 tools/datagen/datagen.py [--table data/units.tsv] [--output data/Pelvarin.dat]

The table is UTF-8 text, one row per line, fields separated by tabs:

    group   unit   size   source       a unit: size in the group's base unit
    @       name   value  source       a named constant usable in later sizes

Lines that are empty or start with '#' are ignored. A group's rows stay together, in the order the
program lists its units; groups are written in the order they first appear. A size is an exact
expression: decimal numbers (1852, 0.0254, 1e-6), names of constants defined above it, + - * /,
^ with a whole exponent, and parentheses. ^ binds tighter than a leading minus, as in 2^-3 = 1/8.

The output is code page 932 with CR LF line ends: the count line " N ", then per group an empty
line, the header "name,n,unit1,...,unitn" and n lines of factors joined by ",".
"""

from __future__ import annotations

import argparse
import math
import os
import sys
import tempfile
from dataclasses import dataclass, field
from fractions import Fraction
from pathlib import Path

REPO_ROOT = Path(__file__).resolve().parents[2]
DEFAULT_TABLE = REPO_ROOT / "data" / "units.tsv"
DEFAULT_OUTPUT = REPO_ROOT / "data" / "Pelvarin.dat"

SIGNIFICANT_DIGITS = 15
MAX_GROUPS = 50
MIN_UNITS = 2
MAX_UNITS = 50
GROUP_NAME_MAX = 14
UNIT_NAME_MAX = 8
MAX_BITS = 100_000


class TableError(Exception):
    """A fault in the definitions table, reported with the place where it was found."""


# ---------------------------------------------------------------------------------------------------
# Exact expressions


class _Parser:
    """Recursive descent over one size expression; every value is a Fraction, so nothing rounds."""

    def __init__(self, text: str, constants: dict[str, Fraction]):
        self.text = text
        self.pos = 0
        self.constants = constants

    def fail(self, message: str) -> TableError:
        return TableError(f"{message} at column {self.pos + 1} of {self.text!r}")

    def skip_blanks(self) -> None:
        while self.pos < len(self.text) and self.text[self.pos] in " \t":
            self.pos += 1

    def peek(self) -> str:
        self.skip_blanks()
        return self.text[self.pos] if self.pos < len(self.text) else ""

    def parse(self) -> Fraction:
        value = self.sum()
        if self.peek():
            raise self.fail(f"unexpected {self.peek()!r}")
        return value

    def sum(self) -> Fraction:
        value = self.product()
        while self.peek() and self.peek() in "+-":
            op = self.text[self.pos]
            self.pos += 1
            right = self.product()
            value = value + right if op == "+" else value - right
        return value

    def product(self) -> Fraction:
        value = self.unary()
        while self.peek() and self.peek() in "*/":
            op = self.text[self.pos]
            self.pos += 1
            right = self.unary()
            if op == "*":
                value *= right
            elif right == 0:
                raise self.fail("division by zero")
            else:
                value /= right
        return value

    def unary(self) -> Fraction:
        if self.peek() and self.peek() in "+-":
            op = self.text[self.pos]
            self.pos += 1
            value = self.unary()
            return -value if op == "-" else value
        return self.power()

    def power(self) -> Fraction:
        base = self.primary()
        if self.peek() == "^":
            self.pos += 1
            exponent = self.unary()
            if exponent.denominator != 1:
                raise self.fail("the exponent must be a whole number")
            if abs(exponent) > 1000:
                raise self.fail("the exponent is too large")
            if base == 0 and exponent < 0:
                raise self.fail("division by zero")
            # A tower of powers would take the arithmetic beyond any time or memory; no unit needs one.
            if max(base.numerator.bit_length(), base.denominator.bit_length()) * abs(exponent) > MAX_BITS:
                raise self.fail("the power is too large")
            return base ** int(exponent)
        return base

    def primary(self) -> Fraction:
        c = self.peek()
        if c == "(":
            self.pos += 1
            value = self.sum()
            if self.peek() != ")":
                raise self.fail("missing ')'")
            self.pos += 1
            return value
        if c.isdigit() or c == ".":
            return self.number()
        if c.isalpha() or c == "_":
            start = self.pos
            while self.pos < len(self.text) and (self.text[self.pos].isalnum() or self.text[self.pos] == "_"):
                self.pos += 1
            name = self.text[start : self.pos]
            if name not in self.constants:
                self.pos = start
                raise self.fail(f"unknown constant {name!r}")
            return self.constants[name]
        raise self.fail("expected a number, a constant or '('" if c else "unexpected end")

    def number(self) -> Fraction:
        start = self.pos
        text = self.text
        while self.pos < len(text) and text[self.pos].isdigit():
            self.pos += 1
        if self.pos < len(text) and text[self.pos] == ".":
            self.pos += 1
            while self.pos < len(text) and text[self.pos].isdigit():
                self.pos += 1
        mantissa = text[start : self.pos]
        if not any(ch.isdigit() for ch in mantissa):
            self.pos = start
            raise self.fail("a number needs a digit")
        exponent = 0
        if self.pos < len(text) and text[self.pos] in "eE":
            mark = self.pos
            self.pos += 1
            sign = 1
            if self.pos < len(text) and text[self.pos] in "+-":
                sign = -1 if text[self.pos] == "-" else 1
                self.pos += 1
            digits_start = self.pos
            while self.pos < len(text) and text[self.pos].isdigit():
                self.pos += 1
            if digits_start == self.pos:
                self.pos = mark
                raise self.fail("an exponent needs digits")
            exponent = sign * int(text[digits_start : self.pos])
            if abs(exponent) > 1000:
                self.pos = mark
                raise self.fail("the exponent is too large")
        # Fraction reads a decimal text exactly ("0.1" is 1/10, not the double nearest it).
        return Fraction(mantissa) * Fraction(10) ** exponent


def evaluate(text: str, constants: dict[str, Fraction]) -> Fraction:
    if not text.strip():
        raise TableError("the size is empty")
    return _Parser(text, constants).parse()


# ---------------------------------------------------------------------------------------------------
# Number text


def number_text(value: Fraction) -> str:
    """The program's number text of an exact value: rounded once to 15 significant digits, ties to
    even; trailing zeros dropped; exponent form where C's %.15G uses it (exponent below -4, or 15 and
    above, after rounding), with an upper-case E, a sign and at least two exponent digits."""
    if value == 0:
        return "0"
    sign = "-" if value < 0 else ""
    magnitude = abs(value)
    num, den = magnitude.numerator, magnitude.denominator

    # Decimal exponent e with 10^e <= magnitude < 10^(e+1), found exactly.
    exponent = len(str(num)) - len(str(den))
    if Fraction(10) ** exponent > magnitude:
        exponent -= 1
    elif Fraction(10) ** (exponent + 1) <= magnitude:
        exponent += 1

    # magnitude / 10^(e-14) lies in [10^14, 10^15); round it to a whole number, ties to even.
    scaled = magnitude / Fraction(10) ** (exponent - (SIGNIFICANT_DIGITS - 1))
    whole, remainder = divmod(scaled.numerator, scaled.denominator)
    twice = 2 * remainder
    if twice > scaled.denominator or (twice == scaled.denominator and whole % 2 == 1):
        whole += 1
    if whole == 10**SIGNIFICANT_DIGITS:  # 9.99...95 rounds up into the next decade
        whole //= 10
        exponent += 1

    digits = str(whole).rstrip("0")
    if exponent < -4 or exponent >= SIGNIFICANT_DIGITS:
        mantissa = digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
        return f"{sign}{mantissa}E{'-' if exponent < 0 else '+'}{abs(exponent):02d}"
    if exponent < 0:
        return f"{sign}0.{'0' * (-exponent - 1)}{digits}"
    integer_digits = exponent + 1
    if len(digits) <= integer_digits:
        return sign + digits + "0" * (integer_digits - len(digits))
    return f"{sign}{digits[:integer_digits]}.{digits[integer_digits:]}"


# ---------------------------------------------------------------------------------------------------
# The table


@dataclass
class Unit:
    name: str
    size: Fraction
    source: str
    line: int


@dataclass
class Group:
    name: str
    line: int
    units: list[Unit] = field(default_factory=list)


def fits_code_page_932(text: str) -> bool:
    try:
        return text.encode("cp932").decode("cp932") == text
    except UnicodeError:
        return False


def _check_name(kind: str, name: str, limit: int) -> None:
    if not name:
        raise TableError(f"the {kind} name is empty")
    if len(name) > limit:
        raise TableError(f"the {kind} name {name!r} has {len(name)} characters; at most {limit} fit")
    if "," in name:
        raise TableError(f"the {kind} name {name!r} holds a comma, which separates the file's fields")
    if name != name.strip(" "):
        raise TableError(f"the {kind} name {name!r} has blanks around it")
    if not fits_code_page_932(name):
        bad = "".join(ch for ch in name if not fits_code_page_932(ch))
        raise TableError(f"the {kind} name {name!r} holds {bad!r}, which code page 932 cannot hold")


def read_table(path: Path) -> list[Group]:
    try:
        text = path.read_text(encoding="utf-8")
    except UnicodeDecodeError as error:
        raise TableError(f"{path}: not UTF-8 text ({error})") from None
    except OSError as error:
        raise TableError(f"{path}: cannot be read ({error.strerror or error})") from None

    constants: dict[str, Fraction] = {}
    groups: list[Group] = []
    by_name: dict[str, Group] = {}
    for number, raw in enumerate(text.splitlines(), start=1):
        line = raw.rstrip("\r")
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        try:
            fields = line.split("\t")
            if len(fields) != 4:
                raise TableError(f"expected 4 tab-separated fields (group, unit, size, source), found {len(fields)}")
            group_name, unit_name, size_text, source = fields
            if not source.strip():
                raise TableError("every definition needs its source")
            if group_name == "@":
                if not (unit_name.isidentifier() and unit_name.isascii()):
                    raise TableError(f"{unit_name!r} is not a usable constant name")
                if unit_name in constants:
                    raise TableError(f"the constant {unit_name!r} is defined twice")
                constants[unit_name] = evaluate(size_text, constants)
                continue

            size = evaluate(size_text, constants)
            if size <= 0:
                raise TableError(f"the size of {unit_name!r} must be positive, not {size}")
            group = by_name.get(group_name)
            if group is None:
                _check_name("group", group_name, GROUP_NAME_MAX)
                group = Group(group_name, number)
                by_name[group_name] = group
                groups.append(group)
            elif group is not groups[-1]:
                raise TableError(f"the rows of group {group_name!r} (from line {group.line}) must stay together")
            _check_name("unit", unit_name, UNIT_NAME_MAX)
            if any(unit.name == unit_name for unit in group.units):
                raise TableError(f"group {group_name!r} already has a unit {unit_name!r}")
            if len(group.units) == MAX_UNITS:
                raise TableError(f"group {group_name!r} already has {MAX_UNITS} units, the most a group holds")
            group.units.append(Unit(unit_name, size, source.strip(), number))
        except TableError as error:
            raise TableError(f"{path}:{number}: {error}") from None

    if not groups:
        raise TableError(f"{path}: the table defines no group")
    if len(groups) > MAX_GROUPS:
        raise TableError(f"{path}: {len(groups)} groups; the program holds at most {MAX_GROUPS}")
    for group in groups:
        if len(group.units) < MIN_UNITS:
            raise TableError(f"{path}:{group.line}: group {group.name!r} needs at least {MIN_UNITS} units")
    return groups


# ---------------------------------------------------------------------------------------------------
# The data file


def factor_text(group: Group, row: Unit, column: Unit) -> str:
    text = number_text(row.size / column.size)
    # The program reads a factor as a double and refuses 0 and infinity; a ratio beyond the normal
    # doubles would make the whole file unreadable.
    value = float(text)
    if not math.isfinite(value) or abs(value) < sys.float_info.min:
        raise TableError(
            f"line {row.line}: group {group.name!r}: the factor ({row.name}, {column.name}) = {text} "
            "lies beyond what a double holds"
        )
    return text


def data_file_text(groups: list[Group]) -> str:
    lines = [f" {len(groups)} "]
    for group in groups:
        lines.append("")
        lines.append(",".join([group.name, str(len(group.units))] + [unit.name for unit in group.units]))
        for row in group.units:
            lines.append(",".join(factor_text(group, row, column) for column in group.units))
    return "".join(line + "\r\n" for line in lines)


def data_file_bytes(groups: list[Group]) -> bytes:
    data = data_file_text(groups).encode("cp932")
    # The program reads a file whose non-ASCII bytes all form valid UTF-8 as UTF-8; a code page 932
    # file must never look like one, or every name would come back garbled.
    try:
        data.decode("utf-8")
    except UnicodeDecodeError:
        return data
    if not data.isascii():
        raise TableError("the code page 932 text would read back as UTF-8; change a name")
    return data


def write_atomically(path: Path, data: bytes) -> None:
    """Replaces path whole or not at all, so a failed run never leaves half a data file."""
    directory = path.parent
    handle, temporary = tempfile.mkstemp(prefix=".datagen-", dir=directory)
    try:
        with os.fdopen(handle, "wb") as out:
            out.write(data)
        os.replace(temporary, path)
    except BaseException:
        try:
            os.unlink(temporary)
        except OSError:
            pass
        raise


def main(argv: list[str] | None = None) -> int:
    parser = argparse.ArgumentParser(description="Builds the bundled unit data file from the definitions table.")
    parser.add_argument("--table", type=Path, default=DEFAULT_TABLE, help="definitions table (default: %(default)s)")
    parser.add_argument("--output", type=Path, default=DEFAULT_OUTPUT, help="data file to write (default: %(default)s)")
    args = parser.parse_args(argv)

    try:
        data = data_file_bytes(read_table(args.table))
    except TableError as error:
        print(f"datagen: {error}", file=sys.stderr)
        return 1
    try:
        write_atomically(args.output, data)
    except OSError as error:
        print(f"datagen: {args.output}: cannot be written ({error.strerror or error})", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
