// SPDX-License-Identifier: GPL-3.0-or-later
#include "etat/Lecture_profil.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "etat/Commandes.h"
#include "etat/Dialogues.h"
#include "etat/Etat_application.h"
#include "etat/Hote_fenetre.h"
#include "etat/Messages.h"
#include "etat/Messages_profil.h"

namespace {
// Looked up when shown: the translation is installed after start-up.
QString impossible_ouvrir() { return Messages::tr("Impossible d'ouvrir ce fichier"); }

}  // namespace

// QFile::encodeName here and QFile::decodeName in Etat_fichier::chemin_fichier are a pair:
// changing one alone would garble names with accents when they are shown again.
orvaline::Resultat ouvrir_dans_etat(Etat_fichier& f, const QString& chemin) {
    return f.ouvrir(QFile::encodeName(QFileInfo(chemin).absoluteFilePath()).toStdString());
}

// The changed-file case is tested first, so its fixed sentence wins even when the result carries a
// message of its own. Otherwise an empty message gives defaut, which may itself be empty, as
// conclure_lecture passes it.
QString texte_resultat(const orvaline::Resultat& r, const QString& defaut) {
    if (r.erreur == orvaline::Erreur::fichier_change)
        return Messages::tr("Le fichier a été modifié par un autre programme depuis sa lecture : rien n'y a été "
                            "écrit.");
    return r.motif.vide() ? defaut : texte_message(r.motif);
}

QString texte_fichier_change(const Etat_application& etat) {
    // The name is put in after the translation lookup, since the lookup key is the sentence that
    // still holds %1.
    return Messages::tr("Le fichier « %1 » a été modifié par un autre programme depuis sa lecture. Rien n'y a été "
                        "écrit : vos modifications restent affichées, sans être enregistrées.")
        .arg(QFileInfo(etat.fichier.chemin_fichier()).fileName());
}

// Builds one text from the cause, the optional consequence and the question, then acts on the
// answer. On OK the reading again is normally only queued, so the caller gets control back while
// the state still holds the unwritten edit.
void signaler_fichier_change(Etat_application& etat, Hote_fenetre& hote, const QString& consequence) {
    QString texte = texte_fichier_change(etat) + QStringLiteral("\n\n");
    if (!consequence.isEmpty()) texte += consequence + QStringLiteral("\n\n");
    texte += Messages::tr("Relire le fichier ? Les modifications non enregistrées seront perdues.");
    const bool relire =
        hote.dialogues().question(hote.parent_dialogues(), texte, Messages::tr("Fichier modifié par un autre programme"));
    // Cancel touches nothing: the edit and its modified mark stay as they were.
    if (!relire) return;
    // Read again once the command that tried to write is over: it may be building a window
    // that the read would close and open again.
    auto relecture = [&etat, &hote] {
        // The operator has just accepted the loss, so the edit no longer counts as unsaved when
        // the command starts.
        etat.fichier.collection.profil_modifie = false;
        hote.executer_commande(commande::relire);
    };
    // A zero timer fires once control is back in the event loop. The window is its context object,
    // so the call is dropped if the window is destroyed first; etat and hote are captured by
    // reference and must still exist when it runs. With no window, the read happens at once,
    // before this function returns.
    if (QWidget* fenetre = hote.parent_dialogues()) QTimer::singleShot(0, fenetre, relecture);
    else relecture();
}

void signaler_ecriture(Etat_application& etat, Hote_fenetre& hote, const orvaline::Resultat& r, const QString& defaut,
                       const QString& consequence) {
    // This failure gets a question instead of a plain warning, and defaut is not used for it.
    if (r.erreur == orvaline::Erreur::fichier_change) {
        signaler_fichier_change(etat, hote, consequence);
        return;
    }
    QString texte = texte_resultat(r, defaut);
    if (!consequence.isEmpty()) texte += QStringLiteral("\n\n") + consequence;
    hote.dialogues().avertissement(hote.parent_dialogues(), texte, Messages::tr("Enregistrement impossible"));
}

void signaler_profils_modifies(Hote_fenetre& hote, int nombre, const QString& titre) {
    hote.dialogues().avertissement(hote.parent_dialogues(),
                                   Messages::tr("Nombre de profils modifiés : %1.").arg(nombre), titre);
}

// The same sentence is both the title and the fallback text, so a failure without a message of its
// own shows it twice.
bool signaler_lecture(Hote_fenetre& hote, const orvaline::Resultat& r) {
    if (!r)
        hote.dialogues().avertissement(hote.parent_dialogues(), texte_resultat(r, impossible_ouvrir()),
                                       impossible_ouvrir());
    return r.ok();
}

void signaler_config(Etat_application& etat, Hote_fenetre& hote) {
    const orvaline::Message message = etat.fichier.config.prendre_avertissement();
    if (!message.vide())
        hote.dialogues().avertissement(hote.parent_dialogues(), texte_message(message),
                                       QCoreApplication::translate("Messages", "Fichier de réglages"));
}

// Up to three boxes can follow one another: the settings file, the repaired header, then the read
// itself. With a header announcing 12 profiles and 9 found, the second box shows 12 and 9, and a
// read that otherwise went well then returns true without another box.
bool conclure_lecture(Etat_application& etat, Hote_fenetre& hote, const orvaline::Resultat& r) {
    signaler_config(etat, hote);
    // A header that disagreed with the blocks is the only sign of a cut file: the repair is told,
    // and whether the file took it (every rewrite writes the header of the blocks found). One it
    // could not take (protected, or grown past the largest size by its CR LF line ends) keeps the
    // header it had; why follows.
    if (r.entete_repare)
        hote.dialogues().avertissement(
            hote.parent_dialogues(),
            (r.fichier_reecrit
                 ? Messages::tr("L'en-tête du fichier annonçait %1 profils, le fichier en contient %2 : il est "
                                "peut-être coupé. Le nombre de profils de l'en-tête a été corrigé.")
                 : Messages::tr("L'en-tête du fichier annonçait %1 profils, le fichier en contient %2 : il est "
                                "peut-être coupé. Les profils trouvés sont affichés, mais l'en-tête n'a pas pu être "
                                "corrigé dans le fichier."))
                .arg(r.entete_annonce)
                .arg(etat.fichier.collection.nb_profil),
            Messages::tr("Fichier incomplet"));
    // A read never fails with a write error: this one is the automatic rewrite's, and the
    // profile stands in memory as the file holds it (a read-only medium, a protected file).
    if ((r.erreur == orvaline::Erreur::ecriture_impossible || r.erreur == orvaline::Erreur::fichier_change) &&
        r.profil_lu) {
        Etat_fichier& f = etat.fichier;
        // The mark lives in the document, not in this call, so going from profile to profile does
        // not repeat the warning.
        if (!f.reecriture_signalee) {
            // Set before the box opens, so that a read made while it is on screen does not open a
            // second one.
            f.reecriture_signalee = true;
            // The cause goes on a line of its own, left empty when the result carries no message.
            hote.dialogues().avertissement(
                hote.parent_dialogues(),
                QCoreApplication::translate("Messages",
                                            "Le fichier n'a pas pu être complété sur le disque ; les profils sont "
                                            "affichés tels qu'ils ont été lus.\n%1")
                    .arg(texte_resultat(r, QString())),
                QCoreApplication::translate("Messages", "Fichier non complété"));
        }
        // True although r holds an error: the profile is in memory, and callers go on as after a
        // normal read.
        return true;
    }
    // A write error without a profile read also ends here, and is told as a refusal.
    return signaler_lecture(hote, r);
}

// Does not call quitter_profil, unlike aller_au_voisin and aller_au_profil: no question is asked
// here about an unsaved edit, so the caller must have settled it. Point editing ends even if the
// read then fails.
bool lire_profil_courant(Etat_application& etat, Hote_fenetre& hote) {
    Etat_fichier& f = etat.fichier;
    etat.drapeaux.mode_edition_points = 0;
    return conclure_lecture(etat, hote, f.aller_a(f.collection.profil_courant));
}

bool aller_au_voisin(Etat_application& etat, Hote_fenetre& hote, int pas) {
    Etat_fichier& f = etat.fichier;
    // The order matters: without profiles the function returns before any question is asked.
    if (!f.profils_disponibles() || !quitter_profil(etat, hote)) return false;
    // Reached only once the current profile may be left, so a refused save keeps point editing on.
    etat.drapeaux.mode_edition_points = 0;
    // A step of 0 counts as forward.
    return conclure_lecture(etat, hote, pas < 0 ? f.precedent() : f.suivant());
}

bool aller_au_profil(Etat_application& etat, Hote_fenetre& hote, int k) {
    Etat_fichier& f = etat.fichier;
    if (!f.profils_disponibles() || !quitter_profil(etat, hote)) return false;
    etat.drapeaux.mode_edition_points = 0;
    // k is not checked here; a refusal by aller_a comes back in its result and is told by
    // conclure_lecture.
    return conclure_lecture(etat, hote, f.aller_a(k));
}

// Also returns false when the file had changed and the operator agreed to read it again: the edit
// was not written, and the caller must not go on as if it were.
bool ecrire_profil_courant(Etat_application& etat, Hote_fenetre& hote, const QString& consequence) {
    const orvaline::Resultat r = etat.fichier.enregistrer_profil();
    if (!r) signaler_ecriture(etat, hote, r, Messages::tr("Le profil n'a pas pu être enregistré."), consequence);
    return r.ok();
}

// Cancel maps to ne_pas_enregistrer, not to annuler: this form of the question cannot call off the
// departure.
orvaline::Reponse_enregistrer question_modifie(Hote_fenetre& hote) {
    return hote.dialogues().question(hote.parent_dialogues(), Messages::tr("Voulez-vous enregistrer les modifications?"),
                                     Messages::tr("Le profil a été modifié"))
               ? orvaline::Reponse_enregistrer::enregistrer
               : orvaline::Reponse_enregistrer::ne_pas_enregistrer;
}

orvaline::Reponse_enregistrer question_modifie_annulable(Hote_fenetre& hote) {
    // The cases below depend on the order of the buttons. Index 2, Annuler, must stay last because
    // Escape and closing the box give the last choice; default catches it with any other value.
    switch (hote.dialogues().choix(hote.parent_dialogues(), Messages::tr("Voulez-vous enregistrer les modifications?"),
                                   Messages::tr("Le profil a été modifié"),
                                   {Messages::tr("Enregistrer"), Messages::tr("Ne pas enregistrer"),
                                    Messages::tr("Annuler")})) {
    case 0: return orvaline::Reponse_enregistrer::enregistrer;
    case 1: return orvaline::Reponse_enregistrer::ne_pas_enregistrer;
    default: return orvaline::Reponse_enregistrer::annuler;
    }
}

// The document receives the question as a callback and reports two things: the result of the write
// and whether the caller may go on. They are read separately, the first to tell a failure, the
// second as the return value.
bool quitter_profil(Etat_application& etat, Hote_fenetre& hote, const QString& consequence) {
    // OK saves, Cancel drops the edit; a save the file refuses keeps it, and the caller stops.
    const orvaline::Depart_profil d = etat.fichier.quitter_profil([&hote] { return question_modifie(hote); });
    if (!d.ecriture) signaler_ecriture(etat, hote, d.ecriture, Messages::tr("Le profil n'a pas pu être enregistré."),
                                       consequence);
    return d.continuer;
}
