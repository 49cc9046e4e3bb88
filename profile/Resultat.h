// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typed outcome of a file operation of the profile layer; the GUI turns failures into message boxes.

#include <string>

#include "profile/Message.h"

namespace orvaline {

enum class Erreur {
    aucune,
    aucun_fichier,         // no profile file is open
    ouverture_impossible,  // the file cannot be opened for reading
    pas_un_fichier,        // first line is not "NB_PROFIL=" with a number, or binary content
    capacite_depassee,     // more than 99 profiles, 151+ points in a scan line, hole outside 0..49
    ligne_illisible,       // a point or drilling line that does not parse
    ecriture_impossible,   // a rewrite or a copy could not be completed; the file is unchanged
    fichier_change,        // another program changed the file since it was read: nothing written
};

struct Resultat {
    Erreur erreur = Erreur::aucune;
    Message motif;  // what to tell the operator; the window words it in the interface's language

    // What a read did, so the caller can refresh its windows.
    bool profil_lu = false;        // the current profile was replaced
    bool entete_repare = false;    // the header disagreed with the blocks and was rewritten
    bool fichier_reecrit = false;  // the file was rewritten (header repair or completed stemming)
    int entete_annonce = 0;        // with entete_repare: the number of profiles the header announced
    int profils_modifies = 0;      // a batch over the file: the profiles whose block it changed

    bool ok() const { return erreur == Erreur::aucune; }
    explicit operator bool() const { return ok(); }
    // The French sentence, as the command line prints it.
    std::string message() const { return texte_francais(motif); }

    static Resultat echec(Erreur e, Message m = {}) {
        Resultat r;
        r.erreur = e;
        r.motif = std::move(m);
        return r;
    }
};

}  // namespace orvaline
