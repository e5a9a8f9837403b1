#!/usr/bin/env python3
"""The contact line in the Windows driver's shot under Wine: the label
TEXT3 shows its text whole, condensed to fit, its last character inside the
label with blank columns after it, not cut at the label's right side.

usage: contact_line.py WINDOWS_DRIVER
Runs inside with_wine.sh --command, which sets up Wine and the display.
"""
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def read_png(data):
    """Width, height and rows of (r, g, b) of an 8-bit RGB or RGBA PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat, width, height, channels = 8, b"", 0, 0, 3
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "a PNG of depth %d, colour type %d" % (depth, colour)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def contact_bounds():
    with open(os.path.join(SOURCE_DIR, "forms", "MAINFORM.json"), encoding="utf-8") as file:
        text = file.read()
    at = text.index('"TEXT3"')
    bounds = text.index('"BOUNDS"', at)
    return json.loads("[" + text[bounds:text.index("]", bounds)] + "]")[1:]


def main():
    driver = sys.argv[1]
    x, y, w, h = contact_bounds()
    with tempfile.TemporaryDirectory() as work:
        shot = os.path.join(work, "shot.png")
        subprocess.run(["wine", driver], input=("shot Z:%s\n" % shot.replace("/", "\\")).encode(),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120, check=True)
        with open(shot, "rb") as file:
            _, _, rows = read_png(file.read())
    inked = [c for c in range(w) if any(sum(rows[y + r][x + c]) < 3 * 128 for r in range(h))]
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
