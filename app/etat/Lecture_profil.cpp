/*
 * Runs the reads and writes of the current profile and turns their Resultat into what the operator
 * sees. Each read ends point editing, lets suivre_lecture refresh the bench table, tells a
 * failure, then notifies the window through hote.profil_lu(). Saving goes from question_si_modifie
 * through question_modifie to ecrire_profil_courant, the one place here that calls ecrire_profil.
 * The functions keep no state of their own and work on the Etat_application they are given.
 */
#include "Lecture_profil.h"

#include <QString>

#include "Commandes.h"
#include "Dialogues.h"
#include "Etat_application.h"
#include "Hote_fenetre.h"
#include "Messages.h"

namespace {
// Looked up when shown: the translation is installed after start-up.
QString impossible_ouvrir() { return Messages::tr("Impossible d'ouvrir ce fichier"); }

// A read replaced the current profile: the bench table, when shown, is closed and opened again
// on it.
void suivre_lecture(Etat_application& etat, Hote_fenetre& hote, const orvaline::Resultat& r) {
    if (!r.profil_lu || !etat.drapeaux.tableau_banquettes_affiche) return;
    hote.executer_commande(commande::tableau_banquettes);
    hote.executer_commande(commande::tableau_banquettes);
}
}  // namespace

QString texte_resultat(const orvaline::Resultat& r, const QString& defaut) {
    return r.message.empty() ? defaut : QString::fromStdString(r.message);
}

bool signaler_lecture(Hote_fenetre& hote, const orvaline::Resultat& r) {
    if (!r)
        hote.dialogues().avertissement(hote.parent_dialogues(), texte_resultat(r, impossible_ouvrir()),
                                       impossible_ouvrir());
    return r.ok();
}

bool lire_profil_courant(Etat_application& etat, Hote_fenetre& hote) {
    Etat_fichier& f = etat.fichier;
    // Cleared before the read, so point editing ends even when the read then fails.
    etat.drapeaux.mode_edition_points = 0;
    const orvaline::Resultat r = f.fichier.lire_profil(f.collection, f.config);
    suivre_lecture(etat, hote, r);
    const bool lu = signaler_lecture(hote, r);
    // A failed result can still carry profil_lu, when the profile in memory was replaced all the
    // same; the window is then notified although the function returns false.
    if (lu || r.profil_lu) hote.profil_lu();
    return lu;
}

bool lire_tous_les_profils(Etat_application& etat, Hote_fenetre& hote) {
    Etat_fichier& f = etat.fichier;
    etat.drapeaux.mode_edition_points = 0;
    const orvaline::Resultat r = f.fichier.lire_tous(f.collection, f.config);
    suivre_lecture(etat, hote, r);
    const bool lu = signaler_lecture(hote, r);
    if (lu || r.profil_lu) hote.profil_lu();
    return lu;
}

bool question_modifie(Etat_application& etat, Hote_fenetre& hote) {
    if (!hote.dialogues().question(hote.parent_dialogues(),
                                   Messages::tr("Voulez-vous enregistrer les modifications?"),
                                   Messages::tr("Le profil a été modifié")))
        return false;
    // The write's outcome is not passed on: OK gives true even when the write failed, which
    // ecrire_profil_courant has by then told.
    ecrire_profil_courant(etat, hote);
    return true;
}

bool ecrire_profil_courant(Etat_application& etat, Hote_fenetre& hote) {
    Etat_fichier& f = etat.fichier;
    const orvaline::Resultat r = f.fichier.ecrire_profil(f.collection);
    if (!r)
        hote.dialogues().avertissement(hote.parent_dialogues(),
                                       texte_resultat(r, Messages::tr("Le profil n'a pas pu être enregistré.")),
                                       Messages::tr("Enregistrement impossible"));
    return r.ok();
}

// The answer is dropped, so a caller cannot tell OK from Cancel or from no question asked.
void question_si_modifie(Etat_application& etat, Hote_fenetre& hote) {
    const Etat_fichier& f = etat.fichier;
    if (f.collection.profil_modifie && f.fichier_ouvert) question_modifie(etat, hote);
}
