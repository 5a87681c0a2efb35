#!/usr/bin/python3
"""Tests of the .strings reader and of the table check: a check that misses faults would let a broken table pass."""

import unittest

from strings_table import TableError, check, format_arguments, parse_key_list, parse_table


class ParseTableTest(unittest.TestCase):
    def test_reads_entries_comments_and_escapes(self):
        table = parse_table('/* header\n comment */\n"a.b" = "Say \\"hi\\"\\n";  // trailing\n'
                            '"c" =\n  "50\\u00A0%\\\\";\n')
        self.assertEqual(table, {'a.b': 'Say "hi"\n', 'c': '50\u00a0%\\'})

    def test_rejects_broken_syntax(self):
        cases = {
            'missing semicolon': '"a" = "b"\n"c" = "d";',
            'missing equals': '"a" "b";',
            'unterminated text': '"a" = "b;',
            'unterminated comment': '"a" = "b"; /* open',
            'unknown escape': '"a" = "\\q";',
            'short unicode escape': '"a" = "\\u12";',
            'unquoted key': 'a = "b";',
            'duplicate key': '"a" = "b";\n"a" = "c";',
        }
        for name, text in cases.items():
            with self.subTest(name), self.assertRaises(TableError):
                parse_table(text)

    def test_error_names_the_line(self):
        with self.assertRaisesRegex(TableError, 'line 3'):
            parse_table('"a" = "b";\n\n"c" = "d" "e";')


class FormatArgumentsTest(unittest.TestCase):
    def test_kinds_in_argument_order(self):
        cases = {
            'Pack %d': ('int',),
            '%d of %d': ('int', 'int'),
            'Saved %d%%': ('int',),
            '%@ has %ld items': ('text', 'int'),
            '%2$@ before %1$d': ('int', 'text'),
            'no arguments, 100%% sure': (),
        }
        for value, kinds in cases.items():
            with self.subTest(value):
                self.assertEqual(format_arguments(value), kinds)

    def test_rejects_what_a_formatter_would_misread(self):
        for value in ['%s is a C text', '%f', 'lone % here', '%1$d and %d', '%1$d and %3$d', '50%']:
            with self.subTest(value), self.assertRaises(TableError):
                format_arguments(value)


class CheckTest(unittest.TestCase):
    def test_agreeing_table_has_no_problems(self):
        table = {'a': 'Hello', 'b': 'Page %d of %d', 'c': 'Saved 0%'}
        keys = parse_key_list('# comment\na plain\nb int,int\nc plain\n')
        self.assertEqual(check(table, keys), [])

    def test_reports_each_fault(self):
        keys = parse_key_list('missing plain\nplain.fmt plain\nplain.pct plain\ncount int\npair int,int\nempty plain')
        table = {'plain.fmt': 'Pack %d', 'plain.pct': 'Saved %d%%', 'count': 'Count: %@', 'pair': '%d items',
                 'empty': ' ', 'extra': 'Unlisted'}
        problems = '\n'.join(check(table, keys))
        for key in ['missing:', 'extra:', 'plain.fmt:', 'plain.pct:', 'count:', 'pair:', 'empty:']:
            self.assertIn(key, problems)
        self.assertEqual(len(check(table, keys)), 7)

    def test_key_list_rejects_unknown_usage_and_duplicates(self):
        for text in ['a float', 'a int,number', 'a plain\na int', 'a']:
            with self.subTest(text), self.assertRaises(TableError):
                parse_key_list(text)


if __name__ == '__main__':
    unittest.main()
