"""Drawing helpers shared by the image scripts of TOLVARIN, KINDAVO and INSTALL: a canvas in the 16
colours of the 4-bit display, the 4-bit BMP and 32 x 32 icon writers, text rasterised by
ImageMagick's convert, push-button faces, random dots, the tool-bar pictures both programs show
and one row of a random-dot stereogram."""

import random
import struct
import subprocess

# The 16 colours of the 4-bit display, in palette order.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, CYAN, WHITE = range(8, 16)


class Canvas:
    def __init__(self, width, height, fill):
        self.width = width
        self.height = height
        self.pixels = [[fill] * width for _ in range(height)]
        self.dx = 0
        self.dy = 0

    def put(self, x, y, colour):
        x += self.dx
        y += self.dy
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def box(self, left, top, right, bottom, colour):
        """Fills the rectangle with both corners included."""
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.put(x, y, colour)

    def frame(self, left, top, right, bottom, colour):
        self.box(left, top, right, top, colour)
        self.box(left, bottom, right, bottom, colour)
        self.box(left, top, left, bottom, colour)
        self.box(right, top, right, bottom, colour)

    def line(self, x0, y0, x1, y1, colour, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            self.box(x - (width - 1) // 2, y - (width - 1) // 2, x + width // 2, y + width // 2, colour)

    def disc(self, cx, cy, radius, colour):
        for y in range(int(cy - radius) - 1, int(cy + radius) + 2):
            for x in range(int(cx - radius) - 1, int(cx + radius) + 2):
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                    self.put(x, y, colour)

    def polygon(self, points, colour):
        """Fills the polygon (pixel centres inside it)."""
        top = int(min(p[1] for p in points))
        bottom = int(max(p[1] for p in points)) + 1
        for y in range(top, bottom + 1):
            crossings = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= y + 0.5 < y1) or (y1 <= y + 0.5 < y0):
                    crossings.append(x0 + (y + 0.5 - y0) * (x1 - x0) / (y1 - y0))
            crossings.sort()
            for a, b in zip(crossings[::2], crossings[1::2]):
                for x in range(int(round(a)), int(round(b))):
                    self.put(x, y, colour)

    def outline(self, points, colour):
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            self.line(x0, y0, x1, y1, colour)

    def mask(self, left, top, rows, colour):
        for y, row in enumerate(rows):
            for x, on in enumerate(row):
                if on:
                    self.put(left + x, top + y, colour)


def write_bmp(path, canvas):
    stride = ((canvas.width * 4 + 31) // 32) * 4
    rows = b""
    for row in reversed(canvas.pixels):
        packed = bytearray(stride)
        for x, index in enumerate(row):
            packed[x // 2] |= index << (4 if x % 2 == 0 else 0)
        rows += bytes(packed)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(colours)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 4, 0, len(rows), 2835, 2835, 16, 16)
    path.write_bytes(struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset) + info + colours + rows)


def icon_image(canvas, transparent, bits=4):
    """One 32 x 32 image of an icon file, in 16 colours or (bits 1) black and white, where any
    colour but black shows white; pixels of the colour `transparent` show the background."""
    row_bytes = 32 * bits // 8
    xor = b""
    mask = b""
    for row in reversed(canvas.pixels):
        packed = bytearray(row_bytes)
        bits_of_mask = bytearray(4)
        for x, index in enumerate(row):
            if index == transparent:
                bits_of_mask[x // 8] |= 0x80 >> (x % 8)
                index = BLACK
            if bits == 4:
                packed[x // 2] |= index << (4 if x % 2 == 0 else 0)
            elif index != BLACK:
                packed[x // 8] |= 0x80 >> (x % 8)
        xor += bytes(packed)
        mask += bytes(bits_of_mask)
    palette = PALETTE if bits == 4 else [(0, 0, 0), (255, 255, 255)]
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    info = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, bits, 0, len(xor) + len(mask), 0, 0, len(palette), 0)
    return info + colours + xor + mask, bits, len(palette)


def write_icon_images(path, images):
    """An icon file holding the images of icon_image, in the order given."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    for image, bits, colours in images:
        entries += struct.pack("<BBBBHHII", 32, 32, colours if colours < 256 else 0, 0, 1, bits, len(image), offset)
        offset += len(image)
    path.write_bytes(header + entries + b"".join(image for image, _, _ in images))


def write_icon(path, canvas, transparent):
    """A 32 x 32 16-colour icon; pixels of the colour `transparent` show the background."""
    write_icon_images(path, [icon_image(canvas, transparent)])


def text_mask(text, font, points):
    """The text as rows of 0/1, rasterised by ImageMagick."""
    pgm = subprocess.run(
        ["convert", "-background", "black", "-fill", "white", "-font", font, "-pointsize", str(points),
         "label:" + text, "-trim", "-threshold", "45%", "-compress", "none", "pgm:-"],
        check=True, capture_output=True, text=True).stdout.split()
    assert pgm[0] == "P2"
    width, height, top = int(pgm[1]), int(pgm[2]), int(pgm[3])
    values = [int(v) > top // 2 for v in pgm[4:]]
    return [values[y * width:(y + 1) * width] for y in range(height)]


# ---- Toolbar pictures: each draws into the 32 x 32 button inside its 2-pixel border. ----

def push_button(width, height, pressed, draw):
    """A push button's face: raised, or pressed (sunken, with the picture `draw(c)` puts on it
    moved down and right by one pixel)."""
    c = Canvas(width, height, SILVER)
    right, bottom = width - 1, height - 1
    if pressed:
        c.frame(0, 0, right, bottom, BLACK)
        c.box(1, 1, right - 1, 1, GREY)
        c.box(1, 1, 1, bottom - 1, GREY)
        c.dx = c.dy = 1
    else:
        c.box(0, 0, right - 1, 0, WHITE)
        c.box(0, 0, 0, bottom - 1, WHITE)
        c.box(0, bottom, right, bottom, BLACK)
        c.box(right, 0, right, bottom, BLACK)
        c.box(1, bottom - 1, right - 1, bottom - 1, GREY)
        c.box(right - 1, 1, right - 1, bottom - 1, GREY)
    draw(c)
    c.dx = c.dy = 0
    if pressed:                                     # the border stays in place
        c.frame(0, 0, right, bottom, BLACK)
    return c


def random_dots(seed, colours, width, height):
    """Rows of dots in colours picked at random, the same for the same seed."""
    rng = random.Random(seed)
    return [[rng.choice(colours) for _ in range(width)] for _ in range(height)]


def draw_open(c):
    c.box(4, 7, 11, 9, OLIVE)                       # tab of the folder
    c.box(4, 9, 23, 25, OLIVE)                      # back
    c.frame(4, 9, 23, 25, BLACK)
    c.outline([(4, 9), (4, 7), (11, 7), (12, 9)], BLACK)
    c.box(13, 4, 24, 12, WHITE)                     # a sheet standing in the folder
    c.frame(13, 4, 24, 12, BLACK)
    front = [(9, 14), (28, 14), (23, 25), (4, 25)]  # open front flap
    c.polygon(front, YELLOW)
    c.outline(front, BLACK)


def draw_save(c):
    c.box(5, 4, 26, 27, NAVY)                       # disk body
    c.frame(5, 4, 26, 27, BLACK)
    c.box(10, 4, 21, 11, SILVER)                    # metal shutter
    c.frame(10, 4, 21, 11, BLACK)
    c.box(17, 5, 19, 10, NAVY)                      # shutter window
    c.box(8, 15, 23, 27, WHITE)                     # label
    c.frame(8, 15, 23, 27, BLACK)
    for y in (18, 21, 24):
        c.box(10, y, 21, y, BLUE)
    c.put(6, 5, BLACK)


def draw_magnifier(c, sign):
    c.line(20, 20, 27, 27, BLACK, width=4)          # handle
    c.line(21, 21, 26, 26, OLIVE, width=2)
    c.disc(13, 12, 9, BLACK)                        # rim
    c.disc(13, 12, 7, CYAN)                         # lens
    c.disc(11, 10, 2, WHITE)                        # highlight
    c.box(9, 11, 17, 13, NAVY)                      # minus bar
    if sign == "+":
        c.box(12, 8, 14, 16, NAVY)


def draw_make_velks(c):
    strip = random_dots(255, [RED, YELLOW, LIME, BLUE, FUCHSIA, CYAN, WHITE], 6, 18)
    for y in range(18):                             # a repeating random-dot panel
        for x in range(22):
            shift = 1 if 6 <= y < 12 and 6 <= x < 16 else 0
            c.put(5 + x, 10 + y, strip[y][(x + shift) % 6])
    c.frame(4, 9, 27, 28, BLACK)
    c.disc(11.5, 5, 2, BLACK)                       # the two convergence dots
    c.disc(20.5, 5, 2, BLACK)


def draw_play_movie(c):
    c.box(3, 7, 28, 24, BLACK)                      # film strip
    for x in range(5, 28, 4):
        c.box(x, 8, x + 1, 9, WHITE)                # sprocket holes
        c.box(x, 22, x + 1, 23, WHITE)
    c.box(4, 11, 27, 20, TEAL)                      # frames
    c.box(12, 11, 12, 20, BLACK)
    c.box(20, 11, 20, 20, BLACK)
    play = [(11, 9), (11, 23), (24, 16)]
    c.polygon(play, LIME)
    c.outline(play, BLACK)


def page(c, left, top):
    c.box(left, top, left + 13, top + 17, WHITE)
    c.frame(left, top, left + 13, top + 17, BLACK)
    for y in range(top + 4, top + 16, 3):
        c.box(left + 3, y, left + 10, y, NAVY)


def draw_copy(c):
    page(c, 4, 3)
    page(c, 14, 11)


def draw_print(c):
    c.box(9, 4, 22, 14, WHITE)                      # sheet coming out
    c.frame(9, 4, 22, 14, BLACK)
    for y in (7, 10):
        c.box(11, y, 20, y, NAVY)
    c.box(4, 14, 27, 24, SILVER)                    # printer body
    c.frame(4, 14, 27, 24, BLACK)
    c.box(5, 15, 26, 15, WHITE)
    c.box(8, 21, 23, 22, GREY)                      # paper slot
    c.box(23, 17, 24, 18, LIME)                     # power light
    c.box(6, 25, 25, 27, GREY)                      # feet
    c.frame(6, 25, 25, 27, BLACK)


def draw_stop(c):
    octagon = [(11, 3), (20, 3), (28, 11), (28, 20), (20, 28), (11, 28), (3, 20), (3, 11)]
    c.polygon(octagon, WHITE)
    c.outline(octagon, BLACK)
    inner = [(12, 5), (19, 5), (26, 12), (26, 19), (19, 26), (12, 26), (5, 19), (5, 12)]
    c.polygon(inner, RED)
    letters = [                                     # the word STOP
        "###.###.###.###",
        "#....#..#.#.#.#",
        "###..#..#.#.###",
        "..#..#..#.#.#..",
        "###..#..###.#..",
    ]
    c.mask(8, 13, [[ch == "#" for ch in line] for line in letters], WHITE)


def draw_help(c):
    c.disc(15.5, 15.5, 12.5, BLACK)
    c.disc(15.5, 15.5, 11.5, YELLOW)
    question = [
        "..######..",
        ".########.",
        "###....###",
        "###....###",
        "......###.",
        ".....###..",
        "....###...",
        "....###...",
        "..........",
        "....###...",
        "....###...",
    ]
    rows = [[ch == "#" for ch in line] for line in question]
    c.mask(11, 9, rows, BLUE)


def draw_exit(c):
    c.box(5, 4, 18, 28, OLIVE)                      # door frame
    c.frame(5, 4, 18, 28, BLACK)
    c.box(7, 6, 16, 28, BLACK)                      # the dark doorway
    door = [(7, 6), (12, 8), (12, 30), (7, 28)]     # the door swung open
    c.polygon(door, MAROON)
    c.outline(door, BLACK)
    c.put(11, 18, YELLOW)
    c.box(15, 15, 24, 17, RED)                      # arrow out of the door
    arrow = [(23, 11), (29, 16), (23, 21)]
    c.polygon(arrow, RED)
    c.outline([(15, 15), (23, 15), (23, 11), (29, 16), (23, 21), (23, 17), (15, 17)], BLACK)



def stereogram_row(depths, rng, colours, eye_separation, depth_of_field):
    """One row of a random-dot stereogram: each pixel is tied to the one a depth's separation to
    its right, following chains already made, then each chain gets one random colour."""
    width = len(depths)
    same = list(range(width))
    for x in range(width):
        z = depths[x]
        separation = round((1 - depth_of_field * z) * eye_separation / (2 - depth_of_field * z))
        left = x - separation // 2
        right = left + separation
        if left < 0 or right >= width:
            continue
        linked = same[left]
        while linked != left and linked != right:
            if linked < right:
                left = linked
            else:
                left, right = right, linked
            linked = same[left]
        same[left] = right
    row = [0] * width
    for x in reversed(range(width)):
        row[x] = rng.choice(colours) if same[x] == x else row[same[x]]
    return row


# The title pictures (TOLVARIN's splash, KINDAVO's About picture): a random-dot stereogram field
# of DOT x DOT dots, two convergence dots above it and, below it on navy, a name and a line.
DOT = 2
EYE_SEPARATION = 60         # dots; the far plane repeats every EYE_SEPARATION / 2 dots
DEPTH_OF_FIELD = 1 / 3


def title_picture(width, height, field_top, depth, seed, name, name_points, name_gap, line, line_points, line_gap):
    """`depth` holds 0 (far) to 1 (near) for each pixel of the field's rows; the field ends where
    its rows end."""
    c = Canvas(width, height, BLACK)
    rng = random.Random(seed)
    colours = [NAVY, NAVY, BLUE, BLUE, TEAL, CYAN, CYAN, WHITE, PURPLE, FUCHSIA]
    for y in range(0, len(depth), DOT):
        row = stereogram_row(depth[y][::DOT], rng, colours, EYE_SEPARATION, DEPTH_OF_FIELD)
        for x, colour in enumerate(row):
            c.box(x * DOT, field_top + y, x * DOT + DOT - 1, field_top + y + DOT - 1, colour)
    half = EYE_SEPARATION * DOT // 4
    for x in (width // 2 - half, width // 2 + half):
        c.disc(x, field_top // 2, 5, WHITE)
    field_bottom = field_top + len(depth)
    c.box(0, field_bottom, width - 1, height - 1, NAVY)
    c.box(0, field_bottom, width - 1, field_bottom + 1, CYAN)
    title = text_mask(name, "DejaVu-Sans-Bold", name_points)
    left = (width - len(title[0])) // 2
    top = field_bottom + name_gap
    c.mask(left + 2, top + 2, title, BLACK)
    c.mask(left, top, title, YELLOW)
    under = text_mask(line, "DejaVu-Sans", line_points)
    c.mask((width - len(under[0])) // 2, top + len(title) + line_gap, under, WHITE)
    c.frame(0, 0, width - 1, height - 1, GREY)
    return c
