"""Finding the localisation keys the app's code looks up, and checking them against the committed key list.

A lookup is R::string("key") or R::format("key", ...), with the key written as a string literal (white space and
line breaks may stand between the parenthesis and the literal). Folders named tests or checks are not scanned.
"""

import os
import re

LOOKUP = re.compile(r'R::(string|format)\(\s*"((?:[^"\\]|\\.)*)"')
SOURCE_SUFFIXES = ('.cpp', '.h')
SKIPPED_FOLDERS = {'tests', 'checks'}


def find_lookups(text):
    """Returns (kind, key, line) for every lookup in a source text; kind is "string" or "format"."""
    return [(match.group(1), match.group(2), text.count('\n', 0, match.start()) + 1)
            for match in LOOKUP.finditer(text)]


def scan(folders):
    """Returns (path, line, kind, key) for every lookup in the sources under the folders, in path order."""
    found = []
    for folder in folders:
        for root, directories, files in os.walk(folder):
            directories[:] = sorted(d for d in directories if d not in SKIPPED_FOLDERS)
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(root, name)
                with open(path, encoding='utf-8') as file:
                    for kind, key, line in find_lookups(file.read()):
                        found.append((path, line, kind, key))
    return found


def check(lookups, key_list):
    """Returns one problem text for each lookup of a key the list lacks, each plain text used as a format and each
    format shown without its arguments."""
    problems = []
    for path, line, kind, key in lookups:
        where = f"{path}:{line}"
        if key not in key_list:
            problems.append(f"{where}: key {key!r} is not in the key list")
        elif kind == 'string' and key_list[key] != 'plain':
            problems.append(f"{where}: key {key!r} is a format and needs R::format")
        elif kind == 'format' and key_list[key] == 'plain':
            problems.append(f"{where}: key {key!r} is plain and needs R::string")
    return problems
