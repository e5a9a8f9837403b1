#!/usr/bin/env python3
"""The window under Wine against the desktop's picture of it (docs/window.png),
where the two are drawn alike: the push buttons in the form's colours with a
raised edge, not the system's grey face, and the row of positions with a
digit every 22 pixels, each within a pixel of the desktop's.

    window_look.py WINDOWS_DRIVER REFERENCE.png

Runs inside with_wine.sh --command, which sets up Wine and the display."""
import os
import struct
import subprocess
import sys
import tempfile
import zlib


def read_png(path):
    """The pixels of an 8-bit RGB or RGBA PNG as a function of (x, y)."""
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError(path + ': not a PNG')
    at, chunks = 8, b''
    while at < len(data):
        (length,) = struct.unpack('>I', data[at:at + 4])
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
        elif kind == b'IDAT':
            chunks += body
    if depth != 8 or colour not in (2, 6):
        raise ValueError(path + ': not 8-bit RGB')
    step = 3 if colour == 2 else 4
    stride = width * step
    raw = zlib.decompress(chunks)
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for x in range(stride):
            left = line[x - step] if x >= step else 0
            up = previous[x]
            corner = previous[x - step] if x >= step else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                a, b, c = abs(guess - left), abs(guess - up), abs(guess - corner)
                line[x] = (line[x] + (left if a <= b and a <= c else up if b <= c else corner)) & 255
        rows.append(line)
        previous = line
    return lambda x, y: tuple(rows[y][x * step:x * step + 3])


# The push buttons' outer rectangles in the main form, edges included:
# left, top, right, bottom.
BUTTONS = {
    'Ｆ１': (44, 110, 120, 131), 'Ｆ２': (44, 154, 120, 175), 'Ｆ３': (44, 198, 120, 219),
    'Ｆ４': (44, 242, 120, 263), 'Ｆ５': (44, 286, 120, 307), '問題作成': (44, 341, 120, 362),
    'やり直し': (209, 341, 285, 362), '解答': (44, 429, 120, 450),
}
# The row of positions: its band, and its digits' colour (magenta).
ROW = (140, 62, 360, 90)


def digit_starts(pixel):
    left, top, right, bottom = ROW
    columns = [x for x in range(left, right)
               if any(pixel(x, y)[0] > 150 and pixel(x, y)[1] < 150 and pixel(x, y)[2] > 150
                      for y in range(top, bottom))]
    return [x for i, x in enumerate(columns) if i == 0 or columns[i - 1] != x - 1]


def dark(colour):
    return max(colour) < 200


def main():
    driver, reference = sys.argv[1], sys.argv[2]
    want = read_png(reference)
    faults = []
    with tempfile.TemporaryDirectory() as work:
        shot = os.path.join(work, 'window.png')
        script = 'clock 12:34:56\nshot Z:%s\n' % shot.replace('/', '\\')
        run = subprocess.run(['timeout', '120', 'wine', driver], input=script.encode(),
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if run.returncode != 0 or not os.path.exists(shot):
            print('the driver made no shot (status %d):\n%s' % (run.returncode, run.stdout.decode(errors='replace')))
            return 1
        got = read_png(shot)

    for name, (left, top, right, bottom) in BUTTONS.items():
        # The face just inside the edge, clear of the caption and of the
        # focus rectangle: the form's colour, as the desktop fills it.
        face = [(x, top + 2) for x in range(left + 2, right - 1)] + \
               [(x, bottom - 2) for x in range(left + 2, right - 1)] + \
               [(left + 2, y) for y in range(top + 2, bottom - 1)] + \
               [(right - 2, y) for y in range(top + 2, bottom - 1)]
        wrong = [(x, y) for x, y in face if got(x, y) != want(x, y)]
        if wrong:
            x, y = wrong[0]
            faults.append('%s: %d pixels of the face are not the form\'s colour, (%d, %d) is %s, not %s'
                          % (name, len(wrong), x, y, got(x, y), want(x, y)))
        # Raised: lit at the top and the left, in shadow at the bottom and
        # the right.
        if not all(dark(got(x, bottom)) for x in range(left + 1, right + 1)) or \
                not all(dark(got(right, y)) for y in range(top + 1, bottom + 1)):
            faults.append('%s: no shadow on the bottom and right edges' % name)
        if any(dark(got(x, top)) for x in range(left, right)) or any(dark(got(left, y)) for y in range(top, bottom)):
            faults.append('%s: the top and left edges are not lit' % name)

    starts, expected = digit_starts(got), digit_starts(want)
    if len(starts) != len(expected) or any(abs(a - b) > 1 for a, b in zip(starts, expected)):
        faults.append('the row of positions starts its digits at %s, the desktop at %s' % (starts, expected))

    for fault in faults:
        print(fault)
    if not faults:
        print('%d push buttons in the form\'s colours, the digits at %s' % (len(BUTTONS), starts))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
