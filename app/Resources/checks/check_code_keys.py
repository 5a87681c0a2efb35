#!/usr/bin/python3
"""Checks that every localisation key the app's code looks up is in the committed key list, used the way the list
says (plain with R::string, a format with R::format).

Usage: check_code_keys.py KEY_LIST SOURCE_FOLDER...
"""

import sys

from code_keys import check, scan
from strings_table import TableError, parse_key_list


def main(key_list_path, *folders):
    try:
        with open(key_list_path, encoding='utf-8') as file:
            key_list = parse_key_list(file.read())
    except TableError as error:
        print(error)
        return 1
    lookups = scan(folders)
    problems = check(lookups, key_list)
    for problem in problems:
        print(problem)
    print(f"{len(lookups)} lookups of {len({key for *_, key in lookups})} keys, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
