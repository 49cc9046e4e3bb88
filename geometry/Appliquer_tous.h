// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Appliquer à tous les profils": copies the selected drilling values of the profile shown to
// every profile of the file, keeping each profile's subdrilling.

#include "profile/Config.h"
#include "profile/Etat_collection.h"
#include "profile/Fichier_profils.h"
#include "geometry/Mesures_profil.h"
#include "profile/Resultat.h"

namespace orvaline {

struct Selection_appliquer {
    bool distance = false;
    bool angle = false;
    bool profondeur = false;
    bool banquette = false;
    bool pourcentage = false;
    bool bourrage = false;
    bool diametre = false;  // the current hole's diameter to every hole

    bool operator==(const Selection_appliquer&) const = default;
};

// Snapshot of the values of the profile shown, taken before the batch starts.
struct Valeurs_appliquees {
    float distance = 0.0f;
    float angle = 0.0f;
    float surprofondeur = 0.0f;
    float banquette = 0.0f;
    float pourcentage = 0.0f;
    float bourrage = 0.0f;
    float diametre = 0.0f;
    static Valeurs_appliquees depuis(const Etat_collection& etat, const Mesures_profil& m);
};

// Reads every profile, computes its figures (H becomes its HT_0, the angle limit applies), gives it
// the depth (snapshot subdrilling + H) / cos(snapshot angle) and the selected values, and writes it
// back. A profile without drilling values is left exactly as it was and changes no hole entry.
// Ends with profile 1 read again as the current profile. The file is rewritten once, atomically:
// on failure it is unchanged. The result counts the profiles whose block changed.
Resultat appliquer_a_tous(Fichier_profils& fichier, Etat_collection& etat, Config& config,
                          Mesures_profil& m, const Selection_appliquer& selection);
// The same with the values taken beforehand (the drilling-values dialog copies them before it
// stores the hole).
Resultat appliquer_a_tous(Fichier_profils& fichier, Etat_collection& etat, Config& config,
                          Mesures_profil& m, const Selection_appliquer& selection, const Valeurs_appliquees& v);

}  // namespace orvaline
