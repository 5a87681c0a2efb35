"""Reading a .strings localisation table and the committed key list, and checking one against the other.

A table entry is "key" = "value"; with C-style comments between entries and the escapes \\" \\\\ \\n \\t \\r \\' and
\\uXXXX or \\UXXXX inside quotes. A key list line is a key followed by its usage: "plain" for a text shown as looked up,
or the comma-separated kinds of a format's arguments in order ("int" for %d, "text" for %@).
"""

import re

SIMPLE_ESCAPES = {'"': '"', '\\': '\\', 'n': '\n', 't': '\t', 'r': '\r', "'": "'"}
KINDS = {'d': 'int', 'i': 'int', 'u': 'int', '@': 'text'}
SPECIFIER = re.compile(r"%(?:(\d+)\$)?[-+ #0]*(?:\d+|\*)?(?:\.(?:\d+|\*))?(?:hh|h|ll|l|q|z|t|j)?(.)")


class TableError(Exception):
    pass


def parse_table(text):
    """Returns the entries of a .strings table as an ordered dict of key to value; raises TableError on bad syntax
    or on a key defined twice."""
    entries = {}
    position = 0

    def fail(message):
        line = text.count('\n', 0, position) + 1
        raise TableError(f"line {line}: {message}")

    def skip_blanks_and_comments():
        nonlocal position
        while position < len(text):
            if text[position].isspace():
                position += 1
            elif text.startswith('/*', position):
                end = text.find('*/', position + 2)
                if end < 0:
                    fail("unterminated comment")
                position = end + 2
            elif text.startswith('//', position):
                end = text.find('\n', position)
                position = len(text) if end < 0 else end + 1
            else:
                return

    def quoted():
        nonlocal position
        if position >= len(text) or text[position] != '"':
            fail("expected a quoted text")
        position += 1
        out = []
        while True:
            if position >= len(text):
                fail("unterminated quoted text")
            char = text[position]
            if char == '"':
                position += 1
                return ''.join(out)
            if char == '\\':
                escape = text[position + 1:position + 2]
                if escape in SIMPLE_ESCAPES:
                    out.append(SIMPLE_ESCAPES[escape])
                    position += 2
                elif escape in ('u', 'U') and re.fullmatch(r'[0-9A-Fa-f]{4}', text[position + 2:position + 6]):
                    out.append(chr(int(text[position + 2:position + 6], 16)))
                    position += 6
                else:
                    fail(f"unknown escape \\{escape}")
            else:
                out.append(char)
                position += 1

    def expect(char):
        nonlocal position
        skip_blanks_and_comments()
        if position >= len(text) or text[position] != char:
            fail(f"expected '{char}'")
        position += 1

    skip_blanks_and_comments()
    while position < len(text):
        key = quoted()
        expect('=')
        skip_blanks_and_comments()
        value = quoted()
        expect(';')
        if key in entries:
            fail(f"key {key!r} defined twice")
        entries[key] = value
        skip_blanks_and_comments()
    return entries


def parse_key_list(text):
    """Returns the key list as an ordered dict of key to usage ("plain" or a tuple of argument kinds)."""
    keys = {}
    for number, line in enumerate(text.splitlines(), 1):
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        fields = line.split()
        if len(fields) != 2:
            raise TableError(f"key list line {number}: expected a key and its usage")
        key, usage = fields
        if key in keys:
            raise TableError(f"key list line {number}: key {key!r} listed twice")
        if usage == 'plain':
            keys[key] = 'plain'
        else:
            kinds = tuple(usage.split(','))
            if not set(kinds) <= set(KINDS.values()):
                raise TableError(f"key list line {number}: unknown usage {usage!r}")
            keys[key] = kinds
    return keys


def format_arguments(value):
    """Returns the kinds of the arguments a format takes, in argument order; raises TableError for a conversion the
    app does not use, for mixed or gapped positional arguments and for a lone %."""
    by_position = {}
    plain_order = []
    positional = None
    for match in SPECIFIER.finditer(value):
        index, conversion = match.group(1), match.group(2)
        if conversion == '%' and index is None and match.end() - match.start() == 2:
            continue
        if conversion not in KINDS:
            raise TableError(f"unsupported conversion {match.group(0)!r}")
        if positional is None:
            positional = index is not None
        elif positional != (index is not None):
            raise TableError("positional and ordered arguments mixed")
        if positional:
            by_position[int(index)] = KINDS[conversion]
        else:
            plain_order.append(KINDS[conversion])
    if value.replace('%%', '').count('%') != len(by_position) + len(plain_order):
        raise TableError("a % that starts no conversion")
    if positional:
        if sorted(by_position) != list(range(1, len(by_position) + 1)):
            raise TableError("positional arguments with a gap")
        return tuple(by_position[i] for i in sorted(by_position))
    return tuple(plain_order)


def check(table, key_list):
    """Returns the list of problems between a table and the key list (empty when they agree)."""
    problems = []
    for key in key_list:
        if key not in table:
            problems.append(f"{key}: listed but missing from the table")
    for key in table:
        if key not in key_list:
            problems.append(f"{key}: in the table but not listed")
    for key, usage in key_list.items():
        value = table.get(key)
        if value is None:
            continue
        if not value.strip():
            problems.append(f"{key}: empty text")
            continue
        if usage == 'plain':
            # A plain text is shown as it is: a conversion or a doubled % in it is a mistake.
            if '%%' in value or any(m.group(2) != '%' for m in SPECIFIER.finditer(value)):
                problems.append(f"{key}: plain text looks like a format: {value!r}")
            continue
        try:
            kinds = format_arguments(value)
        except TableError as error:
            problems.append(f"{key}: {error}: {value!r}")
            continue
        if kinds != usage:
            problems.append(f"{key}: format takes {','.join(kinds) or 'nothing'}, listed as {','.join(usage)}")
    return problems
