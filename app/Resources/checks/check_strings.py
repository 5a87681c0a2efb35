#!/usr/bin/python3
"""Checks that a .strings table and the committed key list agree both ways, with matching format arguments.

Usage: check_strings.py KEY_LIST TABLE
"""

import sys

from strings_table import TableError, check, parse_key_list, parse_table


def main(key_list_path, table_path):
    try:
        with open(key_list_path, encoding='utf-8') as file:
            key_list = parse_key_list(file.read())
        with open(table_path, encoding='utf-8') as file:
            table = parse_table(file.read())
    except TableError as error:
        print(error)
        return 1
    problems = check(table, key_list)
    for problem in problems:
        print(problem)
    print(f"{len(key_list)} keys listed, {len(table)} in the table, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
