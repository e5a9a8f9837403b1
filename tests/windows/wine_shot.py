"""What the Windows tests that look at the window share: the driver run under
Wine until it writes its shot, and the shot read back (an 8-bit RGB or RGBA
PNG, as the driver writes it) without any imaging library.

Imported by the tests beside it, which run inside with_wine.sh --command."""
import os
import struct
import subprocess
import tempfile
import zlib


class Picture:
    """A PNG's size and its pixels as (r, g, b), by (x, y)."""

    def __init__(self, width, height, rows, step):
        self.width, self.height = width, height
        self._rows, self._step = rows, step

    def __call__(self, x, y):
        at = x * self._step
        return tuple(self._rows[y][at:at + 3])


def read_png(data, name="the picture"):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(name + ": not a PNG")
    at, chunks, width, height, depth, colour = 8, b"", 0, 0, 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            chunks += body
    if depth != 8 or colour not in (2, 6):
        raise ValueError("%s: a PNG of depth %d, colour type %d, not 8-bit RGB" % (name, depth, colour))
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
    return Picture(width, height, rows, step)


def read_png_file(path):
    with open(path, "rb") as file:
        return read_png(file.read(), path)


class NoShot(Exception):
    """The driver stopped, or ended without writing its shot."""


def driver_shot(driver, script=""):
    """The window as the Windows driver shows it after the script's lines
    (each ending in a newline), its shot written to a Wine path of the work
    folder; NoShot with the driver's status and output when it made none."""
    with tempfile.TemporaryDirectory() as work:
        shot = os.path.join(work, "shot.png")
        lines = script + "shot Z:%s\n" % shot.replace("/", "\\")
        run = subprocess.run(["timeout", "120", "wine", driver], input=lines.encode(),
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if run.returncode != 0 or not os.path.exists(shot):
            raise NoShot("the driver made no shot (status %d):\n%s"
                         % (run.returncode, run.stdout.decode(errors="replace")))
        return read_png_file(shot)
