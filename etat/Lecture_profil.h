#pragma once
// Reading the current profile and the question before a modified profile is left: shared by the
// file commands, the screens and the dialogs, with what goes wrong told to the operator.

#include <QString>

#include "Resultat.h"

class Hote_fenetre;
struct Etat_application;
struct Etat_fichier;

// Opens the profile file at chemin (made absolute) into the state: checked, indexed, every
// profile read once, then profile 1. A refused file leaves no file open; a file whose automatic
// rewrite could not be written stays open (the result says so). The one way a file becomes the
// open file: the window, the command-line printing, the benchmarks and the tests go through it.
// Nothing is told to the operator here.
orvaline::Resultat ouvrir_dans_etat(Etat_fichier& f, const QString& chemin);
// What follows every read of the window: the failure or the incomplete rewrite told, then, when
// a profile was read, the windows that show it follow. True when the profile was read.
bool apres_lecture(Etat_application& etat, Hote_fenetre& hote, const orvaline::Resultat& r);

// Reads profile profil_courant (point-editing mode ends); a refusal is told. True when it was read.
// A profile read whose automatic rewrite (header repair, stemming completed) could not be written
// counts as read: that failure is told once per open file (see signaler_reecriture).
bool lire_profil_courant(Etat_application& etat, Hote_fenetre& hote);
// Every profile read once, then profile 1; a refusal is told. True when all were read.
bool lire_tous_les_profils(Etat_application& etat, Hote_fenetre& hote);
// The outcome of a read told to the operator: a refusal as signaler_lecture does; an automatic
// rewrite that failed while the profile was read, once per open file; the default stemming
// height used because "Config.cfg" could neither be read nor created, once. True when the
// profile was read.
bool conclure_lecture(Etat_application& etat, Hote_fenetre& hote, const orvaline::Resultat& r);
// The message of a "Config.cfg" that could neither be read nor created, when one is due.
void signaler_config(Etat_application& etat, Hote_fenetre& hote);
// Tells a failed read with "Impossible d'ouvrir ce fichier"; true when the read went well.
bool signaler_lecture(Hote_fenetre& hote, const orvaline::Resultat& r);
// What became of the changed profile at the modified question.
enum class Reponse_modifie {
    enregistre,  // OK: written (or its failure told)
    abandonne,   // Cancel: the change is dropped by the next read
    refuse,      // OK, but another program changed the file since it was read: nothing written,
                 // the change stays in memory, and the caller must not read another profile over it
};
// "Voulez-vous enregistrer les modifications?": OK writes the current profile, Cancel does not.
// consequence, when given, is what the failure of that write stops, told with it.
Reponse_modifie question_modifie(Etat_application& etat, Hote_fenetre& hote, const QString& consequence = {});
// Writes the current profile into the file without a question; a failure is told, with
// consequence when given. True when written.
bool ecrire_profil_courant(Etat_application& etat, Hote_fenetre& hote, const QString& consequence = {});
// The same write with nothing told: the caller tells the failure its own way. Sets
// ecriture_refusee when another program changed the file since it was read.
orvaline::Resultat tenter_ecriture_profil(Etat_application& etat);
// The same question, asked only when the profile was changed and a file is open. False when the
// caller must stay on the profile in memory (Reponse_modifie::refuse).
bool question_si_modifie(Etat_application& etat, Hote_fenetre& hote, const QString& consequence = {});
// A failed rewrite told: a file changed by another program since it was read with the offer to
// read it again (signaler_fichier_change), any other failure in a warning with its message or
// defaut; consequence, when given, follows the cause.
void signaler_ecriture(Etat_application& etat, Hote_fenetre& hote, const orvaline::Resultat& r, const QString& defaut,
                       const QString& consequence = {});
// Another program changed the file since it was read, so nothing was written: said (with
// consequence when given), with the offer to read the file again. OK reads it again once the
// current command is over (the unwritten change is dropped); Cancel keeps the change in memory.
void signaler_fichier_change(Etat_application& etat, Hote_fenetre& hote, const QString& consequence = {});
// The first sentences of that message: the file named, nothing written to it.
QString texte_fichier_change(const Etat_application& etat);
// The message of a result, or the default text when it has none; the window's own sentence for a
// file changed by another program.
QString texte_resultat(const orvaline::Resultat& r, const QString& defaut);
