#!/usr/bin/env python3
"""Fails on any function of shipped code longer than 80 lines, unless the allow-list below says
why it may be (one table of data).

Reads every source of the tree outside the folders that hold no shipped code, finds each
function body (free functions, members defined in or out of their class, constructors with
their initialiser lists) and each lambda that stands outside a function (in a table of
handlers, say), and counts its lines from the line its declaration starts on (after any
template prefix) to its closing brace. A lambda inside a function counts towards that
function. Prints one line per fault, naming the file, line, function and length, and exits 1.
An allow-list entry that no longer matches a long function is a fault as well, so the list
cannot outlive what it excuses.

It reads the code with a small tokenizer of its own (comments, strings, raw strings, digit
separators and preprocessor lines are skipped) rather than pmccabe, which loses its way in
headers with templates and lambdas, reads some files as holding no function at all and counts
the namespace around a `main` into it.

    function_length_check.py [REPO]
"""

import os
import re
import sys

LIMIT = 80
SOURCE_SUFFIXES = (".h", ".cpp")
# Folders that hold no shipped code (tests, benchmarks, fuzz targets) or that are generated.
SKIPPED = ("tests", "bench", "fuzz", "build", ".git", "content", "docs", "scripts", "cmake", "dist")

# "path:Function" -> why it may be longer. Only a function that is one table of data earns a
# place for good. A function is named as the check prints it: qualified as written, with its
# class in front when it is defined inside the class, without namespaces.
ALLOWED = {
    # e.g. "layout/level_table.cpp:BuildLevelTable": "one table of data: the chapters' levels",
}

IDENT = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")
NUMBER = re.compile(r"\.?[0-9](?:[eEpP][+-]|[0-9A-Za-z_.'])*")
RAW_PREFIX = re.compile(r"(?:u8|u|U|L)?R")
CLASS_KEYS = {"class", "struct", "union", "enum"}
LAMBDA_SPECIFIERS = {"mutable", "constexpr", "consteval", "noexcept", "static"}
ACCESS = ("public", "private", "protected")


class Unreadable(Exception):
    pass


def tokenize(text):
    """Returns [(token, line)]: identifiers, numbers, punctuation ('::' and '->' as one), and a
    '""' for every string or character literal. Comments and preprocessor lines are dropped."""
    tokens, line, i, n = [], 1, 0, len(text)
    at_line_start, last_end = True, -1
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            at_line_start = True
            continue
        if c in " \t\r\f\v":
            i += 1
            continue
        if c == "#" and at_line_start:
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    line += 1
                    i += 1
                i += 1
            continue
        at_line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            if end < 0:
                raise Unreadable(f"line {line}: comment never closed")
            line += text.count("\n", i, end)
            i = end + 2
            continue
        if c == '"' and tokens and last_end == i and RAW_PREFIX.fullmatch(tokens[-1][0]):
            # A raw string: R"delim( ... )delim".
            open_paren = text.find("(", i)
            delim = text[i + 1:open_paren]
            end = text.find(")" + delim + '"', open_paren)
            if open_paren < 0 or end < 0:
                raise Unreadable(f"line {line}: raw string never closed")
            tokens[-1] = ('""', tokens[-1][1])
            line += text.count("\n", i, end)
            i = last_end = end + len(delim) + 2
            continue
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                if text[j] == "\\":
                    j += 1
                elif text[j] == "\n":
                    raise Unreadable(f"line {line}: literal runs past the end of its line")
                j += 1
            tokens.append(('""', line))
            i = last_end = j + 1
            continue
        match = IDENT.match(text, i) or NUMBER.match(text, i)
        if match:
            tokens.append((match.group(0), line))
            i = last_end = match.end()
            continue
        if text.startswith("::", i) or text.startswith("->", i):
            tokens.append((text[i:i + 2], line))
            i = last_end = i + 2
            continue
        tokens.append((c, line))
        i = last_end = i + 1
    return tokens


class Reader:
    """Finds the functions of one file's tokens, as (name, first line, last line)."""

    PAIRS = {"(": ")", "[": "]", "{": "}"}

    def __init__(self, tokens):
        self.tok = [t for t, _ in tokens]
        self.line = [l for _, l in tokens]
        self.match = {}
        stack = []
        for k, t in enumerate(self.tok):
            if t in self.PAIRS:
                stack.append(k)
            elif t in (")", "]", "}"):
                if not stack or self.PAIRS[self.tok[stack[-1]]] != t:
                    raise Unreadable(f"line {self.line[k]}: unmatched '{t}'")
                opening = stack.pop()
                self.match[opening] = k
                self.match[k] = opening
        if stack:
            raise Unreadable(f"line {self.line[stack[-1]]}: '{self.tok[stack[-1]]}' never closed")
        self.found = []

    def functions(self):
        self.scope(0, len(self.tok), "")
        return self.found

    def at(self, k):
        return self.tok[k] if 0 <= k < len(self.tok) else ""

    def ident(self, k):
        return IDENT.fullmatch(self.at(k)) is not None

    def record(self, name, first, brace):
        self.found.append((name, self.line[first], self.line[self.match[brace]]))

    def scope(self, lo, hi, owner):
        """A file, namespace or class scope: declarations, one after another."""
        start, k = lo, lo
        while k < hi:
            t = self.tok[k]
            if t in (";", "}") or (t == ":" and self.tok[k - 1] in ACCESS):
                start = k + 1
            elif t in ("(", "["):
                # Lambdas in an initialiser or an argument, outside any function body.
                self.lambdas(k + 1, self.match[k], owner + self.declared_name(start, k))
                k = self.match[k]
            elif t == "{":
                k, goes_on = self.declaration(start, k, owner)
                if not goes_on:
                    start = k + 1
            k += 1

    def declaration(self, start, brace, owner):
        """Reads the braces that the declaration from `start` opens; returns their closing brace
        and whether the declaration goes on after them (a member initialised with braces)."""
        head = self.head(start, brace)
        end = self.match[brace]
        words = [self.tok[k] for k in head]
        if not words or words[0] in ("namespace", "extern"):
            self.scope(brace + 1, end, owner)
            return end, False
        paren = self.parameters(head)
        spelled = next((k for k in head if self.tok[k] == "operator"), None)
        assign = next((k for k in head if self.tok[k] == "=" and not (
            spelled is not None and paren is not None and spelled < k < paren)), None)
        keyword = next((k for k in head if self.tok[k] in CLASS_KEYS), None)
        if keyword is not None and (paren is None or keyword < paren) and (assign is None or keyword < assign):
            name = next((self.tok[k] for k in head if k > keyword and self.ident(k)
                         and self.tok[k] not in CLASS_KEYS and self.tok[k] not in ("final", "alignas")), "")
            self.scope(brace + 1, end, f"{owner}{name}::" if name else owner)
            return end, False
        if paren is None or (assign is not None and assign < paren):
            name = owner + self.declared_name(start, brace)
            intro = self.lambda_intro(brace)
            if intro is not None:
                self.record(name, head[0], brace)
            else:
                self.lambdas(brace + 1, end, name)
            return end, False
        before = self.tok[brace - 1]
        initialises = ":" in self.tok[self.match[paren] + 1:brace]
        if initialises and (self.ident(brace - 1) or before == ">"):
            return end, True
        self.record(owner + self.name_before(paren), head[0], brace)
        return end, False

    def head(self, start, brace):
        """The tokens of a declaration at its own depth (a group stands for itself by its opening
        token), without a template prefix, attributes or a requires clause."""
        head, k = [], start
        while k < brace:
            t = self.tok[k]
            if t == "template" and self.at(k + 1) == "<":
                k = self.past_angles(k + 1)
            elif t == "[" and self.at(k + 1) == "[":
                k = self.match[k] + 1
            elif t == "requires":
                k = self.past_requirement(k + 1)
            else:
                head.append(k)
                k = self.match[k] + 1 if t in self.PAIRS else k + 1
        return head

    def past_angles(self, k):
        depth = 0
        while k < len(self.tok):
            t = self.tok[k]
            if t == "<":
                depth += 1
            elif t == ">":
                depth -= 1
                if depth == 0:
                    return k + 1
            elif t in self.PAIRS:
                k = self.match[k]
            k += 1
        return k

    def before_angles(self, k):
        """Back from the `>` at k to the token before its `<`."""
        depth = 0
        while k >= 0:
            depth += {">": 1, "<": -1}.get(self.tok[k], 0)
            if depth == 0:
                break
            k -= 1
        return k - 1

    def past_requirement(self, k):
        """Past `A<T> && (B || C) && !D::value`, the constraint after `requires`."""
        while k < len(self.tok):
            if self.at(k) == "!":
                k += 1
            if self.at(k) == "(":
                k = self.match[k] + 1
            else:
                while self.ident(k) or self.at(k) == "::":
                    k += 1
                    if self.at(k) == "<":
                        k = self.past_angles(k)
            if self.tok[k:k + 2] in (["&", "&"], ["|", "|"]):
                k += 2
            else:
                return k
        return k

    def parameters(self, head):
        """The opening parenthesis of a function's parameters in its head, or None."""
        depth, i = 0, 0
        while i < len(head):
            k = head[i]
            t = self.tok[k]
            if t == "operator":
                i += 1
                if i < len(head) and self.tok[head[i]] == "(" and self.match[head[i]] == head[i] + 1:
                    i += 1
                while i < len(head) and self.tok[head[i]] != "(":
                    i += 1
                return head[i] if i < len(head) else None
            if t == "<":
                depth += 1
            elif t == ">":
                depth = max(0, depth - 1)
            elif t == "(" and depth == 0:
                return k
            i += 1
        return None

    def name_before(self, k):
        """The (qualified) name of a function whose parameters open at token k."""
        j, name = k - 1, ""
        for m in (1, 2, 3, 4):
            if j - m >= 0 and self.tok[j - m] == "operator":
                spelled = self.tok[j - m + 1:j + 1]
                name = "operator" + (" " if self.ident(j - m + 1) else "") + "".join(spelled)
                j -= m + 1
                break
        else:
            if not self.ident(j):
                return ""
            name, j = self.tok[j], j - 1
            if self.tok[j] == "~":
                name, j = "~" + name, j - 1
        while j >= 1 and self.tok[j] == "::":
            j -= 1
            if self.tok[j] == ">":
                j = self.before_angles(j)
            if not self.ident(j):
                break
            name, j = self.tok[j] + "::" + name, j - 1
        return name

    def declared_name(self, start, k):
        """The name a declaration from `start` declares, read up to token k: the name before its
        first `=` or group."""
        for j in range(start, k + 1):
            if self.tok[j] in ("=", "(", "[", "{"):
                return self.name_before(j)
        return ""

    def lambda_intro(self, brace):
        """The `[` that opens the lambda whose body opens at `brace`, or None if it is no lambda."""
        j, between = brace - 1, []
        while j >= 0 and self.tok[j] not in (")", "]"):
            between.append(self.tok[j])
            j -= 1
        if "->" in between:
            between = between[between.index("->") + 1:]
        if j < 0 or any(t not in LAMBDA_SPECIFIERS for t in between):
            return None
        if self.tok[j] == ")":
            j = self.match[j] - 1
            if j >= 0 and self.tok[j] == ">":
                j = self.before_angles(j)
        if j < 0 or self.tok[j] != "]":
            return None
        intro = self.match[j]
        before = self.tok[intro - 1] if intro > 0 else ""
        if (self.ident(intro - 1) and before not in ("return", "co_return", "co_yield")) or \
                before in (")", "]", '""'):
            return None
        return intro

    def lambdas(self, lo, hi, owner):
        """Lambdas inside an expression or a table outside any function."""
        k = lo
        while k < hi:
            if self.tok[k] == "{":
                intro = self.lambda_intro(k)
                if intro is not None:
                    self.record(f"{owner} lambda".strip(), intro, k)
                    k = self.match[k]
            k += 1


def sources(repo):
    for top, folders, files in os.walk(repo):
        if os.path.relpath(top, repo) == ".":
            folders[:] = [f for f in folders if not f.startswith(SKIPPED)]
        folders.sort()
        for file in sorted(files):
            if file.endswith(SOURCE_SUFFIXES):
                path = os.path.join(top, file)
                yield path, os.path.relpath(path, repo).replace(os.sep, "/")


def check(repo, allowed=None):
    """Returns (faults, functions read, long ones allowed) for the tree at `repo`."""
    allowed = ALLOWED if allowed is None else allowed
    faults, excused, count = [], set(), 0
    for path, rel in sources(repo):
        with open(path, encoding="utf-8", errors="replace") as source:
            text = source.read()
        try:
            found = Reader(tokenize(text)).functions()
        except Unreadable as why:
            faults.append(f"{rel}: cannot be read ({why})")
            continue
        for name, first, last in found:
            count += 1
            length = last - first + 1
            key = f"{rel}:{name}"
            if length <= LIMIT:
                continue
            if key in allowed:
                excused.add(key)
                continue
            faults.append(f"{rel}:{first}: {name} is {length} lines (at most {LIMIT})")
    for key in sorted(set(allowed) - excused):
        faults.append(f"{key}: allowed to be long but is not (or is gone); take it off the list")
    return faults, count, len(excused)


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../.."))
    faults, count, excused = check(repo)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} function(s) too long for the rule of {LIMIT} lines")
        return 1
    print(f"{count} functions, none over {LIMIT} lines but the {excused} allowed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
