#include "Marques_trou.h"

#include <QPainter>

#include "Bandeau_profil.h"
#include "Banquette_point.h"
#include "Etat_application.h"
#include "Tolerance.h"
#include "Tronquer.h"

namespace Marques_trou {

namespace {

const QColor couleur_bourrage(0, 44, 220);
constexpr int demi_largeur = 15;  // the hole's half-width, whatever its diameter

double d(float v) { return static_cast<double>(v); }

void ligne(QPainter& p, int x1, int y1, int x2, int y2) { p.drawLine(x1, y1, x2, y2); }

void texte_noir(QPainter& p, int x, int y, const QString& s) {
    const QPen stylo = p.pen();
    p.setPen(QColor(0, 0, 0));
    ecrire(p, x, y, s);
    p.setPen(stylo);
}

void cotes_trou(QPainter& p, const orvaline::Positions_trou& t) {
    ligne(p, t.x_pied_trou + demi_largeur, t.y_pied_trou, t.x_tete_trou + demi_largeur, t.y_tete_trou);
    ligne(p, t.x_pied_trou - demi_largeur, t.y_pied_trou, t.x_tete_trou - demi_largeur, t.y_tete_trou);
    ligne(p, t.x_pied_trou - demi_largeur, t.y_pied_trou, t.x_pied_trou + demi_largeur, t.y_pied_trou);
}

// The print layout's point numbers and perpendiculars, then the blast hole with its stemming,
// its crest burden, the cursor distance, the depth and the theoretical burden lines.
void dessiner_trou(QPainter& p, const Etat_application& etat, int W, const orvaline::Angle_trou& a, float ht0,
                   float hd0) {
    const Drapeaux_ecran& e = etat.drapeaux;
    const Etat_fichier& f = etat.fichier;
    const Disposition_profil& v = etat.vue;
    const Ressources_dessin& r = etat.ressources;
    const orvaline::Plan_profil& g = v.plan;
    const orvaline::Transformation_vue& tv = g.transformation;
    const orvaline::Valeurs_forage& fo = f.collection.profil.forage;
    const orvaline::Mesures_profil& m = f.mesures;
    const orvaline::Positions_trou& t = v.reperes.trou;

    p.setFont(r.police_petite);
    if (e.mode_impression) {
        const orvaline::Raie& raie = f.collection.profil.raie1();
        for (std::size_t i = 0; i < g.banquettes.size() && static_cast<int>(i) < raie.nb_points; ++i) {
            const orvaline::Point_profil& pt = raie.points[i];
            const orvaline::Banquette_point& b = g.banquettes[i];
            const int x = tv.x(pt.hd), y = tv.y(pt.ht);
            texte_noir(p, x + 10, y - 10, QString::asprintf("%i", static_cast<int>(i) + 1));
            p.setPen(r.stylo_rouge);
            ligne(p, x, y, tv.x(static_cast<float>(pt.hd + b.b * a.c)), tv.y(static_cast<float>(ht0 - b.p * a.c)));
        }
    }

    p.setPen(r.stylo_rouge);
    cotes_trou(p, t);

    // Angle mark.
    ligne(p, t.x_tete_trou - demi_largeur, t.y_tete_trou, t.x_tete_trou - demi_largeur, t.y_pied_trou);
    texte_noir(p, t.x_tete_trou - 65, t.y_tete_trou, QString::asprintf("%i°", static_cast<int>(fo.angle)));

    // White hole, stemming from its bottom up to the collar; the outline is drawn again over the fills.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(contour(t.x_pied_trou, t.y_pied_trou, t.x_tete_trou, t.y_tete_trou), Qt::OddEvenFill);
    p.setBrush(couleur_bourrage);
    p.drawPolygon(contour(t.x_bourrage, t.y_bourrage, t.x_tete_trou, t.y_tete_trou), Qt::OddEvenFill);
    p.setBrush(Qt::white);
    p.setPen(r.stylo_rouge);
    cotes_trou(p, t);

    const int xt = t.x_tete_trou, yt = t.y_tete_trou, xp = t.x_pied_trou, yp = t.y_pied_trou;
    if (!e.mode_impression) {
        // Burden at the crest: a double-headed arrow along the collar row to the crest.
        const int xc = orvaline::borner(tv.x(hd0), 0, W);
        ligne(p, xt, yt, xt + 5, yt - 5);
        ligne(p, xt + 5, yt + 5, xt, yt);
        ligne(p, xt, yt, xc, yt);
        ligne(p, xc, yt, xc - 5, yt - 5);
        ligne(p, xc - 5, yt - 5, xc, yt);
        ligne(p, xc, yt, xc - 5, yt + 5);
        texte_noir(p, xt + 1, yt, Bandeau_profil::texte_banquette_sommet("", fo.distance, fo.banquette_mesuree));
    }

    const int cx = v.reperes.curseur_x, cy = v.reperes.curseur_y;
    if (g.curseur_perpendiculaire) {
        const float D = m.distance_trou_front, P = m.position_curseur;
        ligne(p, cx, cy, tv.x(static_cast<float>(m.hd_curseur + D * a.c)), tv.y(static_cast<float>(ht0 - P * a.c)));
        p.setPen(QColor(255, 0, 0));
        ecrire(p, cx + 5, cy - 10, QString::asprintf("D Trou-Front=%1.2fm", d(D)));
        ecrire(p, cx + 5, cy + 10, QString::asprintf("P=%1.1fm", d(P)));
        p.setPen(r.stylo_rouge);
    }

    // Depth: a dimension line 25 pixels left of the hole, then the hole axis.
    ligne(p, xt - 25, yt, xt - 30, yt + 5);
    ligne(p, xt - 20, yt + 5, xt - 25, yt);
    ligne(p, xt - 25, yt, xp - 25, yp);
    ligne(p, xp - 25, yp, xp - 30, yp - 5);
    ligne(p, xp - 25, yp, xp - 20, yp - 5);
    ligne(p, xt, yt, xp, yp);
    texte_noir(p, xt + (xp - xt) / 2 - 55, yt + (yp - yt) / 2, QString::asprintf("%1.2fm", d(fo.profondeur)));

    // Theoretical burden and its tolerance: dashed lines parallel to the hole.
    if (fo.banquette > 0.0f) {
        const orvaline::Bornes_tolerance b = orvaline::bornes_tolerance(fo.banquette, fo.pourcentage);
        p.setPen(r.stylo_rouge_tirets);
        for (float ecart : {fo.banquette, b.haute, b.basse}) {
            const int xe = tv.x(static_cast<float>(hd0 + fo.distance - ecart / a.c));
            ligne(p, xe, yt, xe + xp - xt, yp);
            ligne(p, xe - 1, yt, xe - 1 + xp - xt, yp);
        }
        p.setPen(r.stylo_rouge);
    }
}

void dessiner_surprofondeur(QPainter& p, const Etat_application& etat, int y0) {
    const Disposition_profil& v = etat.vue;
    const Ressources_dessin& r = etat.ressources;
    const orvaline::Transformation_vue& tv = v.plan.transformation;
    const float s = etat.fichier.mesures.surprofondeur;
    const orvaline::Positions_trou& t = v.reperes.trou;
    if (s != 0.0f) {
        const int ys = tv.y(-s);
        const int sens = s < 0.0f ? 1 : -1;  // arrowheads point outwards from the span
        ligne(p, 20, ys, 25, ys + 5 * sens);
        ligne(p, 15, ys + 5 * sens, 20, ys);
        ligne(p, 20, ys, 20, y0);
        ligne(p, 20, y0, 25, y0 - 5 * sens);
        ligne(p, 15, y0 - 5 * sens, 20, y0);
        const int y = v.reperes.repere_surprofondeur_y;
        texte_noir(p, 30, y, s < 0.0f ? QString::asprintf("%1.2fm", d(s)) : QString::asprintf("%1.1fm", d(s)));
        copier_bitmap(p, r.bp_plus_petit, 40, y - 30);
        copier_bitmap(p, r.bp_moins_petit, 40, y + 20);
    }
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

void dessiner(QPainter& p, const Etat_application& etat, QSize taille_client) {
    const Drapeaux_ecran& e = etat.drapeaux;
    const Etat_fichier& f = etat.fichier;
    const Disposition_profil& v = etat.vue;
    const Ressources_dessin& r = etat.ressources;
    const orvaline::Plan_profil& g = v.plan;
    const orvaline::Transformation_vue& tv = g.transformation;
    const orvaline::Profil& profil = f.collection.profil;
    const orvaline::Valeurs_forage& fo = profil.forage;
    const int W = taille_client.width();
    const int hc = taille_client.height();
    const float H = profil.ht_max;
    const float ht0 = profil.raie1().points[0].ht, hd0 = profil.raie1().points[0].hd;
    const orvaline::Angle_trou a = orvaline::Angle_trou::depuis_degres(fo.angle);
    const int y0 = tv.y(0.0f);

    if (!e.mode_edition_points) {
        p.setPen(r.stylo_rouge);
        if (!e.mode_impression) {
            const int cx = v.reperes.curseur_x, cy = v.reperes.curseur_y;
            ligne(p, cx - 5, cy - 5, cx + 5, cy + 5);
            ligne(p, cx + 5, cy - 5, cx - 5, cy + 5);
        }
        if (g.trou_dessine) dessiner_trou(p, etat, W, a, ht0, hd0);

        // Face height, from the toe level up to the crest.
        const int yH = tv.y(H);
        ligne(p, 20, y0, 25, y0 - 5);
        ligne(p, 15, y0 - 5, 20, y0);
        ligne(p, 20, y0, 20, yH);
        ligne(p, 20, yH, 25, yH + 5);
        ligne(p, 15, yH + 5, 20, yH);
        const double milieu = yH + ((hc - d(f.mesures.surprofondeur) * d(v.reperes.echelle) - 20) - yH) / 2;
        texte_noir(p, 30, orvaline::tronquer(milieu), QString::asprintf("%1.2fm", d(H)));

        if (g.trou_dessine) dessiner_surprofondeur(p, etat, y0);
    }

    // Toe level.
    p.setPen(r.stylo_rouge);
    ligne(p, 0, y0, W, y0);
    ligne(p, 780, y0, 785, y0 - 5);
    ligne(p, 775, y0 - 5, 780, y0);
    p.setPen(r.stylo_noir);
}

}  // namespace Marques_trou
