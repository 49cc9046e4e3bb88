#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the sample profile files of samples/ (deterministic: same files on every run).

front.log          eight profiles of a quarry face, with holes, drilling values and remarks
trois_raies.log    profiles recorded with three scan lines
ancien_forage.log  drilling blocks of the older eight-line form (no BOURRAGE line)

Geometry: the scanner stands in front of the face, so the crest is the farthest point (largest
HD) and the face comes nearer towards the toe. The hole collar lies `distance` behind the crest
and the hole leans `angle` degrees from the vertical towards the face.
"""
import math
import random
from pathlib import Path

SORTIE = Path(__file__).resolve().parent.parent / "samples"


def ligne_point(ht, hd, remarque=""):
    return "HT=%1.1f\tHD=%1.1f\t%s" % (ht, hd, remarque)


def face(rng, hauteur, nb_points, hd_crete, pente_deg, accident=None):
    """Points from the crest down to the toe, by decreasing height."""
    points = []
    for i in range(nb_points):
        t = i / (nb_points - 1)
        ht = hauteur * (1.0 - t)
        hd = hd_crete - (hauteur - ht) * math.tan(math.radians(pente_deg))
        hd += rng.uniform(-0.15, 0.15)
        if accident == "ventre" and 0.35 < t < 0.65:       # a bulge juts out towards the scanner
            hd -= 1.4 * math.sin((t - 0.35) / 0.3 * math.pi)
        if accident == "surplomb" and 0.55 < t < 0.8:      # an undercut below an overhang
            hd += 1.1 * math.sin((t - 0.55) / 0.25 * math.pi)
        points.append((round(ht, 1), round(hd, 1)))
    # Keep the line by strictly decreasing height after rounding.
    propres = []
    for ht, hd in points:
        if not propres or ht < propres[-1][0]:
            propres.append((ht, hd))
    return propres


def forage(rng, trou, hauteur, pente_deg, complet=True):
    angle = round(max(0.0, min(20.0, pente_deg + rng.uniform(-3, 3))), 1)
    banquette = round(rng.uniform(2.5, 4.5), 1)
    distance = round(banquette + rng.uniform(-0.4, 0.4), 1)
    surprofondeur = rng.uniform(0.5, 1.5)
    profondeur = round((hauteur + surprofondeur) / math.cos(math.radians(angle)), 1)
    lignes = [
        "VALEUR_FORAGE=1",
        "NUM_TROU=%i" % trou,
        "DISTANCE=%1.1f" % distance,
        "ANGLE=%1.1f" % angle,
        "DIAMETRE=%1.1f" % rng.choice([89.0, 95.0, 102.0, 110.0, 115.0]),
        "PROFONDEUR=%1.1f" % profondeur,
        "BANQUETTE=%1.1f" % banquette,
        "POURCENTAGE=%i" % rng.choice([10, 15, 20]),
        "BANQUETTE_MESUREE=%1.2f" % (distance + rng.uniform(-0.2, 0.2)),
    ]
    if complet:
        lignes.append("BOURRAGE=%1.2f" % rng.choice([2.0, 2.5, 3.0]))
    return lignes


def ecrire(nom, blocs):
    lignes = ["NB_PROFIL=%i" % len(blocs)]
    for b in blocs:
        lignes += b
    (SORTIE / nom).write_bytes(("\r\n".join(lignes) + "\r\n").encode("cp1252"))


def front(rng):
    hauteurs = [12.4, 15.8, 18.2, 9.6, 22.5, 24.8, 8.3, 16.1]
    nb_points = [24, 60, 35, 10, 150, 80, 12, 45]
    accidents = [None, "ventre", None, None, "surplomb", None, None, "ventre"]
    remarques = {(1, 3): "fissure", (4, 40): "surplomb dangereux", (7, 20): "éboulis au pied"}
    blocs = []
    for k in range(1, 9):
        h, n = hauteurs[k - 1], nb_points[k - 1]
        pente = rng.uniform(8, 18)
        points = face(rng, h, n, rng.uniform(32, 38), pente, accidents[k - 1])
        b = ["NUM_PROFIL=%i" % k, "NUM_RAIE=1"]
        for i, (ht, hd) in enumerate(points):
            b.append(ligne_point(ht, hd, remarques.get((k - 1, i), "")))
        b += ["VALEUR_FORAGE=0"] if k == 4 else forage(rng, k if k < 4 else k - 1, h, pente)
        b.append("FIN_PROFIL")
        blocs.append(b)
    return blocs


def trois_raies(rng):
    blocs = []
    for k in range(1, 4):
        h = rng.uniform(10, 20)
        pente = rng.uniform(8, 15)
        crete = rng.uniform(30, 36)
        b = ["NUM_PROFIL=%i" % k, "NUM_RAIE=1"]
        for ht, hd in face(rng, h, 30, crete, pente):
            b.append(ligne_point(ht, hd))
        # The scanner records one return point before starting the next line; readers drop it.
        b.append(ligne_point(0.0, crete))
        for num, decalage in ((2, 0.6), (3, -0.5)):
            b.append("NUM_RAIE=%i" % num)
            for ht, hd in face(rng, h - 0.5, 20, crete + decalage, pente):
                b.append("HT=%f\tHD=%f" % (ht, hd))
            if num == 2:
                b.append("HT=%f\tHD=%f" % (0.0, crete))
        b += forage(rng, k, h, pente)
        b.append("FIN_PROFIL")
        blocs.append(b)
    return blocs


def ancien_forage(rng):
    blocs = []
    for k in range(1, 5):
        h = rng.uniform(9, 16)
        pente = rng.uniform(8, 15)
        b = ["NUM_PROFIL=%i" % k, "NUM_RAIE=1"]
        b += [ligne_point(ht, hd) for ht, hd in face(rng, h, 16, rng.uniform(30, 35), pente)]
        b += ["VALEUR_FORAGE=0"] if k == 3 else forage(rng, k, h, pente, complet=False)
        b.append("FIN_PROFIL")
        blocs.append(b)
    return blocs


def main():
    SORTIE.mkdir(exist_ok=True)
    ecrire("front.log", front(random.Random(1)))
    ecrire("trois_raies.log", trois_raies(random.Random(2)))
    ecrire("ancien_forage.log", ancien_forage(random.Random(3)))


if __name__ == "__main__":
    main()
