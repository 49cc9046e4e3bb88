// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Proposer le forage": the current hole beside the proposed one (crest burden, angle, depth, their
// smallest and largest burden and points out of tolerance); "Appliquer" keeps the proposal,
// "Annuler" nothing, and a third button asks for the proposals of every profile.

#include <QDialog>

#include "geometry/Proposition_forage.h"

class QLabel;
class QPushButton;

class Proposition_dialogue : public QDialog {
    Q_OBJECT
public:
    // What exec() returns for "Proposer pour tous les profils".
    static constexpr int tous_les_profils = 2;

    Proposition_dialogue(const orvaline::Proposition_forage& p, QWidget* parent = nullptr);

    // The text of a cell: ligne 0..5 (crest burden, angle, depth, smallest, largest, out of
    // tolerance), colonne 0 current, 1 proposed.
    QString texte(int ligne, int colonne) const;
    QString conclusion() const;
    QPushButton* bouton_appliquer() const { return appliquer_; }
    QPushButton* bouton_annuler() const { return annuler_; }
    QPushButton* bouton_tous() const { return tous_; }

    static constexpr int nb_lignes = 6;

private:
    QLabel* cellules_[nb_lignes][2] = {};
    QLabel* conclusion_ = nullptr;
    QPushButton* appliquer_ = nullptr;
    QPushButton* annuler_ = nullptr;
    QPushButton* tous_ = nullptr;
};
