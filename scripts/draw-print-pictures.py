#!/usr/bin/env python3
"""Draws the two pictures of the print button and writes them as BMP files.

    data/Syst/Ressources/PrintPapier.bmp  a printer with a sheet of paper
    data/Syst/Ressources/PrintPDF.bmp     a sheet with a folded corner and "PDF" in red

Python 3 standard library only. Shapes are filled on a canvas SCALE times
larger than the picture, then each block of SCALE x SCALE samples is averaged
into one pixel, which smooths the slanted and round edges. The output is a
24-bit uncompressed bottom-up BMP and is the same on every run.

Usage: python3 scripts/draw-print-pictures.py [output folder]
"""

import math
import os
import struct
import sys

WIDTH, HEIGHT = 96, 80
SCALE = 4

WHITE = (255, 255, 255)


class Canvas:
    """An RGB canvas; coordinates are given in picture pixels (floats allowed)."""

    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.w = width * SCALE
        self.h = height * SCALE
        self.rows = [[background] * self.w for _ in range(self.h)]

    def polygon(self, points, colour):
        """Fills a polygon (even-odd rule), sampling at the centre of each fine pixel."""
        pts = [(x * SCALE, y * SCALE) for x, y in points]
        n = len(pts)
        for j in range(self.h):
            y = j + 0.5
            xs = []
            for k in range(n):
                x0, y0 = pts[k]
                x1, y1 = pts[(k + 1) % n]
                if (y0 <= y < y1) or (y1 <= y < y0):
                    xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            row = self.rows[j]
            for a, b in zip(xs[0::2], xs[1::2]):
                i0 = max(0, math.ceil(a - 0.5))
                i1 = min(self.w, math.ceil(b - 0.5))
                for i in range(i0, i1):
                    row[i] = colour

    def rect(self, x0, y0, x1, y1, colour):
        self.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour)

    def line(self, x0, y0, x1, y1, width, colour):
        """A straight stroke of the given width with square ends."""
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        ux, uy = dx / length * width / 2, dy / length * width / 2
        self.polygon([(x0 - ux + uy, y0 - uy - ux), (x1 + ux + uy, y1 + uy - ux),
                      (x1 + ux - uy, y1 + uy + ux), (x0 - ux - uy, y0 - uy + ux)], colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        steps = 48
        self.polygon([(cx + rx * math.cos(2 * math.pi * k / steps),
                       cy + ry * math.sin(2 * math.pi * k / steps)) for k in range(steps)], colour)

    def rounded(self, x0, y0, x1, y1, r, colour):
        """Fills a rectangle whose corners are rounded with radius r."""
        pts = []
        corners = [(x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)]
        for cx, cy, start in corners:
            for k in range(9):
                a = math.radians(start + 90 * k / 8)
                pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.polygon(pts, colour)

    def framed(self, x0, y0, x1, y1, r, fill, outline, width=1.0):
        """A rounded rectangle with an outline of the given width drawn inside its edge."""
        self.rounded(x0, y0, x1, y1, r, outline)
        self.rounded(x0 + width, y0 + width, x1 - width, y1 - width, max(0.0, r - width), fill)

    def text(self, x, y, string, size, spacing, colour):
        """Writes string with the built-in pixel font; size is the picture pixels per font dot."""
        for ch in string:
            glyph = FONT[ch]
            for gy, bits in enumerate(glyph):
                for gx, bit in enumerate(bits):
                    if bit == "#":
                        self.rect(x + gx * size, y + gy * size,
                                  x + (gx + 1) * size, y + (gy + 1) * size, colour)
            x += len(glyph[0]) * size + spacing

    def pixels(self):
        """The picture's rows, top first, each a list of (r, g, b) averaged from the fine canvas."""
        out = []
        n = SCALE * SCALE
        for py in range(self.height):
            fine = self.rows[py * SCALE:(py + 1) * SCALE]
            row = []
            for px in range(self.width):
                r = g = b = 0
                for fr in fine:
                    for cr, cg, cb in fr[px * SCALE:(px + 1) * SCALE]:
                        r += cr
                        g += cg
                        b += cb
                row.append(((r + n // 2) // n, (g + n // 2) // n, (b + n // 2) // n))
            out.append(row)
        return out


# Pixel font, 5 dots wide and 7 high: only the letters the pictures need.
FONT = {
    "P": ["####.",
          "#...#",
          "#...#",
          "####.",
          "#....",
          "#....",
          "#...."],
    "D": ["####.",
          "#...#",
          "#...#",
          "#...#",
          "#...#",
          "#...#",
          "####."],
    "F": ["#####",
          "#....",
          "#....",
          "####.",
          "#....",
          "#....",
          "#...."],
}


def bmp_bytes(rows):
    """A 24-bit uncompressed BMP (BITMAPINFOHEADER, bottom-up rows padded to 4 bytes)."""
    height = len(rows)
    width = len(rows[0])
    stride = (width * 3 + 3) // 4 * 4
    data = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (stride - len(line))
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + bytes(data)


def draw_printer():
    c = Canvas(WIDTH, HEIGHT, WHITE)
    dark = (62, 68, 80)
    line_blue = (150, 170, 205)

    # Sheet waiting in the paper feed, behind the printer.
    c.rect(27, 5, 69, 34, (120, 126, 136))
    c.rect(28, 6, 68, 34, WHITE)
    for y in (11, 15, 19, 23):
        c.rect(32, y, 64 if y != 23 else 52, y + 1.5, line_blue)

    # Lid and body.
    c.polygon([(15, 27), (81, 27), (88, 38), (8, 38)], dark)
    c.polygon([(16.2, 28), (79.8, 28), (86, 37.2), (10, 37.2)], (214, 218, 226))
    c.framed(6, 36, 90, 64, 4, (176, 183, 196), dark, 1.2)
    c.rect(8, 38, 88, 40, (205, 210, 220))            # light edge under the lid

    # Control panel: power light and two keys.
    c.ellipse(80, 45.5, 2.6, 2.6, (40, 60, 40))
    c.ellipse(80, 45.5, 1.8, 1.8, (60, 200, 80))
    c.rounded(66, 44, 73, 47.5, 1.2, (110, 118, 132))
    c.rounded(56, 44, 63, 47.5, 1.2, (110, 118, 132))

    # Output slot and the printed sheet coming out of it.
    c.rounded(18, 51, 78, 56, 2, dark)
    c.rect(25, 53.5, 71, 77, (120, 126, 136))
    c.rect(26, 53.5, 70, 76, WHITE)
    c.rect(26, 53.5, 70, 55, (225, 228, 234))         # shadow of the slot on the sheet
    for y, x1 in ((59, 64), (63, 64), (67, 64), (71, 54)):
        c.rect(30, y, x1, y + 1.5, line_blue)
    return c


def draw_pdf():
    c = Canvas(WIDTH, HEIGHT, WHITE)
    outline = (96, 102, 114)
    fold = 14
    x0, y0, x1, y1 = 17, 3, 79, 77

    # Sheet with its top right corner folded down.
    c.polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)], outline)
    c.polygon([(x0 + 1.2, y0 + 1.2), (x1 - fold - 0.5, y0 + 1.2), (x1 - 1.2, y0 + fold + 0.5),
               (x1 - 1.2, y1 - 1.2), (x0 + 1.2, y1 - 1.2)], WHITE)
    c.polygon([(x1 - fold, y0), (x1, y0 + fold), (x1 - fold, y0 + fold)], outline)
    c.polygon([(x1 - fold + 1.2, y0 + 2.9), (x1 - 2.9, y0 + fold - 1.2), (x1 - fold + 1.2, y0 + fold - 1.2)],
              (222, 226, 234))

    # Lines of text above and below the letters.
    grey = (178, 184, 196)
    for y, x_end in ((10, 56), (15, 56), (20, 58), (25, 70), (30, 62)):
        c.rect(23, y, x_end, y + 1.5, grey)
    for y, x_end in ((63, 73), (68, 73), (72.5, 58)):
        c.rect(23, y, x_end, y + 1.5, grey)

    # "PDF" in red, centred on the sheet and set on whole pixels so that its edges stay sharp.
    size, spacing = 3, 3
    width = 3 * 5 * size + 2 * spacing
    c.text((x0 + x1 - width) // 2, 36, "PDF", size, spacing, (204, 24, 30))
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, os.pardir, "data", "Syst", "Ressources")
    out = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else default)
    os.makedirs(out, exist_ok=True)
    for name, draw in (("PrintPapier.bmp", draw_printer), ("PrintPDF.bmp", draw_pdf)):
        path = os.path.join(out, name)
        with open(path, "wb") as f:
            f.write(bmp_bytes(draw().pixels()))
        print(path)


if __name__ == "__main__":
    main()
