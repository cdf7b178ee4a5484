#!/usr/bin/env python3
"""Draws the Translation Assistant's icons as 32x32 PNG files (resources/vxta/icons).

Plain shapes and letters from a small bitmap font, written with the standard library only,
so the icons can be drawn again on any machine: python3 scripts/draw_vxta_icons.py
"""
import os
import struct
import zlib

SIZE = 32
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "vxta", "icons")

FONT = {  # 5x7, rows top to bottom
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    "i": ["00100", "00000", "01100", "00100", "00100", "00100", "01110"],
    "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    "?": ["01110", "10001", "00001", "00110", "00100", "00000", "00100"],
    "*": ["00000", "10101", "01110", "11111", "01110", "10101", "00000"],
    "@": ["01110", "10001", "10111", "10101", "10111", "10000", "01111"],
}


def canvas():
    return [[(0, 0, 0, 0) for _ in range(SIZE)] for _ in range(SIZE)]


def fill(img, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(SIZE, y1)):
        for x in range(max(0, x0), min(SIZE, x1)):
            img[y][x] = colour


def rounded(img, x0, y0, x1, y1, colour, border):
    fill(img, x0 + 1, y0, x1 - 1, y1, border)
    fill(img, x0, y0 + 1, x1, y1 - 1, border)
    fill(img, x0 + 2, y0 + 1, x1 - 2, y1 - 1, colour)
    fill(img, x0 + 1, y0 + 2, x1 - 1, y1 - 2, colour)


def text(img, letters, colour, scale, cx, cy):
    width = len(letters) * 5 * scale + (len(letters) - 1) * scale
    x = cx - width // 2
    y = cy - 7 * scale // 2
    for ch in letters:
        for row, bits in enumerate(FONT[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    fill(img, x + col * scale, y + row * scale, x + (col + 1) * scale,
                         y + (row + 1) * scale, colour)
        x += 6 * scale


def darker(c):
    return tuple(int(v * 0.6) for v in c[:3]) + (255,)


WHITE = (255, 255, 255, 255)
BLACK = (30, 30, 30, 255)


def badge(letters, colour):
    img = canvas()
    rounded(img, 1, 1, 31, 31, colour, darker(colour))
    text(img, letters, WHITE, 3 if len(letters) == 1 else 2, 16, 16)
    return img


def page(letter, colour):
    img = canvas()
    fill(img, 5, 1, 24, 31, (90, 90, 90, 255))
    fill(img, 6, 2, 23, 30, WHITE)
    for y in range(6, 26, 4):
        fill(img, 9, y, 20, y + 1, (170, 170, 200, 255))
    rounded(img, 14, 14, 31, 31, colour, darker(colour))
    text(img, letter, WHITE, 2, 23, 23)
    return img


def book(letter, colour):
    img = canvas()
    fill(img, 4, 2, 26, 30, darker(colour))
    fill(img, 6, 3, 26, 29, colour)
    fill(img, 24, 4, 28, 28, (240, 235, 220, 255))
    fill(img, 8, 3, 9, 29, darker(colour))
    text(img, letter, WHITE, 2, 16, 16)
    return img


def funnel(colour, crossed):
    img = canvas()
    for y in range(4, 16):
        half = 13 - (y - 4)
        fill(img, 16 - half, y, 16 + half, y + 1, colour)
    fill(img, 13, 16, 19, 28, colour)
    if crossed:
        for i in range(26):
            fill(img, 3 + i, 3 + i, 6 + i, 5 + i, (200, 30, 30, 255))
    return img


def books():
    img = canvas()
    for i, c in enumerate([(180, 40, 40, 255), (40, 110, 180, 255), (50, 150, 70, 255)]):
        x = 5 + i * 8
        fill(img, x, 4 + i * 2, x + 7, 30, darker(c))
        fill(img, x + 1, 5 + i * 2, x + 6, 29, c)
        fill(img, x + 1, 9 + i * 2, x + 6, 10 + i * 2, (240, 220, 120, 255))
    fill(img, 2, 29, 30, 31, (90, 60, 30, 255))
    return img


def globe():
    img = canvas()
    blue, green = (50, 110, 200, 255), (60, 160, 80, 255)
    for y in range(SIZE):
        for x in range(SIZE):
            d = (x - 15.5) ** 2 + (y - 15.5) ** 2
            if d <= 14.5 ** 2:
                img[y][x] = darker(blue) if d > 13 ** 2 else blue
    for (x0, y0, x1, y1) in [(8, 8, 15, 14), (10, 14, 14, 22), (18, 7, 24, 12), (17, 15, 24, 20)]:
        fill(img, x0, y0, x1, y1, green)
    return img


def hatch():
    img = canvas()
    for y in range(SIZE):
        for x in range(SIZE):
            img[y][x] = (225, 230, 240, 255) if (x + y) % 8 else (200, 208, 225, 255)
    return img


def gear():
    img = canvas()
    grey = (110, 120, 130, 255)
    for y in range(SIZE):
        for x in range(SIZE):
            d = (x - 15.5) ** 2 + (y - 15.5) ** 2
            if 5 ** 2 <= d <= 11 ** 2:
                img[y][x] = grey
    for (x0, y0, x1, y1) in [(13, 1, 19, 6), (13, 26, 19, 31), (1, 13, 6, 19), (26, 13, 31, 19)]:
        fill(img, x0, y0, x1, y1, grey)
    return img


def arrow(colour, right):
    img = canvas()
    for y in range(4, 28):
        reach = 13 - abs(y - 15.5) + 0.5  # the head narrows towards its tip
        for x in range(16, 16 + int(reach)):
            img[y][x if right else 31 - x] = colour
    fill(img, 4, 12, 17, 20, colour) if right else fill(img, 15, 12, 28, 20, colour)
    return img


def write_png(path, img):
    raw = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *px) for px in row) for row in img)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


ICONS = {
    # Entry types of the editor's list and display choice.
    "STR": badge("S", (40, 100, 190, 255)),
    "MENU": badge("M", (40, 150, 70, 255)),
    "MENUITEM": badge("Mi", (30, 140, 130, 255)),
    "MESSAGE": badge("!", (220, 120, 20, 255)),
    "TEXT": badge("T", (130, 70, 170, 255)),
    "TIP": badge("?", (200, 170, 20, 255)),
    "WINTITLE": badge("W", (30, 50, 120, 255)),
    "LBOXFMT": badge("L", (140, 90, 40, 255)),
    "HELPITEM": badge("H", (20, 150, 190, 255)),
    "QUEST": badge("?", (130, 130, 130, 255)),
    "PIC": badge("@", (190, 40, 140, 255)),
    "ASTERISK": badge("*", (80, 80, 80, 255)),
    "FILTER": funnel((40, 140, 60, 255), False),
    "FILTEROFF": funnel((120, 120, 120, 255), True),
    # The frame.
    "BOOKS01": books(),
    "SETUP": gear(),
    "LANGUAGE": badge("A", (40, 120, 170, 255)),
    "LFOPEN": page("O", (40, 100, 190, 255)),
    "LFEDIT": page("E", (40, 150, 70, 255)),
    "LFSAVE": page("S", (200, 90, 20, 255)),
    "LFPRINT": page("P", (90, 90, 90, 255)),
    "DCTNEW": book("N", (150, 60, 40, 255)),
    "DCTOPEN": book("O", (120, 70, 40, 255)),
    "DCTEDIT": book("E", (40, 120, 70, 255)),
    "DCTPRINT": book("P", (80, 80, 80, 255)),
    # The synchronisation's moves between its two lists.
    "RIGHT": arrow((40, 100, 190, 255), True),
    "LEFT": arrow((40, 100, 190, 255), False),
    # About.
    "Globe": globe(),
    "Hatch": hatch(),
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, image in ICONS.items():
        write_png(os.path.join(OUT, name + ".png"), image)
