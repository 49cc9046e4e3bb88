#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the bar, button and logo bitmaps of ORVALINE and writes them as 24-bit BMP files.

Usage: gen_bitmaps.py [OUTPUT_DIR]   (default: resources/bitmaps beside this script's parent)

Standard library only. Shapes are drawn from signed distances so their edges are smooth.
The command bar's buttons sit over the x ranges the start screen decodes taps with, in the
lower strip of the band (y >= 90), leaving the rows y = 35 and y = 60 free for the step labels.
"""

import math
import os
import struct
import sys


# ---------------------------------------------------------------- canvas and BMP file

class Canvas:
    def __init__(self, w, h, fond=(255, 255, 255)):
        self.w, self.h = w, h
        self.px = [list(fond) for _ in range(w * h)]

    def blend(self, x, y, couleur, a):
        if a <= 0.0 or x < 0 or y < 0 or x >= self.w or y >= self.h:
            return
        a = min(a, 1.0)
        p = self.px[y * self.w + x]
        for i in range(3):
            p[i] = p[i] + (couleur[i] - p[i]) * a

    def save_bmp(self, chemin):
        ligne = (self.w * 3 + 3) & ~3
        taille_image = ligne * self.h
        entete = struct.pack('<2sIHHI', b'BM', 54 + taille_image, 0, 0, 54)
        info = struct.pack('<IiiHHIIiiII', 40, self.w, self.h, 1, 24, 0, taille_image,
                           2835, 2835, 0, 0)
        donnees = bytearray()
        for y in range(self.h - 1, -1, -1):  # bottom-up rows
            for x in range(self.w):
                r, g, b = self.px[y * self.w + x]
                donnees += bytes((int(round(b)), int(round(g)), int(round(r))))
            donnees += b'\0' * (ligne - self.w * 3)
        with open(chemin, 'wb') as f:
            f.write(entete + info + donnees)


def clamp01(v):
    return 0.0 if v < 0.0 else 1.0 if v > 1.0 else v


def mix(c1, c2, t):
    return tuple(c1[i] + (c2[i] - c1[i]) * t for i in range(3))


def fill_sdf(cv, box, sdf, couleur_at):
    """Fills where sdf(x, y) < 0, with a one-pixel soft edge; couleur_at(x, y) gives the colour."""
    x0, y0, x1, y1 = box
    for y in range(max(0, int(y0) - 1), min(cv.h, int(math.ceil(y1)) + 1)):
        for x in range(max(0, int(x0) - 1), min(cv.w, int(math.ceil(x1)) + 1)):
            d = sdf(x + 0.5, y + 0.5)
            a = clamp01(0.5 - d)
            if a > 0:
                cv.blend(x, y, couleur_at(x, y), a)


def sdf_round_rect(x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def f(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return f


def round_rect(cv, x0, y0, x1, y1, r, couleur, haut=None):
    """Rounded rectangle; with haut, a vertical gradient from haut (top) to couleur (bottom)."""
    def c(x, y):
        if haut is None:
            return couleur
        return mix(haut, couleur, clamp01((y - y0) / max(1, y1 - y0)))
    fill_sdf(cv, (x0, y0, x1, y1), sdf_round_rect(x0, y0, x1, y1, r), c)


def circle(cv, cx, cy, r, couleur):
    fill_sdf(cv, (cx - r, cy - r, cx + r, cy + r), lambda x, y: math.hypot(x - cx, y - cy) - r,
             lambda x, y: couleur)


def ring(cv, cx, cy, r, epaisseur, couleur, trou=None):
    """Circle outline; trou=(angle_start, angle_end) in degrees leaves a gap (0 = up, clockwise)."""
    def f(x, y):
        d = abs(math.hypot(x - cx, y - cy) - r) - epaisseur / 2
        if trou:
            ang = math.degrees(math.atan2(x - cx, cy - y)) % 360
            a0, a1 = trou
            if a0 <= ang <= a1 or (a0 > a1 and (ang >= a0 or ang <= a1)):
                return 10.0
        return d
    m = r + epaisseur
    fill_sdf(cv, (cx - m, cy - m, cx + m, cy + m), f, lambda x, y: couleur)


def line(cv, xa, ya, xb, yb, epaisseur, couleur):
    def f(x, y):
        dx, dy = xb - xa, yb - ya
        longueur2 = dx * dx + dy * dy or 1e-9
        t = clamp01(((x - xa) * dx + (y - ya) * dy) / longueur2)
        return math.hypot(x - (xa + t * dx), y - (ya + t * dy)) - epaisseur / 2
    m = epaisseur
    fill_sdf(cv, (min(xa, xb) - m, min(ya, yb) - m, max(xa, xb) + m, max(ya, yb) + m), f,
             lambda x, y: couleur)


def polygon(cv, pts, couleur):
    def inside(x, y):
        c = False
        n = len(pts)
        for i in range(n):
            (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % n]
            if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
                c = not c
        return c

    def edge(x, y):
        best = 1e9
        n = len(pts)
        for i in range(n):
            (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % n]
            dx, dy = xb - xa, yb - ya
            t = clamp01(((x - xa) * dx + (y - ya) * dy) / ((dx * dx + dy * dy) or 1e-9))
            best = min(best, math.hypot(x - (xa + t * dx), y - (ya + t * dy)))
        return best

    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    fill_sdf(cv, (min(xs), min(ys), max(xs), max(ys)),
             lambda x, y: -edge(x, y) if inside(x, y) else edge(x, y), lambda x, y: couleur)


def rect(cv, x0, y0, x1, y1, couleur):
    for y in range(max(0, y0), min(cv.h, y1)):
        for x in range(max(0, x0), min(cv.w, x1)):
            cv.px[y * cv.w + x] = list(couleur)


def vgradient(cv, x0, y0, x1, y1, haut, bas):
    for y in range(max(0, y0), min(cv.h, y1)):
        c = mix(haut, bas, (y - y0) / max(1, y1 - y0 - 1))
        for x in range(max(0, x0), min(cv.w, x1)):
            cv.px[y * cv.w + x] = list(c)


# ---------------------------------------------------------------- 5 x 7 pixel font

POLICE = {
    'A': ".###.#...##...#######...##...##...#", 'B': "####.#...##...#####.#...##...#####.",
    'C': ".###.#...##....#....#....#...#.###.", 'D': "####.#...##...##...##...##...#####.",
    'E': "######....#....####.#....#....#####", 'F': "######....#....####.#....#....#....",
    'G': ".###.#...##....#.####...##...#.####", 'H': "#...##...##...#######...##...##...#",
    'I': ".###...#....#....#....#....#...###.", 'L': "#....#....#....#....#....#....#####",
    'M': "#...###.###.#.##.#.##...##...##...#", 'N': "#...###..##.#.##..###...##...##...#",
    'O': ".###.#...##...##...##...##...#.###.", 'P': "####.#...##...#####.#....#....#....",
    'Q': ".###.#...##...##...##.#.##..#..##.#", 'R': "####.#...##...#####.#.#..#..#.#...#",
    'S': ".#####....#.....###.....#....#####.", 'T': "#####..#....#....#....#....#....#..",
    'U': "#...##...##...##...##...##...#.###.", 'V': "#...##...##...##...##...#.#.#...#..",
    'X': "#...##...#.#.#...#...#.#.#...##...#", 'Z': "#####....#...#...#...#...#....#####",
    '1': "..#...##....#....#....#....#...###.", '2': ".###.#...#....#...#...#...#...#####", '3': "####.....#....#..##.....#....#####.",
    '.': "..............................##...", '-': "...............###.................",
    ' ': "." * 35,
}


def texte(cv, x, y, s, couleur, echelle=1):
    """Draws s with the pixel font, top-left at (x, y); each font pixel is echelle x echelle."""
    for k, ch in enumerate(s):
        motif = POLICE[ch]
        for i, m in enumerate(motif):
            if m == '#':
                gx, gy = x + (k * 6 + i % 5) * echelle, y + (i // 5) * echelle
                for dy in range(echelle):
                    for dx in range(echelle):
                        cv.blend(gx + dx, gy + dy, couleur, 1.0)


def largeur_texte(s, echelle=1):
    return (len(s) * 6 - 1) * echelle


# ---------------------------------------------------------------- palette

FOND_HAUT, FOND_BAS = (52, 72, 94), (24, 38, 54)
FACE_HAUT, FACE_BAS = (250, 251, 252), (206, 212, 220)
BORD = (14, 22, 32)
ENCRE = (34, 40, 48)
ROUGE = (200, 30, 30)
VERT = (30, 140, 60)
AMBRE = (255, 190, 60)
ROCHE = (231, 196, 129)


def bouton(cv, x0, y0, x1, y1, r=6):
    """A raised touch-panel key: dark rim, light face with a gradient, a highlight line."""
    round_rect(cv, x0, y0, x1, y1, r, BORD)
    round_rect(cv, x0 + 1.5, y0 + 1.5, x1 - 1.5, y1 - 1.5, r - 1, FACE_BAS, FACE_HAUT)
    line(cv, x0 + r, y0 + 3, x1 - r, y0 + 3, 1, (255, 255, 255))


# ---------------------------------------------------------------- icons (about 18 x 18)

def icone_quitter(cv, cx, cy):
    ring(cv, cx, cy, 7, 2.4, ROUGE, trou=(325, 35))
    line(cv, cx, cy - 10, cx, cy - 1, 2.4, ROUGE)


def icone_capture(cv, cx, cy):
    round_rect(cv, cx - 10, cy - 6, cx + 10, cy + 8, 2.5, ENCRE)
    rect(cv, int(cx - 4), int(cy - 9), int(cx + 3), int(cy - 5), ENCRE)
    circle(cv, cx, cy + 1, 5, FACE_HAUT)
    circle(cv, cx, cy + 1, 3, (60, 110, 170))


def icone_ouvrir(cv, cx, cy):
    polygon(cv, [(cx - 10, cy - 7), (cx - 3, cy - 7), (cx - 1, cy - 5), (cx + 8, cy - 5),
                 (cx + 8, cy + 8), (cx - 10, cy + 8)], (150, 110, 30))
    polygon(cv, [(cx - 7, cy - 1), (cx + 11, cy - 1), (cx + 8, cy + 8), (cx - 10, cy + 8)], AMBRE)


def icone_forage(cv, cx, cy):
    polygon(cv, [(cx - 11, cy - 2), (cx + 11, cy - 2), (cx + 11, cy + 9), (cx - 11, cy + 9)], ROCHE)
    line(cv, cx - 11, cy - 2, cx + 11, cy - 2, 1.5, ENCRE)
    rect(cv, int(cx - 2), int(cy - 9), int(cx + 2), int(cy + 6), (0, 44, 220))
    polygon(cv, [(cx - 4, cy + 5), (cx + 4, cy + 5), (cx, cy + 10)], (0, 44, 220))


def icone_affichage(cv, cx, cy):
    round_rect(cv, cx - 11, cy - 8, cx + 11, cy + 6, 2, ENCRE)
    rect(cv, int(cx - 9), int(cy - 6), int(cx + 9), int(cy + 4), (215, 235, 250))
    for k, h in enumerate((3, 6, 4, 8)):
        rect(cv, int(cx - 7 + 4 * k), int(cy + 4 - h), int(cx - 4 + 4 * k), int(cy + 4), (40, 110, 180))
    rect(cv, int(cx - 4), int(cy + 7), int(cx + 4), int(cy + 9), ENCRE)


def icone_imprimer(cv, cx, cy):
    rect(cv, int(cx - 6), int(cy - 10), int(cx + 6), int(cy - 2), (255, 255, 255))
    round_rect(cv, cx - 11, cy - 4, cx + 11, cy + 5, 2, ENCRE)
    rect(cv, int(cx - 6), int(cy + 1), int(cx + 6), int(cy + 9), (255, 255, 255))
    line(cv, cx - 4, cy + 4, cx + 4, cy + 4, 1, ENCRE)
    line(cv, cx - 4, cy + 6.5, cx + 2, cy + 6.5, 1, ENCRE)
    circle(cv, cx + 8, cy - 1.5, 1.2, (80, 200, 90))


def icone_supprimer(cv, cx, cy):
    rect(cv, int(cx - 9), int(cy - 7), int(cx + 9), int(cy - 5), ROUGE)
    rect(cv, int(cx - 3), int(cy - 10), int(cx + 3), int(cy - 7), ROUGE)
    polygon(cv, [(cx - 7, cy - 4), (cx + 7, cy - 4), (cx + 6, cy + 9), (cx - 6, cy + 9)], ROUGE)
    for dx in (-3, 0, 3):
        line(cv, cx + dx, cy - 2, cx + dx, cy + 7, 1, (255, 220, 220))


def icone_profil(cv, x0, y0, w, h):
    """A small survey-profile picture: rock under a stepped face, a hole with its stemming."""
    rect(cv, x0, y0, x0 + w, y0 + h, (245, 248, 250))
    face = [(x0, y0 + 8), (x0 + w * 0.55, y0 + 8), (x0 + w * 0.62, y0 + h * 0.45),
            (x0 + w * 0.7, y0 + h * 0.6), (x0 + w * 0.78, y0 + h - 8), (x0 + w, y0 + h - 8),
            (x0 + w, y0 + h), (x0, y0 + h)]
    polygon(cv, face, ROCHE)
    for (xa, ya), (xb, yb) in zip(face[:6], face[1:6]):
        line(cv, xa, ya, xb, yb, 1.6, (0, 0, 0))
    xt = x0 + w * 0.3
    line(cv, xt - 3, y0 + 8, xt - 3, y0 + h - 3, 1, (255, 0, 0))
    line(cv, xt + 3, y0 + 8, xt + 3, y0 + h - 3, 1, (255, 0, 0))
    rect(cv, int(xt - 2), int(y0 + 9), int(xt + 3), int(y0 + h * 0.45), (0, 44, 220))


# ---------------------------------------------------------------- the bitmaps

# Command-bar keys: (label, x_min, x_max, icon) over the tap ranges of the start screen.
TOUCHES = [
    ("QUITTER", 17, 97, icone_quitter),
    ("CAPTURE", 129, 203, icone_capture),
    ("OUVRIR", 245, 317, icone_ouvrir),
    ("FORAGE", 355, 457, icone_forage),
    ("AFFICHAGE", 493, 567, icone_affichage),
    ("IMPRIMER", 597, 670, icone_imprimer),
    ("SUPPRIMER", 703, 790, icone_supprimer),
]


def barre_chrono_d():
    # Drawn for a 1184-pixel-wide screen (scale factor 1 there); the window shows x < 800.
    cv = Canvas(1184, 127)
    vgradient(cv, 0, 0, 1184, 127, FOND_HAUT, FOND_BAS)
    # Title strip.
    texte(cv, 12, 8, "ORVALINE", AMBRE, 2)
    texte(cv, 12 + largeur_texte("ORVALINE", 2) + 10, 11, "LASER", (225, 232, 240), 1)
    texte(cv, 310, 12, "ETAPE 1", (255, 150, 150), 1)
    texte(cv, 540, 12, "ETAPE 2", (210, 220, 230), 1)
    # Product panel and the two step panels that carry the labels at y = 35 and 60.
    round_rect(cv, 8, 28, 292, 87, 6, (190, 200, 212), (236, 240, 245))
    icone_profil(cv, 16, 34, 110, 47)
    texte(cv, 138, 42, "PROFIL", ENCRE, 2)
    texte(cv, 138, 62, "DE FRONT", ENCRE, 1)
    texte(cv, 138, 74, "MESURE LASER", (90, 100, 112), 1)
    round_rect(cv, 300, 28, 530, 87, 6, (226, 230, 236), (250, 251, 253))
    round_rect(cv, 533, 28, 792, 87, 6, (226, 230, 236), (250, 251, 253))
    line(cv, 303, 30.5, 527, 30.5, 2, ROUGE)
    line(cv, 536, 30.5, 789, 30.5, 2, ENCRE)
    # Command keys, in the lower strip (y >= 90), reachable below the invisible side buttons.
    for nom, xa, xb, icone in TOUCHES:
        bouton(cv, xa + 1, 90, xb - 1, 125, 6)
        cx = (xa + xb) / 2
        icone(cv, cx, 103)
        texte(cv, int(cx - largeur_texte(nom) / 2), 115, nom, ENCRE, 1)
    return cv


def barre_chrono_gd():
    cv = Canvas(800, 100)
    vgradient(cv, 0, 0, 800, 100, FOND_HAUT, FOND_BAS)
    # Previous and next keys over the left and right thirds; the labels are painted by the view.
    bouton(cv, 6, 6, 260, 94, 10)
    bouton(cv, 540, 6, 794, 94, 10)
    polygon(cv, [(20, 50), (46, 30), (46, 70)], (40, 90, 150))
    polygon(cv, [(780, 50), (754, 30), (754, 70)], (40, 90, 150))
    # Middle third: a display panel for the file name and the profile number.
    round_rect(cv, 270, 8, 530, 92, 6, BORD)
    round_rect(cv, 272.5, 10.5, 527.5, 89.5, 5, (200, 214, 196), (228, 238, 224))
    return cv


def bouton_plus_moins(w, h, signe, couleur):
    cv = Canvas(w, h)
    bouton(cv, 0.5, 0.5, w - 0.5, h - 0.5, min(8, h // 4))
    cx, cy = w / 2, h / 2
    bras = min(w, h) * 0.28
    ep = max(2.5, min(w, h) * 0.12)
    line(cv, cx - bras, cy, cx + bras, cy, ep, couleur)
    if signe == '+':
        line(cv, cx, cy - bras, cx, cy + bras, ep, couleur)
    return cv


def logo():
    # Printed by a bitwise AND over the page: white stays neutral, the drawing stays dark.
    cv = Canvas(150, 50)
    icone_profil(cv, 4, 6, 40, 38)
    texte(cv, 50, 10, "ORVALINE", (20, 30, 60), 2)
    texte(cv, 50, 30, "PROFILS DE FRONT", (90, 90, 90), 1)
    line(cv, 50, 42, 146, 42, 1.5, (200, 30, 30))
    return cv


def icone_application():
    # Window icon: the profile picture on a rounded dark tile.
    cv = Canvas(64, 64, FOND_BAS)
    round_rect(cv, 1, 1, 63, 63, 10, FOND_BAS, FOND_HAUT)
    icone_profil(cv, 8, 10, 48, 44)
    return cv


def main():
    ici = os.path.dirname(os.path.abspath(__file__))
    sortie = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ici, '..', 'resources', 'bitmaps')
    os.makedirs(sortie, exist_ok=True)
    fichiers = {
        "barre_chrono_D.bmp": barre_chrono_d(),
        "barre_chrono_GD.bmp": barre_chrono_gd(),
        "BP_Plus.bmp": bouton_plus_moins(70, 60, '+', VERT),
        "BP_Moins.bmp": bouton_plus_moins(70, 60, '-', ROUGE),
        "BP_Plus_petit.bmp": bouton_plus_moins(40, 25, '+', VERT),
        "BP_Moins_petit.bmp": bouton_plus_moins(40, 25, '-', ROUGE),
        "logo.bmp": logo(),
        "orvaline.bmp": icone_application(),
    }
    for nom, cv in fichiers.items():
        cv.save_bmp(os.path.join(sortie, nom))
        print(nom, cv.w, "x", cv.h)


if __name__ == '__main__':
    main()
