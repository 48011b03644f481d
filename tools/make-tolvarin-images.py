#!/usr/bin/env python3
"""Draws TOLVARIN's bitmaps and icons into resources/tolvarin/:

- the toolbar buttons 1251-1259, 1269 and 1270 (normal, raised) and 3251-3259, 3269 and 3270
  (pressed, sunken, picture moved down and right by one pixel), 32 x 32 pixels: open folder,
  floppy disk, magnifier with plus, magnifier with minus, random-dot panel with convergence
  dots, film strip with play sign, two pages, printer, stop sign, question mark and open door
  with arrow;
- the pattern dialog's buttons 1301-1304 (normal) and 3301-3304 (pressed, the sign lit up),
  52 x 28 pixels on the button face: "Next" with an arrow to the right, "Prev" with an arrow to
  the left, a plus sign and "Add", a minus sign in a circle and "Delete";
- the Save dialog's New button 1222 (normal, raised) and 3222 (pressed, sunken, moved down and
  right by one pixel), 65 x 41 pixels: a closed yellow folder above the word "New";
- the splash picture 1250: a random-dot stereogram hiding a ring and the figure "3.5", with
  two convergence dots above it and the product name "Tolvarin 3.5" below;
- the icons I1 (program: random dots with a pyramid) and I2 (picture window: a framed
  landscape).

All pictures use the 16 colours of the 4-bit display, which every display depth shows
unchanged. The text of the splash is rasterised by ImageMagick's convert with DejaVu Sans.
Run it from anywhere; it rewrites the files. The output is committed, so the build does not
need it."""

import math
import pathlib

from velks_drawing import (BLACK, BLUE, CYAN, FUCHSIA, GREEN, LIME, NAVY, OLIVE, RED, SILVER, WHITE, YELLOW,
                           Canvas, draw_copy, draw_exit, draw_help, draw_magnifier, draw_make_velks, draw_open,
                           draw_play_movie, draw_print, draw_save, draw_stop, push_button, random_dots,
                           text_mask, title_picture, write_bmp, write_icon)

OUT = pathlib.Path(__file__).resolve().parent.parent / "resources" / "tolvarin"

BUTTONS = {
    251: draw_open,
    252: draw_save,
    253: lambda c: draw_magnifier(c, "+"),
    254: lambda c: draw_magnifier(c, "-"),
    255: draw_make_velks,
    256: draw_play_movie,
    257: draw_copy,
    258: draw_print,
    259: draw_stop,
    269: draw_help,
    270: draw_exit,
}


# ---- Pattern dialog buttons: a sign and a word on the button face. ----

DIALOG_BUTTON_WIDTH = 52
DIALOG_BUTTON_HEIGHT = 28


def sign_and_word(sign, word, pressed):
    c = Canvas(DIALOG_BUTTON_WIDTH, DIALOG_BUTTON_HEIGHT, SILVER)
    lit = YELLOW if pressed else None
    sign(c, lit)
    text = text_mask(word, "DejaVu-Sans-Bold", 10)
    c.mask((DIALOG_BUTTON_WIDTH - len(text[0])) // 2, DIALOG_BUTTON_HEIGHT - len(text) - 1, text, BLACK)
    return c


def draw_arrow(right):
    def sign(c, lit):
        colour = lit or GREEN
        y = 8
        if right:
            c.box(16, y - 2, 30, y + 2, colour)
            c.polygon([(29, y - 6), (37, y), (29, y + 6)], colour)
            c.outline([(16, y - 2), (29, y - 2), (29, y - 6), (37, y), (29, y + 6), (29, y + 2), (16, y + 2)], BLACK)
        else:
            c.box(21, y - 2, 35, y + 2, colour)
            c.polygon([(22, y - 6), (14, y), (22, y + 6)], colour)
            c.outline([(35, y - 2), (22, y - 2), (22, y - 6), (14, y), (22, y + 6), (22, y + 2), (35, y + 2)], BLACK)
    return sign


def draw_plus(c, lit):
    colour = lit or BLUE
    c.box(20, 6, 31, 9, colour)
    c.box(24, 2, 27, 13, colour)
    c.outline([(24, 2), (27, 2), (27, 6), (31, 6), (31, 9), (27, 9), (27, 13), (24, 13), (24, 9), (20, 9),
               (20, 6), (24, 6)], BLACK)


def draw_minus_in_circle(c, lit):
    c.disc(25.5, 7.5, 6.5, lit or RED)
    c.box(21, 6, 30, 9, WHITE)
    for step in range(64):
        angle = 2 * math.pi * step / 64
        c.put(round(25.5 + 6.5 * math.cos(angle)), round(7.5 + 6.5 * math.sin(angle)), BLACK)


DIALOG_BUTTONS = {
    301: (draw_arrow(True), "Next"),
    302: (draw_arrow(False), "Prev"),
    303: (draw_plus, "Add"),
    304: (draw_minus_in_circle, "Delete"),
}


# ---- The Save dialog's New button: a yellow folder above the word, on the whole button. ----

NEW_BUTTON_WIDTH = 65                               # 37 x 25 dialog units of the 8-point dialog font
NEW_BUTTON_HEIGHT = 41


def draw_new_folder(c):
    left = (NEW_BUTTON_WIDTH - 20) // 2
    c.box(left, 5, left + 7, 7, YELLOW)             # tab
    c.outline([(left, 7), (left, 5), (left + 7, 5), (left + 8, 7)], BLACK)
    c.box(left, 7, left + 19, 21, YELLOW)           # body
    c.frame(left, 7, left + 19, 21, BLACK)
    c.line(left + 1, 10, left + 18, 10, OLIVE)      # the fold of the front flap
    text = text_mask("New", "DejaVu-Sans-Bold", 10)
    c.mask((NEW_BUTTON_WIDTH - len(text[0])) // 2, NEW_BUTTON_HEIGHT - len(text) - 4, text, BLACK)


# ---- Splash picture ----

SPLASH_WIDTH = 296
SPLASH_HEIGHT = 300
FIELD_TOP = 30
FIELD_BOTTOM = 226          # the stereogram's rows: FIELD_TOP to FIELD_BOTTOM - 1


def splash_depth():
    """Depth 0 (far) to 1 (near) for each pixel of the stereogram field: a ring around the
    figure "3.5"."""
    height = FIELD_BOTTOM - FIELD_TOP
    figure = text_mask("3.5", "DejaVu-Sans-Bold", 64)
    fx = (SPLASH_WIDTH - len(figure[0])) // 2
    fy = (height - len(figure)) // 2
    depth = [[0.0] * SPLASH_WIDTH for _ in range(height)]
    cx, cy = SPLASH_WIDTH / 2, height / 2
    for y in range(height):
        for x in range(SPLASH_WIDTH):
            r = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if 78 <= r <= 92:
                depth[y][x] = 0.35
            fyy, fxx = y - fy, x - fx
            if 0 <= fyy < len(figure) and 0 <= fxx < len(figure[0]) and figure[fyy][fxx]:
                depth[y][x] = 0.7
    return depth


def draw_splash():
    return title_picture(SPLASH_WIDTH, SPLASH_HEIGHT, FIELD_TOP, splash_depth(), 1250, "Tolvarin 3.5", 34, 12,
                         "Random-Dot Stereograms", 14, 8)


# ---- Icons ----

def draw_program_icon():
    c = Canvas(32, 32, SILVER)
    tile = random_dots(1, [RED, YELLOW, LIME, BLUE, FUCHSIA, CYAN, WHITE, NAVY], 8, 24)
    for y in range(24):
        for x in range(30):
            c.put(1 + x, 7 + y, tile[y][x % 8])
    c.frame(0, 6, 31, 31, BLACK)
    pyramid = [(16, 10), (28, 28), (4, 28)]
    c.polygon(pyramid, YELLOW)
    c.polygon([(16, 10), (28, 28), (16, 28)], OLIVE)
    c.outline(pyramid, BLACK)
    c.line(16, 10, 16, 28, BLACK)
    c.disc(11.5, 2.5, 2.2, BLACK)
    c.disc(20.5, 2.5, 2.2, BLACK)
    return c


def draw_picture_icon():
    c = Canvas(32, 32, SILVER)
    c.box(2, 4, 29, 27, BLUE)                       # sky
    c.disc(22, 10, 3.5, YELLOW)                     # sun
    c.polygon([(2, 20), (10, 12), (18, 20), (24, 15), (30, 21), (30, 28), (2, 28)], GREEN)
    c.polygon([(2, 24), (12, 19), (22, 24), (30, 22), (30, 28), (2, 28)], LIME)
    c.frame(2, 4, 29, 27, BLACK)
    c.frame(1, 3, 30, 28, OLIVE)
    c.frame(0, 2, 31, 29, BLACK)
    return c


def main():
    for number, draw in BUTTONS.items():
        write_bmp(OUT / f"button_{number}.bmp", push_button(32, 32, False, draw))
        write_bmp(OUT / f"button_{number}_pressed.bmp", push_button(32, 32, True, draw))
    for number, (sign, word) in DIALOG_BUTTONS.items():
        write_bmp(OUT / f"button_{number}.bmp", sign_and_word(sign, word, pressed=False))
        write_bmp(OUT / f"button_{number}_pressed.bmp", sign_and_word(sign, word, pressed=True))
    for pressed, name in ((False, "button_222.bmp"), (True, "button_222_pressed.bmp")):
        write_bmp(OUT / name, push_button(NEW_BUTTON_WIDTH, NEW_BUTTON_HEIGHT, pressed, draw_new_folder))
    write_bmp(OUT / "splash.bmp", draw_splash())
    write_icon(OUT / "program.ico", draw_program_icon(), transparent=SILVER)
    write_icon(OUT / "picture.ico", draw_picture_icon(), transparent=SILVER)


if __name__ == "__main__":
    main()
