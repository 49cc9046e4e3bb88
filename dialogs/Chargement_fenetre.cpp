// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Chargement_fenetre.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "etat/Messages_profil.h"
#include "geometry/Document_releve.h"

using orvaline::Cause_portee;
using orvaline::Chargement_trou;
using orvaline::Portee_trou;

namespace {

// Turns the loading computed for the current hole into the text and table of a side window. Small
// helpers format metres, clearances, causes and settings; lignes_chargement builds the summary
// lines from them, and rafraichir picks what can be shown and hands the lines to afficher. Nothing
// is computed here: the figures come from the survey document, held by reference, so each call to
// rafraichir shows its state at that moment. texte() reads the widgets back rather than the
// document, so it gives the content of the last refresh.
QString metres(double v) { return QString::number(v, 'f', 2); }

// Clearances are whole metres; one no distance bounds is never written as a number.
QString portee(double v) {
    // Tested first, as the number format would otherwise print an infinity as text. Finite values
    // are rounded: 182.6 gives "183 m".
    if (std::isinf(v)) return Chargement_fenetre::tr("illimitée");
    return Chargement_fenetre::tr("%1 m").arg(QString::number(v, 'f', 0));
}

// Only the burst of the face has a place along the hole to give, so it alone reads position. The
// switch has no default: aucune leaves it and reaches the last return.
QString cause(const Portee_trou& p) {
    switch (p.cause) {
    case Cause_portee::eclatement_front: return Chargement_fenetre::tr("éclatement du front à %1 m").arg(metres(p.position));
    case Cause_portee::cratere: return Chargement_fenetre::tr("cratère");
    case Cause_portee::ejection: return Chargement_fenetre::tr("éjection du bourrage");
    case Cause_portee::aucune: break;
    }
    return Chargement_fenetre::tr("pas de charge");
}

QString portee_trou(const Portee_trou& p) {
    // Without a cause the metres are left out, so the text is "pas de charge" alone instead of a
    // distance followed by it.
    if (p.cause == Cause_portee::aucune) return cause(p);
    return portee(p.metres) + QStringLiteral(", ") + cause(p);
}

// The settings as the dialog takes them: the file's shortest decimals.
QString reglage(double v) { return QString::number(v, 'g', 12); }

// The five lines of charge, length and burden limit come first in each case. Two early returns
// then cut the list: no explosive in the column at all, or decks that leave none. Past both, the
// last line says whether the hole is within the limit.
QStringList lignes_chargement(const Chargement_trou& c) {
    QStringList l;
    l << Chargement_fenetre::tr("Charge linéaire m : %1 kg/m").arg(metres(c.charge_lineaire))
      << Chargement_fenetre::tr("Longueur de colonne : %1 m").arg(metres(c.longueur_colonne))
      << Chargement_fenetre::tr("Charge Q sans bouchons : %1 kg").arg(QString::number(c.masse, 'f', 1))
      << Chargement_fenetre::tr("Charge Q avec bouchons : %1 kg").arg(QString::number(c.masse_bouchons, 'f', 1))
      << Chargement_fenetre::tr("Banquette limite B_lim : %1 m").arg(metres(c.banquette_limite));
    // A column without explosive throws nothing: no clearance to give.
    if (c.longueur_colonne <= 0.0 || c.masse <= 0.0) {
        l << Chargement_fenetre::tr("Pas de charge");
        return l;
    }
    if (c.bouchons.empty()) l << Chargement_fenetre::tr("Bouchons : aucun");
    for (const orvaline::Bouchon& b : c.bouchons)
        l << Chargement_fenetre::tr("Bouchon de %1 m à %2 m (%3 m)")
                 .arg(metres(b.debut), metres(b.fin), metres(b.longueur()));
    l << Chargement_fenetre::tr("Cratère : %1").arg(portee(c.portee_cratere))
      << Chargement_fenetre::tr("Éjection du bourrage : %1").arg(portee(c.portee_ejection));
    // Given only beside decks, where it can be compared with the clearance that takes them into
    // account.
    if (!c.bouchons.empty()) l << Chargement_fenetre::tr("Portée sans bouchons : %1").arg(portee_trou(c.portee));
    // Tested after the decks and the clearance without them are listed, so the operator still sees
    // what emptied the column.
    if (c.sans_charge()) {
        l << Chargement_fenetre::tr("Pas de charge : les bouchons prennent toute la colonne");
        return l;
    }
    l << Chargement_fenetre::tr("Portée du trou : %1").arg(portee_trou(c.portee_bouchons));
    // The limit is written with reglage, not portee: a setting of 150.4 reads "150.4 m" here,
    // where portee would round it to "150 m".
    l << (c.dans_limite() ? Chargement_fenetre::tr("Dans la limite de %1 m").arg(reglage(c.limite))
                          : Chargement_fenetre::tr("Au-delà de la limite de %1 m").arg(reglage(c.limite)));
    return l;
}

}  // namespace

// The document is kept by reference and must outlive the window. The labels and the table have to
// exist before the closing call to rafraichir, which fills them so that the window is never shown
// blank.
Chargement_fenetre::Chargement_fenetre(const orvaline::Document_releve& document, QWidget* parent)
    : Fenetre_laterale(parent), document_(document) {
    setWindowTitle(tr("Chargement du trou"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Showing the window does not activate it, so the main window goes on receiving the keys.
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    setModal(false);
    setFocusPolicy(Qt::NoFocus);

    auto* disposition = new QVBoxLayout(this);
    reglages_ = new QLabel(this);
    reglages_->setWordWrap(true);
    lignes_ = new QLabel(this);
    lignes_->setWordWrap(true);
    lignes_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tableau_ = new QTableWidget(0, 5, this);
    tableau_->setHorizontalHeaderLabels(
        {tr("Point"), tr("Position (m)"), tr("Banquette (m)"), tr("Portée"), tr("Remarque")});
    tableau_->verticalHeader()->hide();
    tableau_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for the whole header, which sets the mode of each section and would
    // undo this one. The remarks column takes the width the others leave.
    tableau_->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    tableau_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    tableau_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableau_->setSelectionMode(QAbstractItemView::NoSelection);
    // Read and scrolled only: the keys stay the main window's.
    tableau_->setFocusPolicy(Qt::NoFocus);
    disposition->addWidget(reglages_);
    disposition->addWidget(lignes_);
    disposition->addWidget(tableau_, 1);
    resize(380, 520);
    rafraichir();
}

// The guards run from the widest obstacle to the narrowest: settings refused, settings unusable,
// no profile, no drilling. Each shows its message without the table and returns, so c is read only
// when there is a hole to describe.
void Chargement_fenetre::rafraichir() {
    const orvaline::Document_releve& d = document_;
    const orvaline::Reglages_tir& r = d.reglages_tir;
    reglages_->setText(tr("Réglages : ρ = %1 g/cm³, K = %2, F = %3, L = %4 m, e = %5 m")
                           .arg(reglage(r.densite), reglage(r.constante_k), reglage(r.facteur_securite),
                                reglage(r.limite), reglage(r.marge_bouchon)));
    const QString fichier = tr("Fichier : %1").arg(QString::fromStdString(d.chemin_reglages().string()));
    // Settings refused are not shown as if they held, and nothing is computed from them.
    if (d.reglages_refuses) {
        reglages_->hide();
        afficher({texte_message(orvaline::message_refus(d.reglages_refuses)), fichier}, false);
        return;
    }
    // Undoes the hide() of an earlier refresh, since the same label serves again once the settings
    // are accepted.
    reglages_->show();
    if (!d.reglages_utilisables()) {
        reglages_->hide();
        afficher({tr("Les réglages du tir ne peuvent être ni lus ni créés : le chargement des trous n'est pas "
                     "calculé."),
                  fichier},
                 false);
        return;
    }
    if (!d.profils_disponibles()) {
        afficher({tr("Aucun profil affiché")}, false);
        return;
    }
    const Chargement_trou& c = d.chargement;
    if (!c.avec_forage) {
        afficher({tr("Aucun forage")}, false);
        return;
    }
    afficher(lignes_chargement(c), true);
    // Sets the exact number of rows, so a hole with fewer points than the previous one leaves no
    // old rows behind.
    tableau_->setRowCount(static_cast<int>(c.points.size()));
    for (int i = 0; i < static_cast<int>(c.points.size()); ++i) {
        const orvaline::Point_charge& p = c.points[static_cast<std::size_t>(i)];
        QStringList remarques;
        // A burden of zero or less hides the "trop mince" remark, but the deck remark is
        // independent: a thin point inside a deck reads "trop mince, dans un bouchon".
        if (p.banquette <= 0.0) remarques << tr("hors de la roche");
        else if (p.trop_mince) remarques << tr("trop mince");
        if (p.dans_bouchon) remarques << tr("dans un bouchon");
        // The index counts from 0 and is shown from 1. The order of the cells must match the
        // header labels set in the constructor.
        const QStringList cellules{QString::number(p.indice + 1), metres(p.position), metres(p.banquette),
                                   portee(p.portee), remarques.join(QStringLiteral(", "))};
        for (int j = 0; j < cellules.size(); ++j) {
            auto* cellule = new QTableWidgetItem(cellules[j]);
            if (j < 4) cellule->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // refreshes do not pile up cells.
            tableau_->setItem(i, j, cellule);
        }
    }
}

void Chargement_fenetre::afficher(const QStringList& lignes, bool avec_tableau) {
    lignes_->setText(lignes.join(QLatin1Char('\n')));
    // The rows are removed, not just hidden, because texte() goes by the row count and would still
    // list them.
    if (!avec_tableau) tableau_->setRowCount(0);
    tableau_->setVisible(avec_tableau);
}

QString Chargement_fenetre::texte() const {
    QStringList t;
    // isVisibleTo asks whether the label would show if the window did. The text is therefore
    // complete even while the window itself is hidden.
    if (reglages_->isVisibleTo(this)) t << reglages_->text();
    t << lignes_->text();
    for (int i = 0; i < tableau_->rowCount(); ++i) {
        QStringList cellules;
        // A cell without an item counts as empty text, so each row keeps its five fields and four
        // tabs.
        for (int j = 0; j < tableau_->columnCount(); ++j)
            cellules << (tableau_->item(i, j) ? tableau_->item(i, j)->text() : QString());
        t << cellules.join(QLatin1Char('\t'));
    }
    return t.join(QLatin1Char('\n'));
}
