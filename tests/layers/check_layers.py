"""Every include of the tree points the way its libraries' rule allows.

Usage: check_layers.py ROOT

The rule, for the whole tree, is RULE below and nowhere else. Each library is a folder; a file belongs to the
library of the longest folder of the rule that holds it. Every include is resolved to the file it names, as the
compiler finds it: a quoted name from the including file's folder first, then from the root (the one include
folder of the tree); a name in angle brackets from the root only (one that names no file of the tree is the
system's or a third party's, and outside the rule). A file the build makes is found by its source: X from
X.in (configure_file), ui_F.h from the form F.ui beside the including file (uic). A quoted name that resolves
to no file is a fault too, since the rule cannot be checked for it. Exits 1 listing each fault.
"""
import os
import pathlib
import re
import sys

# Every folder of the core.
CORE = ["core", "core/model", "core/text", "core/files", "core/format", "core/uses", "core/platform"]

# What each library may include besides itself. The core's layers as core/README.md draws them: the top of
# core/ is what every layer may use and itself uses no layer; core includes nothing outside core. The
# converter and the ui rooms include core; a room includes ui/common and no sibling room but the ones named
# here (ui/README.md); the converter and the windows never include each other. The programs, the tests and the
# benchmarks may include any library.
RULE = {
    "core": [],
    "core/model": ["core"],
    "core/text": ["core"],
    "core/files": ["core"],
    "core/format": ["core", "core/model", "core/text", "core/files"],
    "core/uses": ["core", "core/format", "core/model"],
    "core/platform": ["core", "core/text", "core/files"],
    "cli": CORE,
    "ui/common": CORE,
    "ui/about": CORE + ["ui/common"],
    "ui/entry": CORE + ["ui/common"],
    "ui/combine": CORE + ["ui/common"],
    "ui/exchange": CORE + ["ui/common"],
    "ui/view": CORE + ["ui/common"],
    "ui/editor": CORE + ["ui/common", "ui/entry", "ui/combine", "ui/exchange"],
    "ui/convert": CORE + ["ui/common", "ui/editor", "ui/about", "ui/view"],
    "app": ["*"],
    "tools": ["*"],
    "tests": ["*"],
    "bench": ["*"],
}

# Folders each of whose subfolders is a library of its own: a new one must be given its place in the rule.
DIVIDED = ["core", "ui"]

SOURCES = (".h", ".hpp", ".cpp", ".cc", ".cxx", ".inl")

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)[>"]', re.MULTILINE)
UIC_HEADER = re.compile(r"ui_(.+)\.h")


def library_of(relative):
    """The library of a file given by its path from the root, or None when no folder of the rule holds it."""
    best = None
    for library in RULE:
        if relative.startswith(library + "/") and (best is None or len(library) > len(best)):
            best = library
    return best


def resolved(root, includer, bracket, name):
    """The file an include names, from the root, or None when it names none of the tree."""
    folders = [root] if bracket == "<" else [includer.parent, root]
    for folder in folders:
        candidate = folder / name
        made = UIC_HEADER.fullmatch(candidate.name)
        for source in [candidate, candidate.with_name(candidate.name + ".in")] + (
            [includer.parent / (made.group(1) + ".ui")] if made else []
        ):
            if source.is_file():
                real = pathlib.Path(os.path.realpath(source))
                try:
                    return real.relative_to(root).as_posix()
                except ValueError:
                    return None  # a link out of the tree
    return None


def sources(root):
    """The tree's source files, leaving out hidden folders and build folders (a CMakeCache.txt marks one)."""
    found = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = [
            d for d in subfolders if not d.startswith(".") and not (pathlib.Path(folder, d, "CMakeCache.txt").exists())
        ]
        found += [pathlib.Path(folder, f) for f in files if pathlib.Path(f).suffix in SOURCES]
    return sorted(found)


def faults_in(root):
    root = pathlib.Path(os.path.realpath(root))
    faults = []
    for divided in DIVIDED:
        folder = root / divided
        if folder.is_dir():
            for sub in sorted(p.name for p in folder.iterdir() if p.is_dir()):
                if f"{divided}/{sub}" not in RULE:
                    faults.append(f"{divided}/{sub}/ is no library of the rule: give it its place in RULE")
    for source in sources(root):
        relative = source.relative_to(root).as_posix()
        library = library_of(relative)
        if library is None:
            faults.append(f"{relative}: in no library of the rule")
            continue
        allowed = RULE[library]
        text = source.read_text(encoding="utf-8", errors="surrogateescape")
        for match in INCLUDE.finditer(text):
            bracket, name = match.group(1), match.group(2)
            line = text.count("\n", 0, match.start()) + 1
            target = resolved(root, source, bracket, name)
            if target is None:
                if bracket == '"':
                    faults.append(f"{relative}:{line}: \"{name}\" names no file of the tree")
                continue
            used = library_of(target)
            if used == library or "*" in allowed:
                continue
            if used not in allowed:
                faults.append(f"{relative}:{line}: {library}/ includes {target}, of {used or 'no library'}")
    return faults


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    faults = faults_in(argv[1])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
