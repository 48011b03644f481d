#!/usr/bin/env python3
"""Draws KINDAVO's bitmaps and icon into resources/kindavo/:

- the tool-bar glyphs, 28 x 28 pixels on the button face, each numbered like its command:
  24332 open folder, 24333 floppy disk, 1259 stop sign, 1256 film strip with play sign,
  1255 film frame with a step arrow, 1257 film strip with a pencil, 24323 two pages,
  1268 a window with its bar at the top and a round arrow, 1269 question mark, 24310 open door with arrow;
- the About picture 1250: a random-dot stereogram hiding a film frame, with two convergence
  dots above it and the product name "Tolvarin Movie Player 3.2" below;
- the icon I1: a film strip of random dots;
- the movie window's background "B2": 8 x 8 pixels of dark blue;
- the cursors 2 (a clock face, while frames load) and 4 (a film camera), 32 x 32 monochrome,
  hot spot at the top-left corner;
- the movie editor's bitmap buttons, normal (id + 1000) and pressed (id + 3000): Next 211 an
  upward triangle, Previous 214 a downward one, Set 221 a frame and the word "Set".

All pictures use the 16 colours of the 4-bit display. Run it from anywhere; it rewrites the
files. The output is committed, so the build does not need it."""

import math
import pathlib
import struct

from velks_drawing import (BLACK, BLUE, CYAN, FUCHSIA, GREY, LIME, NAVY, OLIVE, RED, SILVER, TEAL, WHITE,
                           YELLOW, Canvas, draw_copy, draw_exit, draw_help, draw_open, draw_play_movie,
                           draw_save, draw_stop, push_button, random_dots, text_mask, title_picture,
                           write_bmp, write_icon)

OUT = pathlib.Path(__file__).resolve().parent.parent / "resources" / "kindavo"

GLYPH = 28          # the tool-bar pictures are drawn for 32 x 32 buttons; the glyph is their middle


def draw_next_frame(c):
    c.box(4, 6, 27, 25, BLACK)                      # one film frame with its sprocket holes
    for x in range(6, 27, 4):
        c.box(x, 7, x + 1, 8, WHITE)
        c.box(x, 23, x + 1, 24, WHITE)
    c.box(5, 10, 26, 21, TEAL)
    step = [(9, 11), (9, 20), (18, 15.5)]           # play sign and bar: one step on
    c.polygon(step, LIME)
    c.outline(step, BLACK)
    c.box(19, 11, 21, 20, LIME)
    c.frame(19, 11, 21, 20, BLACK)


def draw_edit(c):
    c.box(3, 5, 20, 27, BLACK)                      # a film strip standing upright
    for y in range(7, 27, 4):
        c.box(4, y, 5, y + 1, WHITE)
        c.box(18, y, 19, y + 1, WHITE)
    c.box(7, 6, 16, 15, TEAL)
    c.box(7, 17, 16, 26, TEAL)
    pencil = [(27, 6), (29, 8), (16, 21), (13, 22), (14, 19)]
    c.polygon(pencil, YELLOW)
    c.outline(pencil, BLACK)
    c.line(13, 22, 14, 21, BLACK)                   # the lead
    c.box(26, 5, 28, 7, RED)                        # the rubber


def draw_toolbar_position(c):
    c.box(4, 5, 27, 27, WHITE)                      # a window ...
    c.frame(4, 5, 27, 27, BLACK)
    c.box(5, 6, 26, 9, NAVY)                        # ... with its bar at the top
    c.frame(5, 10, 8, 26, GREY)                     # the places it goes next: left, right
    c.frame(23, 10, 26, 26, GREY)
    end = math.radians(230)                         # and a round arrow: it moves on and on
    for step in range(37):
        angle = end - math.radians(7.5 * step)
        c.disc(16 + 6 * math.cos(angle), 18 + 6 * math.sin(angle), 1, RED)
    x, y = 16 + 6 * math.cos(end), 18 + 6 * math.sin(end)
    dx, dy = -math.sin(end), math.cos(end)          # on round, clockwise on the screen
    c.polygon([(x + 4 * dx, y + 4 * dy), (x - 3 * dy, y + 3 * dx), (x + 3 * dy, y - 3 * dx)], RED)


GLYPHS = {
    24332: draw_open,
    24333: draw_save,
    1259: draw_stop,
    1256: draw_play_movie,
    1255: draw_next_frame,
    1257: draw_edit,
    24323: draw_copy,
    1268: draw_toolbar_position,
    1269: draw_help,
    24310: draw_exit,
}


def glyph(draw):
    c = Canvas(GLYPH, GLYPH, SILVER)
    c.dx = c.dy = (GLYPH - 32) // 2
    draw(c)
    return c


# ---- About picture ----

ABOUT_WIDTH = 392
ABOUT_HEIGHT = 192
FIELD_TOP = 26
FIELD_BOTTOM = 140          # the stereogram's rows: FIELD_TOP to FIELD_BOTTOM - 1


def about_depth():
    """Depth 0 (far) to 1 (near): a film frame with four sprocket holes on each edge."""
    height = FIELD_BOTTOM - FIELD_TOP
    width = ABOUT_WIDTH
    depth = [[0.0] * width for _ in range(height)]
    left, right, top, bottom = width // 2 - 90, width // 2 + 90, 12, height - 12
    for y in range(top, bottom):
        for x in range(left, right):
            hole = (y < top + 16 or y >= bottom - 16) and (x - left) % 36 in range(12, 24)
            inner = top + 24 <= y < bottom - 24 and left + 12 <= x < right - 12
            if not hole:
                depth[y][x] = 0.4 if inner else 0.7
    return depth


def draw_about():
    return title_picture(ABOUT_WIDTH, ABOUT_HEIGHT, FIELD_TOP, about_depth(), 1256, "Tolvarin Movie Player 3.2", 26, 6,
                         "Stereogram Movies", 13, 4)


# ---- Icon ----

def draw_program_icon():
    c = Canvas(32, 32, SILVER)
    c.box(0, 3, 31, 28, BLACK)                      # a film strip ...
    for x in range(2, 31, 5):
        c.box(x, 4, x + 2, 6, WHITE)
        c.box(x, 25, x + 2, 27, WHITE)
    tile = random_dots(2, [RED, YELLOW, LIME, BLUE, FUCHSIA, CYAN, WHITE, NAVY], 7, 16)
    for frame_left in (1, 17):                      # ... of two frames of random dots
        for y in range(16):
            for x in range(14):
                c.put(frame_left + x, 8 + y, tile[y][x % 7])
    c.disc(11.5, 1, 1.5, OLIVE)
    c.disc(20.5, 1, 1.5, OLIVE)
    return c


# ---- Movie window: background and cursors ----

def draw_background():
    return Canvas(8, 8, NAVY)


def write_cursor(path, rows):
    """A 32 x 32 monochrome cursor with its hot spot at the top-left corner. rows: 32 texts of
    32 characters, '#' black, 'o' white, anything else transparent."""
    xor = b""
    mask = b""
    for row in reversed(rows):
        bits = bytearray(4)
        transparent = bytearray(4)
        for x, ch in enumerate(row):
            if ch == "o":
                bits[x // 8] |= 0x80 >> (x % 8)
            elif ch != "#":
                transparent[x // 8] |= 0x80 >> (x % 8)
        xor += bytes(bits)
        mask += bytes(transparent)
    colours = struct.pack("<BBBBBBBB", 0, 0, 0, 0, 255, 255, 255, 0)
    info = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 1, 0, len(xor) + len(mask), 0, 0, 2, 0)
    image = info + colours + xor + mask
    header = struct.pack("<HHH", 0, 2, 1) + struct.pack("<BBBBHHII", 32, 32, 2, 0, 0, 0, len(image), 22)
    path.write_bytes(header + image)


def cursor_rows(draw):
    """Draws with BLACK and WHITE on a transparent (SILVER) canvas and gives the cursor rows."""
    c = Canvas(32, 32, SILVER)
    draw(c)
    return ["".join("#" if p == BLACK else "o" if p == WHITE else "." for p in row) for row in c.pixels]


def draw_clock(c):
    c.disc(13, 13, 12.5, BLACK)                     # the face, with the hot spot at its corner
    c.disc(13, 13, 11, WHITE)
    for hour in range(12):
        angle = 2 * math.pi * hour / 12
        c.put(round(13 + 9 * math.cos(angle)), round(13 + 9 * math.sin(angle)), BLACK)
    c.line(13, 13, 13, 5, BLACK, width=2)           # the hands at a quarter past twelve
    c.line(13, 13, 19, 13, BLACK, width=2)
    c.box(0, 0, 1, 1, BLACK)


def draw_camera(c):
    c.disc(8, 6, 5.5, BLACK)                        # two film reels on top
    c.disc(8, 6, 3.5, WHITE)
    c.disc(19, 6, 5.5, BLACK)
    c.disc(19, 6, 3.5, WHITE)
    c.box(2, 12, 24, 24, BLACK)                     # the body
    c.box(4, 14, 22, 22, WHITE)
    c.box(6, 16, 20, 20, BLACK)
    c.polygon([(24, 16), (31, 12), (31, 26), (24, 22)], BLACK)  # the lens
    c.box(0, 0, 1, 1, BLACK)


# ---- Movie editor buttons: a bitmap covers the whole button ----

STEP_BUTTON = (21, 24)       # 15 x 16 dialog units
SET_BUTTON = (52, 37)        # 37 x 25 dialog units


def bitmap_button(size, draw, pressed):
    """Pressed, the push button's pressed face with the sign lit; raised, framed in black."""
    width, height = size
    if pressed:
        return push_button(width, height, True, lambda c: draw(c, YELLOW))
    c = Canvas(width, height, SILVER)
    right, bottom = width - 1, height - 1
    c.frame(0, 0, right, bottom, BLACK)
    c.box(1, 1, right - 2, 1, WHITE)
    c.box(1, 1, 1, bottom - 2, WHITE)
    c.box(1, bottom - 1, right - 1, bottom - 1, GREY)
    c.box(right - 1, 1, right - 1, bottom - 1, GREY)
    draw(c, None)
    return c


def draw_triangle(up):
    def sign(c, lit):
        w, h = STEP_BUTTON
        cx = w // 2
        points = [(cx - 6, 16), (cx + 6, 16), (cx, 7)] if up else [(cx - 6, 8), (cx + 6, 8), (cx, 17)]
        c.polygon(points, lit or BLUE)
        c.outline(points, BLACK)
    return sign


def draw_set(c, lit):
    w, h = SET_BUTTON
    c.box(8, 5, 43, 17, BLACK)                      # a film frame taking its picture
    for x in range(10, 43, 5):
        c.box(x, 6, x + 1, 7, WHITE)
        c.box(x, 15, x + 1, 16, WHITE)
    c.box(10, 9, 41, 13, lit or TEAL)
    word = text_mask("Set", "DejaVu-Sans-Bold", 10)
    c.mask((w - len(word[0])) // 2, h - len(word) - 5, word, BLACK)


EDITOR_BUTTONS = {
    211: (STEP_BUTTON, draw_triangle(True)),
    214: (STEP_BUTTON, draw_triangle(False)),
    221: (SET_BUTTON, draw_set),
}


def main():
    for number, draw in GLYPHS.items():
        write_bmp(OUT / f"glyph_{number}.bmp", glyph(draw))
    write_bmp(OUT / "about.bmp", draw_about())
    write_icon(OUT / "program.ico", draw_program_icon(), transparent=SILVER)
    write_bmp(OUT / "background.bmp", draw_background())
    write_cursor(OUT / "loading.cur", cursor_rows(draw_clock))
    write_cursor(OUT / "camera.cur", cursor_rows(draw_camera))
    for number, (size, draw) in EDITOR_BUTTONS.items():
        write_bmp(OUT / f"button_{number}.bmp", bitmap_button(size, draw, pressed=False))
        write_bmp(OUT / f"button_{number}_pressed.bmp", bitmap_button(size, draw, pressed=True))


if __name__ == "__main__":
    main()
