#include "Lecture_profil.h"

#include <QString>

#include "Dialogues.h"
#include "Etat_application.h"
#include "Hote_fenetre.h"

namespace {
const QString impossible_ouvrir = QStringLiteral("Impossible d'ouvrir ce fichier");
}  // namespace

QString texte_resultat(const orvaline::Resultat& r, const QString& defaut) {
    return r.message.empty() ? defaut : QString::fromStdString(r.message);
}

bool signaler_lecture(Hote_fenetre& hote, const orvaline::Resultat& r) {
    if (!r)
        hote.dialogues().avertissement(hote.parent_dialogues(), texte_resultat(r, impossible_ouvrir),
                                       impossible_ouvrir);
    return r.ok();
}

bool lire_profil_courant(Etat_application& etat, Hote_fenetre& hote) {
    Etat_fichier& f = etat.fichier;
    etat.drapeaux.mode_edition_points = 0;
    const orvaline::Resultat r = f.fichier.lire_profil(f.collection, f.config);
    const bool lu = signaler_lecture(hote, r);
    if (lu || r.profil_lu) hote.profil_lu();
    return lu;
}

bool lire_tous_les_profils(Etat_application& etat, Hote_fenetre& hote) {
    Etat_fichier& f = etat.fichier;
    etat.drapeaux.mode_edition_points = 0;
    const orvaline::Resultat r = f.fichier.lire_tous(f.collection, f.config);
    const bool lu = signaler_lecture(hote, r);
    if (lu || r.profil_lu) hote.profil_lu();
    return lu;
}

void question_modifie(Etat_application& etat, Hote_fenetre& hote) {
    Etat_fichier& f = etat.fichier;
    if (!hote.dialogues().question(hote.parent_dialogues(),
                                   QStringLiteral("Voulez-vous enregistrer les modifications?"),
                                   QStringLiteral("Le profil a été modifié")))
        return;
    const orvaline::Resultat r = f.fichier.ecrire_profil(f.collection);
    if (!r)
        hote.dialogues().avertissement(hote.parent_dialogues(),
                                       texte_resultat(r, QStringLiteral("Le profil n'a pas pu être enregistré.")),
                                       QStringLiteral("Enregistrement impossible"));
}

void question_si_modifie(Etat_application& etat, Hote_fenetre& hote) {
    const Etat_fichier& f = etat.fichier;
    if (f.collection.profil_modifie && f.fichier_ouvert) question_modifie(etat, hote);
}
