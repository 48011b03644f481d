#!/usr/bin/env python3
"""Draws INSTALL's bitmaps and icons into resources/install/:

- the buttons of the installer dialog, 80 x 28 pixels, normal (raised) as 1251-1253 and
  pressed (sunken, the picture moved down and right by one pixel) as 3251-3253: a green double
  arrow and "Go", a red cross and "Stop", a door with an arrow and "Exit";
- the icons I1 (a computer with an installation box beside it, in 16 colours and in black and
  white), I2 (a framed random-dot picture) and I3 (a blue arrow pointing right).

All pictures use the 16 colours of the 4-bit display. Run it from anywhere; it rewrites the
files. The output is committed, so the build does not need it."""

import pathlib

from velks_drawing import (BLACK, BLUE, CYAN, FUCHSIA, GREEN, GREY, LIME, NAVY, OLIVE, RED, SILVER,
                           TEAL, WHITE, YELLOW, Canvas, draw_exit, icon_image, push_button, random_dots,
                           text_mask, write_bmp, write_icon, write_icon_images)

OUT = pathlib.Path(__file__).resolve().parent.parent / "resources" / "install"

WIDTH = 80
HEIGHT = 28


# ---- Button pictures: a sign in the left 30 pixels, the word to its right. ----

def draw_go(c):
    for left in (4, 13):                            # two arrow heads, one behind the other
        head = [(left, 5), (left + 11, 14), (left, 22), (left + 4, 14)]
        c.polygon(head, LIME)
        c.outline(head, GREEN)


def draw_stop(c):
    c.line(7, 6, 22, 21, RED, width=4)
    c.line(22, 6, 7, 21, RED, width=4)


def draw_door_with_arrow(c):
    """The tool-bar's exit picture, drawn for 32 pixels, raised into the 28 of the button."""
    c.dy -= 3
    draw_exit(c)
    c.dy += 3


def button(sign, word, pressed):
    def draw(c):
        sign(c)
        text = text_mask(word, "DejaVu-Sans-Bold", 12)
        c.mask(32 + (44 - len(text[0])) // 2, (HEIGHT - len(text)) // 2, text, BLACK)
    return push_button(WIDTH, HEIGHT, pressed, draw)


# ---- Icons, 32 x 32; TEAL marks the transparent background. ----

def draw_computer_with_box():
    c = Canvas(32, 32, TEAL)
    c.box(1, 4, 19, 17, SILVER)                     # monitor
    c.frame(1, 4, 19, 17, BLACK)
    c.box(3, 6, 17, 15, BLUE)
    c.box(5, 8, 12, 8, WHITE)                       # a line of text on the screen
    c.box(8, 18, 12, 19, GREY)                      # stand and keyboard
    c.box(0, 20, 20, 24, SILVER)
    c.frame(0, 20, 20, 24, BLACK)
    for x in range(2, 19, 3):
        c.put(x, 22, BLACK)
    c.box(21, 12, 31, 27, YELLOW)                   # the installation box, a disk on its lid
    c.frame(21, 12, 31, 27, BLACK)
    c.box(21, 12, 31, 14, OLIVE)
    c.frame(21, 12, 31, 14, BLACK)
    c.box(24, 17, 28, 21, NAVY)
    c.box(25, 17, 27, 18, SILVER)
    return c


def draw_random_dot_picture():
    c = Canvas(32, 32, TEAL)
    c.box(1, 3, 30, 28, OLIVE)                      # frame
    c.frame(1, 3, 30, 28, BLACK)
    strip = random_dots(22, [RED, YELLOW, LIME, BLUE, FUCHSIA, CYAN, WHITE, BLACK], 7, 22)
    for y in range(22):                             # a repeating random-dot panel with a raised square
        for x in range(24):
            shift = 1 if 7 <= y < 15 and 7 <= x < 17 else 0
            c.put(4 + x, 6 + y, strip[y][(x + shift) % 7])
    c.frame(3, 5, 28, 26, BLACK)
    return c


def draw_blue_arrow():
    c = Canvas(32, 32, TEAL)
    arrow = [(2, 12), (18, 12), (18, 5), (30, 16), (18, 27), (18, 20), (2, 20)]
    c.polygon(arrow, BLUE)
    c.outline(arrow, NAVY)
    c.box(4, 14, 17, 14, CYAN)                      # a highlight along the shaft
    return c


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for number, sign, word in ((251, draw_go, "Go"), (252, draw_stop, "Stop"), (253, draw_door_with_arrow, "Exit")):
        write_bmp(OUT / f"button_{number}.bmp", button(sign, word, pressed=False))
        write_bmp(OUT / f"button_{number}_pressed.bmp", button(sign, word, pressed=True))
    computer = draw_computer_with_box()
    write_icon_images(OUT / "computer_box.ico", [icon_image(computer, TEAL), icon_image(computer, TEAL, bits=1)])
    write_icon(OUT / "random_dot_picture.ico", draw_random_dot_picture(), TEAL)
    write_icon(OUT / "blue_arrow.ico", draw_blue_arrow(), TEAL)


if __name__ == "__main__":
    main()
