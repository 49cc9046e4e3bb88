#pragma once
// The open profile file and the current profile: what the file commands and the reader change.

#include <QString>

#include "Config.h"
#include "Etat_collection.h"
#include "Fichier_profils.h"
#include "Mesures_profil.h"

struct Etat_fichier {
    orvaline::Etat_collection collection;  // current profile, table_trous, trou_du_profil, profil_modifie
    orvaline::Fichier_profils fichier;
    orvaline::Config config;
    orvaline::Mesures_profil mesures;       // figures of the last profile-view pass
    QString chemin_fichier;                 // full path of the profile file
    QString nom_fichier;                    // base name without folder and without ".log"
    bool fichier_ouvert = false;
    bool reecriture_signalee = false;       // the failed automatic rewrite of this file was told
    bool ecriture_refusee = false;          // the last write of the current profile found the file changed
};
