#include "Rapport.h"

#include <memory>
#include <new>
#include <random>
#include <system_error>

#include "Config.h"
#include "Etat_collection.h"
#include "Fichier_profils.h"
#include "Lignes_tableau.h"
#include "Message_systeme.h"
#include "Plan_profil.h"
#include "Index_fichier.h"
#include "Tolerance.h"

namespace orvaline {

namespace {

// A folder only this user can enter, removed with its contents on every way out.
class Dossier_prive {
public:
    Dossier_prive() {
        std::error_code ec;
        std::random_device rd;
        const auto base = std::filesystem::temp_directory_path(ec);
        for (int essai = 0; essai < 16 && chemin_.empty(); ++essai) {
            auto p = base / ("orvaline-rapport-" + std::to_string(rd()));
            if (std::filesystem::create_directory(p, ec)) {
                std::filesystem::permissions(p, std::filesystem::perms::owner_all, ec);
                chemin_ = p;
            }
        }
    }
    ~Dossier_prive() {
        std::error_code ec;
        if (!chemin_.empty()) std::filesystem::remove_all(chemin_, ec);
    }
    Dossier_prive(const Dossier_prive&) = delete;
    Dossier_prive& operator=(const Dossier_prive&) = delete;
    const std::filesystem::path& chemin() const { return chemin_; }

private:
    std::filesystem::path chemin_;
};

}  // namespace

Profil_rapport rapport_profil(Etat_collection& etat) {
    // Two passes, as the view runs several: the first one still sees the face height of the
    // file (all lines), the second one the settled HT_0.
    Mesures_profil m;
    Reperes_vue vue;
    const Parametres_passe passe{};
    disposer_profil(etat, m, vue, passe);
    disposer_profil(etat, m, vue, passe);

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
    return r;
}

namespace {

Resultat construire(const std::filesystem::path& fichier, const std::filesystem::path& config, Rapport& rapport) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fichier, ec))
        return Resultat::echec(Erreur::ouverture_impossible, "Impossible d'ouvrir ce fichier : fichier introuvable.");
    // Nothing larger than the format can hold is copied.
    if (const auto taille = std::filesystem::file_size(fichier, ec); !ec && taille > TAILLE_MAX_FICHIER)
        return fichier_trop_grand();

    Dossier_prive dossier;
    if (dossier.chemin().empty())
        return Resultat::echec(Erreur::ouverture_impossible, "Impossible de créer un dossier temporaire.");
    const auto copie = dossier.chemin() / "profils.log";
    if (!std::filesystem::copy_file(fichier, copie, ec))
        return Resultat::echec(Erreur::ouverture_impossible, "Impossible d'ouvrir ce fichier : " + message_systeme(ec.value()) + ".");
    Config cfg(dossier.chemin() / "Config.cfg");
    if (!config.empty() && std::filesystem::is_regular_file(config, ec))
        std::filesystem::copy_file(config, cfg.chemin(), ec);

    Fichier_profils f;
    Resultat r = f.ouvrir(copie);
    if (!r) return r;
    auto etat = std::make_unique<Etat_collection>();
    r = f.lire_tous(*etat, cfg);
    if (!r) return r;

    rapport.fichier = fichier.string();
    rapport.nb_profil = etat->nb_profil;
    rapport.profils.clear();
    for (int k = 1; k <= etat->nb_profil; ++k) {
        etat->profil_courant = k;
        r = f.lire_profil(*etat, cfg);
        if (!r) return r;
        rapport.profils.push_back(rapport_profil(*etat));
    }
    return {};
}

}  // namespace

Resultat construire_rapport(const std::filesystem::path& fichier, const std::filesystem::path& config,
                            Rapport& rapport) {
    // Out of memory is one error like the others; the private copy goes with the unwinding.
    try {
        return construire(fichier, config, rapport);
    } catch (const std::bad_alloc&) {
        return Resultat::echec(Erreur::ouverture_impossible, "Impossible de lire ce fichier : mémoire insuffisante.");
    }
}

}  // namespace orvaline
