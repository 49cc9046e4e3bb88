// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Page_banquettes.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "profile/Cp1252.h"
#include "etat/Etat_application.h"
#include "geometry/Lignes_tableau.h"
#include "geometry/Textes_tableau.h"

// Lays out and draws the bench table of one profile, in pixels of a given client size. Preparation
// turns the points into ready text rows and puts them in a page record with the font and the logo.
// Drawing reads only that record, so one prepared page can spread over several sheets by passing
// successive row ranges. The sheet capacity rests on the same 20-pixel row step as the drawing, so
// the two must change together.
Bitmap charger_logo() {
    Bitmap logo = Ressources_dessin::charger_bitmap(QStringLiteral("logo.bmp"));
    if (logo.vide()) return {};
    logo.largeur = 150;
    logo.hauteur = logo.image.height();
    return logo;
}

Page_banquettes preparer_page_banquettes(const Etat_application& etat, const Bitmap& logo) {
    return preparer_page_banquettes(etat.fichier.collection.profil, etat.ressources, logo);
}

Page_banquettes preparer_page_banquettes(const orvaline::Profil& profil, const Ressources_dessin& style,
                                         const Bitmap& logo) {
    const orvaline::Raie& raie = profil.raie1();
    Page_banquettes page;
    page.logo = logo;
    page.police = style.police_systeme;
    // The first point's height is passed as a reference, so points[0] must exist; a line without
    // points gives a page with no rows.
    if (raie.nb_points > 0) {
        const auto textes = orvaline::textes_tableau(profil, raie.points[0].ht);
        // Only the remark goes through the Windows-1252 conversion: fromStdString expects UTF-8
        // and would garble its accented bytes.
        for (const orvaline::Textes_ligne& t : textes)
            page.lignes.push_back({QString::fromStdString(t.profondeur), QString::fromStdString(t.profondeur_verticale),
                                   QString::fromStdString(t.banquette),
                                   QString::fromStdString(orvaline::cp1252_vers_utf8(t.remarque))});
    }
    return page;
}

// A client 790 high gives 739 / 20, cut to 36 rows: their shadow ends at 20 * 36 + 51 = 771, while
// a 37th row would need 791. Heights under 51 are held at 0.
int lignes_par_feuille_banquettes(double hauteur_client) {
    // Row i at 20 i + 40, the frame at 20 n + 40 and its shadow 11 pixels under it.
    return std::max(0, static_cast<int>((hauteur_client - 51) / 20));
}

void dessiner_page_banquettes(QPainter& p, const Page_banquettes& page, QSize client, int debut, int fin,
                              bool avec_logo) {
    const int W = client.width(), H = client.height();
    const int q = W / 6;
    const int total = static_cast<int>(page.lignes.size());
    if (fin < 0 || fin > total) fin = total;
    // fin is settled first because clamp needs its upper bound not below the lower one. A debut
    // past the end gives n = 0, and the header is still drawn.
    debut = std::clamp(debut, 0, fin);
    const int n = fin - debut;
    const int bas = 20 * n + 40;

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, W, H), Qt::white);
    // The logo is combined with white paper, where a bitwise AND of the colours is the logo itself.
    if (avec_logo && !page.logo.vide()) {
        const QSize taille = page.logo.image.size();
        // The height follows from the image's own size, not from the record's forced width: a 300
        // x 200 image is drawn 150 x 100. The max avoids dividing by a zero width.
        p.drawImage(QRect(W - 160, (H + 45) / 2, 150, taille.height() * 150 / std::max(taille.width(), 1)),
                    page.logo.image);
    }

    p.setFont(page.police);
    p.setPen(Qt::black);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(Qt::white);
    ecrire(p, 15, 11, QStringLiteral("Profondeur"));
    ecrire(p, q + 5, 11, QStringLiteral("Profondeur Verticale"));
    ecrire(p, 2 * q + 5, 11, QStringLiteral("Banquette"));
    ecrire(p, 3 * q + 5, 11, QStringLiteral("Remarques"));

    // The grid twice, the second time one pixel further, for a two-pixel line on any device.
    p.setPen(QPen(Qt::black, 0));
    for (int d : {0, 1}) {
        p.drawLine(10, 30 + d, 4 * q, 30 + d);
        for (int k = 1; k <= 3; ++k) p.drawLine(k * q + d, 10, k * q + d, bas);
        const QPoint cadre[] = {{10 + 0, 10 + d}, {4 * q, 10 + d}, {4 * q, bas + d}, {10 + d, bas + d}, {10 + d, 10}};
        p.drawPolyline(cadre, 5);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(171, 171, 171));
    p.drawPolygon(QPolygon({QPoint(4 * q + 1, 15), QPoint(4 * q + 10, 15), QPoint(4 * q + 10, bas + 10),
                            QPoint(4 * q + 1, bas + 10)}));
    p.drawPolygon(QPolygon({QPoint(4 * q + 10, bas + 1), QPoint(4 * q + 10, bas + 11), QPoint(20, bas + 11),
                            QPoint(20, bas + 1)}));

    p.setPen(Qt::black);
    for (int i = 0; i < n; ++i) {
        const Ligne_page_banquettes& l = page.lignes[static_cast<std::size_t>(debut + i)];
        const int y = 20 * i + 40;
        if (!l.profondeur.isEmpty()) ecrire(p, 15, y, l.profondeur);
        ecrire(p, q + 5, y, l.profondeur_verticale);
        if (!l.banquette.isEmpty()) ecrire(p, 2 * q + 5, y, l.banquette);
        if (!l.remarque.isEmpty()) ecrire(p, 3 * q + 5, y, l.remarque);
    }
    // The loading right of the table and its shadow, above the logo.
    if (avec_logo)
        for (int i = 0; i < page.chargement.size(); ++i) ecrire(p, 4 * q + 20, 20 * i + 11, page.chargement[i]);
    p.restore();
}
