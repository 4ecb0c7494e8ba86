#!/usr/bin/env python3
"""Converts well-known quantities with the command-line converter on the bundled data file and
requires the result line the program shows. Each expected value is the published definition (or
its consequence), written as the program writes numbers: at most 15 significant digits.

    check_conversions.py CONVERTER DATAFILE
"""

from __future__ import annotations

import subprocess
import sys

# group, value, from, to, expected number text, where the value is published
CASES = [
    ("長さ", "1", "mile", "m", "1609.344", "NIST SP 811: 1 mi = 1609.344 m"),
    ("長さ", "1", "in", "cm", "2.54", "NIST SP 811: 1 in = 2.54 cm"),
    ("長さ", "1", "海里", "m", "1852", "計量単位令: 1 海里 = 1852 m"),
    ("長さ", "1", "au", "km", "149597870.7", "SI: 1 au = 149 597 870 700 m"),
    ("長さ", "1", "光年", "km", "9460730472580.8", "IAU: c x 365.25 d"),
    ("面積", "1", "acre", "m2", "4046.8564224", "43560 ft2"),
    ("体積", "1", "gal(US)", "L", "3.785411784", "NIST SP 811: 231 in3"),
    ("体積", "1", "gal(UK)", "L", "4.54609", "NIST SP 811: 4.546 09 L"),
    ("体積", "1", "bbl", "L", "158.987294928", "NIST SP 811: 42 gal"),
    ("質量", "1", "lb", "kg", "0.45359237", "NIST SP 811: 1 lb = 0.453 592 37 kg"),
    ("質量", "1", "ozt", "g", "31.1034768", "計量単位令: トロイオンス"),
    ("質量", "5", "ct", "g", "1", "計量単位令: 1 ct = 200 mg"),
    ("時間", "1", "日", "秒", "86400", "SI: 1 d = 86 400 s"),
    ("速さ", "1", "ノット", "m/s", "0.514444444444444", "計量単位令: 1852/3600 m/s"),
    ("速さ", "36", "km/h", "m/s", "10", "1 km/h = 1/3.6 m/s"),
    ("速さ", "1", "mph", "km/h", "1.609344", "1 mi/h"),
    ("加速度", "1", "G", "m/s2", "9.80665", "標準重力加速度 9.806 65 m/s2"),
    ("力", "1", "kgf", "N", "9.80665", "NIST SP 811: 1 kgf = 9.806 65 N"),
    ("力", "1", "lbf", "N", "4.4482216152605", "NIST SP 811: 1 lbf = 4.448 221 615 260 5 N"),
    ("圧力", "1", "atm", "mmHg", "760", "1 atm = 760 mmHg"),
    ("圧力", "1", "atm", "kPa", "101.325", "1 atm = 101.325 kPa"),
    ("圧力", "760", "mmHg", "kPa", "101.325", "計量単位令: 1 mmHg = 101325/760 Pa"),
    ("圧力", "1", "bar", "hPa", "1000", "1 bar = 100 kPa"),
    ("圧力", "1", "kgf/cm2", "kPa", "98.0665", "NIST SP 811: 98.0665 kPa"),
    ("圧力", "1", "psi", "kPa", "6.89475729316836", "NIST SP 811: 6.894 757 kPa"),
    ("エネルギー", "1", "kWh", "MJ", "3.6", "1 kWh = 3.6 MJ"),
    ("エネルギー", "1", "kcal", "kJ", "4.184", "計量単位令: 1 cal = 4.184 J"),
    ("エネルギー", "1", "Btu", "J", "1055.05585262", "NIST SP 811: Btu (IT)"),
    ("エネルギー", "1", "eV", "J", "1.602176634E-19", "SI: 1 eV = 1.602 176 634 x 10^-19 J"),
    ("仕事率", "1", "PS", "W", "735.49875", "75 kgf m/s"),
    ("仕事率", "1", "hp", "W", "745.69987158227", "550 ft lbf/s = 745.699 871 582 270 22 W"),
    ("角度", "180", "度", "rad", "3.14159265358979", "π"),
    ("角度", "1", "回転", "度", "360", "1 回転 = 360°"),
    ("周波数・回転数", "50", "Hz", "rpm", "3000", "50 回毎秒 = 3000 回毎分"),
    ("データ量", "1", "GiB", "MiB", "1024", "IEC 80000-13"),
    ("データ転送速度", "1", "Gbps", "MB/s", "125", "1 B = 8 bit"),
    ("燃費", "1", "mpg(US)", "km/L", "0.425143707430272", "1.609344 km / 3.785411784 L"),
    ("長さ(尺貫法)", "1", "尺", "m", "0.303030303030303", "度量衡法施行令: 10/33 m"),
    ("長さ(尺貫法)", "1", "里", "km", "3.92727272727273", "度量衡法施行令: 12960 尺"),
    ("面積(尺貫法)", "1", "坪", "m2", "3.30578512396694", "度量衡法施行令: 400/121 m2"),
    ("面積(尺貫法)", "6", "帖", "m2", "9.72", "不動産の表示に関する公正競争規約施行規則: 1 畳 1.62 m2"),
    ("面積(尺貫法)", "1", "坪", "畳(中京間)", "2", "6 尺 × 3 尺 の畳 2 枚で 6 尺四方"),
    ("体積(尺貫法)", "1", "升", "L", "1.80390683696469", "度量衡法施行令: 2401/1331 L"),
    ("質量(尺貫法)", "1", "貫", "kg", "3.75", "度量衡法施行令: 15/4 kg"),
    ("質量(尺貫法)", "1", "匁", "g", "3.75", "計量単位令: もんめ = 3.75 g"),
    ("質量(尺貫法)", "1", "斤", "g", "600", "百六十匁"),
]


def main(argv: list[str]) -> int:
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    converter, data = argv[1], argv[2]
    failures = 0
    for group, value, source, target, expected, published in CASES:
        want = f" {value} [{source}] = {expected} [{target}]"
        args = [converter, "--data", data, "--group", group, value, source, target]
        run = subprocess.run([a.encode("utf-8") for a in args], capture_output=True, timeout=60)
        got = run.stdout.decode("utf-8", "replace").rstrip("\n")
        if run.returncode != 0 or got != want:
            failures += 1
            err = run.stderr.decode("utf-8", "replace").strip()
            print(f"{group}: {value} {source} -> {target} ({published})", file=sys.stderr)
            print(f"  want {want!r}\n  got  {got!r} (exit {run.returncode}) {err}", file=sys.stderr)
    if failures:
        print(f"check_conversions: {failures} of the published conversions differ", file=sys.stderr)
        return 1
    print("check_conversions: every published conversion matches")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
