// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Propositions_fichier.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/Angle_forage.h"
#include "profile/Bloc_profil.h"

namespace orvaline {

// Two passes over the profile file share one proposal rule: the first proposes a hole for every
// profile, the second proposes again for the listed ones, stores each result in the state and
// writes all their blocks in one call. Reading goes through the state's profil_courant, so the
// first pass moves it on a private copy, while the second moves it on the real state and puts it
// back. A failure in the first pass returns at once, with the proposals made so far left in the
// list.
Resultat proposer_tous(Fichier_profils& fichier, const Etat_collection& etat, Config& config,
                       std::vector<Proposition_profil>& propositions) {
    propositions.clear();
    auto copie = std::make_unique<Etat_collection>(etat);
    if (Resultat r = fichier.actualiser(); !r) return r;
    for (copie->profil_courant = 1; copie->profil_courant <= copie->nb_profil; ++copie->profil_courant) {
        if (Resultat r = fichier.lire_profil_du_texte(*copie, config); !r) return r;
        Proposition_profil p;
        p.profil = copie->profil_courant;
        p.forage = copie->profil.forage;
        p.forage.angle = std::clamp(p.forage.angle, 0.0f, ANGLE_MAX);
        p.proposition = proposer_forage(copie->profil);
        propositions.push_back(p);
    }
    return {};
}

// Only three values change; hole number, stemming and theoretical burden stay as read.
void ranger_proposition(Etat_collection& etat, const Trou_evalue& t) {
    Valeurs_forage& f = etat.profil.forage;
    f.distance = t.distance;
    f.angle = t.angle;
    f.profondeur = t.profondeur;
    const int k = etat.profil_courant;
    if (k >= 0 && k < static_cast<int>(etat.trou_du_profil.size())) etat.trou_du_profil[k] = f.num_trou;
    etat.profil_modifie = true;
}

Resultat appliquer_propositions(Fichier_profils& fichier, Etat_collection& etat, Config& config,
                                const std::vector<int>& profils) {
    const int courant = etat.profil_courant;
    // On failure nothing is written: the tables go back to what the file holds.
    auto finir = [&](Resultat r) {
        if (!r) fichier.lire_tous(etat, config);
        etat.profil_courant = courant;
        Resultat lu = fichier.lire_profil(etat, config);
        lu.fichier_reecrit |= r.fichier_reecrit;
        return r ? lu : r;
    };
    if (Resultat r = fichier.actualiser(); !r) return finir(r);

    std::vector<std::string> textes;
    std::vector<std::pair<int, int>> blocs;  // profile, lines
    for (int k = 1; k <= etat.nb_profil; ++k) {
        // Walking the file rather than the list writes blocks in file order, ignores numbers
        // outside 1..nb_profil and handles a duplicate once.
        if (std::find(profils.begin(), profils.end(), k) == profils.end()) continue;
        etat.profil_courant = k;
        if (Resultat r = fichier.lire_profil_du_texte(etat, config); !r) return finir(r);
        const Proposition_forage p = proposer_forage(etat.profil);
        if (!p.existe() || p.trou_actuel) continue;
        ranger_proposition(etat, p.propose);
        // One profile that cannot be written abandons them all, before the file is touched.
        if (Message defaut = defaut_ecriture(etat, k); !defaut.vide())
            return finir(Resultat::echec(Erreur::ecriture_impossible, std::move(defaut)));
        std::string s;
        const int lignes = ajouter_texte_bloc(s, etat, k);
        textes.push_back(std::move(s));
        blocs.emplace_back(k, lignes);
    }
    // ranger_proposition raised this flag for each profile.
    etat.profil_modifie = false;
    Resultat res;
    if (!blocs.empty()) {
        std::vector<Remplacement> remplacements;
        // The views point into textes, so they are taken once it has stopped growing: a
        // reallocation could move the characters of short strings.
        for (std::size_t i = 0; i < blocs.size(); ++i)
            remplacements.push_back({blocs[i].first, std::string_view(textes[i]), blocs[i].second});
        res = fichier.ecrire_blocs(etat.nb_profil, remplacements);
    }
    Resultat fin = finir(res);
    // Tests the write, not the reread, so the count stands even if the reread fails.
    if (res) fin.profils_modifies = static_cast<int>(blocs.size());
    return fin;
}

}  // namespace orvaline
