// SPDX-License-Identifier: GPL-3.0-or-later
#include "dxf/Export_dxf.h"

#include "dxf/Bloc_profil_dxf.h"
#include "dxf/Ecriture_dxf.h"
#include "geometry/Chargement_trou.h"
#include "profile/Ecriture_atomique.h"
#include "report/Ligne_commande.h"
#include "report/Rapport.h"
#include "report/Reglages_commande.h"

namespace orvaline {

// Builds the drawing of a survey and writes it to disk. executer_dxf checks the command line and
// settings, exporter_dxf checks the output path before anything is read, and construire_dessin
// gathers one block per profile while the report is built. A failure travels up as a Resultat,
// becomes a line of text in Bilan_dxf, and ends as the command's exit code.
Resultat construire_dessin(const std::filesystem::path& fichier, const std::filesystem::path& config,
                           Dessin_plan& dessin, const std::optional<Reglages_tir>& reglages,
                           std::vector<std::string>* avertissements) {
    Rapport rapport;
    std::vector<Bloc_plan> blocs;
    // Without settings (refused in the window) the drawing has no decks.
    const Resultat r =
        construire_rapport(fichier, config, rapport, reglages.value_or(Reglages_tir{}),
                           [&](const Profil& p, const Profil_rapport& pr) {
                               // Without settings the report is computed with default ones, so its
                               // decks are passed over here rather than drawn.
                               std::vector<Troncon_trou> bouchons;
                               if (reglages)
                                   for (const Bouchon& b : pr.chargement.bouchons) bouchons.push_back({b.debut, b.fin});
                               blocs.push_back(bloc_profil(p, pr, bouchons));
                           });
    // On failure neither dessin nor avertissements has been touched.
    if (!r) return r;
    if (avertissements) *avertissements = rapport.avertissements;
    // The insertions need the blocks' extents, so they are computed before the blocks are moved
    // away.
    dessin.insertions = insertions_cote_a_cote(blocs);
    dessin.blocs = std::move(blocs);
    return r;
}

Bilan_dxf exporter_dxf(const std::filesystem::path& fichier, const std::filesystem::path& sortie,
                       const std::filesystem::path& config, const std::optional<Reglages_tir>& reglages,
                       const Traduction& traduire) {
    Bilan_dxf b;
    // The drawing never writes over the survey it reads, nor over anything but a file of its kind.
    if (meme_fichier(sortie, fichier)) {
        b.erreur = sortie.string() + " : la sortie ne peut pas être le fichier de profils lu";
        return b;
    }
    // refus_sortie answers with a reason; an empty one lets the export go on.
    if (const std::string e = refus_sortie(sortie, Genre_sortie::rapport); !e.empty()) {
        b.erreur = sortie.string() + " : " + e;
        return b;
    }
    Dessin_plan dessin;
    // The warnings go straight into the result, so they are kept even when the writing fails
    // afterwards.
    if (const Resultat r = construire_dessin(fichier, config, dessin, reglages, &b.avertissements); !r) {
        b.erreur = fichier.string() + " : " + rediger_message(r.motif, traduire);
        return b;
    }
    // The suffix is added to the full name: "plan.dxf" gives "plan.dxf.tmp".
    const std::string temporaire = sortie.filename().string() + ".tmp";
    if (const Resultat r = ecrire_atomique(sortie, texte_dxf(dessin), temporaire); !r)
        b.erreur = sortie.string() + " : impossible d'écrire le dessin" + (r.motif.vide() ? "" : " (" + r.message() + ")");
    return b;
}

int executer_dxf(const Commande& a, std::ostream& err, const std::filesystem::path& config,
                 const Traduction& traduire) {
    if (a.refuse()) return refuser_arguments(a, err);
    // Also guards the later uses of *a.sortie and a.fichiers.front().
    if (a.mode != Mode_commande::dxf || !a.sortie || a.fichiers.size() != 1)
        return erreur_commande(err, "usage : orvaline --dxf SORTIE.dxf FICHIER.log");
    // The decks from the settings the report and the pages take: the file beside "Config.cfg",
    // only read, with the options over it; refused settings write nothing.
    const Reglages_commande reglages = reglages_commande(a, config, traduire);
    if (reglages.refuse()) return erreur_commande(err, reglages.erreur);
    const Bilan_dxf b = exporter_dxf(a.fichiers.front(), *a.sortie, config, reglages.reglages, traduire);
    // Printed before the outcome is looked at; the value erreur_commande returns is dropped here,
    // so warnings alone still end with 0.
    for (const std::string& av : b.avertissements)
        erreur_commande(err, a.fichiers.front() + " : avertissement : " + av);
    if (!b.ok()) return erreur_commande(err, b.erreur);
    return 0;
}

}  // namespace orvaline
