// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Reglages_commande.h"

#include <algorithm>
#include <string_view>

#include "profile/Lecture_disque.h"

namespace orvaline {

namespace {

// Far more than the five lines the file holds; the settings file's own reader refuses beyond it too.
constexpr std::uint64_t TAILLE_MAX = 4096;

bool donne(const Commande& a, std::string_view cle) {
    return std::any_of(a.reglages.begin(), a.reglages.end(), [&](const auto& r) { return r.first == cle; });
}

// The file's text with the lines of the settings that options give left empty, so that the lines
// read keep their numbers.
std::string sans_lignes_donnees(const std::string& texte, const Commande& a) {
    std::string reste;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        const std::size_t nl = texte.find('\n', debut);
        const std::size_t fin = nl == std::string::npos ? texte.size() : nl;
        const std::string_view ligne(texte.data() + debut, fin - debut);
        const std::size_t egal = ligne.find('=');
        std::string_view cle = egal == std::string_view::npos ? std::string_view{} : ligne.substr(0, egal);
        while (!cle.empty() && (cle.front() == ' ' || cle.front() == '\t')) cle.remove_prefix(1);
        while (!cle.empty() && (cle.back() == ' ' || cle.back() == '\t')) cle.remove_suffix(1);
        if (cle.empty() || !donne(a, cle)) reste += ligne;
        reste += '\n';
        debut = fin + 1;
    }
    return reste;
}

}  // namespace

Reglages_commande reglages_commande(const Commande& a, const std::filesystem::path& config,
                                    const Traduction& traduire) {
    Reglages_commande rc;
    const std::filesystem::path chemin = chemin_reglages_tir(config);
    const std::string nom = chemin.string() + " : ";
    Lecture_reglages l = lire_reglages_tir(chemin, rc.reglages, false);
    if (l.refus && !l.refus.cle.empty() && donne(a, l.refus.cle)) {
        // The setting refused is given on the command line: the file is read again without it.
        std::string texte;
        if (const Resultat lu = lire_entree(chemin, TAILLE_MAX, texte); !lu) {
            l.refus = {};
            l.erreur = lu.motif;
        } else {
            l.refus = lire_texte_reglages(sans_lignes_donnees(texte, a), rc.reglages);
            l.ok = !l.refus;
        }
    }
    if (l.refus) {
        std::string e = nom + rediger_message(message_refus(l.refus), traduire);
        if (!l.refus.cle.empty())
            if (const char* option = option_reglage(l.refus.cle))
                e += std::string(" (l'option ") + option + " remplace ce réglage)";
        rc.erreur = e + " ; rien n'est écrit";
        return rc;
    }
    if (!l.ok) {
        rc.erreur = nom + "le fichier des réglages du tir ne peut pas être lu (" + rediger_cause(l.erreur, traduire) +
                    ") ; rien n'est écrit";
        return rc;
    }
    for (const auto& [cle, texte] : a.reglages) {
        // Checked when parsed: a refusal here would be a value changed since.
        if (const Refus_reglage f = poser_reglage(rc.reglages, cle, texte)) {
            rc.erreur = rediger_message(message_refus(f), traduire) + " ; rien n'est écrit";
            return rc;
        }
    }
    return rc;
}

}  // namespace orvaline
