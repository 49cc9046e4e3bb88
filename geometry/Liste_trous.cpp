// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Liste_trous.h"

#include <algorithm>
#include <memory>

#include "geometry/Calcul_mesures.h"
#include "geometry/Tolerance.h"

namespace orvaline {

// Lists the holes in two passes over a private copy of the collection. The first reads each
// profile other than the current one, filling the copy's hole tables and noting the face heights.
// The current hole's values are then put back from memory, and the second pass builds the rows, so
// these see the tables only once all reads are done.
std::vector<Ligne_liste> lignes_liste(Fichier_profils& fichier, const Etat_collection& courant, Config config) {
    // Profile numbers index trou_du_profil directly, so the highest usable one is its size minus
    // 1.
    const int n = std::min(courant.nb_profil, static_cast<int>(courant.trou_du_profil.size()) - 1);
    auto copie = std::make_unique<Etat_collection>(courant);
    // Slot 0 is unused. A profile that could not be read keeps height 0, and its subdrilling then
    // equals the full vertical depth.
    std::vector<float> hauteurs(static_cast<std::size_t>(n + 1), 0.0f);
    for (int k = 1; k <= n; ++k) {
        if (k == courant.profil_courant) {
            hauteurs[static_cast<std::size_t>(k)] = courant.profil.raie1().points[0].ht;
            continue;
        }
        copie->profil_courant = k;
        // Without the file's text (none open) the tables are taken as they stand.
        if (fichier.fichier_ouvert() && fichier.lire_profil_du_texte(*copie, config).profil_lu)
            hauteurs[static_cast<std::size_t>(k)] = copie->profil.raie1().points[0].ht;
    }
    // The hole shown keeps the values in memory, which its reads in the loop replaced.
    const int h_courant = courant.profil.avec_forage ? courant.profil.forage.num_trou : -1;
    // Has to come after the loop, because another profile's read may have stored values under the
    // same hole number.
    if (h_courant >= 0) copie->trous_fichier[Etat_collection::trou_valide(h_courant)] = courant.valeurs_trou(h_courant);
    if (courant.profil_courant >= 1 && courant.profil_courant <= n)
        copie->trou_du_profil[static_cast<std::size_t>(courant.profil_courant)] =
            courant.trou_du_profil[static_cast<std::size_t>(courant.profil_courant)];

    std::vector<Ligne_liste> lignes;
    for (int k = 1; k <= n; ++k) {
        const int h = copie->trou_du_profil[static_cast<std::size_t>(k)];
        if (h == 0) continue;
        Ligne_liste l;
        l.profil = k;
        l.trou = h;
        l.valeurs = copie->trous_fichier[Etat_collection::trou_valide(h)];
        l.profondeur_verticale = profondeur_verticale(l.valeurs.profondeur, l.valeurs.angle);
        // A vertical depth of 13.0 over a 12.0 face gives 1.0; a hole ending above the toe gives a
        // negative value.
        l.surprofondeur = l.profondeur_verticale - decimal_fichier(hauteurs[static_cast<std::size_t>(k)]);
        lignes.push_back(l);
    }
    return lignes;
}

}  // namespace orvaline
