#!/usr/bin/env python3
"""Writes a Qt Linguist catalogue (.ts) as a C++ table for the Windows
program: each finished message's context, source and translations (one, or
one for each plural form), in the order of the catalogue. Messages that have
vanished or are obsolete are left out, as lrelease leaves them."""
import sys
import xml.etree.ElementTree as ElementTree


def literal(text):
    """A C++ string literal of the UTF-8 bytes, every byte outside printable
    ASCII as an octal escape (three digits, so that no digit after it is
    read as part of it)."""
    out = ['"']
    for byte in text.encode('utf-8'):
        c = chr(byte)
        if c in '"\\?':
            out.append('\\' + c)
        elif 0x20 <= byte < 0x7F:
            out.append(c)
        else:
            out.append('\\%03o' % byte)
    out.append('"')
    return ''.join(out)


def messages(path):
    root = ElementTree.parse(path).getroot()
    for context in root.iter('context'):
        name = context.findtext('name') or ''
        for message in context.iter('message'):
            translation = message.find('translation')
            if translation is None or translation.get('type') in ('vanished', 'obsolete'):
                continue
            if message.get('numerus') == 'yes':
                forms = [form.text or '' for form in translation.iter('numerusform')]
            else:
                forms = [translation.text or '']
            if not any(forms):
                continue
            yield name, message.findtext('source') or '', forms


def main():
    source, output = sys.argv[1], sys.argv[2]
    lines = [
        '// Written by runtime/win32/make_catalogue.py from ' + source.split('/')[-1] + '; do not edit.',
        '#include "runtime/win32/Catalogue.h"',
        '',
        'namespace minaris::win32 {',
        '',
        'namespace {',
        'const CatalogueMessage messages[] = {',
    ]
    for context, text, forms in messages(source):
        second = literal(forms[1]) if len(forms) > 1 else 'nullptr'
        lines.append('    {%s, %s, %s, %s},' % (literal(context), literal(text), literal(forms[0]), second))
    lines += [
        '};',
        '}  // namespace',
        '',
        'std::span<const CatalogueMessage> englishCatalogue() { return messages; }',
        '',
        '}  // namespace minaris::win32',
        '',
    ]
    with open(output, 'w', encoding='utf-8', newline='\n') as out:
        out.write('\n'.join(lines))


main()
