// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen captures as BMP files: the profile view (the file named in the save dialog) or the top
// view (the stem from the Save dialog, typed with the on-screen keyboard, then the date and profile). The view is drawn in its print
// layout onto a client-sized image; nothing is read from the screen and nothing waits.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

#include "output/Clavier_ecran.h"
#include "profile/Resultat.h"

class Hote_fenetre;
class QWidget;
struct Etat_application;

class Capture {
public:
    Capture(Etat_application& etat, Hote_fenetre& hote);

    // The dialogs and the clock; tests replace them.
    // Save dialog for "Fichier BMP (*.bmp)": the chosen path (".bmp" added to a bare name),
    // nothing when cancelled.
    std::function<std::optional<QString>(QWidget*)> choisir_fichier;
    // The Save dialog run on the stem kept: the new stem on OK, nothing on ANNULER.
    std::function<std::optional<QString>(QWidget*, const QString&)> dialogue_save;
    std::function<QDateTime()> maintenant;

    // F12, command 32772, the command bar's capture key, a tap on the profile view's title.
    void CaptureToBmp();
    // A tap on the top view's title.
    void CaptureTopViewToBmp();

    // Writes the picture of the client area to chemin as a BMP file; a failure is told to the
    // operator in French. True when the file was written.
    bool WriteClientAreaBmp(const QString& chemin, const QImage& image);

    // The stem of the next capture's path, kept between captures.
    QString CapturePath;
    Clavier_ecran clavier;

private:
    QImage image_vue_profil();
    QImage image_vue_dessus();

    Etat_application& etat_;
    Hote_fenetre& hote_;
};
