// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CTableau_Profil.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "profile/Cp1252.h"
#include "etat/Etat_application.h"
#include "dialogs/Liste_rapport.h"
#include "dialogs/Place_ecran.h"
#include "geometry/Textes_tableau.h"

CTableau_Profil::CTableau_Profil(Etat_application& etat, QWidget* parent, QSize client_principal)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      etat_(etat) {
    setWindowTitle(tr("Tableau des Banquettes"));
    setObjectName(QStringLiteral("tableau_banquettes"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setModal(false);

    QSize ecran(etat.cadre.largeur_ecran, etat.cadre.hauteur_ecran);
    if (ecran.isEmpty()) {
        const QScreen* s = QGuiApplication::primaryScreen();
        ecran = s ? s->size() : QSize(1184, 864);
    }
    const QRect place = placement(client_principal.width(), ecran, etat.cadre.rect_fenetre_info);
    move(place.topLeft());
    resize(place.size());
    garder_dans_ecran(*this, etat.cadre.a_garder);
    creer_listes();
    remplir();
    ajuster_colonnes();
}

QRect CTableau_Profil::placement(int W, QSize ecran, const QRect& info) {
    const int B = info.isNull() ? 0 : info.y() + info.height();
    return QRect(W + 15, B + 5, ecran.width() - W - 15, ecran.height() - B - 25);
}

void CTableau_Profil::creer_listes() {
    // Laid out once: a later resize leaves the lists as they are.
    const int Wd = width(), Hd = height();
    const int f = largeur_colonne(Wd);
    valeurs_ = new Liste_rapport(1180, this);
    valeurs_->setGeometry(2, 0, 3 * f - 2, Hd);
    // The burden column is two pixels short of its width: without a frame, and clipped rather
    // than elided, it keeps its MIN or MAX readable.
    valeurs_->setFrameShape(QFrame::NoFrame);
    valeurs_->setTextElideMode(Qt::ElideNone);
    QPalette blanc = valeurs_->palette();
    blanc.setColor(QPalette::Base, Qt::white);
    valeurs_->setPalette(blanc);
    valeurs_->definir_colonnes({{tr("Profondeur"), f}, {tr("Profondeur V."), f}, {tr("Banquette"), f}});
    remarques_ = new Liste_rapport(1184, this);
    remarques_->setGeometry(3 * f + 2, 0, Wd - 2 - (3 * f + 2), Hd);
    remarques_->definir_colonnes({{tr("Remarques"), Wd - 3 * f - 2}});
    Liste_rapport::defiler_ensemble(*valeurs_, *remarques_);
}

void CTableau_Profil::remplir() {
    orvaline::Profil& p = etat_.fichier.collection.profil;
    const auto textes = orvaline::textes_banquettes(p.raie1(), p.forage, p.ht_max, etat_.fichier.mesures);
    for (const orvaline::Textes_ligne& t : textes) {
        valeurs_->ajouter_ligne({QString::fromStdString(t.profondeur), QString::fromStdString(t.profondeur_verticale),
                                 QString::fromStdString(t.banquette)});
        remarques_->ajouter_ligne({QString::fromStdString(orvaline::cp1252_vers_utf8(t.remarque))});
    }
}

void CTableau_Profil::suivre_profil() {
    valeurs_->clear();
    remarques_->clear();
    remplir();
    ajuster_colonnes();
}

void CTableau_Profil::ajuster_colonnes() {
    // A value column is at least as wide as its texts ("MIN", "MAX", the header) and the list as
    // wide as its columns with room for the scroll bar, so that a scroll bar cuts no text; the
    // remarks list takes what is left.
    int total = 0;
    for (int i = 0; i < valeurs_->columnCount(); ++i) {
        const int l = std::max({valeurs_->columnWidth(i), valeurs_->largeur_textes(i),
                                valeurs_->header()->sectionSizeHint(i)});
        valeurs_->setColumnWidth(i, l);
        total += l;
    }
    const int barre = valeurs_->verticalScrollBar()->sizeHint().width();
    const int largeur = total + 2 * valeurs_->frameWidth() + barre;
    if (largeur > valeurs_->width()) {
        valeurs_->resize(largeur, valeurs_->height());
        const int x = valeurs_->geometry().right() + 1 + 4;
        remarques_->setGeometry(x, 0, std::max(0, width() - 2 - x), remarques_->height());
    }
    // The remark column within its list beside the scroll bar, or as wide as its longest remark.
    remarques_->setColumnWidth(0, std::max(remarques_->largeur_textes(0),
                                           remarques_->width() - 2 * remarques_->frameWidth() - barre));
}

void CTableau_Profil::fermer_sur_demande() {
    sur_demande_ = true;
    close();
}

void CTableau_Profil::closeEvent(QCloseEvent* e) {
    if (!sur_demande_) emit fermee_par_operateur();
    e->accept();
}
