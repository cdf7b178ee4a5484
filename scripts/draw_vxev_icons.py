#!/usr/bin/env python3
"""Draws the Environment Utility's icons as 16x16 PNG files (resources/vxev/icons) in the
source manager's style and with its drawing steps: the buttons of the dictionary browse, the
environment icon of the NLS window, its Close, and the splash's quill. The filter button's
icon is the Translation Assistant's, copied.

Written with the standard library only: python3 scripts/draw_vxev_icons.py
"""
import os
import shutil

import draw_vxsm_icons as vxsm

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "vxev", "icons")

RED = (190, 30, 30, 255)
GREEN = (0, 140, 0, 255)
INK = (32, 32, 96, 255)


def tick(img):
    """A large tick: down to the lower third, then up to the upper right."""
    for i in range(4):
        for d in (0, 1):
            img[8 + i + d][3 + i] = GREEN
    for i in range(8):
        for d in (0, 1):
            img[11 - i + d][7 + i] = GREEN


def environment(img):
    """A page of key=value lines under a red heading band."""
    vxsm.page(img, 2, 1, 12, 14, lines=False)
    for y in range(2, 5):
        for x in range(3, 13):
            img[y][x] = RED
    for y in range(6, 14, 2):
        for x in range(4, 7):
            img[y][x] = INK
        img[y][8] = RED
        for x in range(10, 12):
            img[y][x] = INK


def quill(img):
    """A feather, its shaft from the lower left, with a drop of ink at the nib."""
    vane = (190, 200, 225, 255)
    for i in range(11):
        x, y = 3 + i, 12 - i
        for w in range(1, 1 + min(i, 10 - i) // 2 + 1):
            if 0 <= y - w < vxsm.SIZE and x + w < vxsm.SIZE:
                img[y - w][x] = vane
        img[y][x] = vxsm.FRAME
    img[13][2] = img[14][1] = img[14][2] = INK


ICONS = {
    "INSERT": vxsm.drawn(vxsm.plus),
    "EDIT": vxsm.drawn(lambda i: vxsm.page(i, 1, 1, 10, 14), vxsm.pencil),
    "DELETE": vxsm.drawn(vxsm.cross),
    "SELECT": vxsm.drawn(tick),
    "EXIT": vxsm.drawn(vxsm.door_out),
    "CLOSE": vxsm.drawn(vxsm.door_out),
    "ENV": vxsm.drawn(environment),
    "QUILLMARK": vxsm.drawn(quill),
}

# Drawn by the Translation Assistant's script.
COPIED = ("FILTER", "FILTEROFF")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, img in ICONS.items():
        vxsm.write_png(name, img, OUT)
    for name in COPIED:
        shutil.copy(os.path.join(vxsm.VXTA, name + ".png"), os.path.join(OUT, name + ".png"))


if __name__ == "__main__":
    main()
