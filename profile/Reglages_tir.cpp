// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Reglages_tir.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "profile/Ecriture_atomique.h"
#include "profile/Format_nombres.h"
#include "profile/Lecture_disque.h"

namespace orvaline {

namespace {

// Keeps the blast settings in a small text file: it checks values, turns them into KEY = value
// lines and parses them back. champ ties each key to its field, and setting, checking and writing
// go through it. A value read travels from lire_reglages_tir through lire_texte_reglages and
// poser_reglage to verifier_reglage, and a refusal comes back the same way, gaining its line
// number; message_refus can then turn it into a message. Parsing works on a copy, so a refused
// file changes no setting.
constexpr std::uint64_t TAILLE_MAX_REGLAGES = 4096;
constexpr const char* NOM_TEMPORAIRE = "Reglages_tir.cfg.tmp";

// The pointer aims into r itself, so writing through it changes the setting; null means that the
// key is unknown.
double* champ(Reglages_tir& r, std::string_view cle) {
    if (cle == CLE_DENSITE) return &r.densite;
    if (cle == CLE_CONSTANTE_K) return &r.constante_k;
    if (cle == CLE_FACTEUR_SECURITE) return &r.facteur_securite;
    if (cle == CLE_LIMITE) return &r.limite;
    if (cle == CLE_MARGE_BOUCHON) return &r.marge_bouchon;
    return nullptr;
}

// The \r is trimmed too, which lets a file with CR LF ends parse although lines are cut at \n
// alone.
std::string_view sans_blancs(std::string_view s) {
    const auto debut = s.find_first_not_of(" \t\r");
    if (debut == std::string_view::npos) return {};
    const auto fin = s.find_last_not_of(" \t\r");
    return s.substr(debut, fin - debut + 1);
}

Refus_reglage refus(std::string cle, std::string texte, int ligne = 0) {
    return {true, std::move(cle), ligne, std::move(texte)};
}

}  // namespace

Message message_refus(const Refus_reglage& f) {
    Message m;
    if (!f) return m;
    m.code = f.cle.empty() ? Message::Code::ligne_reglages_tir : Message::Code::reglage_tir_refuse;
    m.detail = f.cle;
    m.ligne = f.ligne;
    return m;
}

Refus_reglage verifier_reglage(const std::string& cle, double valeur) {
    Reglages_tir essai;
    if (!champ(essai, cle)) return refus(cle, fixe(valeur, 6));
    const bool marge = cle == CLE_MARGE_BOUCHON;
    // NaN answers false to both comparisons, so only the isfinite test stops it.
    if (!std::isfinite(valeur) || (marge ? valeur < 0.0 : valeur <= 0.0)) return refus(cle, fixe(valeur, 6));
    return {};
}

Refus_reglage verifier_reglages(const Reglages_tir& r) {
    Reglages_tir copie = r;
    for (const char* cle : {CLE_DENSITE, CLE_CONSTANTE_K, CLE_FACTEUR_SECURITE, CLE_LIMITE, CLE_MARGE_BOUCHON}) {
        if (Refus_reglage f = verifier_reglage(cle, *champ(copie, cle))) return f;
    }
    return {};
}

Refus_reglage poser_reglage(Reglages_tir& r, const std::string& cle, const std::string& texte) {
    double* cible = champ(r, cle);
    const std::string_view t = sans_blancs(texte);
    if (!cible) return refus(cle, texte);
    double valeur = 0.0;
    // The C locale's number, in full: "1,2" or "12 m" are no numbers here.
    const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), valeur);
    // from_chars stops at the first character that does not fit: for "12 m" it reads 12 and fin
    // points at the space, so the comparison with the end refuses it.
    if (t.empty() || ec != std::errc{} || fin != t.data() + t.size()) return refus(cle, texte);
    // The refusal is rebuilt with texte so that it shows what was given, not the number as
    // verifier_reglage formats it.
    if (Refus_reglage f = verifier_reglage(cle, valeur)) return refus(cle, texte);
    *cible = valeur;
    return {};
}

std::string texte_reglages(const Reglages_tir& r) {
    Reglages_tir copie = r;
    std::string s;
    for (const char* cle : {CLE_DENSITE, CLE_CONSTANTE_K, CLE_FACTEUR_SECURITE, CLE_LIMITE, CLE_MARGE_BOUCHON}) {
        char tampon[64];
        // Without a precision, to_chars gives the shortest digits that read back as the same
        // double: 1.20 is written as 1.2 and 20.0 as 20.
        const auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, *champ(copie, cle));
        s += cle;
        s += " = ";
        s.append(tampon, ec == std::errc{} ? fin : tampon);
        s += '\n';
    }
    return s;
}

Refus_reglage lire_texte_reglages(const std::string& texte, Reglages_tir& r) {
    // Starting from r, a key missing from the text keeps r's value; of a key given twice, the last
    // one wins.
    Reglages_tir lu = r;
    std::string_view reste = texte;
    int numero = 0;
    while (!reste.empty()) {
        const auto nl = reste.find('\n');
        const std::string_view ligne = sans_blancs(reste.substr(0, nl));
        reste = nl == std::string_view::npos ? std::string_view{} : reste.substr(nl + 1);
        ++numero;
        if (ligne.empty()) continue;
        const auto egal = ligne.find('=');
        if (egal == std::string_view::npos) return refus("", std::string(ligne), numero);
        const std::string cle(sans_blancs(ligne.substr(0, egal)));
        // Reported with an empty key, like a line without '=', so message_refus names the line
        // instead of the key.
        if (!champ(lu, cle)) return refus("", std::string(ligne), numero);
        if (Refus_reglage f = poser_reglage(lu, cle, std::string(ligne.substr(egal + 1)))) {
            f.ligne = numero;
            f.texte = std::string(sans_blancs(ligne.substr(egal + 1)));
            return f;
        }
    }
    r = lu;
    return {};
}

std::filesystem::path chemin_reglages_tir(const std::filesystem::path& config) {
    return config.parent_path() / NOM_REGLAGES_TIR;
}

Lecture_reglages lire_reglages_tir(const std::filesystem::path& chemin, Reglages_tir& r, bool creer) {
    Lecture_reglages l;
    std::string contenu;
    Resultat lu = lire_entree(chemin, TAILLE_MAX_REGLAGES, contenu);
    // Only a missing file may be created; one that exists but cannot be read is reported and left
    // alone.
    if (!lu && lu.motif.cause == Cause::introuvable) {
        if (!creer) {
            l.ok = true;  // nothing to read: the settings given stand
            return l;
        }
        const Reglages_tir defaut;
        if (Resultat e = ecrire_reglages_tir(chemin, defaut); !e) {
            l.erreur = e.motif;
            return l;
        }
        r = defaut;
        l.ok = l.cree = true;
        return l;
    }
    if (!lu) {
        l.erreur = lu.motif;
        return l;
    }
    l.refus = lire_texte_reglages(contenu, r);
    l.ok = !l.refus;
    return l;
}

Resultat ecrire_reglages_tir(const std::filesystem::path& chemin, const Reglages_tir& r) {
    std::error_code ec;
    if (!chemin.parent_path().empty()) std::filesystem::create_directories(chemin.parent_path(), ec);
    return ecrire_atomique(chemin, texte_reglages(r), NOM_TEMPORAIRE);
}

}  // namespace orvaline
