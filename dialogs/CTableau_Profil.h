// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bench table ("Tableau des Banquettes"): a modeless window beside the main window that lists
// the depth along the hole, the vertical depth, the burden and the remark of every point of the
// displayed profile, and follows every change of it.

#include <QDialog>

class Liste_rapport;
struct Etat_application;

class CTableau_Profil : public QDialog {
    Q_OBJECT
public:
    // Places itself beside the main window (client size client_principal) and below the
    // profile information window, recomputes the bench table's extremes into the metrics and
    // fills its two lists. Destroyed when closed.
    CTableau_Profil(Etat_application& etat, QWidget* parent, QSize client_principal);

    // Closes and destroys the window without the close signal: the bench table command's close,
    // after which the window is no longer marked shown by that command itself.
    void fermer_sur_demande();

    // The profile or the file changed: the rows show it now.
    void suivre_profil();

    Liste_rapport* liste_valeurs() const { return valeurs_; }
    Liste_rapport* liste_remarques() const { return remarques_; }

    // Width of each value column for a client area this wide: (largeur - 2) / 5.8, truncated.
    static int largeur_colonne(int largeur_client) { return (largeur_client - 2) * 5 / 29; }
    // The frame's place: x = W + 15, y = B + 5, SW - W - 15 wide, SH - B - 25 high, with W the
    // main window's client width, SW x SH the screen and B the bottom of the information window.
    static QRect placement(int largeur_client_principal, QSize ecran, const QRect& fenetre_info);

signals:
    // Closed by the operator (the close box or Escape), not by the bench table command.
    void fermee_par_operateur();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void creer_listes();
    void remplir();
    void ajuster_colonnes();

    Etat_application& etat_;
    Liste_rapport* valeurs_ = nullptr;
    Liste_rapport* remarques_ = nullptr;
    bool sur_demande_ = false;
};
