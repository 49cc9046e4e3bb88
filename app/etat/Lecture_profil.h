#pragma once
// Reading the current profile and the question before a modified profile is left: shared by the
// file commands, the screens and the dialogs, with what goes wrong told to the operator.

#include "Resultat.h"

class Hote_fenetre;
class QString;
struct Etat_application;

// Reads profile profil_courant (point-editing mode ends); a refusal is told. True when it was read.
bool lire_profil_courant(Etat_application& etat, Hote_fenetre& hote);
// Every profile read once, then profile 1; a refusal is told. True when all were read.
bool lire_tous_les_profils(Etat_application& etat, Hote_fenetre& hote);
// Tells a failed read with "Impossible d'ouvrir ce fichier"; true when the read went well.
bool signaler_lecture(Hote_fenetre& hote, const orvaline::Resultat& r);
// "Voulez-vous enregistrer les modifications?": OK writes the current profile, Cancel does not.
// True for OK.
bool question_modifie(Etat_application& etat, Hote_fenetre& hote);
// Writes the current profile into the file without a question; a failure is told. True when written.
bool ecrire_profil_courant(Etat_application& etat, Hote_fenetre& hote);
// The same question, asked only when the profile was changed and a file is open.
void question_si_modifie(Etat_application& etat, Hote_fenetre& hote);
// The message of a result, or the default text when it has none.
QString texte_resultat(const orvaline::Resultat& r, const QString& defaut);
