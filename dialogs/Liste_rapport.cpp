// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Liste_rapport.h"

#include <algorithm>
#include <cmath>

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// The in-place editor keeps the keyboard while it is open: a key it has no use for (Shift alone,
// a function key, up and down) goes no further, so the window's keys cannot end the edit and
// drop what is being typed. Enter, Escape and Tab still end it, through the delegate.
class Editeur_ligne : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        QLineEdit::keyPressEvent(e);
        e->accept();
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        QLineEdit::keyReleaseEvent(e);
        e->accept();
    }
};

// Edits the first column only, and hands the text typed to the list's receiver instead of
// storing it in the row: the receiver decides what the row shows.
class Delegue_premiere_colonne : public QStyledItemDelegate {
public:
    explicit Delegue_premiere_colonne(Liste_rapport& liste) : QStyledItemDelegate(&liste), liste_(liste) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        if (index.column() != 0) return nullptr;
        auto* editeur = new Editeur_ligne(parent);
        editeur->setFrame(editeur->style()->styleHint(QStyle::SH_ItemView_DrawDelegateFrame, nullptr, editeur));
        return editeur;
    }
    void setEditorData(QWidget* editeur, const QModelIndex& index) const override {
        auto* ligne = qobject_cast<QLineEdit*>(editeur);
        if (ligne && liste_.texte_a_editer) ligne->setText(liste_.texte_a_editer(index.row()));
        else QStyledItemDelegate::setEditorData(editeur, index);
    }
    void setModelData(QWidget* editeur, QAbstractItemModel*, const QModelIndex& index) const override {
        const auto* ligne = qobject_cast<QLineEdit*>(editeur);
        if (ligne && liste_.fin_edition) liste_.fin_edition(index.row(), ligne->text());
    }

private:
    Liste_rapport& liste_;
};

}  // namespace

Liste_rapport::Liste_rapport(int id, QWidget* parent) : QTreeWidget(parent), id_(id) {
    setObjectName(QStringLiteral("liste_%1").arg(id));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The dialog font the fixed column widths were made for (8 points at 96 dpi): the texts
    // with their MIN and MAX marks fit the bench table's narrow columns.
    QFont police(QStringLiteral("Arial"));
    police.setStyleHint(QFont::SansSerif);
    police.setPixelSize(11);
    setFont(police);
    // F2 is the window's key (the drilling values), not an edit trigger here.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    setItemDelegate(new Delegue_premiere_colonne(*this));
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(header(), &QHeaderView::sectionClicked, this, &Liste_rapport::clic_entete);
}

void Liste_rapport::definir_colonnes(const std::vector<std::pair<QString, int>>& colonnes) {
    QStringList textes;
    for (const auto& c : colonnes) textes << c.first;
    setColumnCount(static_cast<int>(colonnes.size()));
    setHeaderLabels(textes);
    for (int i = 0; i < static_cast<int>(colonnes.size()); ++i) {
        header()->setSectionResizeMode(i, QHeaderView::Interactive);
        setColumnWidth(i, static_cast<int>(std::lround(colonnes[static_cast<std::size_t>(i)].second * facteur_)));
    }
}

void Liste_rapport::definir_echelle(double facteur) {
    if (facteur <= 0.0 || facteur >= 1.0 || facteur == facteur_) return;
    facteur_ = facteur;
    // Not under 5 points: below that the figures can no longer be read at all.
    QFont f = font();
    if (f.pointSizeF() > 0) f.setPointSizeF(std::max(5.0, f.pointSizeF() * facteur));
    else if (f.pixelSize() > 0) f.setPixelSize(std::max(7, static_cast<int>(std::lround(f.pixelSize() * facteur))));
    setFont(f);
    header()->setFont(f);
}

void Liste_rapport::ajouter_ligne(const QStringList& textes, bool selectionnee) {
    auto* item = new QTreeWidgetItem(this, textes);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    if (selectionnee) item->setSelected(true);
}

QString Liste_rapport::texte(int ligne, int colonne) const {
    const QTreeWidgetItem* item = topLevelItem(ligne);
    return item ? item->text(colonne) : QString();
}

void Liste_rapport::fixer_texte(int ligne, int colonne, const QString& texte) {
    if (QTreeWidgetItem* item = topLevelItem(ligne)) item->setText(colonne, texte);
}

void Liste_rapport::editer(int ligne) {
    if (QTreeWidgetItem* item = topLevelItem(ligne)) {
        setCurrentItem(item, 0);
        editItem(item, 0);
    }
}

void Liste_rapport::defiler_ensemble(Liste_rapport& a, Liste_rapport& b) {
    // Each follows the other's top row. Where one cannot go as far (a list a row shorter), it
    // holds the other back: the rows never stand apart.
    const auto suivre = [](Liste_rapport& source, Liste_rapport& cible) {
        connect(source.verticalScrollBar(), &QScrollBar::valueChanged, cible.verticalScrollBar(), &QScrollBar::setValue);
    };
    suivre(a, b);
    suivre(b, a);
    b.verticalScrollBar()->setValue(a.verticalScrollBar()->value());
    // A horizontal scroll bar under one list only would hide its last row behind it: where one
    // list needs one, both show one, and their rows end at the same height.
    const auto accorder = [pa = QPointer<Liste_rapport>(&a), pb = QPointer<Liste_rapport>(&b)] {
        if (!pa || !pb) return;
        const auto besoin = [](Liste_rapport& l) {
            return l.horizontalScrollBar()->maximum() > 0 && l.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
        };
        const bool barre = besoin(*pa) || besoin(*pb);
        for (Liste_rapport* l : {pa.data(), pb.data()})
            l->setHorizontalScrollBarPolicy(barre ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    };
    for (Liste_rapport* l : {&a, &b}) connect(l->horizontalScrollBar(), &QScrollBar::rangeChanged, l, accorder);
}

void Liste_rapport::keyPressEvent(QKeyEvent* e) {
    // The window's keys (function keys, left and right for the profiles, the Ctrl commands) go on
    // to the window the list lies in; the list keeps the others (up, down, page keys).
    const int k = e->key();
    const bool fenetre = (k >= Qt::Key_F1 && k <= Qt::Key_F35) || k == Qt::Key_Left || k == Qt::Key_Right ||
                         e->modifiers().testFlag(Qt::ControlModifier);
    if (fenetre) {
        e->ignore();
        return;
    }
    QTreeWidget::keyPressEvent(e);
}
