#!/usr/bin/env python3
"""Writes a Qt Linguist catalogue (.ts) as a C++ table for the platforms
without Qt (runtime/text/Catalogue.h): each message that Qt's lrelease would
keep (one with a translation, neither vanished nor obsolete), by its context
and source, with its translation or its plural forms, sorted by context and
source as bytes. A key that stands twice keeps its first message, as Qt's
translator finds it.

usage: make_catalogue.py CATALOGUE.ts LANGUAGE OUTPUT.cpp
"""
import sys
import xml.etree.ElementTree as ElementTree


def literal(text):
    """A C++ string literal of the text's UTF-8 bytes, every byte outside
    printable ASCII and every quote, backslash and question mark (no
    trigraph) as a three-digit octal escape, which no digit after it
    lengthens; nullptr for an empty form, which the translator skips."""
    if not text:
        return "nullptr"
    out = []
    for byte in text.encode("utf-8"):
        if byte in (0x22, 0x3F, 0x5C) or byte < 0x20 or byte >= 0x7F:
            out.append("\\%03o" % byte)
        else:
            out.append(chr(byte))
    return '"' + "".join(out) + '"'


def messages(path):
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("vanished", "obsolete"):
                continue
            source = message.findtext("source", "")
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            if not any(forms):
                continue  # untranslated: lrelease leaves it out
            # English has two forms, one and any other count: a catalogue
            # of more keeps the first two.
            forms = (forms + [""])[:2]
            yield name, source, forms


def table(path):
    kept = {}
    for name, source, forms in messages(path):
        kept.setdefault((name.encode("utf-8"), source.encode("utf-8")), (name, source, forms))
    return [kept[key] for key in sorted(kept)]


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    catalogue, language, output = sys.argv[1:]
    found = table(catalogue)
    out = ["// Written by tools/make_catalogue.py from %s; not edited." % catalogue.replace("\\", "/").split("/")[-1],
           '#include "runtime/text/Catalogue.h"',
           "",
           "namespace minaris {",
           ""]
    if found:
        out.append("static const CatalogueMessage messages[] = {")
        for name, source, forms in found:
            out.append("    {%s, %s, {%s, %s}}," % (literal(name) if name else '""', literal(source) if source else '""',
                                                     literal(forms[0]), literal(forms[1])))
        out += ["};", ""]
        span = "messages"
    else:
        span = "{}"
    out += ["const Catalogue& builtInCatalogue()",
            "{",
            '    static const Catalogue catalogue(%s, %s);' % (literal(language), span),
            "    return catalogue;",
            "}",
            "",
            "}  // namespace minaris",
            ""]
    with open(output, "w", encoding="ascii", newline="\n") as file:
        file.write("\n".join(out))


if __name__ == "__main__":
    main()
