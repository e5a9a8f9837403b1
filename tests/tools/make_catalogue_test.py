#!/usr/bin/env python3
"""tools/make_catalogue.py over small catalogues of its own: which messages
it keeps, their order, their forms, and literals that read back as the
texts' bytes, each table compiled against runtime/text/Catalogue.h.

usage: make_catalogue_test.py SOURCE_DIR CXX_COMPILER"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR, COMPILER = sys.argv[1], sys.argv[2]
GENERATOR = os.path.join(SOURCE_DIR, "tools", "make_catalogue.py")

HEAD = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="en">\n'
ROW = re.compile(r'^    \{("(?:[^"\\]|\\[0-7]{3})*"), ("(?:[^"\\]|\\[0-7]{3})*"), \{(nullptr|"(?:[^"\\]|\\[0-7]{3})*"), '
                 r'(nullptr|"(?:[^"\\]|\\[0-7]{3})*")\}\},$')


def text_of(literal):
    """The text of a literal as the generator writes it, None for nullptr."""
    if literal == "nullptr":
        return None
    raw = re.sub(r"\\([0-7]{3})", lambda m: chr(int(m.group(1), 8)), literal[1:-1])
    return raw.encode("latin-1").decode("utf-8")


def message(source, translation, numerus=False):
    numerus_attribute = ' numerus="yes"' if numerus else ""
    return "<message%s><source>%s</source>%s</message>" % (numerus_attribute, source, translation)


def context(name, *messages):
    return "<context><name>%s</name>%s</context>\n" % (name, "".join(messages))


class MakeCatalogue(unittest.TestCase):
    def generated(self, contexts, language="en"):
        """The rows of the table written from those contexts, after the
        table has compiled."""
        with tempfile.TemporaryDirectory() as work:
            catalogue, table = os.path.join(work, "minaris_xx.ts"), os.path.join(work, "table.cpp")
            with open(catalogue, "w", encoding="utf-8") as file:
                file.write(HEAD + "".join(contexts) + "</TS>\n")
            subprocess.run([sys.executable, GENERATOR, catalogue, language, table], check=True)
            with open(table, encoding="ascii") as file:
                lines = file.read().splitlines()
            compiled = subprocess.run([COMPILER, "-std=c++20", "-fsyntax-only", "-I", SOURCE_DIR, table],
                                      stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            self.assertEqual(compiled.returncode, 0, compiled.stdout.decode(errors="replace"))
        self.assertTrue(any(line.startswith('    static const Catalogue catalogue("%s", ' % language) for line in lines),
                        lines)
        rows = []
        for line in lines:
            if line.startswith("    {"):
                match = ROW.match(line)
                self.assertIsNotNone(match, line)
                rows.append(tuple(text_of(group) for group in match.groups()))
        return rows

    def test_keeps_what_the_translator_would_find(self):
        rows = self.generated([context(
            "Test",
            message("残す", "<translation>kept</translation>"),
            message("途中", '<translation type="unfinished">unfinished, kept</translation>'),
            message("未訳", '<translation type="unfinished"></translation>'),
            message("消えた", '<translation type="vanished">gone</translation>'),
            message("古い", '<translation type="obsolete">old</translation>'),
            message("訳なし", ""),
            message("複数なし", '<translation><numerusform></numerusform><numerusform></numerusform></translation>',
                    numerus=True))])
        self.assertEqual(sorted(row[1] for row in rows), sorted(["残す", "途中"]))

    def test_sorted_by_bytes_and_first_of_a_key_kept(self):
        rows = self.generated([
            context("b", message("z", "<translation>b z</translation>")),
            context("B", message("z", "<translation>B z</translation>"),
                    message("é", "<translation>B e-acute</translation>"),
                    message("z", "<translation>B z again</translation>"),
                    message("A", "<translation>B A</translation>")),
            context("B", message("A", "<translation>B A again</translation>"))])
        self.assertEqual([row[:3] for row in rows],
                         [("B", "A", "B A"), ("B", "z", "B z"), ("B", "é", "B e-acute"), ("b", "z", "b z")])

    def test_forms(self):
        rows = self.generated([context(
            "Test",
            message("%n 手", "<translation><numerusform>%n move</numerusform>"
                    "<numerusform>%n moves</numerusform></translation>", numerus=True),
            message("一つ", "<translation><numerusform>one</numerusform></translation>", numerus=True),
            message("二つ目", "<translation><numerusform></numerusform><numerusform>second</numerusform>"
                    "</translation>", numerus=True),
            message("三つ", "<translation><numerusform>a</numerusform><numerusform>b</numerusform>"
                    "<numerusform>c</numerusform></translation>", numerus=True),
            message("単数", "<translation>singular</translation>"))])
        self.assertEqual({row[1]: row[2:] for row in rows}, {
            "%n 手": ("%n move", "%n moves"),
            "一つ": ("one", None),
            "二つ目": (None, "second"),
            "三つ": ("a", "b"),
            "単数": ("singular", None),
        })

    def test_any_text_reads_back_as_its_bytes(self):
        awkward = 'a "quote", a \\ backslash, ??= no trigraph, a\ttab,\nnew lines\n\n, 1\x7f2, 正解です\U0001F600 %1'
        escaped = awkward.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        rows = self.generated([context("Con&amp;text", message(escaped, "<translation>%s</translation>" % escaped)),
                               context("", message("", "<translation>empty source</translation>"))])
        self.assertEqual(rows, [("", "", "empty source", None), ("Con&text", awkward, awkward, None)])

    def test_no_messages_and_another_language(self):
        self.assertEqual(self.generated([], language="de"), [])
        self.assertEqual(self.generated([context("Test", message("未訳", "<translation></translation>"))]), [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
