// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Chargement du trou": the modeless window beside the main window that shows the loading of the
// current profile's hole (settings, charge, decks, each charged point's clearance, the hole's
// clearance and its cause, within the site's limit or not). It shows only what the survey holds
// now and never keeps the keyboard from the main window.

#include "dialogs/Fenetre_laterale.h"

class QLabel;
class QTableWidget;
namespace orvaline {
class Document_releve;
}

class Chargement_fenetre : public Fenetre_laterale {
    Q_OBJECT
public:
    explicit Chargement_fenetre(const orvaline::Document_releve& document, QWidget* parent = nullptr);

    // Rewrites every line and the table from the survey as it stands.
    void rafraichir();

    // What the window shows: its lines, then one line per row of the table (cells joined by tabs).
    QString texte() const;
    QTableWidget* tableau() const { return tableau_; }

private:
    void afficher(const QStringList& lignes, bool avec_tableau);

    const orvaline::Document_releve& document_;
    QLabel* reglages_ = nullptr;
    QLabel* lignes_ = nullptr;
    QTableWidget* tableau_ = nullptr;
};
