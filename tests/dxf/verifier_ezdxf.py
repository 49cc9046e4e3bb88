#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws each survey given with "orvaline --dxf" and reads the drawing with ezdxf, an outside
reader: its audit must find no error. Skipped (77) where ezdxf cannot be imported.
Usage: verifier_ezdxf.py ORVALINE DOSSIER_TEMPORAIRE FICHIER.log..."""
import os
import subprocess
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf absent : vérification sautée")
    sys.exit(77)

orvaline, dossier, releves = sys.argv[1], sys.argv[2], sys.argv[3:]
os.makedirs(dossier, exist_ok=True)
fautes = 0
for releve in releves:
    sortie = os.path.join(dossier, os.path.basename(releve) + ".dxf")
    r = subprocess.run([orvaline, "--dxf", sortie, releve], capture_output=True, text=True)
    if r.returncode != 0:
        print(f"{releve} : orvaline --dxf a échoué ({r.returncode}) : {r.stderr}")
        fautes += 1
        continue
    doc = ezdxf.readfile(sortie)
    audit = doc.audit()
    blocs = [b.name for b in doc.blocks if b.name.startswith("PROFIL_")]
    inserts = [e.dxf.name for e in doc.modelspace().query("INSERT")]
    print(f"{releve} : {len(audit.errors)} erreur(s), {len(audit.fixes)} correction(s), blocs {len(blocs)}")
    for e in audit.errors:
        print(f"  {e.message}")
    if audit.errors or not blocs or inserts != blocs or doc.header.get("$INSUNITS") != 6:
        fautes += 1
sys.exit(1 if fautes else 0)
