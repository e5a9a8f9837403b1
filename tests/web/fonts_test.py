#!/usr/bin/env python3
"""The site's fonts against the page's texts: fonts.css declares the two
families the platform asks for, each from a file of the site, and each font
holds every character of the form and of the translations (pyftsubset leaves
out, without a word, what a font does not have). U+FFFD, which the IPA fonts
lack, is left to the browser's own fonts.

usage: fonts_test.py --site DIR --work DIR
"""
import argparse
import os
import re
import subprocess
import sys

from fontTools.ttLib import TTFont

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FAMILIES = ["Minaris Gothic", "Minaris PGothic"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--work", required=True)
    arguments = parser.parse_args()
    os.makedirs(arguments.work, exist_ok=True)
    characters = os.path.join(arguments.work, "characters.txt")
    subprocess.run([sys.executable, os.path.join(SOURCE_DIR, "tools", "web", "site_characters.py"), characters,
                    os.path.join(SOURCE_DIR, "forms", "MAINFORM.json"),
                    os.path.join(SOURCE_DIR, "translations", "minaris_en.ts")], check=True)
    with open(characters, encoding="utf-8") as file:
        wanted = [c for c in file.read().strip("\n") if c != "\ufffd"]

    failures = 0
    with open(os.path.join(arguments.site, "fonts", "fonts.css"), encoding="utf-8") as file:
        css = file.read()
    faces = dict(re.findall(r"font-family: '([^']+)';\s*src: url\('([^']+)'\)", css))
    for family in FAMILIES:
        if family not in faces:
            print("FAIL fonts.css declares no %s (it declares %s)" % (family, sorted(faces)))
            failures += 1
    for family, name in sorted(faces.items()):
        path = os.path.join(arguments.site, "fonts", name)
        if not os.path.exists(path):
            print("FAIL %s's file %s is not in the site" % (family, name))
            failures += 1
            continue
        cmap = TTFont(path).getBestCmap()
        missing = [c for c in wanted if ord(c) not in cmap]
        if missing:
            print("FAIL %s (%s) lacks %d characters of the texts: %s" % (family, name, len(missing), "".join(missing)))
            failures += 1
        else:
            print("ok   %s (%s): all %d characters, %d in the font" % (family, name, len(wanted), len(cmap)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
