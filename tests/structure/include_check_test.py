#!/usr/bin/env python3
"""The include check on a small tree of its own: what it must refuse and what it must let by."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "include_check.py")

LAYERS = """\
base    :           : low
drv_a   : base      : drv/a
drv_b   : base      : drv/b
game    : base      : game/model
screens : game      : game
"""


def run(files):
    with tempfile.TemporaryDirectory() as repo:
        with open(os.path.join(repo, "layers.txt"), "w") as table:
            table.write(LAYERS)
        for path, text in files.items():
            os.makedirs(os.path.join(repo, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(repo, path), "w") as source:
                source.write(text)
        done = subprocess.run([sys.executable, CHECK, repo], capture_output=True, text=True)
        return done.returncode, done.stdout


CLEAN = {
    "low/log.h": "#pragma once\n",
    "drv/a/window.cpp": '#include "low/log.h"\n',
    "drv/b/headless.cpp": '#include <vector>\n#include "low/log.h"\n',
    "game/model/state.h": '#include "low/log.h"\n',
    "game/model/rules.cpp": '#include "game/model/state.h"\n',
    "game/model/levels/level.cpp": '#include "game/model/state.h"\n',
    "game/ui_home.cpp": '#include "game/model/state.h"\n#include "low/log.h"\n',
    "game/shell/ui_menu.cpp": '#include "game/ui_home.h"\n#include "game/model/levels/level.h"\n',
    "game/shell/ui_menu.h": "#pragma once\n",
    "game/ui_home.h": "#pragma once\n",
    "game/model/levels/level.h": "#pragma once\n",
    "tests/anything_test.cpp": '#include "game/ui_home.h"\n',
}


class IncludeCheck(unittest.TestCase):
    def test_a_tree_that_points_down_passes(self):
        status, out = run(CLEAN)
        self.assertEqual(status, 0, out)

    def test_each_fault_is_named_with_its_file_and_line(self):
        cases = [
            ("up from the model to a screen", "game/model/state.h",
             '#pragma once\n#include "game/ui_home.h"\n',
             "game/model/state.h:2: game includes \"game/ui_home.h\" of screens (up"),
            ("a subfolder belongs to the most specific folder that holds it",
             "game/model/levels/level.cpp", '#include "game/shell/ui_menu.h"\n',
             "game/model/levels/level.cpp:1: game includes \"game/shell/ui_menu.h\" of screens (up"),
            ("a driver including another", "drv/a/window.cpp", '#include "drv/b/headless.h"\n',
             "drv/a/window.cpp:1: drv_a includes \"drv/b/headless.h\" of drv_b (sideways"),
            ("shipped code including test code", "game/model/rules.cpp", '#include "tests/support/world.h"\n',
             "game/model/rules.cpp:1: includes test code"),
            ("a file no library claims", "tools/new_tool.cpp", "int main() {}\n",
             "tools/new_tool.cpp: belongs to no library"),
            ("an include of a file that is not there", "game/model/rules.cpp", '#include "game/gone.h"\n',
             "not a file of the tree"),
        ]
        for why, path, text, expected in cases:
            with self.subTest(why):
                files = dict(CLEAN)
                files[path] = text
                files.setdefault("game/ui_home.h", "#pragma once\n")
                files.setdefault("drv/b/headless.h", "#pragma once\n")
                status, out = run(files)
                self.assertEqual(status, 1, out)
                self.assertIn(expected, out)


if __name__ == "__main__":
    unittest.main()
