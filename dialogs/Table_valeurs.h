// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of values over the profile view: a tab control 1182 with the pages "Tableau"
// (values 1180 and remarks 1184), "Forage" (1181) and "Liste" (1183), created when the table
// opens and destroyed when it closes. A remark typed into the list is written into the file at once.

#include <QObject>
#include <QPointer>
#include <QRect>

#include "dialogs/Liste_rapport.h"

class Hote_fenetre;
class QTabBar;
class QWidget;
struct Etat_application;

class Table_valeurs : public QObject {
    Q_OBJECT
public:
    static constexpr int id_valeurs = 1180, id_forage = 1181, id_onglets = 1182, id_profils = 1183,
                         id_remarques = 1184;

    // zone: the main window's client area, which the controls belong to.
    Table_valeurs(Etat_application& etat, Hote_fenetre& hote, QWidget* zone);
    ~Table_valeurs() override;

    // Menu command 32779: the toggle; closing offers a changed profile for saving first (Cancel
    // leaves it pending).
    void commande();
    // The toggle (F5 key, F6, the refreshes): opens the table when closed, closes it when open.
    // Opening asks about a changed profile: OK writes it, Cancel drops it (the profile is read again).
    void basculer();

    bool ouverte() const;
    // The controls while the table is open; the tab control is null in the print layout.
    QWidget* onglets() const { return onglets_; }
    QTabBar* barre_onglets() const { return barre_; }
    Liste_rapport* liste(int id) const;

    // The profile or the file changed: the open table's three pages show it now. Writes nothing.
    void suivre_profil();
    // Tab change: 0 "Tableau", 1 "Forage", any other "Liste".
    void changer_onglet(int onglet);
    // End of a remark edit on row ligne: the text, cleaned, is shown, stored in the point and
    // written into the file at once.
    void fin_edition_remarque(int ligne, const QString& texte);
    // Click on the "Remarques" header: in-place editing of row 0 starts.
    void clic_entete_remarques();

private:
    void ouvrir();
    void fermer();
    Liste_rapport* creer_liste(int id, QWidget* parent, const QRect& rect, bool active);
    void remplir_tableau();
    void remplir_forage();
    void remplir_liste();

    Etat_application& etat_;
    Hote_fenetre& hote_;
    QWidget* zone_;
    QPointer<QWidget> onglets_;
    QPointer<QTabBar> barre_;
    QPointer<Liste_rapport> valeurs_, remarques_, forage_, profils_;
};
