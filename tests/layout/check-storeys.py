#!/usr/bin/env python3
"""The tree's three storeys: no file includes a header of a storey above its own.

core (no Qt)        net/ platform/core/ platform/cd/ recorder/engine/ ripper/{job,source,lookup}/
application (QtCore) platform/app/ recorder/app/ ripper/app/
words (QtCore)      recorder/words/ ripper/words/: the words both of a program's views say alike
front ends          recorder/command/ ripper/command/ (on the application layer)
widgets             platform/ui/ recorder/window/ ripper/window/

A command line may not include a window's header, nor a window a command line's (they are two
views of the same application layer); the programs' main files may include anything.
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()

STOREYS = [  # (folder prefix, storey); the longest matching prefix decides
    ("net/", "core"),
    ("platform/core/", "core"),
    ("platform/cd/", "core"),
    ("recorder/engine/", "core"),
    ("ripper/job/", "core"),
    ("ripper/source/", "core"),
    ("ripper/lookup/", "core"),
    ("platform/app/", "app"),
    ("recorder/app/", "app"),
    ("ripper/app/", "app"),
    ("recorder/words/", "words"),
    ("ripper/words/", "words"),
    ("recorder/command/", "command"),
    ("ripper/command/", "command"),
    ("platform/ui/", "window"),
    ("recorder/window/", "window"),
    ("ripper/window/", "window"),
]
MAY_INCLUDE = {
    "core": {"core"},
    "app": {"core", "app"},
    "words": {"core", "app", "words"},
    "command": {"core", "app", "words", "command"},
    "window": {"core", "app", "words", "window"},
}
QT = re.compile(r'#\s*include\s*[<"](Q[A-Za-z]+|qt[A-Za-z]*/)')
INCLUDE = re.compile(r'#\s*include\s*"([^"]+)"')


def storey(path):
    for prefix, name in STOREYS:
        if path.startswith(prefix):
            return name
    return None


faults = []
for file in sorted(root.rglob("*")):
    if file.suffix not in (".h", ".cpp") or not file.is_file():
        continue
    relative = file.relative_to(root).as_posix()
    own = storey(relative)
    if own is None:
        continue
    for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
        if own == "core" and QT.search(line):
            faults.append(f"{relative}:{number}: the core includes Qt: {line.strip()}")
        match = INCLUDE.search(line)
        if not match:
            continue
        other = storey(match.group(1))
        if other is not None and other not in MAY_INCLUDE[own]:
            faults.append(f"{relative}:{number}: {own} includes {other}: {match.group(1)}")

for fault in faults:
    print(fault)
if faults:
    sys.exit(1)
print(f"storeys kept in {root}")
