// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Document_releve.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "profile/Cp1252.h"
#include "geometry/Edition_points.h"
#include "geometry/Figures_profil.h"
#include "profile/Format_nombres.h"

namespace orvaline {

namespace {

// The current profile's drilling values, to tell an edit from a change of nothing.
struct Forage_courant {
    Valeurs_forage forage;
    bool avec_forage;

    explicit Forage_courant(const Etat_collection& c) : forage(c.profil.forage), avec_forage(c.profil.avec_forage) {}
    bool operator==(const Forage_courant&) const = default;
};

// The five values the file keeps to 0.1 (crest burden, angle, diameter, depth, theoretical
// burden) put on that grid: what is shown and computed is what will be saved.
void mettre_au_dixieme(Etat_collection& c) {
    Valeurs_forage& f = c.profil.forage;
    for (float* v : {&f.distance, &f.angle, &f.diametre, &f.profondeur, &f.banquette}) *v = au_dixieme(*v);
}

}  // namespace

void Document_releve::retirer_ecouteur(Ecouteur_document* e) {
    ecouteurs_.erase(std::remove(ecouteurs_.begin(), ecouteurs_.end(), e), ecouteurs_.end());
}

void Document_releve::calculer() {
    if (profils_disponibles()) calculer_figures(collection, mesures);
    else mesures = Mesures_profil{};
    chargement = profils_disponibles() && reglages_utilisables() ? calculer_chargement(collection.profil, reglages_tir)
                                                                  : Chargement_trou{};
}

Lecture_reglages Document_releve::charger_reglages_tir() {
    const Lecture_reglages l = lire_reglages_tir(chemin_reglages(), reglages_tir);
    reglages_refuses = l.refus;
    reglages_illisibles_ = !l.ok && !l.refus;
    signaler(changement::reglages);
    return l;
}

Resultat Document_releve::changer_reglages_tir(const Reglages_tir& r) {
    if (const Refus_reglage f = verifier_reglages(r)) {
        return Resultat::echec(Erreur::ligne_illisible, message_refus(f));
    }
    if (!config.chemin().empty()) {
        if (Resultat e = ecrire_reglages_tir(chemin_reglages(), r); !e) return e;
    }
    reglages_tir = r;
    reglages_refuses = {};
    reglages_illisibles_ = false;
    signaler(changement::reglages);
    return {};
}

void Document_releve::signaler(unsigned quoi) {
    calculer();
    // A listener may remove itself while it is told.
    const auto ecouteurs = ecouteurs_;
    for (Ecouteur_document* e : ecouteurs) e->document_change(quoi);
}

Resultat Document_releve::ouvrir(const std::filesystem::path& chemin) {
    // Opened beside the survey in memory: only a file that opens takes its place.
    Fichier_profils neuf;
    neuf.definir_ecrivain(fichier.ecrivain());
    Resultat r = neuf.ouvrir(std::filesystem::absolute(chemin));
    Etat_collection lue;
    if (r) r = neuf.lire_tous(lue, config);
    // A rewrite that could not be written leaves the profiles read: the file opens.
    if (ouverture_reussie(r)) {
        fichier = std::move(neuf);
        collection = std::move(lue);
        reecriture_signalee = false;
        ecriture_refusee = false;
    }
    signaler(changement::tout);
    return r;
}

Resultat Document_releve::relire() {
    if (!fichier_ouvert()) return Resultat::echec(Erreur::aucun_fichier);
    const std::filesystem::path chemin = fichier.chemin();
    return ouvrir(chemin);
}

void Document_releve::vider_profil() {
    // No profile: no point, no hole, no extreme that a window could show as a figure.
    Profil& p = collection.profil;
    for (Raie& r : p.raies) r.nb_points = 0;
    p.avec_forage = false;
    p.forage.distance = 0.0f;
    p.ht_min = p.ht_max = p.hd_min = p.hd_max = p.hd_ht_min = p.hd_ht_max = 0.0f;
    collection.profil_courant = 1;
    collection.profil_modifie = false;
}

void Document_releve::fermer() {
    fichier.fermer();
    collection.nb_profil = 0;
    collection.trou_du_profil.fill(0);
    vider_profil();
    signaler(changement::tout);
}

Resultat Document_releve::aller_a(int k) {
    if (!profils_disponibles()) return Resultat::echec(Erreur::aucun_fichier);
    collection.profil_courant = std::clamp(k, 1, collection.nb_profil);
    const Resultat r = fichier.lire_profil(collection, config);
    signaler(changement::profil | changement::points | changement::forage);
    return r;
}

Resultat Document_releve::precedent() {
    const int k = collection.profil_courant;
    return aller_a(k <= 1 ? collection.nb_profil : k - 1);
}

Resultat Document_releve::suivant() {
    const int k = collection.profil_courant;
    return aller_a(k >= collection.nb_profil ? 1 : k + 1);
}

Resultat Document_releve::parcourir_profils(const std::function<void(int k, const Etat_collection& copie)>& lire) {
    return parcourir(false, [&lire](int k, const Instantane_profil& copie) { lire(k, copie.collection); });
}

Resultat Document_releve::parcourir_instantanes(const std::function<void(int k, const Instantane_profil& copie)>& lire) {
    return parcourir(true, lire);
}

Resultat Document_releve::parcourir(bool avec_figures,
                                    const std::function<void(int k, const Instantane_profil& copie)>& lire) {
    if (!profils_disponibles()) return Resultat::echec(Erreur::aucun_fichier);
    // The copy goes from profile to profile as the survey would: what one read leaves (the hole
    // table, the figures a profile does not set) is what the next one starts from.
    Instantane_profil copie = instantane();
    for (int k = 1; k <= copie.collection.nb_profil; ++k) {
        copie.collection.profil_courant = k;
        const Resultat r = fichier.lire_profil(copie.collection, config);
        if (!r && !r.profil_lu) return r;
        if (avec_figures) {
            calculer_figures(copie.collection, copie.mesures);
            copie.chargement = reglages_utilisables() ? calculer_chargement(copie.collection.profil, reglages_tir)
                                                       : Chargement_trou{};
        }
        lire(k, copie);
    }
    return {};
}

Resultat Document_releve::enregistrer_profil() {
    ecriture_refusee = false;
    // The writer copies the file unchanged for a number that is no block of it: an edit the
    // operator confirmed is then told as not written rather than lost without a word.
    const int k = collection.profil_courant;
    if (!fichier_ouvert()) return Resultat::echec(Erreur::aucun_fichier);
    if (k < 1 || k > collection.nb_profil)
        return Resultat::echec(Erreur::ecriture_impossible,
                               {.code = Message::Code::profil_inexistant, .profil = k, .suite = Suite::non_modifie});
    const Resultat r = fichier.ecrire_profil(collection);
    ecriture_refusee = r.erreur == Erreur::fichier_change;
    if (r) collection.profil_modifie = false;
    return r;
}

Depart_profil Document_releve::quitter_profil(const std::function<Reponse_enregistrer()>& question) {
    Depart_profil d;
    if (!collection.profil_modifie || !fichier_ouvert()) return d;
    switch (question()) {
    case Reponse_enregistrer::annuler:
        d.continuer = false;
        break;
    case Reponse_enregistrer::ne_pas_enregistrer:
        // Dropped now: the profile is read again as the file holds it.
        collection.profil_modifie = false;
        aller_a(collection.profil_courant);
        break;
    case Reponse_enregistrer::enregistrer:
        d.ecriture = enregistrer_profil();
        // A save the file refused keeps the edit, and whatever would read over it stops.
        d.continuer = d.ecriture.ok();
        break;
    }
    return d;
}

bool Document_releve::deplacer_point(int point_saisi, int x, const Transformation_vue& vue) {
    if (!orvaline::deplacer_point(collection, point_saisi, x, vue)) return false;
    signaler(changement::points);
    return true;
}

bool Document_releve::effacer_point(int i, const std::function<bool()>& confirmer) {
    if (!orvaline::effacer_point(collection, i, confirmer)) return false;
    signaler(changement::points);
    return true;
}

Resultat Document_releve::poser_remarque(int i, const std::string& texte) {
    Raie& raie = collection.profil.raie1();
    if (i < 0 || i >= raie.nb_points) return Resultat::echec(Erreur::ecriture_impossible);
    // One line of the file: tabs and line ends become spaces, what windows-1252 lacks "?".
    std::string propre = nettoyer_remarque(texte);
    Resultat r;
    if (propre != raie.points[static_cast<std::size_t>(i)].remarque) {
        raie.points[static_cast<std::size_t>(i)].remarque = std::move(propre);
        collection.profil_modifie = true;
        r = enregistrer_profil();
        // Not written: the edit stays pending, offered again before the profile is left.
        collection.profil_modifie = !r.ok();
    }
    signaler(changement::points);
    return r;
}

void Document_releve::modifier_forage(const std::function<void(Etat_collection&, Mesures_profil&)>& changer) {
    const Forage_courant avant(collection);
    const bool modifie_avant = collection.profil_modifie;
    changer(collection, mesures);
    mettre_au_dixieme(collection);
    // A value equal to the one held changes nothing: no edit to offer or to save.
    collection.profil_modifie = modifie_avant || !(Forage_courant(collection) == avant);
    signaler(changement::forage);
}

void Document_releve::appliquer_proposition(const Trou_evalue& t) {
    ranger_proposition(collection, t);
    mettre_au_dixieme(collection);
    signaler(changement::forage);
}

Resultat Document_releve::appliquer_a_tous(const Selection_appliquer& selection,
                                           const std::optional<Valeurs_appliquees>& v) {
    const int k = collection.profil_courant;
    Resultat r = v ? orvaline::appliquer_a_tous(fichier, collection, config, mesures, selection, *v)
                   : orvaline::appliquer_a_tous(fichier, collection, config, mesures, selection);
    // The batch ends on profile 1: the profile shown before it is shown again.
    if (k != collection.profil_courant && k >= 1 && k <= collection.nb_profil) {
        collection.profil_courant = k;
        const Resultat lu = fichier.lire_profil(collection, config);
        if (r && !lu) r = lu;
    }
    signaler(changement::tout);
    return r;
}

Resultat Document_releve::appliquer_propositions(const std::vector<int>& profils) {
    const Resultat r = orvaline::appliquer_propositions(fichier, collection, config, profils);
    signaler(changement::tout);
    return r;
}

Resultat Document_releve::supprimer_profil() {
    if (!profils_disponibles()) return Resultat::echec(Erreur::aucun_fichier);
    const int k = collection.profil_courant;
    Resultat r = fichier.retirer_profil(collection, k);
    if (r) {
        collection.profil_modifie = false;
        if (collection.nb_profil >= 1) {
            // The profile that took its place, or the new last one.
            collection.profil_courant = std::min(k, collection.nb_profil);
            const Resultat lu = fichier.lire_profil(collection, config);
            if (!lu) r = lu;
        } else {
            vider_profil();
        }
    }
    signaler(changement::tout);
    return r;
}

Resultat Document_releve::enregistrer_sous(const std::filesystem::path& destination, bool avec_modification) {
    const int k = collection.profil_courant;
    Resultat r = avec_modification ? fichier.copier_avec_profil(destination, collection) : fichier.copier(destination);
    if (r) {
        // From now on the copy is the open file, on the profile that was shown.
        reecriture_signalee = false;
        r = fichier.lire_tous(collection, config);
        if (r && k >= 1 && k <= collection.nb_profil && k != collection.profil_courant) {
            collection.profil_courant = k;
            r = fichier.lire_profil(collection, config);
        }
    } else if (!fichier_ouvert()) {
        // A copy written but not reopened: nothing of the old file stays shown.
        collection.nb_profil = 0;
        collection.trou_du_profil.fill(0);
        vider_profil();
    }
    signaler(changement::tout);
    return r;
}

}  // namespace orvaline
