// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Marques_trou.h"

#include <QPainter>
#include <algorithm>

#include "views/Bandeau_profil.h"
#include "views/Dessin_chargement.h"
#include "geometry/Plan_vue.h"
#include "etat/Ressources_dessin.h"

namespace Marques_trou {

namespace {

const QColor couleur_bourrage(0, 44, 220);
constexpr int demi_largeur = 15;  // the hole's half-width, whatever its diameter

void ligne(QPainter& p, int x1, int y1, int x2, int y2) { p.drawLine(x1, y1, x2, y2); }
void trait(QPainter& p, const orvaline::Trait& t) { p.drawLine(t.x1, t.y1, t.x2, t.y2); }

QString texte(const orvaline::Texte_vue& t) { return QString::fromStdString(t.texte); }

void texte_noir(QPainter& p, const orvaline::Texte_vue& t) {
    const QPen stylo = p.pen();
    p.setPen(QColor(0, 0, 0));
    ecrire(p, t.x, t.y, texte(t));
    p.setPen(stylo);
}

// The cursor's figures start 5 pixels right of the cursor; near the canvas's right edge they move
// left, so that a figure and its unit are never cut off (a narrow screen puts the face there).
void texte_curseur(QPainter& p, const orvaline::Texte_vue& t, int largeur_client) {
    const QString s = texte(t);
    const int x_max = largeur_client - p.fontMetrics().horizontalAdvance(s) - 2;
    ecrire(p, std::max(0, std::min(t.x, x_max)), t.y, s);
}

void cotes_trou(QPainter& p, const orvaline::Positions_trou& t) {
    ligne(p, t.x_pied_trou + demi_largeur, t.y_pied_trou, t.x_tete_trou + demi_largeur, t.y_tete_trou);
    ligne(p, t.x_pied_trou - demi_largeur, t.y_pied_trou, t.x_tete_trou - demi_largeur, t.y_tete_trou);
    ligne(p, t.x_pied_trou - demi_largeur, t.y_pied_trou, t.x_pied_trou + demi_largeur, t.y_pied_trou);
}

// The print layout's point numbers and perpendiculars, then the blast hole with its stemming,
// its crest burden, the cursor distance, the depth and the theoretical burden lines; the loading,
// when the plan has it, inside the hole under its outline.
void dessiner_trou(QPainter& p, const orvaline::Marques_vue& k, const Ressources_dessin& r, int largeur_client,
                   const std::optional<orvaline::Chargement_vue>& chargement) {
    const orvaline::Positions_trou& t = k.positions;
    p.setFont(r.police_petite);
    for (const orvaline::Texte_vue& n : k.numeros_points) texte_noir(p, n);
    p.setPen(r.stylo_rouge);
    for (const orvaline::Trait& perpendiculaire : k.perpendiculaires) trait(p, perpendiculaire);

    cotes_trou(p, t);
    // Angle mark.
    ligne(p, t.x_tete_trou - demi_largeur, t.y_tete_trou, t.x_tete_trou - demi_largeur, t.y_pied_trou);
    texte_noir(p, k.angle);

    // White hole, stemming from its bottom up to the collar; the outline is drawn again over the fills.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(contour(t.x_pied_trou, t.y_pied_trou, t.x_tete_trou, t.y_tete_trou), Qt::OddEvenFill);
    p.setBrush(couleur_bourrage);
    p.drawPolygon(contour(t.x_bourrage, t.y_bourrage, t.x_tete_trou, t.y_tete_trou), Qt::OddEvenFill);
    if (chargement) Dessin_chargement::dessiner_colonne(p, *chargement);
    p.setBrush(Qt::white);
    p.setPen(r.stylo_rouge);
    cotes_trou(p, t);

    const int xt = t.x_tete_trou, yt = t.y_tete_trou, xp = t.x_pied_trou, yp = t.y_pied_trou;
    if (k.fleche_sommet) {
        // Burden at the crest: a double-headed arrow along the collar row to the crest.
        const int xc = k.x_crete;
        ligne(p, xt, yt, xt + 5, yt - 5);
        ligne(p, xt + 5, yt + 5, xt, yt);
        ligne(p, xt, yt, xc, yt);
        ligne(p, xc, yt, xc - 5, yt - 5);
        ligne(p, xc - 5, yt - 5, xc, yt);
        ligne(p, xc, yt, xc - 5, yt + 5);
        texte_noir(p, k.sommet);
    }

    if (k.perpendiculaire_curseur) {
        trait(p, k.trait_curseur);
        p.setPen(QColor(255, 0, 0));
        texte_curseur(p, k.d_trou_front, largeur_client);
        texte_curseur(p, k.p_curseur, largeur_client);
        p.setPen(r.stylo_rouge);
    }

    // Depth: a dimension line 25 pixels left of the hole, then the hole axis.
    ligne(p, xt - 25, yt, xt - 30, yt + 5);
    ligne(p, xt - 20, yt + 5, xt - 25, yt);
    ligne(p, xt - 25, yt, xp - 25, yp);
    ligne(p, xp - 25, yp, xp - 30, yp - 5);
    ligne(p, xp - 25, yp, xp - 20, yp - 5);
    ligne(p, xt, yt, xp, yp);
    texte_noir(p, k.profondeur);

    // Theoretical burden and its tolerance: dashed lines parallel to the hole.
    if (!k.x_tolerances.empty()) {
        p.setPen(r.stylo_rouge_tirets);
        for (int xe : k.x_tolerances) {
            ligne(p, xe, yt, xe + xp - xt, yp);
            ligne(p, xe - 1, yt, xe - 1 + xp - xt, yp);
        }
        p.setPen(r.stylo_rouge);
    }
}

void dessiner_surprofondeur(QPainter& p, const orvaline::Marques_vue& k, const Ressources_dessin& r) {
    const int y0 = k.y_pied;
    if (k.repere_surprofondeur) {
        const int ys = k.y_fond, sens = k.sens_surprofondeur;
        ligne(p, 20, ys, 25, ys + 5 * sens);
        ligne(p, 15, ys + 5 * sens, 20, ys);
        ligne(p, 20, ys, 20, y0);
        ligne(p, 20, y0, 25, y0 - 5 * sens);
        ligne(p, 15, y0 - 5 * sens, 20, y0);
        texte_noir(p, k.surprofondeur);
        if (k.boutons_surprofondeur) {
            const int y = k.surprofondeur.y;
            copier_bitmap(p, r.bp_plus_petit, 40, y - 30);
            copier_bitmap(p, r.bp_moins_petit, 40, y + 20);
        }
    }
    const orvaline::Positions_trou& t = k.positions;
    p.setPen(r.stylo_rouge_tirets);
    ligne(p, 20, t.y_pied_trou, t.x_pied_trou - demi_largeur, t.y_pied_trou);
    ligne(p, 20, t.y_pied_trou - 1, t.x_pied_trou - demi_largeur, t.y_pied_trou - 1);
    p.setPen(r.stylo_rouge);
}

}  // namespace

QPolygon contour(int x_bas, int y_bas, int x_haut, int y_haut) {
    return QPolygon({QPoint(x_bas + demi_largeur, y_bas), QPoint(x_bas - demi_largeur, y_bas),
                     QPoint(x_haut - demi_largeur, y_haut), QPoint(x_haut + demi_largeur, y_haut)});
}

void dessiner(QPainter& p, const orvaline::Plan_vue& v, const Ressources_dessin& r) {
    const orvaline::Marques_vue& k = v.marques;
    const int W = v.largeur_client;
    const int y0 = k.y_pied;

    if (k.dessinees) {
        p.setPen(r.stylo_rouge);
        if (k.croix_curseur) {
            const int cx = k.curseur_x, cy = k.curseur_y;
            ligne(p, cx - 5, cy - 5, cx + 5, cy + 5);
            ligne(p, cx + 5, cy - 5, cx - 5, cy + 5);
        }
        if (k.trou) dessiner_trou(p, k, r, W, v.chargement);

        // Face height, from the toe level up to the crest.
        const int yH = k.y_front;
        ligne(p, 20, y0, 25, y0 - 5);
        ligne(p, 15, y0 - 5, 20, y0);
        ligne(p, 20, y0, 20, yH);
        ligne(p, 20, yH, 25, yH + 5);
        ligne(p, 15, yH + 5, 20, yH);
        texte_noir(p, k.hauteur_front);

        if (k.trou) dessiner_surprofondeur(p, k, r);
    }

    // Toe level.
    p.setPen(r.stylo_rouge);
    ligne(p, 0, y0, W, y0);
    ligne(p, 780, y0, 785, y0 - 5);
    ligne(p, 775, y0 - 5, 780, y0);
    p.setPen(r.stylo_noir);
}

}  // namespace Marques_trou
