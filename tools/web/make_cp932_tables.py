#!/usr/bin/env python3
"""Writes the page's code page 932 tables as C++, from Python's cp932 codec.

The page converts as the desktop does, where glibc's iconv (CP932) converts,
so the tables are Python's codec with glibc's few choices where the two part:

- The single bytes 0x80, 0xA0 and 0xFD to 0xFF, which Python's codec reads as
  U+0080 and U+F8F0 to U+F8F3, decode to nothing: they are no characters of
  code page 932, and neither direction converts them.
- A character that both an NEC-selected IBM extension (rows 0xED, 0xEE) and
  an IBM extension (0xFA to 0xFC) hold is written as the IBM one, as
  Windows writes it; Python's codec writes the NEC one.
- Three characters of Shift_JIS that code page 932 holds elsewhere are
  written as their code page 932 neighbours, one way only: YEN SIGN as 0x5C,
  OVERLINE as 0x7E, EM DASH as 0x815C.

usage: make_cp932_tables.py OUTPUT.cpp
"""
import sys

NONE = 0xFFFF   # a byte or pair that decodes to nothing
LEAD = 0xFFFE   # a lead byte: a pair's first byte
LEADS = list(range(0x81, 0xA0)) + list(range(0xE0, 0xFD))
TRAILS = range(0x40, 0xFD)
NOT_CHARACTERS = {0x80, 0xA0, 0xFD, 0xFE, 0xFF}
ONE_WAY = {0x00A5: 0x5C, 0x203E: 0x7E, 0x2014: 0x815C}


def decoded(sequence):
    try:
        text = sequence.decode("cp932")
    except UnicodeDecodeError:
        return None
    return ord(text) if len(text) == 1 else None


def tables():
    single = []
    for byte in range(256):
        if byte in LEADS:
            single.append(LEAD)
        elif byte in NOT_CHARACTERS:
            single.append(NONE)
        else:
            code = decoded(bytes([byte]))
            single.append(NONE if code is None else code)
    double = []
    for lead in LEADS:
        for trail in TRAILS:
            code = decoded(bytes([lead, trail]))
            double.append(NONE if code is None else code)

    # Every character that Python's codec writes, as it writes it but for
    # the IBM extensions (see above), and the one-way three. The codec
    # writes a few characters that it does not read back (CENT SIGN as
    # 0x8191, NOT SIGN as 0x81CA, ...), as glibc does.
    holders = {}
    for i, code in enumerate(double):
        if code != NONE:
            lead, trail = LEADS[i // len(TRAILS)], TRAILS[i % len(TRAILS)]
            holders.setdefault(code, []).append(lead << 8 | trail)
    encode = {}
    for code in range(0x10000):
        if 0xD800 <= code < 0xE000:
            continue
        try:
            written = chr(code).encode("cp932")
        except UnicodeEncodeError:
            continue
        if len(written) == 1 and written[0] in NOT_CHARACTERS:
            continue
        written = int.from_bytes(written, "big")
        if 0xED00 <= written < 0xEF00:
            ibm = [s for s in holders.get(code, []) if 0xFA00 <= s < 0xFD00]
            if ibm:
                written = min(ibm)
        encode[code] = written
    for code, written in ONE_WAY.items():
        assert code not in encode
        encode[code] = written
    return single, double, sorted(encode.items())


def rows(values, width, format):
    for start in range(0, len(values), width):
        yield "    " + ", ".join(format(v) for v in values[start:start + width]) + ","


def main():
    single, double, encode = tables()
    out = ["// Written by tools/web/make_cp932_tables.py from Python's cp932 codec; not edited.",
           '#include "runtime/web/text/CodePage932Table.h"',
           "",
           "namespace minaris::web::cp932 {",
           "",
           "const char16_t singleBytes[256] = {"]
    out += rows(single, 12, lambda v: "0x%04X" % v)
    out += ["};", "", "const char16_t pairs[%d] = {" % len(double)]
    out += rows(double, 12, lambda v: "0x%04X" % v)
    out += ["};", "", "const Encoding encodings[%d] = {" % len(encode)]
    out += rows(encode, 6, lambda e: "{0x%04X, 0x%04X}" % e)
    out += ["};", "", "const std::size_t encodingCount = %d;" % len(encode), "", "}  // namespace minaris::web::cp932", ""]
    with open(sys.argv[1], "w", encoding="ascii") as file:
        file.write("\n".join(out))


if __name__ == "__main__":
    main()
