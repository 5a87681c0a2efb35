#!/usr/bin/python3
"""Tests of the code key scan: a scan that misses lookups would let an unlisted key pass."""

import os
import tempfile
import unittest

from code_keys import check, find_lookups, scan


class FindLookupsTest(unittest.TestCase):
    def test_finds_both_lookups_with_their_lines_also_across_a_line_break(self):
        text = ('label->setText(R::string("main.title"));\n'
                'auto title = R::format(\n    "pack.status.normal.title", count);\n'
                'auto key = R::string(variable);  // not a literal\n')
        self.assertEqual(find_lookups(text),
                         [('string', 'main.title', 1), ('format', 'pack.status.normal.title', 2)])


class ScanTest(unittest.TestCase):
    def test_scans_sources_but_not_tests_or_checks(self):
        with tempfile.TemporaryDirectory() as folder:
            for relative, text in {'Module/View.cpp': 'R::string("a")', 'Module/View.h': 'R::string("b")',
                                   'Module/notes.txt': 'R::string("c")', 'Module/tests/T.cpp': 'R::string("d")',
                                   'checks/C.cpp': 'R::string("e")'}.items():
                path = os.path.join(folder, relative)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, 'w', encoding='utf-8') as file:
                    file.write(text)
            self.assertEqual([key for *_, key in scan([folder])], ['a', 'b'])


class CheckTest(unittest.TestCase):
    def test_reports_unlisted_keys_and_the_wrong_lookup_for_a_key(self):
        key_list = {'main.title': 'plain', 'pack.status.normal.title': ('int',)}
        lookups = [('V.cpp', 1, 'string', 'main.title'), ('V.cpp', 2, 'format', 'pack.status.normal.title'),
                   ('V.cpp', 3, 'string', 'missing.key'), ('V.cpp', 4, 'string', 'pack.status.normal.title'),
                   ('V.cpp', 5, 'format', 'main.title')]
        problems = check(lookups, key_list)
        self.assertEqual(len(problems), 3)
        self.assertIn("V.cpp:3: key 'missing.key' is not in the key list", problems)
        self.assertTrue(problems[1].startswith('V.cpp:4') and problems[2].startswith('V.cpp:5'))


if __name__ == '__main__':
    unittest.main()
