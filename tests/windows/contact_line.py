#!/usr/bin/env python3
"""The contact line in the Windows driver's shot under Wine: the label
TEXT3 shows its text whole, condensed to fit, its last character inside the
label with blank columns after it, not cut at the label's right side.

usage: contact_line.py WINDOWS_DRIVER
Runs inside with_wine.sh --command, which sets up Wine and the display.
"""
import json
import os
import sys

from wine_shot import NoShot, driver_shot

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def contact_bounds():
    with open(os.path.join(SOURCE_DIR, "forms", "MAINFORM.json"), encoding="utf-8") as file:
        text = file.read()
    at = text.index('"TEXT3"')
    bounds = text.index('"BOUNDS"', at)
    return json.loads("[" + text[bounds:text.index("]", bounds)] + "]")[1:]


def main():
    driver = sys.argv[1]
    x, y, w, h = contact_bounds()
    try:
        pixel = driver_shot(driver)
    except NoShot as fault:
        print(fault)
        return 1
    inked = [c for c in range(w) if any(sum(pixel(x + c, y + r)) < 3 * 128 for r in range(h))]
    inked_set = set(inked)
    if not inked:
        print("the contact line shows no text")
        return 1
    # A glyph cut at the label's right side leaves ink in its last columns;
    # a line that lost its end stops more than two characters' cells short.
    line = "support.minaris.puzzle@example.invalid"
    cell = w / len(line)
    right = inked[-1]
    if right >= w - 1 or right < w - 1 - 2 * cell:
        print("the contact line's ink ends at column %d of the label's %d" % (right, w))
        return 1
    # Each of the line's characters is a run of inked columns of its own in
    # this monospaced face (a few may touch): a cut line has far fewer.
    runs = sum(1 for c in inked if c - 1 not in inked_set)
    if runs < len(line) - 3:
        print("the contact line shows %d runs of ink for its %d characters" % (runs, len(line)))
        return 1
    print("the contact line's ink ends at column %d of the label's %d, in %d runs" % (right, w, runs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
