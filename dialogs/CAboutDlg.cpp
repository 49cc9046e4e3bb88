// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CAboutDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "etat/Ressources_dessin.h"
#include "Version_orvaline.h"

// Builds the whole box once; every widget has the dialog as parent and is deleted with it.
CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("À propos de ..."));
    auto* icone = new QLabel(this);
    const Bitmap b = Ressources_dessin::charger_bitmap(QStringLiteral("orvaline.bmp"));
    // Without the bitmap the label stays empty and the box still opens. The ratio is kept: a 64 x
    // 32 image becomes 32 x 16.
    if (!b.vide()) icone->setPixmap(QPixmap::fromImage(b.image).scaled(32, 32, Qt::KeepAspectRatio,
                                                                       Qt::SmoothTransformation));
    auto* texte = new QLabel(tr("ORVALINE Version %1").arg(QLatin1String(orvaline::version_programme)), this);
    auto* licence = new QLabel(tr("Logiciel libre sous licence GNU GPL version 3 ou ultérieure"), this);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // Created without a parent; addLayout below hands it to the column, which the dialog owns.
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(icone);
    // Stretch 1 gives the text the spare width, so the icon stays at the left.
    ligne->addWidget(texte, 1);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(ligne);
    colonne->addWidget(licence);
    colonne->addWidget(boutons);
}
