// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Appliquer_tous.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "profile/Bloc_profil.h"
#include "geometry/Calcul_mesures.h"
#include "geometry/Figures_profil.h"

namespace orvaline {

Valeurs_appliquees Valeurs_appliquees::depuis(const Etat_collection& etat, const Mesures_profil& m) {
    const Valeurs_forage& f = etat.profil.forage;
    Valeurs_appliquees v{f.distance, f.angle, m.surprofondeur, f.banquette, static_cast<float>(f.pourcentage), f.bourrage};
    v.diametre = f.diametre;
    return v;
}

Resultat appliquer_a_tous(Fichier_profils& fichier, Etat_collection& etat, Config& config, Mesures_profil& m,
                          const Selection_appliquer& selection) {
    return appliquer_a_tous(fichier, etat, config, m, selection, Valeurs_appliquees::depuis(etat, m));
}

Resultat appliquer_a_tous(Fichier_profils& fichier, Etat_collection& etat, Config& config, Mesures_profil& m,
                          const Selection_appliquer& selection, const Valeurs_appliquees& v) {
    // The new blocks are gathered in one string: profile k's text is textes[debut, fin).
    struct Place {
        int k;
        std::size_t debut, fin;
        int nb_lignes;
    };
    std::string textes, avant;
    std::vector<Place> places;
    int modifies = 0;
    places.reserve(static_cast<std::size_t>(std::max(etat.nb_profil, 0)));
    // On failure nothing is written: the tables go back to what the file holds.
    auto echec = [&](Resultat r) {
        fichier.lire_tous(etat, config);
        return r;
    };

    // The disk is looked at once: one stat per profile cost a fifth of the batch.
    if (Resultat r = fichier.actualiser(); !r) return echec(r);
    for (etat.profil_courant = 1; etat.profil_courant <= etat.nb_profil; ++etat.profil_courant) {
        Resultat r = fichier.lire_profil_du_texte(etat, config);
        if (!r) return echec(r);
        // A profile without drilling values keeps its block and touches no hole entry.
        if (!etat.profil.avec_forage) continue;

        // The block as the profile stands before the batch: what tells a changed profile.
        avant.clear();
        ajouter_texte_bloc(avant, etat, etat.profil_courant);
        calculer_figures(etat, m);
        const float profondeur = profondeur_pour_surprofondeur(v.surprofondeur, etat.profil.ht_max, v.angle);
        Valeurs_forage& f = etat.profil.forage;
        if (selection.diametre) f.diametre = v.diametre;
        if (selection.distance) f.distance = v.distance;
        if (selection.angle) f.angle = v.angle;
        if (selection.profondeur) f.profondeur = profondeur;
        if (selection.bourrage) f.bourrage = v.bourrage;
        if (selection.pourcentage) f.pourcentage = static_cast<int>(v.pourcentage);
        if (selection.banquette) f.banquette = v.banquette;

        if (Message defaut = defaut_ecriture(etat, etat.profil_courant); !defaut.vide())
            return echec(Resultat::echec(Erreur::ecriture_impossible, std::move(defaut)));
        if (textes.empty()) textes.reserve(4096 * static_cast<std::size_t>(etat.nb_profil));
        const std::size_t debut = textes.size();
        const int nb_lignes = ajouter_texte_bloc(textes, etat, etat.profil_courant);
        places.push_back({etat.profil_courant, debut, textes.size(), nb_lignes});
        etat.retenir_trou_fichier();  // on failure the tables are read again from the file
        if (std::string_view(textes).substr(debut) != avant) ++modifies;
    }

    // Every profile is written in one atomic rewrite: the batch applies whole or not at all.
    Resultat res;
    if (!places.empty()) {
        std::vector<Remplacement> blocs;
        blocs.reserve(places.size());
        for (const Place& pl : places)
            blocs.push_back({pl.k, std::string_view(textes).substr(pl.debut, pl.fin - pl.debut), pl.nb_lignes});
        res = fichier.ecrire_blocs(etat.nb_profil, blocs);
        if (!res) return echec(res);
    }
    etat.profil_courant = 1;
    Resultat lu = fichier.lire_profil(etat, config);
    lu.fichier_reecrit |= res.fichier_reecrit;
    lu.profils_modifies = modifies;
    return lu;
}

}  // namespace orvaline
