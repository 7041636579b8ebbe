#!/usr/bin/env python3
"""Fails on any #include that runs up the layers or sideways between platform drivers.

Reads layers.txt (the same table CMake builds the libraries from), gives every source file of
the tree to its library (the most specific folder of the table that holds it), and checks each `#include "..."` of a source outside tests/ against it:
a file may include its own library's files and those of the libraries its library uses,
directly or through others. Prints one line per fault, naming the file and line, and exits 1.
A source file that no line of the table claims is a fault as well, so a new folder cannot slip
past the check by being unknown.

    include_check.py [REPO]
"""

import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".cpp")
# Folders that hold no shipped or tool code, or that are generated.
SKIPPED = ("tests", "build", ".git", "content", "docs", "scripts", "cmake", "fuzz")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
LINE = re.compile(r"^([a-z_]+)\s*:([^:]*):(.*)$")


def read_layers(repo):
    """Returns (order of libraries, uses per library, ordered (entry, library) claims)."""
    order, uses, claims = [], {}, []
    with open(os.path.join(repo, "layers.txt"), encoding="utf-8") as table:
        for number, raw in enumerate(table, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            match = LINE.match(line)
            if not match:
                sys.exit(f"layers.txt:{number}: cannot read this line")
            name = match.group(1)
            if name not in uses:
                order.append(name)
                uses[name] = set()
            for use in match.group(2).split():
                if use not in uses:
                    sys.exit(f"layers.txt:{number}: {name} uses {use}, which comes later or not at all")
                uses[name].add(use)
            for entry in match.group(3).split():
                entry = entry.rstrip("/")
                if not os.path.isdir(os.path.join(repo, entry)):
                    sys.exit(f"layers.txt:{number}: {entry} is not a folder")
                claims.append((entry, name))
    return order, uses, claims


def reachable(uses):
    """Every library each library may include: itself and what it uses, transitively."""
    closure = {}
    for name in uses:
        seen, todo = {name}, [name]
        while todo:
            for use in uses[todo.pop()]:
                if use not in seen:
                    seen.add(use)
                    todo.append(use)
        closure[name] = seen
    return closure


def library_of(path, claims, repo):
    """The library of a source file (repo-relative, '/' separated), or None: the one whose
    folder is the most specific of those that hold the file."""
    folder = os.path.dirname(path)
    best, best_length = None, -1
    for entry, name in claims:
        if (folder == entry or folder.startswith(entry + "/")) and len(entry) > best_length:
            best, best_length = name, len(entry)
    return best


def sources(repo):
    for top, folders, files in os.walk(repo):
        rel_top = os.path.relpath(top, repo)
        if rel_top == ".":
            folders[:] = [f for f in folders if not f.startswith(SKIPPED)]
        folders.sort()
        for file in sorted(files):
            if file.endswith(SOURCE_SUFFIXES):
                yield os.path.normpath(os.path.join(rel_top, file)).replace(os.sep, "/")


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../.."))
    order, uses, claims = read_layers(repo)
    allowed = reachable(uses)
    faults = []
    owner = {}
    for path in sources(repo):
        name = library_of(path, claims, repo)
        if name is None:
            faults.append(f"{path}: belongs to no library of layers.txt")
        owner[path] = name
    for path, name in owner.items():
        if name is None:
            continue
        with open(os.path.join(repo, path), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                if target.startswith("tests/"):
                    faults.append(f"{path}:{number}: includes test code \"{target}\"")
                    continue
                target_name = owner.get(target)
                if target_name is None:
                    if os.path.exists(os.path.join(repo, target)):
                        target_name = library_of(target, claims, repo)
                    else:
                        faults.append(f"{path}:{number}: includes \"{target}\", which is not a file of the tree")
                        continue
                if target_name is None or target_name in allowed[name]:
                    continue
                direction = "up" if name in allowed[target_name] else "sideways"
                faults.append(
                    f"{path}:{number}: {name} includes \"{target}\" of {target_name} ({direction}; "
                    f"{name} may use: {', '.join(sorted(allowed[name] - {name})) or 'nothing'})")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the layers of layers.txt")
        return 1
    print(f"{len(owner)} files, every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
