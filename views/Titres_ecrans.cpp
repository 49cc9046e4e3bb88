// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Titres_ecrans.h"

#include <QFontMetrics>
#include <QPainter>

namespace orvaline {

// Computes where screen titles start and draws them. dessiner_titre gets the abscissa of each line
// separately from x_titre, so two lines of unequal length are each centred, and texte_haut_gauche
// does the drawing. With a width of 900, 10 characters and the middle third, x is (300 - 110) / 2
// + 300 = 395.
int x_titre(int largeur_fenetre, int nb_caracteres, Tiers tiers) {
    const int tiers_largeur = largeur_fenetre / 3;
    int decalage = 10;
    if (tiers == Tiers::milieu) decalage = tiers_largeur;
    if (tiers == Tiers::droite) decalage = 2 * largeur_fenetre / 3 - 10;
    return static_cast<int>((tiers_largeur - 11.0 * nb_caracteres) / 2.0 + decalage);
}

void dessiner_titre(QPainter& p, int largeur_fenetre, Tiers tiers, const QString& ligne1,
                    const QString& ligne2) {
    if (ligne2.isEmpty()) {
        texte_haut_gauche(p, x_titre(largeur_fenetre, ligne1.size(), tiers), 50, ligne1);
        return;
    }
    texte_haut_gauche(p, x_titre(largeur_fenetre, ligne1.size(), tiers), 35, ligne1);
    texte_haut_gauche(p, x_titre(largeur_fenetre, ligne2.size(), tiers), 60, ligne2);
}

void texte_haut_gauche(QPainter& p, int x, int y, const QString& texte) {
    // drawText places the baseline, so the ascent is added: with an ascent of 12, y = 50 gives 62.
    p.drawText(x, y + QFontMetrics(p.font()).ascent(), texte);
}

}  // namespace orvaline
