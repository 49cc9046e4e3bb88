#pragma once
// The open profile file and the current profile: what the file commands and the reader change.
// The file itself (Fichier_profils) is the one record of whether a file is open and of its path.

#include <QFile>
#include <QFileInfo>
#include <QString>

#include "Config.h"
#include "Etat_collection.h"
#include "Fichier_profils.h"
#include "Mesures_profil.h"

struct Etat_fichier {
    orvaline::Etat_collection collection;  // current profile, table_trous, trou_du_profil, profil_modifie
    orvaline::Fichier_profils fichier;
    orvaline::Config config;
    orvaline::Mesures_profil mesures;       // figures of the current profile
    bool reecriture_signalee = false;       // the failed automatic rewrite of this file was told
    bool ecriture_refusee = false;          // the last write of the current profile found the file changed

    bool fichier_ouvert() const { return fichier.fichier_ouvert(); }
    // Full path of the open profile file, empty when none is open.
    QString chemin_fichier() const {
        return fichier.fichier_ouvert() ? QFile::decodeName(fichier.chemin().string().c_str()) : QString();
    }
    // Its name without folder and without its last four characters (".log").
    QString nom_fichier() const {
        const QString nom = QFileInfo(chemin_fichier()).fileName();
        return nom.size() >= 4 ? nom.left(nom.size() - 4) : QString();
    }
};
