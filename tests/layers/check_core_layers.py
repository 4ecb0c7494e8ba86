"""Every include between the core's folders points the way its layers allow.

Usage: check_core_layers.py CORE_DIR LAYER:ALLOWED,... ...

Each LAYER:ALLOWED names a folder of CORE_DIR and the folders besides itself whose headers its files may
include ("model:" for none). A file at the top of CORE_DIR may be included by any; every folder of
CORE_DIR must be named, so that a new one cannot slip past the rule. Exits 1 listing each include that
crosses the layers the wrong way.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"core/([^"/]+)/([^"]+)"', re.MULTILINE)


def main(argv):
    core = pathlib.Path(argv[1])
    allowed = {}
    for rule in argv[2:]:
        layer, _, others = rule.partition(":")
        allowed[layer] = {layer} | {name for name in others.split(",") if name}
    faults = []
    folders = sorted(p.name for p in core.iterdir() if p.is_dir())
    for folder in folders:
        if folder not in allowed:
            faults.append(f"core/{folder}/ is no layer: name it in core/CMakeLists.txt")
            continue
        for source in sorted((core / folder).rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            text = source.read_text(encoding="utf-8")
            for match in INCLUDE.finditer(text):
                used = match.group(1)
                if used not in allowed[folder]:
                    line = text.count("\n", 0, match.start()) + 1
                    faults.append(f"{source.relative_to(core.parent)}:{line}: {folder}/ includes {used}/")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
