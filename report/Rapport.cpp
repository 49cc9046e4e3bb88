// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Rapport.h"

#include <memory>
#include <new>

#include "profile/Config.h"
#include "profile/Etat_collection.h"
#include "profile/Fichier_profils.h"
#include "geometry/Lignes_tableau.h"
#include "profile/Lecture_disque.h"
#include "geometry/Figures_profil.h"
#include "profile/Index_fichier.h"
#include "geometry/Tolerance.h"

namespace orvaline {

Profil_rapport rapport_profil(Etat_collection& etat, const Reglages_tir* reglages) {
    // The figures as every window shows them: the angle limited, the face height settled to HT_0.
    Mesures_profil m;
    calculer_figures(etat, m);

    const Profil& p = etat.profil;
    Profil_rapport r;
    r.num_profil = p.num_profil;
    r.nb_points = p.raie1().nb_points;
    r.plusieurs_raies = p.plusieurs_raies;
    r.avec_forage = p.avec_forage;
    r.forage = p.forage;
    r.hauteur_front = p.raie1().points[0].ht;
    r.mesures = m;
    r.avec_banquettes = p.forage.distance > 0.0f;
    const std::vector<Ligne_tableau> lignes =
        r.avec_banquettes ? lignes_tableau(p.raie1(), p.forage, r.hauteur_front) : std::vector<Ligne_tableau>{};
    for (int i = 0; i < r.nb_points; ++i) {
        Point_rapport pt;
        pt.ht = p.raie1().points[i].ht;
        pt.hd = p.raie1().points[i].hd;
        pt.remarque = p.raie1().points[i].remarque;
        if (i < static_cast<int>(lignes.size())) {
            pt.ligne = lignes[static_cast<std::size_t>(i)];
            r.avec_extremes |= pt.ligne.au_dessus_fond;
        }
        r.points.push_back(std::move(pt));
    }
    r.proposition = proposer_forage(p);
    if (r.avec_banquettes) r.exactes = banquettes_exactes(p.raie1(), p.forage, r.hauteur_front);
    // After the figures: the loading takes the angle as they limited it.
    if (reglages) r.chargement = calculer_chargement(p, *reglages);
    return r;
}

namespace {

Resultat construire(const std::filesystem::path& fichier, const std::filesystem::path& config, Rapport& rapport,
                     const Reglages_tir& reglages, const Profil_lu& profil_lu) {
    // The survey is read through one descriptor and held in memory: nothing is copied to the disk,
    // and a header repair or a completed stemming line changes only the text held.
    std::string contenu;
    Resultat r = lire_entree(fichier, TAILLE_MAX_FICHIER, contenu);
    if (!r) return r;
    Config cfg = Config::lecture_seule(config);
    Fichier_profils f;
    r = f.ouvrir_texte(std::move(contenu), fichier);
    if (!r) return r;
    auto etat = std::make_unique<Etat_collection>();
    r = f.lire_tous(*etat, cfg);
    if (!r) return r;

    rapport.fichier = fichier.string();
    rapport.avertissements.clear();
    if (r.entete_repare) rapport.avertissements.push_back(avertissement_entete(r.entete_annonce, etat->nb_profil));
    rapport.nb_profil = etat->nb_profil;
    rapport.reglages = reglages;
    rapport.profils.clear();
    for (int k = 1; k <= etat->nb_profil; ++k) {
        etat->profil_courant = k;
        r = f.lire_profil(*etat, cfg);
        if (!r) return r;
        rapport.profils.push_back(rapport_profil(*etat, &reglages));
        if (profil_lu) profil_lu(etat->profil, rapport.profils.back());
    }
    return {};
}

}  // namespace

std::string avertissement_entete(int annonce, int trouves) {
    return "l'en-tête annonçait " + std::to_string(annonce) + " profil" + (annonce > 1 ? "s" : "") +
           ", le fichier en contient " + std::to_string(trouves) +
           " : le fichier est peut-être coupé ; le rapport porte sur les profils trouvés";
}

Resultat construire_rapport(const std::filesystem::path& fichier, const std::filesystem::path& config,
                            Rapport& rapport, const Reglages_tir& reglages, const Profil_lu& profil_lu) {
    // Out of memory is one error like the others.
    try {
        return construire(fichier, config, rapport, reglages, profil_lu);
    } catch (const std::bad_alloc&) {
        return Resultat::echec(Erreur::ouverture_impossible, {.code = Message::Code::memoire_insuffisante});
    }
}

}  // namespace orvaline
