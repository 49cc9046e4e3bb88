// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the current profile and the question before a modified profile is left: shared by the
// file commands, the screens and the dialogs, with what goes wrong told to the operator.

#include <QString>

#include "geometry/Document_releve.h"
#include "profile/Resultat.h"

class Hote_fenetre;
struct Etat_application;
struct Etat_fichier;

// Opens the profile file at chemin (made absolute) into the state: checked, indexed, every
// profile read once, then profile 1. A refused file leaves the survey open before it as it was; a file whose automatic
// rewrite could not be written stays open (the result says so). The one way a file becomes the
// open file: the window, the command-line printing, the benchmarks and the tests go through it.
// Nothing is told to the operator here.
orvaline::Resultat ouvrir_dans_etat(Etat_fichier& f, const QString& chemin);
// Reads profile profil_courant (point-editing mode ends); a refusal is told. True when it was read.
// A profile read whose automatic rewrite (header repair, stemming completed) could not be written
// counts as read: that failure is told once per open file (see signaler_reecriture).
bool lire_profil_courant(Etat_application& etat, Hote_fenetre& hote);
// The outcome of a read told to the operator: a refusal as signaler_lecture does; an automatic
// rewrite that failed while the profile was read, once per open file; the default stemming
// height used because "Config.cfg" could neither be read nor created, once. True when the
// profile was read.
bool conclure_lecture(Etat_application& etat, Hote_fenetre& hote, const orvaline::Resultat& r);
// The message of a "Config.cfg" that could neither be read nor created, when one is due.
void signaler_config(Etat_application& etat, Hote_fenetre& hote);
// Tells a failed read with "Impossible d'ouvrir ce fichier"; true when the read went well.
bool signaler_lecture(Hote_fenetre& hote, const orvaline::Resultat& r);
// The previous (pas < 0) or next profile, from the first to the last and back, once an unsaved
// edit is settled (quitter_profil). True when it was read.
bool aller_au_voisin(Etat_application& etat, Hote_fenetre& hote, int pas);
// Profile k the same way.
bool aller_au_profil(Etat_application& etat, Hote_fenetre& hote, int k);
// Writes the current profile into the file without a question; a failure is told, with
// consequence when given. True when written.
bool ecrire_profil_courant(Etat_application& etat, Hote_fenetre& hote, const QString& consequence = {});
// "Voulez-vous enregistrer les modifications?": OK saves, Cancel drops the edit.
orvaline::Reponse_enregistrer question_modifie(Hote_fenetre& hote);
// The same question where leaving can be called off (quitting): Enregistrer, Ne pas enregistrer,
// Annuler (also Escape).
orvaline::Reponse_enregistrer question_modifie_annulable(Hote_fenetre& hote);
// Before the current profile is left: an unsaved edit asks "Voulez-vous enregistrer les
// modifications?" once; OK saves it, Cancel drops it. False when the caller must stay on the
// profile in memory: the file refused the save (told here, with consequence when given).
bool quitter_profil(Etat_application& etat, Hote_fenetre& hote, const QString& consequence = {});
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
// A batch over the file written: how many profiles it changed, in a box titled with its command.
void signaler_profils_modifies(Hote_fenetre& hote, int nombre, const QString& titre);
// The message of a result, or the default text when it has none; the window's own sentence for a
// file changed by another program.
QString texte_resultat(const orvaline::Resultat& r, const QString& defaut);
