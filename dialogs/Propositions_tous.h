// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Proposer pour tous les profils": every profile's current and proposed hole in a table, each
// proposal that changes the hole offered and ticked when it leaves no more points out of
// tolerance; OK applies the ticked rows.

#include <QDialog>
#include <vector>

#include "geometry/Propositions_fichier.h"

class QTableWidget;

class Propositions_tous : public QDialog {
    Q_OBJECT
public:
    Propositions_tous(const std::vector<orvaline::Proposition_profil>& propositions, QWidget* parent = nullptr);

    // The profiles of the ticked rows, in the file's order.
    std::vector<int> profils_coches() const;
    QTableWidget* table() const { return table_; }

    enum Colonne { profil, trou, distance, angle, profondeur, distance_proposee, angle_propose, profondeur_proposee,
                   hors_avant, hors_apres, nb_colonnes };

private:
    QTableWidget* table_ = nullptr;
    std::vector<int> profils_;  // per row
};
