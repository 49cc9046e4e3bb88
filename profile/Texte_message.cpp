// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Texte_message.h"

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace orvaline {

namespace {

// The context written in every mark below, under which the translations file these texts.
constexpr const char* CONTEXTE = "Messages_profil";

// Numbers are plain integers, as in the file, whatever the language.
std::string n(long v) { return std::to_string(v); }

// modele with "%1".."%9" replaced by the arguments in one pass, as QString::arg does with
// several: an argument (a key or a name from the file) is never searched for markers itself.
std::string remplir(std::string_view modele, std::initializer_list<std::string> arguments) {
    std::string texte;
    texte.reserve(modele.size());
    for (std::size_t i = 0; i < modele.size(); ++i) {
        // A marker is '%' and exactly one digit from 1 to 9: "%3e" is marker 3 followed by the
        // letter e, "%12" would be marker 1 followed by a 2, and a '%' at the very end or before
        // another character is plain text.
        if (modele[i] == '%' && i + 1 < modele.size() && modele[i + 1] >= '1' && modele[i + 1] <= '9') {
            const auto rang = static_cast<std::size_t>(modele[i + 1] - '1');
            // A marker beyond the arguments stays in the text: nothing is skipped, the '%' is
            // copied below and its digit on the next turn.
            if (rang < arguments.size()) {
                texte += *(arguments.begin() + rang);
                ++i;
                continue;
            }
        }
        texte += modele[i];
    }
    return texte;
}

// One text of the table in the language wanted, with its arguments.
class Redaction {
public:
    // Only a reference is kept, so traduire must outlive the Redaction. Both places that build one
    // do so inside a call that received traduire as a parameter.
    explicit Redaction(const Traduction& traduire) : traduire_(traduire) {}
    std::string operator()(const char* source, std::initializer_list<std::string> arguments = {}) const {
        // Translation comes before filling: the lookup needs the source text with its markers
        // intact, and a translation may place them in another order, since remplir goes by number.
        return remplir(traduire_(CONTEXTE, source), arguments);
    }

private:
    const Traduction& traduire_;
};

// Words the reason alone, as a fragment in lower case without a final full stop, because ecriture
// and phrase set it inside a longer sentence. The enumerators differ in which fields of m they
// read, so whoever fills a Message must set those its cause needs.
std::string cause(const Message& m, const Redaction& t) {
    switch (m.cause) {
        case Cause::aucune: break;
        case Cause::systeme:
            // The context in the mark must be the same as CONTEXTE, because t looks the text up
            // under CONTEXTE, whatever the mark says.
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "erreur du système (code %1)"), {n(m.code_systeme)});
        case Cause::introuvable_chemin: return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "fichier ou dossier introuvable"));
        case Cause::permission: return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "permission refusée"));
        case Cause::disque_plein: return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "disque plein"));
        case Cause::lecture_seule: return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "support en lecture seule"));
        case Cause::pas_un_dossier:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "un élément du chemin n'est pas un dossier"));
        case Cause::nom_trop_long: return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "nom de fichier trop long"));
        case Cause::erreur_support:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "erreur de lecture ou d'écriture sur le support"));
        // Distinct from introuvable_chemin above: this is the cause that lire_reglages_tir takes
        // as the sign that the settings file may be created.
        case Cause::introuvable: return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "fichier introuvable"));
        case Cause::boucle_liens: return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "boucle de liens symboliques"));
        case Cause::lien_protege:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil",
                                            "lien symbolique d'un autre utilisateur dans un dossier partagé, qui "
                                            "n'est pas suivi"));
        case Cause::dossier: return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "c'est un dossier"));
        case Cause::tube:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "c'est un tube (FIFO), pas un fichier ordinaire"));
        case Cause::peripherique:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "c'est un périphérique, pas un fichier ordinaire"));
        case Cause::socket:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "c'est une socket, pas un fichier ordinaire"));
        case Cause::pas_ordinaire: return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "ce n'est pas un fichier ordinaire"));
        case Cause::protege: return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "le fichier est protégé en écriture"));
        case Cause::point_invalide:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "le point %1 de la raie %2 n'a pas de coordonnées valides"),
                     {n(m.valeur), n(m.raie)});
        case Cause::trou_hors_limites:
            // The lower bound 0 is part of the text; only the upper one comes from the message, in
            // limite.
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "le numéro de trou %1 sort des numéros permis, de 0 à %2"),
                     {n(m.valeur), n(m.limite)});
        case Cause::pourcentage_hors_limites:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "le pourcentage %1 sort des valeurs permises, de 0 à %2"),
                     {n(m.valeur), n(m.limite)});
        case Cause::valeur_non_nombre:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "une valeur de forage n'est pas un nombre"));
    }
    return {};
}

// What follows the sentence, with its leading space.
std::string suite(Suite s, const Redaction& t) {
    // The space is added outside the translated text, so rediger_message can append the result as
    // it is, and a message without a suite gets no stray space.
    switch (s) {
        case Suite::aucune: break;
        case Suite::non_modifie: return " " + t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "Le fichier n'a pas été modifié."));
        case Suite::non_cree: return " " + t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "Le fichier n'a pas été créé."));
    }
    return {};
}

// nom is a parameter rather than read from m.detail because one caller shortens it to the bare
// file name. The final full stop is in the text, so the result is a complete sentence that suite
// can follow.
std::string ecriture(const std::string& nom, const Message& m, const Redaction& t) {
    return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "Impossible d'enregistrer le fichier %1 : %2."), {nom, cause(m, t)});
}

// The sentence without what follows it. Names from the file (keys, file names) are put in as
// they are.
std::string phrase(const Message& m, const Redaction& t) {
    using C = Message::Code;
    // Each case must pass its arguments in the order of the markers; the same field of Message can
    // stand behind a different number from one case to the next.
    switch (m.code) {
        case C::aucun: return {};
        case C::ouverture_impossible: return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "Impossible d'ouvrir ce fichier"));
        case C::ouverture_refusee:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "Impossible d'ouvrir ce fichier : %1."), {cause(m, t)});
        case C::memoire_insuffisante:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "Impossible de lire ce fichier : mémoire insuffisante."));
        case C::fichier_vide:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "Impossible d'ouvrir ce fichier : le fichier est vide."));
        case C::caracteres_controle:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil",
                                            "Impossible d'ouvrir ce fichier : la ligne %1 contient des caractères de "
                                            "contrôle, ce n'est pas un fichier de profils."),
                     {n(m.ligne)});
        case C::retour_chariot_isole:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil",
                                            "Impossible d'ouvrir ce fichier : la ligne %1 contient un retour chariot "
                                            "isolé au milieu de la ligne, ce n'est pas un fichier de profils."),
                     {n(m.ligne)});
        case C::sans_nb_profil:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil",
                                            "Impossible d'ouvrir ce fichier : la première ligne n'est pas "
                                            "« NB_PROFIL= » suivi d'un nombre, ce n'est pas un fichier de profils."));
        case C::entete_hors_entier:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil",
                                            "Impossible d'ouvrir ce fichier : le nombre de profils de la ligne 1 ne "
                                            "tient pas dans un entier, la limite est de %1 profils par fichier."),
                     {n(m.limite)});
        case C::trop_de_profils:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil",
                                            "Impossible d'ouvrir ce fichier : le fichier contient plus de %1 profils "
                                            "(la ligne %2 termine le %3e), la limite est de %1 profils par fichier."),
                     {n(m.limite), n(m.ligne), n(m.limite + 1)});
        // ligne is where the misplaced NUM_PROFIL stands, autre_ligne where the block still open
        // began.
        case C::num_profil_dans_bloc:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil",
                                            "Impossible d'ouvrir ce fichier : la ligne %1 « NUM_PROFIL » se trouve à "
                                            "l'intérieur du profil commencé à la ligne %2 : il manque une ligne "
                                            "« FIN_PROFIL » avant elle, le fichier est abîmé."),
                     {n(m.ligne), n(m.autre_ligne)});
        // The order is the reverse of the case above: the block's first line, autre_ligne, fills
        // %1 and the line where the file ends, ligne, fills %2. Swapping them would still build
        // but would send the reader to the wrong line.
        case C::fin_profil_manquante:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil",
                                            "Impossible d'ouvrir ce fichier : le profil commencé à la ligne %1 n'a pas "
                                            "de ligne « FIN_PROFIL » : le fichier se termine ligne %2 au milieu de ce "
                                            "profil, il est coupé ou abîmé."),
                     {n(m.autre_ligne), n(m.ligne)});
        // valeur has to arrive in megabytes already, as nothing is converted here; limite is the
        // number of profiles.
        case C::fichier_trop_grand:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil",
                                            "Impossible d'ouvrir ce fichier : il dépasse %1 Mo, plus qu'un fichier de "
                                            "%2 profils ne peut en contenir."),
                     {n(m.valeur), n(m.limite)});
        case C::forage_coupe:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil",
                                            "Impossible d'ouvrir ce fichier : le bloc de forage se termine avant la "
                                            "ligne %1 (ligne %2)."),
                     {m.detail, n(m.ligne)});
        // Line number first, detail second, the opposite of forage_coupe just above.
        case C::ligne_forage_illisible:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil",
                                            "Impossible d'ouvrir ce fichier : la ligne %1 est illisible (« %2 » suivi "
                                            "d'un nombre attendu)."),
                     {n(m.ligne), m.detail});
        case C::ligne_point_illisible:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil",
                                            "Impossible d'ouvrir ce fichier : la ligne %1 est illisible (point "
                                            "« HT=<nombre> HD=<nombre> » attendu)."),
                     {n(m.ligne)});
        case C::trou_hors_limites:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil",
                                            "Impossible d'ouvrir ce fichier : le trou numéro %1 (ligne %2) sort des "
                                            "numéros permis, de 0 à %3."),
                     {n(m.valeur), n(m.ligne), n(m.limite)});
        case C::valeur_hors_limites:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil",
                                            "Impossible d'ouvrir ce fichier : la valeur %1 de « %2 » (ligne %3) sort "
                                            "des valeurs permises, de 0 à %4."),
                     {n(m.valeur), m.detail, n(m.ligne), n(m.limite)});
        case C::trop_de_points:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil",
                                            "Impossible d'ouvrir ce fichier : la raie %1 a plus de %2 points (ligne "
                                            "%3), la limite est de %2 points par raie."),
                     {n(m.raie), n(m.limite), n(m.ligne)});
        case C::ecriture_impossible: return ecriture(m.detail, m, t);
        case C::profil_non_enregistrable:
            // With a profile number of 0 or less there is none to show, and the sentence without a
            // number is used.
            if (m.profil > 0)
                return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "Impossible d'enregistrer le profil %1 : %2."),
                         {n(m.profil), cause(m, t)});
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "Impossible d'enregistrer le profil : %1."), {cause(m, t)});
        case C::profil_inexistant:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "Le profil %1 n'existe pas."), {n(m.profil)});
        case C::aucun_fichier: return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "Aucun fichier de profils n'est ouvert."));
        case C::reglages_secours:
        case C::reglages_secours_creation: {
            // For reglages_secours the reason is the cause alone. For the creation it is the
            // complete sentence of the failed write with its suite, so the suite must not be
            // appended again outside the brackets. Only the bare file name goes into it, because
            // %1 of the outer sentence already shows detail in full: "conf/Config.cfg" outside,
            // "Config.cfg" inside.
            const std::string pourquoi =
                m.code == C::reglages_secours
                    ? cause(m, t)
                    : ecriture(std::filesystem::path(m.detail).filename().string(), m, t) + suite(m.suite, t);
            // The height 0.50 m is written in the text, not taken from the message, so a change of
            // that default has to be made here and in the translations as well.
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil",
                                            "Le fichier de réglages %1 ne peut être ni lu ni créé, la hauteur de "
                                            "bourrage par défaut 0.50 m est utilisée. (%2)"),
                     {m.detail, pourquoi});
        }
        case C::reglage_tir_refuse:
            // ligne is positive for a value read from the settings file and 0 for one given
            // otherwise, as poser_reglage leaves it; then there is no line to name.
            if (m.ligne > 0)
                return t(ORVALINE_TRADUIRE_NOOP("Messages_profil",
                                                "Réglages du tir : la valeur de %1 (ligne %2) est refusée. Le "
                                                "chargement des trous n'est pas calculé tant qu'elle n'est pas corrigée."),
                         {m.detail, n(m.ligne)});
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil", "Réglages du tir : la valeur de %1 est refusée."),
                     {m.detail});
        // message_refus picks this code when the refusal has no key; the line number is all that
        // the sentence uses.
        case C::ligne_reglages_tir:
            return t(ORVALINE_TRADUIRE_NOOP("Messages_profil",
                                            "Réglages du tir : la ligne %1 n'est pas un réglage. Le chargement des "
                                            "trous n'est pas calculé tant qu'elle n'est pas corrigée."),
                     {n(m.ligne)});
    }
    // A code without a case ends here and is worded as an empty string, so a new Code needs its
    // case above.
    return {};
}

}  // namespace

// The identity translation: it ignores the context and hands back the source pointer itself, so
// rediger_message used with it gives the French text.
std::string source_francaise(const char*, const char* source) { return source; }

// The whole message is the phrase followed by its suite. A Message with code aucun and no suite
// gives an empty string.
std::string rediger_message(const Message& m, const Traduction& traduire) {
    const Redaction t(traduire);
    if (m.code == Message::Code::reglages_secours_creation) return phrase(m, t);  // its suite is inside
    return phrase(m, t) + suite(m.suite, t);
}

// Gives the fragment only, without capital or full stop, for a caller that builds its own sentence
// around it.
std::string rediger_cause(const Message& m, const Traduction& traduire) { return cause(m, Redaction(traduire)); }

}  // namespace orvaline
