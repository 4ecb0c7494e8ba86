#!/usr/bin/env python3
"""Checks every factor of the bundled data file against the definitions table, on its own.

It shares no code with the generator: it reads the table with its own reader, evaluates the sizes
with Python's expression parser in 120-digit decimal arithmetic, rounds each ratio with the decimal
module's half-even quantize and spells the number text its own way. For every group and every pair
(i, j) it requires the file's text to be exactly that, and factor (i, j) x factor (j, i) to be 1
within what two 15-digit texts can carry.

    check_factors.py TABLE DATAFILE
"""

from __future__ import annotations

import ast
import decimal
import re
import sys
from decimal import Decimal
from pathlib import Path

PRECISION = 120
decimal.getcontext().prec = PRECISION
decimal.getcontext().rounding = decimal.ROUND_HALF_EVEN

# Two texts of 15 significant digits each lie within half a unit of their 15th digit, a relative
# error of at most 5e-15 each; their product is 1 within about twice that.
RECIPROCAL_TOLERANCE = Decimal("1.0000001e-14")


class Failure(Exception):
    pass


def evaluate(text: str, constants: dict[str, Decimal]) -> Decimal:
    # '^' is the table's power; Python spells it '**' with the same binding (tighter than a sign).
    # Constant names get a prefix so that one spelled like a keyword ("in") still parses; the
    # lookbehind leaves the e of 1e-6 alone.
    source = re.sub(r"(?<![\w.])([A-Za-z_]\w*)", r"k_\1", text.replace("^", "**"))
    try:
        tree = ast.parse(source, mode="eval")
    except SyntaxError:
        raise Failure(f"cannot parse {text!r}") from None

    def value(node: ast.AST) -> Decimal:
        if isinstance(node, ast.Expression):
            return value(node.body)
        if isinstance(node, ast.Constant) and isinstance(node.value, (int, float)):
            # The literal's own text, never the float Python made of it.
            literal = ast.get_source_segment(source, node)
            return Decimal(literal)
        if isinstance(node, ast.Name):
            name = node.id.removeprefix("k_")
            if name not in constants:
                raise Failure(f"unknown constant {name!r} in {text!r}")
            return constants[name]
        if isinstance(node, ast.UnaryOp) and isinstance(node.op, (ast.USub, ast.UAdd)):
            operand = value(node.operand)
            return -operand if isinstance(node.op, ast.USub) else operand
        if isinstance(node, ast.BinOp):
            left, right = value(node.left), value(node.right)
            if isinstance(node.op, ast.Add):
                return left + right
            if isinstance(node.op, ast.Sub):
                return left - right
            if isinstance(node.op, ast.Mult):
                return left * right
            if isinstance(node.op, ast.Div):
                return left / right
            if isinstance(node.op, ast.Pow):
                if right != right.to_integral_value():
                    raise Failure(f"non-integral exponent in {text!r}")
                return left ** int(right)
        raise Failure(f"unsupported expression {text!r}")

    return value(tree)


def read_table(path: Path) -> list[tuple[str, list[tuple[str, Decimal]]]]:
    constants: dict[str, Decimal] = {}
    groups: list[tuple[str, list[tuple[str, Decimal]]]] = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        group, unit, size, _source = line.split("\t")
        try:
            if group == "@":
                constants[unit] = evaluate(size, constants)
                continue
            if not groups or groups[-1][0] != group:
                groups.append((group, []))
            groups[-1][1].append((unit, evaluate(size, constants)))
        except Failure as failure:
            raise Failure(f"{path}:{number}: {failure}") from None
    return groups


def spelled(value: Decimal) -> str:
    """Number text of an exactly known value (the quantize rounds the 120-digit value once)."""
    if value == 0:
        return "0"
    sign, magnitude = ("-" if value < 0 else ""), abs(value)
    exponent = magnitude.adjusted()
    rounded = magnitude.scaleb(-exponent).quantize(Decimal("1e-14"), rounding=decimal.ROUND_HALF_EVEN)
    if rounded >= 10:
        exponent += 1
        rounded = magnitude.scaleb(-exponent).quantize(Decimal("1e-14"), rounding=decimal.ROUND_HALF_EVEN)
    digits = "".join(str(d) for d in rounded.as_tuple().digits).rstrip("0") or "0"
    if -4 <= exponent < 15:
        plain = Decimal(sign + digits[0] + "." + digits[1:] if len(digits) > 1 else sign + digits).scaleb(exponent)
        text = format(plain, "f")
        if "." in text:
            text = text.rstrip("0").rstrip(".")
        return text
    mantissa = digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
    return f"{sign}{mantissa}E{'+' if exponent >= 0 else '-'}{abs(exponent):02d}"


def near_tie(value: Decimal) -> bool:
    """True when a value lies so close to the midpoint between two 15-digit texts that 120 digits
    cannot tell which way it rounds (an exact midpoint is known exactly and is not near)."""
    magnitude = abs(value)
    unit = Decimal(1).scaleb(magnitude.adjusted() - 14)
    offset = (magnitude / unit) % 1
    distance = abs(offset - Decimal("0.5"))
    return distance != 0 and distance < Decimal("1e-100")


def read_data_file(path: Path) -> list[tuple[str, list[str], list[list[str]]]]:
    raw = path.read_bytes()
    text = raw.decode("cp932")
    if not text.endswith("\r\n"):
        raise Failure("the file must end with CR LF")
    lines = text[:-2].split("\r\n")
    if any("\r" in line or "\n" in line for line in lines):
        raise Failure("every line must end with CR LF")
    count_line = lines[0]
    if count_line != f" {count_line.strip()} " or not count_line.strip().isdigit():
        raise Failure(f"the count line {count_line!r} must be a blank, digits and a blank")
    groups = []
    at = 1
    for _ in range(int(count_line.strip())):
        if lines[at] != "":
            raise Failure(f"line {at + 1} must be empty")
        header = lines[at + 1].split(",")
        name, n, units = header[0], int(header[1]), header[2:]
        if len(units) != n:
            raise Failure(f"group {name!r}: header names {len(units)} units but states {n}")
        rows = [lines[at + 2 + i].split(",") for i in range(n)]
        groups.append((name, units, rows))
        at += 2 + n
    if at != len(lines):
        raise Failure(f"{len(lines) - at} lines follow the last group")
    return groups


def check(table: Path, data: Path) -> list[str]:
    expected_groups = read_table(table)
    file_groups = read_data_file(data)
    problems: list[str] = []
    if [g[0] for g in expected_groups] != [g[0] for g in file_groups]:
        problems.append("the file's groups differ from the table's")
        return problems
    for (name, units), (_, file_units, rows) in zip(expected_groups, file_groups):
        if [u for u, _ in units] != file_units:
            problems.append(f"{name}: the file's units differ from the table's")
            continue
        for i, (unit_i, size_i) in enumerate(units):
            if len(rows[i]) != len(units):
                problems.append(f"{name}: row {unit_i} has {len(rows[i])} factors, not {len(units)}")
                continue
            for j, (unit_j, size_j) in enumerate(units):
                ratio = size_i / size_j
                if near_tie(ratio):
                    problems.append(f"{name}: ({unit_i}, {unit_j}) is too close to a tie to check")
                want = spelled(ratio)
                if rows[i][j] != want:
                    problems.append(f"{name}: ({unit_i}, {unit_j}) is {rows[i][j]}, exactly rounded {want}")
                if j > i:
                    product = Decimal(rows[i][j]) * Decimal(rows[j][i])
                    if abs(product - 1) > RECIPROCAL_TOLERANCE:
                        problems.append(f"{name}: ({unit_i}, {unit_j}) x ({unit_j}, {unit_i}) = {product}")
    return problems


def self_test() -> None:
    """The spelling rules on values whose texts are known, so a fault here is not mistaken for a
    fault of the data file."""
    cases = {
        "100": "100",
        "0.001": "0.001",
        "1/3": "0.333333333333333",
        "2/3": "0.666666666666667",
        "0.00001": "1E-05",
        "0.0001": "0.0001",
        "1e15": "1E+15",
        "999999999999999": "999999999999999",
        "9999999999999995": "1E+16",
        "0.12345678901234549": "0.123456789012345",
        "0.1234567890123455": "0.123456789012346",  # a tie, to the even digit
        "0.1234567890123445": "0.123456789012344",  # a tie, to the even digit
        "1.5e20": "1.5E+20",
        "1.602176634e-19": "1.602176634E-19",
        "1e100": "1E+100",
        "-2.5": "-2.5",
        "123456789012345678": "1.23456789012346E+17",
    }
    for expression, want in cases.items():
        got = spelled(evaluate(expression, {}))
        if got != want:
            raise Failure(f"checker self-test: {expression} spelled {got}, not {want}")


def main(argv: list[str]) -> int:
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        self_test()
        problems = check(Path(argv[1]), Path(argv[2]))
    except (Failure, OSError, UnicodeError, ValueError, IndexError) as error:
        print(f"check_factors: {error}", file=sys.stderr)
        return 1
    for problem in problems[:50]:
        print(problem, file=sys.stderr)
    if problems:
        print(f"check_factors: {len(problems)} factors differ", file=sys.stderr)
        return 1
    print("check_factors: every factor is the exact ratio correctly rounded")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
