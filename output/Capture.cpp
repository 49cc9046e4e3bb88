// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Capture.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>

#include "output/Dialogue_save.h"
#include "etat/Dialogues.h"
#include "views/Ecran_profil.h"
#include "views/Ecrans_secondaires.h"
#include "etat/Etat_application.h"
#include "output/Fichier_bmp.h"
#include "etat/Hote_fenetre.h"
#include "etat/Messages_profil.h"
#include "output/Nom_capture.h"
#include "output/Rendu_client.h"

namespace {

std::optional<QString> choisir_fichier_qt(QWidget* parent) {
    // The folder must exist; an existing name is confirmed before it is replaced; a name typed
    // without a suffix takes ".bmp". The file is the one the dialog shows.
    QFileDialog d(parent, QString(), QString(), QObject::tr("Fichier BMP (*.bmp)"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(QStringLiteral("bmp"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return d.selectedFiles().constFirst();
}

// Whether a file is there and is not a BMP picture: a capture never replaces such a file (a
// survey, a document) even when the operator confirmed the name.
bool autre_fichier(const QString& chemin) {
    if (!QFileInfo::exists(chemin) && !QFileInfo(chemin).isSymLink()) return false;
    QFile f(chemin);
    if (!QFileInfo(chemin).isFile() || !f.open(QIODevice::ReadOnly)) return true;
    return f.read(2) != QByteArrayLiteral("BM");
}

std::optional<QString> dialogue_save_qt(QWidget* parent, const QString& chemin) {
    Dialogue_save d(chemin, volumes_montes(), parent);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.chemin();
}

}  // namespace

Capture::Capture(Etat_application& etat, Hote_fenetre& hote)
    : choisir_fichier(choisir_fichier_qt),
      dialogue_save(dialogue_save_qt),
      maintenant([] { return QDateTime::currentDateTime(); }),
      etat_(etat),
      hote_(hote) {}

QImage Capture::image_vue_profil() {
    const QSize client = hote_.taille_client();
    // The table of values, when shown, covers the drawing area: the view is then the window's as
    // last drawn. Otherwise it is laid out for paper on a copy of the displayed profile.
    std::optional<orvaline::Plan_vue> papier;
    if (!etat_.drapeaux.table_valeurs_affichee) {
        orvaline::Instantane_profil profil = etat_.fichier.instantane();
        orvaline::Reperes_vue reperes = etat_.vue.reperes;
        papier = Ecran_profil::disposer_impression(etat_, client, profil, reperes, etat_.drapeaux.chargement_vue);
    }
    const orvaline::Plan_vue& plan = papier ? *papier : etat_.vue.plan;
    return image_client(client, [&](QPainter& p) {
        Ecran_profil::dessiner(p, {plan, etat_.ressources, Effacement::tout(client)}, client);
        dessiner_enfants_client(p, hote_);
    });
}

QImage Capture::image_vue_dessus() {
    const QSize client = hote_.taille_client();
    Ecrans_secondaires ecrans(etat_, hote_);
    const Scene_vue_dessus scene{etat_, Effacement::tout(client), client, ecrans.preparer_vue_dessus(client)};
    return image_client(client, [&](QPainter& p) { dessiner_scene_vue_dessus(p, scene, client); });
}

void Capture::CaptureToBmp() {
    Drapeaux_ecran& e = etat_.drapeaux;
    e.panneau_valeurs = false;
    e.barre_commandes = false;
    const std::optional<QString> choix = choisir_fichier(hote_.parent_dialogues());
    if (!choix) {
        clavier.fermer();
        hote_.redessiner(ecran::vue_profil);
        return;
    }
    CapturePath = *choix;
    if (autre_fichier(*choix)) {
        hote_.dialogues().avertissement(
            hote_.parent_dialogues(),
            QObject::tr("%1 n'est pas une image BMP : la capture ne le remplace pas.").arg(*choix),
            QObject::tr("Capture impossible"));
    } else {
        WriteClientAreaBmp(*choix, image_vue_profil());
    }
    hote_.redessiner(ecran::vue_profil);
}

void Capture::CaptureTopViewToBmp() {
    clavier.demarrer();
    const std::optional<QString> chemin = dialogue_save(hote_.parent_dialogues(), CapturePath);
    clavier.fermer();
    if (!chemin) return;
    CapturePath = *chemin;
    const QImage image = image_vue_dessus();
    WriteClientAreaBmp(nom_capture_libre(CapturePath, maintenant(), etat_.fichier.collection.profil_courant), image);
    hote_.redessiner(ecran::vue_dessus);
}

bool Capture::WriteClientAreaBmp(const QString& chemin, const QImage& image) {
    const std::optional<std::string> bloc = bmp::BitmapToDib(image);
    const orvaline::Resultat r = bloc ? bmp::WriteBmpFile(chemin, *bloc)
                                      : orvaline::Resultat::echec(orvaline::Erreur::ecriture_impossible, {});
    if (!r) {
        QString texte = QObject::tr("La capture n'a pas pu être enregistrée dans %1.").arg(chemin);
        if (!r.motif.vide()) texte += QStringLiteral("\n") + texte_message(r.motif);
        hote_.dialogues().avertissement(hote_.parent_dialogues(), texte, QObject::tr("Capture impossible"));
    }
    return r.ok();
}
