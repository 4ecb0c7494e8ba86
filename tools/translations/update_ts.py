#!/usr/bin/env python3
"""The translation source file from the tree, through lupdate.

    update_ts.py LUPDATE ROOT TS           brings TS up to date with the texts in ROOT (translations kept)
    update_ts.py --check LUPDATE ROOT TS   fails when the texts in ROOT and those in TS differ

Every text a user sees is a Catalogue::tr call in core/Texts.h, cli/ConverterTexts.h or ui/common/Messages.h, or a text of a
form (.ui); lupdate finds them in the folders below. Each is a (context, source, comment) triple. The check
extracts into a fresh file and compares the triples, so a text added to the tree and not to TS (or left in
TS after the tree dropped it) fails, whatever line it sits on. A warning from lupdate fails it too, as it
means a text lupdate could not read, and so does a text in a context the program never looks up.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# The folders of the programs' sources; the tests' and tools' texts are not the programs'.
SOURCE_FOLDERS = ["app", "cli", "core", "ui"]

# The context of every catalogue text (Q_DECLARE_TR_FUNCTIONS in core/Texts.h).
CATALOGUE_CONTEXT = "pelvarin"


def run_lupdate(lupdate, root, ts):
    """Runs lupdate over the tree into ts; returns its warnings (empty when there were none)."""
    command = [
        lupdate,
        "-silent",
        # Include paths from the tree's root, as the sources write them ("core/Texts.h"), so that lupdate
        # follows a using-declaration of Catalogue into the header that gives its context.
        "-I", root,
        "-source-language", "ja",
        "-target-language", "ja",
        # No file or line numbers: the file changes only when a text does, and two branches that add
        # texts in different places do not collide over line numbers.
        "-locations", "none",
        "-no-obsolete",
        *SOURCE_FOLDERS,
        "-ts", ts,
    ]
    result = subprocess.run(command, cwd=root, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"lupdate failed ({result.returncode}):\n{result.stdout}{result.stderr}")
    return (result.stdout + result.stderr).strip()


def text_of(element):
    """An element's text as lupdate wrote it: a control character such as the CR of CR LF is a
    <byte value="xd"/> element inside the text (hexadecimal after an x, decimal otherwise)."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        text += child.tail or ""
    return text


def texts_of(ts):
    """The (context, source, comment) triples of a .ts file."""
    found = set()
    for context in ElementTree.parse(ts).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            found.add((name, text_of(message.find("source")), text_of(message.find("comment"))))
    return found


def form_classes(root):
    """The classes of the .ui forms: the contexts their own texts have."""
    classes = set()
    for folder in SOURCE_FOLDERS:
        for parent, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if name.endswith(".ui"):
                    classes.add(ElementTree.parse(os.path.join(parent, name)).getroot().findtext("class", ""))
    return classes


def stray(triples, root):
    """Texts in a context the program never looks up: a tr() that lupdate could not tie to Catalogue, or a
    class's own tr()."""
    known = form_classes(root) | {CATALOGUE_CONTEXT}
    return {t for t in triples if t[0] not in known}


def stray_fault(triples, root):
    wrong = stray(triples, root)
    if not wrong:
        return None
    return f"texts outside the context {CATALOGUE_CONTEXT} and the forms' (write them as Catalogue::tr):\n{shown(wrong)}"


def shown(triples):
    return "\n".join(f"  [{context}] {source!r}" + (f" ({comment})" if comment else "")
                     for context, source, comment in sorted(triples))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    parser.add_argument("lupdate")
    parser.add_argument("root")
    parser.add_argument("ts")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    ts = os.path.abspath(args.ts)

    if not args.check:
        warnings = run_lupdate(args.lupdate, root, ts)
        if warnings:
            sys.exit(f"lupdate warned; fix the texts it names:\n{warnings}")
        fault = stray_fault(texts_of(ts), root)
        if fault:
            sys.exit(fault)
        print(f"{ts}: {len(texts_of(ts))} texts")
        return

    with tempfile.TemporaryDirectory() as folder:
        fresh = os.path.join(folder, os.path.basename(ts))
        warnings = run_lupdate(args.lupdate, root, fresh)
        in_tree = texts_of(fresh)
    committed = texts_of(ts)
    faults = []
    if warnings:
        faults.append(f"lupdate warned:\n{warnings}")
    fault = stray_fault(in_tree, root)
    if fault:
        faults.append(fault)
    if in_tree - committed:
        faults.append(f"texts in the tree that {ts} lacks:\n{shown(in_tree - committed)}")
    if committed - in_tree:
        faults.append(f"texts in {ts} that the tree no longer has:\n{shown(committed - in_tree)}")
    if faults:
        sys.exit("\n".join(faults) + "\nRegenerate it: cmake --build <build folder> --target update_translations")
    print(f"{ts}: the {len(committed)} texts of the tree")


if __name__ == "__main__":
    main()
