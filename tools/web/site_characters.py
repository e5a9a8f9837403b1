#!/usr/bin/env python3
"""Writes every character the page can show in its own fonts, one file of
text for pyftsubset's --text-file: printable ASCII, the texts of the form
sources (captions, spoken names, label texts) and both sides of every
translation catalogue (the game's texts in Japanese and their translations).
The page's fonts are cut down to these.

usage: site_characters.py OUTPUT.txt SOURCE...   (.json form sources, .ts catalogues)
"""
import json
import sys
import xml.etree.ElementTree as ElementTree


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for item in value:
            yield from strings(item)
    elif isinstance(value, dict):
        for key, item in value.items():
            yield key
            yield from strings(item)


def texts(path):
    if path.endswith(".ts"):
        root = ElementTree.parse(path).getroot()
        for element in root.iter():
            if element.tag in ("source", "translation", "numerusform") and element.text:
                yield element.text
    else:
        with open(path, encoding="utf-8") as file:
            yield from strings(json.load(file))


def main():
    output, *sources = sys.argv[1:]
    characters = {chr(c) for c in range(0x20, 0x7F)}
    # The blank and the replacement character that any text may come to hold.
    characters |= {"\u3000", "\ufffd"}
    for path in sources:
        for text in texts(path):
            characters |= {c for c in text if c >= " "}
    with open(output, "w", encoding="utf-8") as file:
        file.write("".join(sorted(characters)) + "\n")


if __name__ == "__main__":
    main()
