// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Proposition_dialogue.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/Unites_dialogue.h"

namespace {

// Two decimals, rounded: 3.456 gives "3.46 m".
QString metres(double v) { return QString::asprintf("%.2f m", v); }

// The figures of one hole, in the rows' order.
QStringList colonne(const orvaline::Trou_evalue& t, bool avec_trou) {
    // One dash for each row: the constructor reads nb_lignes entries from either list, so both
    // returns must keep that length.
    if (!avec_trou) return {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                            QStringLiteral("-"), QStringLiteral("-")};
    // Without points there is no least or greatest burden to show, so those two rows get a dash;
    // the count of points out of tolerance is still written.
    const bool points = t.nb_points > 0;
    return {QString::asprintf("%.2f m", static_cast<double>(t.distance)),
            QString::asprintf("%.1f°", static_cast<double>(t.angle)),
            QString::asprintf("%.2f m", static_cast<double>(t.profondeur)),
            points ? metres(t.banquette_min) : QStringLiteral("-"),
            points ? metres(t.banquette_max) : QStringLiteral("-"),
            Proposition_dialogue::tr("%1 (%2 trop faibles, %3 trop fortes)")
                .arg(t.hors_tolerance())
                .arg(t.trop_faibles)
                .arg(t.trop_fortes)};
}

}  // namespace

// Everything is turned into label texts here and p is not kept, so it need not outlive the
// constructor. The dialog changes no drilling value itself: it only reports the operator's choice
// through its result code.
Proposition_dialogue::Proposition_dialogue(const orvaline::Proposition_forage& p, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Proposer le forage"));
    setFont(police_dialogue());
    auto* grille = new QGridLayout;
    grille->addWidget(new QLabel(tr("Trou actuel"), this), 0, 1);
    grille->addWidget(new QLabel(tr("Trou proposé"), this), 0, 2);
    // Same order as the entries of colonne(); a row moved in one must be moved in the other.
    const QString libelles[nb_lignes] = {tr("Banquette au sommet"), tr("Angle de forage"), tr("Profondeur du trou"),
                                         tr("Banquette minimum"),   tr("Banquette maximum"),
                                         tr("Points hors tolérance")};
    const QStringList actuel = colonne(p.actuel, p.avec_trou_actuel), propose = colonne(p.propose, true);
    for (int i = 0; i < nb_lignes; ++i) {
        grille->addWidget(new QLabel(libelles[i], this), i + 1, 0);
        for (int c = 0; c < 2; ++c) {
            // Column 0 is the present hole, column 1 the proposed one. The grid is shifted by one
            // each way for the headings: cellules_[0][1] lies at grid row 1, column 2.
            cellules_[i][c] = new QLabel((c == 0 ? actuel : propose).at(i), this);
            cellules_[i][c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grille->addWidget(cellules_[i][c], i + 1, c + 1);
        }
    }
    grille->setHorizontalSpacing(16);

    QString texte;
    // trou_actuel means that the proposal is the present hole itself, whereas avec_trou_actuel
    // only says that there is one to show. Each case has two conclusions, according to whether the
    // burdens stay within tolerance.
    if (p.trou_actuel)
        texte = p.dans_tolerance ? tr("Le trou actuel garde toutes les banquettes dans la tolérance.")
                                 : tr("Aucun trou ne fait mieux que le trou actuel.");
    else
        texte = p.dans_tolerance ? tr("Le trou proposé garde toutes les banquettes dans la tolérance.")
                                 : tr("Aucun trou ne garde toutes les banquettes dans la tolérance : le trou "
                                      "proposé laisse le moins de banquettes trop faibles, puis trop fortes.");
    conclusion_ = new QLabel(texte, this);
    conclusion_->setWordWrap(true);

    appliquer_ = new QPushButton(tr("Appliquer"), this);
    annuler_ = new QPushButton(tr("Annuler"), this);
    tous_ = new QPushButton(tr("Proposer pour tous les profils"), this);
    // When the proposal is the hole already there, nothing is left to apply, so the button is
    // neither enabled nor the default.
    appliquer_->setEnabled(!p.trou_actuel);
    appliquer_->setDefault(!p.trou_actuel);
    connect(appliquer_, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler_, &QPushButton::clicked, this, &QDialog::reject);
    // Closes with a result code of its own, so that the caller can tell this choice from Apply and
    // Cancel.
    connect(tous_, &QPushButton::clicked, this, [this] { done(tous_les_profils); });
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(tous_);
    boutons->addStretch();
    boutons->addWidget(appliquer_);
    boutons->addWidget(annuler_);

    // Built on the dialog, this layout becomes its own and takes over the grid and the button row,
    // which were made without a parent.
    auto* page = new QVBoxLayout(this);
    page->addLayout(grille);
    page->addWidget(conclusion_);
    page->addLayout(boutons);
}

// No range check: ligne runs from 0 to nb_lignes - 1, and colonne is 0 or 1.
QString Proposition_dialogue::texte(int ligne, int colonne) const { return cellules_[ligne][colonne]->text(); }

QString Proposition_dialogue::conclusion() const { return conclusion_->text(); }
