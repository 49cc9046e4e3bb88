// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Propositions_tous.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dialogs/Unites_dialogue.h"

namespace {

// The item has no owner until setItem hands it to the table, which then deletes it. With
// ItemIsEnabled as its only flag, the cell can't be edited, selected or ticked.
QTableWidgetItem* cellule(const QString& texte) {
    auto* c = new QTableWidgetItem(texte);
    c->setFlags(Qt::ItemIsEnabled);
    c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return c;
}

// There is no default case, so a compiler that checks enum switches can report a new reason left
// without a text. For aucune, the break leads to the empty string.
QString sans_proposition(orvaline::Sans_proposition r) {
    switch (r) {
    case orvaline::Sans_proposition::sans_forage: return Propositions_tous::tr("sans valeurs de forage");
    case orvaline::Sans_proposition::banquette_nulle: return Propositions_tous::tr("banquette théorique nulle");
    case orvaline::Sans_proposition::aucun_point: return Propositions_tous::tr("aucun point au-dessus du fond du trou");
    case orvaline::Sans_proposition::aucune: break;
    }
    return {};
}

// The points out of tolerance, then how many too small and too large: the rule weighs them in that order.
QString hors_tolerance(const orvaline::Trou_evalue& t) {
    // A total of 3 with 2 too small and 1 too large reads "3 (2/1)".
    return QStringLiteral("%1 (%2/%3)").arg(t.hors_tolerance()).arg(t.trop_faibles).arg(t.trop_fortes);
}

}  // namespace

// Row r shows propositions[r], and profils_[r] keeps its profile number. Sorting is left off, as
// turning it on would move the rows without moving profils_.
Propositions_tous::Propositions_tous(const std::vector<orvaline::Proposition_profil>& propositions, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Proposer pour tous les profils"));
    setFont(police_dialogue());
    // nb_colonnes closes the Colonne enum and so counts the columns. The header labels are matched
    // by position and must follow the order of that enum.
    table_ = new QTableWidget(static_cast<int>(propositions.size()), nb_colonnes, this);
    table_->setHorizontalHeaderLabels({tr("Profil"), tr("Trou"), tr("Banquette\nau sommet"), tr("Angle"),
                                       tr("Profondeur"), tr("Banquette\nproposée"), tr("Angle\nproposé"),
                                       tr("Profondeur\nproposée"), tr("Hors tolérance avant\n(faibles/fortes)"),
                                       tr("Hors tolérance après\n(faibles/fortes)")});
    table_->verticalHeader()->hide();
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    for (int r = 0; r < static_cast<int>(propositions.size()); ++r) {
        const orvaline::Proposition_profil& p = propositions[static_cast<std::size_t>(r)];
        const orvaline::Proposition_forage& pr = p.proposition;
        // Filled before the continue below, so a row without a proposal has its entry too and the
        // row index stays valid for profils_.
        profils_.push_back(p.profil);
        // The tick is on the profile's cell: offered when the proposal changes the hole, ticked
        // when it also leaves no more points out of tolerance.
        auto* numero = new QTableWidgetItem(QString::number(p.profil));
        // The flag only decides whether the operator can change the box. A state is set on every
        // row, so the box is drawn even where it can't be changed, and profils_coches reads the
        // state alone.
        numero->setFlags(p.applicable() ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsEnabled);
        numero->setCheckState(p.conseillee() ? Qt::Checked : Qt::Unchecked);
        table_->setItem(r, profil, numero);
        // Without a proposal the row holds the hole number and the reason, and the other values
        // are not read. The number is left blank when the profile has no drilling values to take
        // it from.
        if (!pr.existe()) {
            table_->setItem(r, trou, cellule(p.proposition.raison == orvaline::Sans_proposition::sans_forage ? QString() : QString::number(p.forage.num_trou)));
            table_->setItem(r, distance, cellule(sans_proposition(pr.raison)));
            // The reason starts in column 2 and spans 10 - 2 = 8 columns, to the end of the row.
            // The covered cells get no item, so item() returns null for them.
            table_->setSpan(r, distance, 1, nb_colonnes - distance);
            continue;
        }
        table_->setItem(r, trou, cellule(QString::number(p.forage.num_trou)));
        // Without a current hole to compare with, the burden and the "before" count show a dash,
        // while the angle and depth still come from p.forage.
        const bool actuel = pr.avec_trou_actuel;
        table_->setItem(r, distance, cellule(actuel ? QString::asprintf("%.2f", static_cast<double>(p.forage.distance)) : QStringLiteral("-")));
        table_->setItem(r, angle, cellule(QString::asprintf("%.1f", static_cast<double>(p.forage.angle))));
        table_->setItem(r, profondeur, cellule(QString::asprintf("%.2f", static_cast<double>(p.forage.profondeur))));
        table_->setItem(r, distance_proposee, cellule(QString::asprintf("%.2f", static_cast<double>(pr.propose.distance))));
        table_->setItem(r, angle_propose, cellule(QString::asprintf("%.1f", static_cast<double>(pr.propose.angle))));
        table_->setItem(r, profondeur_proposee, cellule(QString::asprintf("%.2f", static_cast<double>(pr.propose.profondeur))));
        table_->setItem(r, hors_avant, cellule(actuel ? hors_tolerance(pr.actuel) : QStringLiteral("-")));
        table_->setItem(r, hors_apres, cellule(hors_tolerance(pr.propose)));
    }
    // Done once the cells are filled, because the widths come from their contents; the sum that
    // sizes the dialog below needs the final widths.
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();

    auto* boutons = new QDialogButtonBox(this);
    boutons->addButton(tr("Appliquer les lignes cochées"), QDialogButtonBox::AcceptRole);
    boutons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole);
    // Accepting only closes the dialog with its result. Nothing is written here: the ticked rows
    // are there to be read through profils_coches.
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* page = new QVBoxLayout(this);
    page->addWidget(new QLabel(tr("Les lignes cochées reçoivent le trou proposé, en une seule écriture du fichier."), this));
    page->addWidget(table_);
    page->addWidget(boutons);
    // The dialog opens 60 pixels wider than its columns together: columns adding up to 800 give
    // 860. The height is fixed, and longer lists scroll.
    int largeur = 0;
    for (int c = 0; c < nb_colonnes; ++c) largeur += table_->columnWidth(c);
    resize(largeur + 60, 520);
}

// Reads the item of the first column without a null test, which holds because the constructor sets
// one on every row, proposal or not. With profiles 3, 5 and 8 and the first and last rows ticked,
// the result is {3, 8}; with no tick it is empty.
std::vector<int> Propositions_tous::profils_coches() const {
    std::vector<int> v;
    for (int r = 0; r < table_->rowCount(); ++r)
        if (table_->item(r, profil)->checkState() == Qt::Checked) v.push_back(profils_[static_cast<std::size_t>(r)]);
    return v;
}
