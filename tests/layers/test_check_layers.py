"""The layer checker on a small tree: the tree as the rule allows it passes, and each kind of fault planted in it
alone fails, naming the file and line of the include (or the folder) at fault."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_layers  # noqa: E402

# A tree that keeps the rule, with an include of every form the rule allows.
CLEAN = {
    "core/Notify.h": "#pragma once\n#include <functional>\n#include <QString>\n",
    "core/Version.h.in": "#define VERSION \"@PROJECT_VERSION@\"\n",
    "core/model/Group.h": '#pragma once\n#include "core/Notify.h"\n',
    "core/text/Codec.h": '#pragma once\n#include "../Notify.h"\n',
    "core/files/Write.h": "#pragma once\n",
    "core/format/File.h": '#pragma once\n#include "../model/Group.h"\n#include <core/text/Codec.h>\n'
    '#include "core/files/Write.h"\n#include "File.h"\n',
    "core/uses/Check.cpp": '#include "core/format/File.h"\n#include "core/Version.h"\n',
    "core/platform/Write_posix.cpp": '#include "core/files/Write.h"\n',
    "cli/Command.h": '#pragma once\n#include "core/uses/Check.cpp"\n',
    "cli/commands/List.cpp": '#include "cli/Command.h"\n#include "../Command.h"\n',
    "ui/common/Messages.h": '#pragma once\n#include "core/Notify.h"\n',
    "ui/view/frmList.ui": "<ui/>\n",
    "ui/view/frmList.cpp": '#include "ui_frmList.h"\n#include "ui/common/Messages.h"\n',
    "ui/entry/frmAdd.cpp": '#include "ui/common/Messages.h"\n',
    "ui/editor/frmEdit.cpp": '#include "ui/entry/frmAdd.cpp"\n',
    "ui/convert/frmMain.cpp": '#include "ui/view/frmList.cpp"\n#include "ui/editor/frmEdit.cpp"\n',
    "app/main.cpp": '#include "ui/convert/frmMain.cpp"\n#include "cli/Command.h"\n',
    "tests/cli/CommandTest.cpp": '#include "cli/Command.h"\n#include "ui/common/Messages.h"\n',
    "bench/Bench.cpp": '#include "core/format/File.h"\n#include "tests/cli/CommandTest.cpp"\n',
}

# One fault of each kind: the file it is planted in, the line appended there, and what the report must name.
FAULTS = [
    ("a layer includes one it may not, from the root", "core/model/Group.h", '#include "core/format/File.h"',
     "core/model/Group.h:3:"),
    ("a layer includes one it may not, relative", "core/model/Group.h", '#include "../text/Codec.h"',
     "core/model/Group.h:3:"),
    ("a layer includes one it may not, in angle brackets", "core/model/Group.h", "#include <core/files/Write.h>",
     "core/model/Group.h:3:"),
    ("the top of core includes a layer", "core/Notify.h", '#include "core/format/File.h"', "core/Notify.h:4:"),
    ("core includes a window's header", "core/Notify.h", '#include "ui/common/Messages.h"', "core/Notify.h:4:"),
    ("core includes the converter", "core/files/Write.h", '#include "../../cli/Command.h"', "core/files/Write.h:2:"),
    ("a room includes a sibling the rule does not pair it with", "ui/entry/frmAdd.cpp",
     '#include "ui/view/frmList.cpp"', "ui/entry/frmAdd.cpp:2:"),
    ("a room includes one above it", "ui/entry/frmAdd.cpp", '#include "ui/editor/frmEdit.cpp"',
     "ui/entry/frmAdd.cpp:2:"),
    ("the converter includes a window's header", "cli/commands/List.cpp", '#include "ui/common/Messages.h"',
     "cli/commands/List.cpp:3:"),
    ("a window includes the converter", "ui/common/Messages.h", '#include "cli/Command.h"',
     "ui/common/Messages.h:3:"),
    ("a library includes a test", "cli/Command.h", '#include "tests/cli/CommandTest.cpp"', "cli/Command.h:3:"),
    ("a library includes the program", "ui/convert/frmMain.cpp", '#include "app/main.cpp"',
     "ui/convert/frmMain.cpp:3:"),
    ("an include names no file", "ui/view/frmList.cpp", '#include "ui/common/Gone.h"', "ui/view/frmList.cpp:3:"),
]

# Folders and files outside the rule: the path planted and what the report must name.
NEW_FOLDERS = [
    ("a core folder the rule does not name", "core/extra/Thing.h", "core/extra/"),
    ("a room the rule does not name", "ui/newroom/frmNew.cpp", "ui/newroom/"),
    ("a source in no library", "data/generate.cpp", "data/generate.cpp"),
]


def planted(folder, extra=None, path=None):
    root = pathlib.Path(folder)
    for name, text in CLEAN.items():
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        (root / name).write_text(text, encoding="utf-8")
    if path:
        (root / path).parent.mkdir(parents=True, exist_ok=True)
        with open(root / path, "a", encoding="utf-8") as file:
            file.write((extra or "") + "\n")
    return root


class CheckLayersTest(unittest.TestCase):
    def test_the_clean_tree_passes(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assertEqual(check_layers.faults_in(planted(folder)), [])

    def test_each_planted_include_fails(self):
        for why, path, line, named in FAULTS:
            with self.subTest(why), tempfile.TemporaryDirectory() as folder:
                faults = check_layers.faults_in(planted(folder, line, path))
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith(named), faults)
                self.assertEqual(check_layers.main(["check_layers.py", folder]), 1)

    def test_each_folder_outside_the_rule_fails(self):
        for why, path, named in NEW_FOLDERS:
            with self.subTest(why), tempfile.TemporaryDirectory() as folder:
                faults = check_layers.faults_in(planted(folder, "#pragma once", path))
                self.assertTrue(faults and faults[0].startswith(named), faults)


if __name__ == "__main__":
    unittest.main(verbosity=2)
