#!/usr/bin/env python3
"""Fails when a window's or a command line's source shows a person a literal sentence that does
not go through tr(): every string literal there that reads as words (two words or more, or one
ending a sentence) must be an argument of tr(), QCoreApplication::translate() or QT_TR_NOOP().
Words that are data (settings keys, file names, the log's fields, protocol texts) are marked so
with a "// data" comment on the line, or on a line of its own above the statement.

    check-shown-words.py TREE [FILE...]   the given files, else every view's source in TREE
"""
import os
import re
import sys

VIEWS = ["recorder/window", "recorder/command", "recorder/words", "ripper/window", "ripper/command",
         "ripper/words", "platform/ui", "platform/app"]
TRANSLATING = {"tr", "translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TR_N_NOOP"}
# Calls whose words are data: the log (for developers, in English), objects' names.
DATA_CALLS = {"log", "setObjectName"}
WORDS = re.compile(r"[A-Za-z][A-Za-z']+[ ,]+[A-Za-z][A-Za-z']+|[A-Za-z]{2,}[.!?]$")
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def blank_comments(text):
    """The text with its comments blanked (their line breaks kept), literals left as they are."""
    out, i = [], 0
    while i < len(text):
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = len(text) if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif text[i] == '"':
            match = LITERAL.match(text, i)
            end = match.end() if match else i + 1
            out.append(text[i:end])
            i = end
        elif text[i] == "'" and re.match(r"'(\\.|[^'\\])'", text[i:i + 4]):
            end = i + len(re.match(r"'(\\.|[^'\\])'", text[i:i + 4]).group(0))
            out.append(text[i:end])
            i = end
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def enclosing_calls(code, at, starts):
    """The names of the calls whose parentheses hold the literal at `at`, innermost first, within
    its statement. `starts` maps each literal's last character to its first."""
    names = []
    depth = 0
    i = at - 1
    while i >= 0:
        if i in starts:  # another literal: skipped whole
            i = starts[i] - 1
            continue
        c = code[i]
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                name = re.search(r"([A-Za-z_][A-Za-z0-9_]*)\s*$", code[:i])
                if name:
                    names.append(name.group(1))
            else:
                depth -= 1
        elif c in ";{}" and depth == 0:
            break
        i -= 1
    return names


def shown_literals(path):
    text = open(path, encoding="utf-8").read()
    lines = text.split("\n")
    code = blank_comments(text)
    # A "// data" comment on a line of its own marks the statement below it.
    data_lines = set()
    for number, text_line in enumerate(lines):
        if text_line.strip().startswith("// data"):
            below = number + 1
            while below < len(lines):
                data_lines.add(below)
                if lines[below].rstrip().endswith((";", "{", "}")):
                    break
                below += 1
    found = []
    literals = list(LITERAL.finditer(code))
    starts = {match.end() - 1: match.start() for match in literals}
    for match in literals:
        words = match.group(1)
        line = code.count("\n", 0, match.start())
        if lines[line].lstrip().startswith("#"):
            continue
        if not WORDS.search(words.replace("\\n", " ").strip()):
            continue
        marked = "// data" in lines[line] or line in data_lines
        calls = enclosing_calls(code, match.start(), starts)
        if marked or TRANSLATING.intersection(calls) or DATA_CALLS.intersection(calls):
            continue
        found.append((line + 1, words))
    return found


def main():
    tree = sys.argv[1]
    files = sys.argv[2:]
    if not files:
        for folder in VIEWS:
            for name in sorted(os.listdir(os.path.join(tree, folder))):
                if name.endswith((".cpp", ".h")):
                    files.append(os.path.join(tree, folder, name))
    status = 0
    for path in files:
        for line, words in shown_literals(path):
            print(f"{os.path.relpath(path, tree)}:{line}: \"{words}\" is shown untranslated: put it in tr(), "
                  "or mark it \"// data\" when it is data")
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
