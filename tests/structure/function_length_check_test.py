#!/usr/bin/env python3
"""The function length check on a small tree of its own: what it must refuse, what it must let
by, and how it counts."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "function_length_check.py")
sys.path.insert(0, HERE)
import function_length_check as check  # noqa: E402


def body(lines):
    """Statements enough for a body of `lines` lines with its signature and closing brace."""
    return "".join(f"  x += {i};\n" for i in range(lines - 2))


def free_function(name, lines):
    return f"int {name}(int x) {{\n{body(lines)}}}\n"


def write_tree(repo, files):
    for path, text in files.items():
        os.makedirs(os.path.join(repo, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(repo, path), "w") as source:
            source.write(text)


def stand_ins_for_the_allowed():
    """A long function for every entry of the script's own allow-list, which would otherwise
    fail the run of the script on any tree of these tests as excusing nothing."""
    files = {}
    for key in check.ALLOWED:
        path, name = key.split(":", 1)
        files[path] = files.get(path, "") + free_function(name, 100)
    return files


def run(files):
    """Runs the script itself on a tree of `files` (with stand-ins for its allow-list)."""
    with tempfile.TemporaryDirectory() as repo:
        write_tree(repo, {**stand_ins_for_the_allowed(), **files})
        done = subprocess.run([sys.executable, CHECK, repo], capture_output=True, text=True)
        return done.returncode, done.stdout


def faults(files, allowed=None):
    with tempfile.TemporaryDirectory() as repo:
        write_tree(repo, files)
        return check.check(repo, allowed if allowed is not None else {})[0]


# Shipped code full of what a reader must not take for long functions: a long table of data,
# braces in strings, comments and raw strings, a constructor with braced initialisers, short
# lambdas, templates, operators, and long functions where the rule does not apply.
TABLE = "constexpr int kTable[] = {\n" + "".join(f"    {i},\n" for i in range(120)) + "};\n"
CLEAN = {
    "core/table.cpp": TABLE,
    "core/edge.cpp": free_function("JustEighty", 80),
    "core/tricky.cpp": (
        'const char* kOpen = "{{{";\n'
        "// } a comment with a brace {\n"
        "/* and a block one\n   { */\n"
        'const char* kRaw = R"x(})}" still the string )x";\n'
        "char kBrace = '{';\n"
        "int kMillion = 1'000'000;\n"
        "template <class T>\n"
        "requires(sizeof(T) > 1) T Twice(T t) { return t + t; }\n"
        "struct Point {\n"
        "  int x = 0, y{0};\n"
        "  Point(int a) : x{a}, y(a) { x += y; }\n"
        "  bool operator==(const Point&) const = default;\n"
        "  Point& operator+=(const Point& o) { x += o.x; return *this; }\n"
        "};\n"
        "const auto kShort = [](int v) { return v * 2; };\n"
    ),
    # Not shipped: tests and benchmarks may hold long functions.
    "tests/long_test.cpp": free_function("LongTest", 200),
    "bench/long_bench.cpp": free_function("LongBench", 200),
}


class FunctionLengthCheck(unittest.TestCase):
    def test_a_tree_of_short_functions_passes(self):
        status, out = run(CLEAN)
        self.assertEqual(status, 0, out)

    def test_each_long_function_is_named_with_its_file_line_and_length(self):
        cases = [
            ("a free function one line over", "core/a.cpp", free_function("Over", 81),
             "core/a.cpp:1: Over is 81 lines"),
            ("a member defined outside its class", "core/b.cpp",
             "namespace game {\n\nint Board::Solve(int x) {\n" + body(90) + "}\n\n}  // namespace game\n",
             "core/b.cpp:3: Board::Solve is 90 lines"),
            ("a member defined inside its class", "core/c.h",
             "#pragma once\nclass Widget {\n public:\n  void Draw(int x) {\n" + body(85) + "  }\n};\n",
             "core/c.h:4: Widget::Draw is 85 lines"),
            ("a constructor whose initialisers hold braces", "core/d.cpp",
             "Pane::Pane(int a)\n    : a_{a},\n      b_(a) {\n" + body(86) + "}\n",
             "core/d.cpp:1: Pane::Pane is 88 lines"),
            ("a long lambda in a table of handlers", "core/e.cpp",
             "const Handler kHandlers[] = {\n    {\"tap\", [](int x) {\n" + body(95) + "     }},\n};\n",
             "core/e.cpp:2: kHandlers lambda is 95 lines"),
            ("braces in strings and comments do not end a function", "core/f.cpp",
             "int Talk(int x) {\n  const char* s = \"}\";\n  // }\n" + body(90) + "}\n",
             "core/f.cpp:1: Talk is 92 lines"),
            ("an operator", "core/g.cpp",
             "Vec& Vec::operator+=(const Vec& o) {\n" + body(82) + "}\n",
             "core/g.cpp:1: Vec::operator+= is 82 lines"),
            ("a call operator", "core/g.h",
             "struct Less {\n  bool operator()(int x, int y) const {\n" + body(83) + "  }\n};\n",
             "core/g.h:2: Less::operator() is 83 lines"),
            ("a function whose return type holds parentheses", "core/h.cpp",
             "std::function<void()> Game::Continue(int x) {\n" + body(84) + "}\n",
             "core/h.cpp:1: Game::Continue is 84 lines"),
            ("a file that cannot be read is no pass", "core/i.cpp", "int Broken() {\n",
             "core/i.cpp: cannot be read"),
        ]
        for why, path, text, expected in cases:
            with self.subTest(why):
                files = dict(CLEAN)
                files[path] = text
                status, out = run(files)
                self.assertEqual(status, 1, out)
                self.assertIn(expected, out)

    def test_the_allow_list_excuses_its_entries_and_no_more(self):
        files = dict(CLEAN)
        files["core/levels.cpp"] = free_function("BuildLevels", 150) + free_function("Other", 90)
        allowed = {"core/levels.cpp:BuildLevels": "one table of data"}
        self.assertEqual(faults(files, allowed), ["core/levels.cpp:151: Other is 90 lines (at most 80)"])

    def test_an_entry_that_excuses_nothing_is_a_fault(self):
        allowed = {"core/edge.cpp:JustEighty": "one table of data", "core/gone.cpp:Gone": "split"}
        found = faults(CLEAN, allowed)
        self.assertEqual(len(found), 2, found)
        self.assertTrue(all("take it off the list" in fault for fault in found), found)

    def test_every_entry_of_the_real_list_gives_its_reason(self):
        for key, reason in check.ALLOWED.items():
            with self.subTest(key):
                self.assertRegex(key, r"^[a-z_/]+\.(cpp|h):\S+$")
                self.assertTrue(reason.strip())


if __name__ == "__main__":
    unittest.main()
