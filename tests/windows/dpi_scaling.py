"""The game on a display of 192 dpi, against the same game at 96 dpi, in a
Wine prefix of the test's own whose dpi it sets between the runs (the
registry's LogPixels, which Wine reads as a program starts):

  - the window's client area and every control's bounds are twice those at
    96 dpi, exactly;
  - the form's own picture (the diagrams on the kept image, the background)
    is the picture at 96 dpi with each pixel a 2x2 block of the same colour:
    its lines are two pixels wide with no greys at their edges, not a
    stretched bitmap's blur;
  - the row of positions is drawn anew in a font of twice the height, not
    the text of 96 dpi enlarged;
  - the push buttons' edges are two pixels wide, each as at 96 dpi;
  - a click at Ｆ１'s place on the screen (twice its place on the form)
    makes a move: the count of moves goes from 0 to 1.

  dpi_scaling.py PROBE.exe MINARIS.exe MAINFORM.json

Runs inside with_wine.sh --command, in the prefix of the dpi tests."""
import json
import os
import subprocess
import sys
import tempfile

from wine_shot import read_png_file

PROBLEM = "912345678"  # a board whose diagrams are the same at each run


def set_dpi(dpi):
    subprocess.run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                    "/d", str(dpi), "/f"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)


def wine_path(path):
    return "Z:" + path.replace("/", "\\")


class Layout:
    def __init__(self, lines):
        self.dpi, self.client, self.children = 0, (0, 0), []
        for line in lines:
            words = line.split(" ")
            if words[0] == "dpi":
                self.dpi = int(words[1])
            elif words[0] == "client":
                self.client = (int(words[1]), int(words[2]))
            elif words[0] == "child":
                self.children.append((words[1], tuple(int(w) for w in words[2:6]), " ".join(words[6:])))


def probe(probe_exe, game, steps):
    run = subprocess.run(["timeout", "180", "wine", probe_exe, game, "--problem", PROBLEM] + steps,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    out = run.stdout.decode(errors="replace")
    if run.returncode != 0:
        raise SystemExit("the probe failed (status %d):\n%s" % (run.returncode, out))
    layouts, current = [], None
    for line in out.splitlines():
        if line.startswith("dpi "):
            current = []
            layouts.append(current)
        if current is not None and line.split(" ")[0] in ("dpi", "client", "child"):
            current.append(line)
    return [Layout(lines) for lines in layouts]


def form_bounds(form_json, caption):
    """A control's bounds on the form (left, top, width, height) by its caption."""
    with open(form_json, encoding="utf-8") as file:
        items = json.load(file)["items"]
    for item in items:
        if item[0] == "CHILDREN":
            for child in item[1]:
                fields = {entry[0]: entry[1:] for entry in child}
                if fields.get("CAPTION", [None])[0] == caption:
                    return tuple(fields["BOUNDS"])
    raise SystemExit("no control captioned %s on the form" % caption)


def main():
    probe_exe, game, form_json = sys.argv[1:4]
    problems = []

    def check(condition, message):
        if not condition:
            problems.append(message)
        return condition

    with tempfile.TemporaryDirectory() as work:
        shot96, shot192, after = (os.path.join(work, name) for name in ("96.png", "192.png", "after.png"))
        set_dpi(96)
        try:
            (small,) = probe(probe_exe, game, ["layout", "shot:" + wine_path(shot96)])
            set_dpi(192)
            f1 = form_bounds(form_json, "Ｆ１")
            click = "click:%d,%d" % (2 * (f1[0] + f1[2] // 2), 2 * (f1[1] + f1[3] // 2))
            large, moved = probe(probe_exe, game, ["layout", "shot:" + wine_path(shot192), click, "wait:1500",
                                                    "layout", "shot:" + wine_path(after)])
        finally:
            set_dpi(96)
        a, b = read_png_file(shot96), read_png_file(shot192)

    # The layout.
    check(small.dpi == 96 and large.dpi == 192, "the screen's dpi was %d and %d, not 96 and 192"
          % (small.dpi, large.dpi))
    check(large.client == (2 * small.client[0], 2 * small.client[1]),
          "the client area at 192 dpi is %s, not twice %s" % (large.client, small.client))
    check(len(small.children) == len(large.children) and len(small.children) > 10,
          "%d controls at 96 dpi, %d at 192" % (len(small.children), len(large.children)))
    for (kind, bounds, text), (kind2, bounds2, _) in zip(small.children, large.children):
        check(kind == kind2 and bounds2 == tuple(2 * v for v in bounds),
              "the %s %r is at %s at 192 dpi, not at twice %s" % (kind, text, bounds2, bounds))
    check((a.width, a.height) == small.client and (b.width, b.height) == large.client,
          "the shots are %dx%d and %dx%d" % (a.width, a.height, b.width, b.height))
    if problems:
        raise SystemExit("\n".join(problems))

    # The form's own picture, outside every control: each pixel a block.
    covered = [bytearray(a.width) for _ in range(a.height)]
    for _, (left, top, right, bottom), _ in small.children:
        for y in range(max(0, top), min(a.height, bottom)):
            covered[y][max(0, left):max(0, min(a.width, right))] = b"\x01" * max(0, min(a.width, right) - max(0, left))
    wrong, dark = [], 0
    for y in range(a.height):
        for x in range(a.width):
            if covered[y][x]:
                continue
            pixel = a(x, y)
            dark += pixel == (0, 0, 0)
            block = {b(2 * x, 2 * y), b(2 * x + 1, 2 * y), b(2 * x, 2 * y + 1), b(2 * x + 1, 2 * y + 1)}
            if block != {pixel}:
                wrong.append((x, y, pixel, sorted(block)))
    check(dark > 500, "only %d pixels of the diagrams' black at 96 dpi" % dark)
    check(not wrong, "%d pixels of the form's picture are not a 2x2 block of their colour at 96 dpi, first %s"
          % (len(wrong), wrong[:3]))

    # The row of positions: drawn again, about twice as tall.
    (row,) = [bounds for _, bounds, text in small.children if text.startswith("１")]
    row_background = a(row[0] + 1, row[1] + 1)

    def ink_rows(picture, scale):
        left, top, right, bottom = (scale * v for v in row)
        rows = [y for y in range(top, bottom)
                if any(picture(x, y) != row_background for x in range(left, right))]
        return rows[-1] - rows[0] + 1 if rows else 0

    height96, height192 = ink_rows(a, 1), ink_rows(b, 2)
    check(height96 > 5 and 1.7 * height96 <= height192 <= 2.3 * height96,
          "the row of positions is %d pixels tall at 192 dpi, %d at 96" % (height192, height96))
    left, top, right, bottom = row
    enlarged = all(b(2 * x + i, 2 * y + j) == a(x, y) for x in range(left, right) for y in range(top, bottom)
                   for i in (0, 1) for j in (0, 1))
    check(not enlarged, "the row of positions at 192 dpi is the text of 96 dpi enlarged")

    # Ｆ１'s edges: each band two pixels, as the one pixel at 96 dpi.
    (button,) = [bounds for _, bounds, text in small.children if text == "Ｆ１"]
    left, top, right, bottom = button
    middle_x, middle_y = (left + right) // 2, (top + bottom) // 2
    for k in range(4):
        for name, small_pixel, large_pixel in (
                ("top", a(middle_x, top + k // 2), b(2 * middle_x, 2 * top + k)),
                ("bottom", a(middle_x, bottom - 1 - k // 2), b(2 * middle_x, 2 * bottom - 1 - k)),
                ("left", a(left + k // 2, middle_y), b(2 * left + k, 2 * middle_y)),
                ("right", a(right - 1 - k // 2, middle_y), b(2 * right - 1 - k, 2 * middle_y))):
            check(small_pixel == large_pixel, "Ｆ１'s %s edge, %d pixels in at 192 dpi, is %s, not %s as at 96"
                  % (name, k, large_pixel, small_pixel))

    # The click makes a move.
    def count_of(layout):
        texts = [text.strip() for _, _, text in layout.children]
        return texts[texts.index("変換回数") + 1]

    check(count_of(large) == "0" and count_of(moved) == "1",
          "the count of moves was %r before the click at Ｆ１ and %r after, not 0 and 1"
          % (count_of(large), count_of(moved)))

    if problems:
        raise SystemExit("\n".join(problems))
    print("at 192 dpi: client %dx%d, the row of positions %d pixels tall (%d at 96), the click at Ｆ１ made a move"
          % (large.client + (height192, height96)))


main()
