#!/usr/bin/env python3
"""Writes a Qt Linguist catalogue (.ts) as a C++ table for the page, which has
no Qt: each message that Qt's lrelease would keep (one with a translation,
neither vanished nor obsolete), by its context and source, with its
translation or its plural forms.

usage: make_translation_tables.py CATALOGUE.ts LANGUAGE OUTPUT.cpp
"""
import sys
import xml.etree.ElementTree as ElementTree


def literal(text):
    """A C++ UTF-8 string literal of the text."""
    out = []
    for byte in text.encode("utf-8"):
        if byte in (0x22, 0x5C) or byte < 0x20 or byte >= 0x7F or byte == 0x3F:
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
            if all(form == "" for form in forms):
                continue  # untranslated: lrelease leaves it out
            yield name, source, message.get("numerus") == "yes", forms


def main():
    catalogue, language, output = sys.argv[1:]
    found = sorted(messages(catalogue), key=lambda m: (m[0].encode("utf-8"), m[1].encode("utf-8")))
    most = max(len(m[3]) for m in found)
    out = ["// Written by tools/web/make_translation_tables.py from %s; not edited." % catalogue.split("/")[-1],
           '#include "runtime/web/text/TranslationTable.h"',
           "",
           "namespace minaris::web::catalogue {",
           "",
           'const char* const language = "%s";' % language,
           "",
           "const Message messages[%d] = {" % len(found)]
    for name, source, numerus, forms in found:
        assert len(forms) <= 2
        entries = ", ".join(literal(f) for f in forms)
        out.append("    {%s, %s, %s, %d, {%s}}," % (literal(name), literal(source), "true" if numerus else "false",
                                                len(forms), entries))
    out += ["};", "", "const std::size_t messageCount = %d;" % len(found), "", "}  // namespace minaris::web::catalogue", ""]
    with open(output, "w", encoding="ascii") as file:
        file.write("\n".join(out))


if __name__ == "__main__":
    main()
