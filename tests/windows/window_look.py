#!/usr/bin/env python3
"""The window under Wine against the desktop's picture of it (docs/window.png),
where the two are drawn alike: the push buttons in the form's colours with a
raised edge, not the system's grey face, and the row of positions with a
digit every 22 pixels, each within a pixel of the desktop's.

    window_look.py WINDOWS_DRIVER REFERENCE.png

Runs inside with_wine.sh --command, which sets up Wine and the display."""
import sys

from wine_shot import NoShot, driver_shot, read_png_file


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
    want = read_png_file(reference)
    faults = []
    try:
        got = driver_shot(driver, 'clock 12:34:56\n')
    except NoShot as fault:
        print(fault)
        return 1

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
