#!/usr/bin/env python3
"""Draws the built-in glyphs of the BWCC push buttons OK, Cancel and Help as 16-colour BMP
files in resources/bwcc/: a green check mark, a red cross and a blue question mark, each 24 x 24
pixels on the button-face grey. Run it from anywhere; it rewrites the three files."""

import pathlib
import struct

# The 16 colours of the 4-bit display, in palette order.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
# Characters of the drawings: '.' is the button face, the others palette indices.
INK = {".": 7, "g": 2, "G": 10, "r": 1, "R": 9, "b": 4, "B": 12, "k": 0}

CHECK = """
............
..........gg
.........gGg
........gGGg
.......gGGg.
gg....gGGg..
gGg..gGGg...
gGGggGGg....
.gGGGGg.....
..gGGg......
...gg.......
............
"""

CROSS = """
............
.rr......rr.
.rRr....rRr.
..rRr..rRr..
...rRrrRr...
....rRRr....
....rRRr....
...rRrrRr...
..rRr..rRr..
.rRr....rRr.
.rr......rr.
............
"""

QUESTION = """
....bbbb....
...bBBBBb...
..bBb..bBb..
..bb...bBb..
......bBb...
.....bBb....
.....bBb....
......b.....
.....bbb....
.....bBb....
......b.....
............
"""


def pixels(drawing, scale=2):
    rows = [line for line in drawing.strip("\n").split("\n")]
    out = []
    for line in rows:
        row = [INK[c] for c in line for _ in range(scale)]
        out.extend([row] * scale)
    return out


def bmp_4bit(rows):
    height, width = len(rows), len(rows[0])
    stride = ((width * 4 + 31) // 32) * 4
    data = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray(stride)
        for x, index in enumerate(row):
            line[x // 2] |= index << (4 if x % 2 == 0 else 0)
        data += line
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    offset = 14 + 40 + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(data), 0, 0, 16, 0)
    return header + info + table + bytes(data)


def main():
    folder = pathlib.Path(__file__).resolve().parent.parent / "resources" / "bwcc"
    folder.mkdir(parents=True, exist_ok=True)
    for name, drawing in (("ok", CHECK), ("cancel", CROSS), ("help", QUESTION)):
        (folder / f"{name}.bmp").write_bytes(bmp_4bit(pixels(drawing)))


if __name__ == "__main__":
    main()
