#!/usr/bin/env python3
"""Draws the source manager's icons as 16x16 PNG files (resources/vxsm/icons): the tag boxes
of the file-list browse and the directory pick, the tag buttons and the form's file button,
the project browse's toolbar and buttons, the directory pick's Cancel and the splash's
program icon.
The filter and entry-type icons are the Translation Assistant's (resources/vxta/icons),
copied; the language-file browse adds its window icon and the picture window its exit button.

Written with the standard library only: python3 scripts/draw_vxsm_icons.py
"""
import os
import shutil
import struct
import zlib

SIZE = 16
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "vxsm", "icons")
VXTA = os.path.join(HERE, "..", "resources", "vxta", "icons")

CLEAR = (0, 0, 0, 0)
FRAME = (64, 64, 64, 255)
PAPER = (255, 255, 255, 255)
TICK = (0, 128, 0, 255)
ARROW = (32, 32, 96, 255)


def canvas():
    return [[CLEAR] * SIZE for _ in range(SIZE)]


def box(img, x0, y0, side, ticked):
    for y in range(y0, y0 + side):
        for x in range(x0, x0 + side):
            edge = x in (x0, x0 + side - 1) or y in (y0, y0 + side - 1)
            img[y][x] = FRAME if edge else PAPER
    if not ticked:
        return
    # A tick: down a third of the way, then up to the far side.
    n = side - 4
    for i in range(n):
        x = x0 + 2 + i
        y = y0 + side // 2 + min(i, n // 3) - max(0, i - n // 3) - 1
        for dy in (0, 1):
            if y0 < y + dy < y0 + side - 1:
                img[y + dy][x] = TICK


def arrow(img, down):
    for i in range(4):
        y = 11 + i if down else 4 - i
        for x in range(9 + i, 16 - i):
            img[y][x] = ARROW
    for y in range(4, 11) if down else range(5, 12):
        img[y][11] = img[y][12] = ARROW


def triangle_down(img):
    for i, y in enumerate(range(6, 11)):
        for x in range(3 + i, 13 - i):
            img[y][x] = (32, 32, 32, 255)


def door_out(img):
    for y in range(1, 15):
        for x in range(1, 8):
            edge = x in (1, 7) or y in (1, 14)
            img[y][x] = FRAME if edge else (170, 120, 60, 255)
    img[8][5] = FRAME  # the handle
    for i in range(3):
        for y in range(5 + i, 11 - i):
            img[y][12 + i] = ARROW
    for x in range(8, 12):
        img[7][x] = img[8][x] = ARROW


def lion(img):
    mane, face = (190, 110, 30, 255), (240, 200, 90, 255)
    for y in range(SIZE):
        for x in range(SIZE):
            d = (x - 7.5) ** 2 + (y - 7.5) ** 2
            if d <= 7.5 ** 2:
                img[y][x] = face if d <= 4.5 ** 2 else mane
    img[6][5] = img[6][10] = FRAME  # eyes
    for x in range(6, 10):
        img[10][x] = FRAME  # mouth


def page(img, x0, y0, width, height, lines=True):
    for y in range(y0, y0 + height):
        for x in range(x0, x0 + width):
            edge = x in (x0, x0 + width - 1) or y in (y0, y0 + height - 1)
            img[y][x] = FRAME if edge else PAPER
    if lines:
        for y in range(y0 + 3, y0 + height - 2, 2):
            for x in range(x0 + 2, x0 + width - 2):
                img[y][x] = ARROW


def magnifier(img, cx, cy, r):
    glass = (180, 220, 255, 255)
    for y in range(SIZE):
        for x in range(SIZE):
            d = (x - cx) ** 2 + (y - cy) ** 2
            if d <= r * r:
                img[y][x] = FRAME if d >= (r - 1.2) ** 2 else glass
    for i in range(4):
        x, y = int(cx + r - 1) + i, int(cy + r - 1) + i
        for dx in (0, 1):
            if x + dx < SIZE and y < SIZE:
                img[y][x + dx] = (90, 60, 30, 255)


def merge_arrows(img):
    for i in range(5):
        img[1 + i][1 + i] = img[1 + i][2 + i] = ARROW  # from the upper left
        img[1 + i][14 - i] = img[1 + i][13 - i] = ARROW  # from the upper right
    for y in range(6, 10):
        img[y][7] = img[y][8] = ARROW
    for i in range(3):
        for x in range(5 + i, 11 - i):
            img[10 + i][x] = ARROW


def plus(img):
    green = (0, 140, 0, 255)
    for i in range(3, 13):
        for d in (7, 8):
            img[i][d] = img[d][i] = green


def cross(img):
    red = (200, 0, 0, 255)
    for i in range(3, 13):
        for d in (0, 1):
            if i + d < 13:
                img[i][i + d] = img[i][15 - i - d] = red


def pencil(img):
    wood, lead = (230, 170, 40, 255), (40, 40, 40, 255)
    for i in range(2, 12):
        for d in (-1, 0, 1):
            if 0 <= 15 - i + d < SIZE:
                img[i][15 - i + d] = wood
    img[12][3] = img[13][2] = img[12][2] = lead


def no_entry(img):
    """A red ring crossed from upper left to lower right."""
    red = (200, 0, 0, 255)
    for y in range(SIZE):
        for x in range(SIZE):
            d = (x - 7.5) ** 2 + (y - 7.5) ** 2
            if 5 ** 2 <= d <= 7 ** 2:
                img[y][x] = red
    for i in range(3, 13):
        img[i][i] = red
        img[i][min(i + 1, 12)] = red


def globe(img, cx, cy, r):
    sea, land = (60, 110, 200, 255), (40, 150, 60, 255)
    for y in range(SIZE):
        for x in range(SIZE):
            d = (x - cx) ** 2 + (y - cy) ** 2
            if d <= r * r:
                img[y][x] = FRAME if d >= (r - 1) ** 2 else sea
    for x, y in ((cx - 2, cy - 1), (cx - 1, cy - 1), (cx - 1, cy), (cx + 1, cy + 1),
                 (cx + 2, cy + 1), (cx + 1, cy + 2), (cx - 2, cy - 2)):
        img[int(y)][int(x)] = land


def write_png(name, img, folder=OUT):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in img)

    def chunk(kind, data):
        crc = zlib.crc32(kind + data) & 0xFFFFFFFF
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", crc)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(os.path.join(folder, name + ".png"), "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def drawn(*steps):
    img = canvas()
    for step in steps:
        step(img)
    return img


ICONS = {
    "BOXCHECK": drawn(lambda i: box(i, 2, 2, 12, True)),
    "BOXEMPTY": drawn(lambda i: box(i, 2, 2, 12, False)),
    "TAGONE": drawn(lambda i: box(i, 2, 2, 12, True)),
    "UNTAGONE": drawn(lambda i: box(i, 2, 2, 12, False)),
    "FLIPONE": drawn(lambda i: box(i, 1, 1, 9, True), lambda i: box(i, 6, 6, 9, False)),
    "TAGALL2": drawn(lambda i: box(i, 0, 0, 9, True), lambda i: box(i, 7, 7, 9, True)),
    "UNTAGAL2": drawn(lambda i: box(i, 0, 0, 9, False), lambda i: box(i, 7, 7, 9, False)),
    "FLIPALL2": drawn(lambda i: box(i, 0, 0, 9, True), lambda i: box(i, 7, 7, 9, False)),
    "PREVTAG": drawn(lambda i: box(i, 0, 5, 10, True), lambda i: arrow(i, False)),
    "NEXTTAG": drawn(lambda i: box(i, 0, 1, 10, True), lambda i: arrow(i, True)),
    "ALTDOWN": drawn(triangle_down),
    "EXIT5": drawn(door_out),
    "LION": drawn(lion),
    # The project browse's buttons.
    "LINES": drawn(lambda i: page(i, 3, 1, 10, 14)),
    "MERGE": drawn(merge_arrows, lambda i: page(i, 4, 12, 8, 4, False)),
    "VIEW": drawn(lambda i: page(i, 1, 1, 9, 12), lambda i: magnifier(i, 10, 9, 4)),
    "COPIES": drawn(lambda i: page(i, 1, 1, 9, 11), lambda i: page(i, 6, 4, 9, 11)),
    "FIND": drawn(lambda i: magnifier(i, 6, 6, 5)),
    "INSERT": drawn(plus),
    "EDIT": drawn(lambda i: page(i, 1, 1, 10, 14), pencil),
    "DELETE": drawn(cross),
    "EXITS": drawn(door_out),
    # The directory pick's Cancel.
    "CANCEL": drawn(no_entry),
    # The program: a page of texts with the world over it (the splash's image).
    "VXSM": drawn(lambda i: page(i, 1, 0, 10, 14), lambda i: globe(i, 10.5, 10.5, 5)),
}

# Drawn by the Translation Assistant's script.
COPIED = ("FILTER", "FILTEROFF", "ASTERISK", "PIC", "STR", "LBOXFMT", "TEXT", "MESSAGE",
          "HELPITEM", "TIP", "WINTITLE", "MENU", "MENUITEM", "QUEST")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, img in ICONS.items():
        write_png(name, img)
    for name in COPIED:
        shutil.copy(os.path.join(VXTA, name + ".png"), os.path.join(OUT, name + ".png"))


if __name__ == "__main__":
    main()
