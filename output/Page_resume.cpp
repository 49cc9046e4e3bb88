// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Page_resume.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "output/Bloc_chargement.h"
#include "profile/Format_nombres.h"

namespace {

using orvaline::Ligne_resume;

// Relative widths of the columns: profile, hole, crest, min, at, max, at, mean, toe,
// subdrilling, face, surface, out of tolerance, drilling mark; then the proposed hole's crest,
// angle, depth, min, max and out of tolerance, under a heading of their own; then the loading's
// charge with decks, decks and clearance under theirs.
constexpr std::array<double, 23> LARGEURS = {6, 5, 7, 7, 7, 7, 7, 7, 7, 8, 7, 8, 7, 6, 7, 6, 7, 7, 7, 7, 8, 7, 8};
// Both constants are positions counted from 0 in LARGEURS: columns 0 to 13 describe the survey, 14
// to 19 the proposed hole, 20 to 22 the loading. A column added or moved changes them, and the
// widths, titles and cells must keep the same order and the same 23 entries.
constexpr std::size_t PREMIERE_PROPOSEE = 14;
constexpr std::size_t PREMIERE_CHARGEMENT = 20;

// A dash stands for a value that does not exist, so a field whose flag is false never shows its
// number as if it were a result.
QString metres(bool present, double v, int decimales = 2) {
    return present ? QString::fromStdString(orvaline::fixe(v, decimales)) : QStringLiteral("-");
}

// Title lines, header lines, rows, a blank line and the three foot lines.
constexpr int LIGNES_PAGE = 3 + 2 + LIGNES_PAR_PAGE_RESUME + 1 + 3;

}  // namespace

// The division rounds up: with N rows to a page, N rows give one page and N + 1 give two. A
// summary without rows still has one page, which carries the titles and the foot lines.
int nb_pages_resume(const orvaline::Resume& r) {
    const int n = static_cast<int>(r.lignes.size());
    return std::max(1, (n + LIGNES_PAR_PAGE_RESUME - 1) / LIGNES_PAR_PAGE_RESUME);
}

// Each group of cells depends on its own flag, so a profile can show its hole and still have
// dashes for its burdens. In the last cell the charge is tested before the clearance: a hole with
// no charge reads "aucune" even if its clearance is infinite.
QStringList cellules_resume(const Ligne_resume& l) {
    const bool fo = l.avec_forage, b = l.avec_banquettes, x = l.avec_extremes, pr = l.avec_proposition();
    const bool ch = l.avec_chargement;
    return {QString::number(l.num_profil),
            fo ? QString::number(l.num_trou) : QStringLiteral("-"),
            metres(fo, l.banquette_sommet),
            metres(x, l.banquette_min),
            metres(x, l.position_min),
            metres(x, l.banquette_max),
            metres(x, l.position_max),
            metres(b, l.banquette_moyenne),
            metres(b, l.banquette_pied),
            metres(fo, l.surprofondeur),
            metres(true, l.hauteur_front),
            metres(b, l.surface),
            b ? QString::number(l.nb_hors_tolerance) : QStringLiteral("-"),
            fo ? QString() : QStringLiteral("sans"),
            metres(pr, l.proposition_distance),
            metres(pr, l.proposition_angle, 1),
            metres(pr, l.proposition_profondeur),
            metres(pr, l.proposition_min),
            metres(pr, l.proposition_max),
            pr ? QString::number(l.proposition_hors_tolerance) : QStringLiteral("-"),
            metres(ch, l.masse_bouchons, 1),
            ch ? QString::number(l.nb_bouchons) : QStringLiteral("-"),
            !ch                        ? QStringLiteral("-")
            : l.masse_bouchons <= 0.0  ? QStringLiteral("aucune")
            : std::isinf(l.portee.metres) ? QStringLiteral("illimitée")
                                          : metres(true, l.portee.metres, 1)};
}

// Each title holds one line break, even when its second line is empty, so that the first words of
// all the columns stand at the same height.
QStringList titres_resume() {
    return {"Profil\n",     "Trou\n",       "Sommet\n(m)",  "Banq.\nmin (m)", "à\n(m)",       "Banq.\nmax (m)",
            "à\n(m)",       "Moyenne\n(m)", "Pied\n(m)",    "Surprof.\n(m)",  "Front\n(m)",  "Surface\n(m²)",
            "Hors\ntol.",   "Forage\n",     "Sommet\n(m)",  "Angle\n(°)",     "Profond.\n(m)", "Banq.\nmin (m)",
            "Banq.\nmax (m)", "Hors\ntol.",     "Charge\n(kg)",  "Bouch.\n",       "Portée\n(m)"};
}

QString titre_proposition() { return QStringLiteral("Forage proposé"); }

QString titre_chargement() { return QStringLiteral("Chargement"); }

// Gives three lines in every case, the number LIGNES_PAGE reserves for the foot; a fourth would
// run past the bottom of a full page.
QStringList pied_resume(const orvaline::Resume& r) {
    QStringList lignes;
    lignes << QStringLiteral("Total : %1 profils, %2 points dont %3 hors tolérance, %4 profils sans valeurs de "
                             "forage, surface %5 m²")
                  .arg(r.lignes.size())
                  .arg(r.nb_points)
                  .arg(r.nb_hors_tolerance)
                  .arg(r.nb_sans_forage)
                  .arg(metres(true, r.surface_totale));
    // A negative index means that no profile qualifies, and it must be tested before r.lignes is
    // read with it. plus_grande_portee follows the same rule below.
    if (r.pire < 0) {
        lignes << QStringLiteral("Profil le plus défavorable : aucun profil n'a de banquettes");
    } else {
        const Ligne_resume& l = r.lignes[static_cast<std::size_t>(r.pire)];
        QString texte = QStringLiteral("Profil le plus défavorable : n° %1 (trou n° %2), %3 points hors tolérance")
                            .arg(l.num_profil)
                            .arg(l.num_trou)
                            .arg(l.nb_hors_tolerance);
        if (l.avec_extremes)
            texte += QStringLiteral(", banquette minimum %1 m à %2 m")
                         .arg(metres(true, l.banquette_min), metres(true, l.position_min));
        lignes << texte;
    }
    QString explosif = QStringLiteral("Explosif : %1 kg au total (avec bouchons)").arg(metres(true, r.masse_explosif, 1));
    if (r.plus_grande_portee < 0) {
        explosif += QStringLiteral(", aucun trou chargé");
    } else {
        const Ligne_resume& l = r.lignes[static_cast<std::size_t>(r.plus_grande_portee)];
        // The last three texts go in through a single arg call, which replaces %3 to %5 together,
        // so a percent sign inside one of them is not taken for a marker.
        explosif += QStringLiteral(" ; plus grande portée : profil n° %1 (trou n° %2), %3 (%4), %5")
                        .arg(l.num_profil)
                        .arg(l.num_trou)
                        .arg(texte_portee(l.portee.metres), texte_cause_portee(l.portee.cause),
                             l.dans_limite ? QStringLiteral("dans la limite") : QStringLiteral("au-delà de la limite"));
    }
    lignes << explosif;
    return lignes;
}

void dessiner_page_resume(QPainter& p, const QRectF& zone, const QString& fichier, const orvaline::Resume& r,
                          int page) {
    // Every height, font size and pen width below derives from this line height, so the page keeps
    // its proportions at any resolution and a full page of rows still leaves room for the foot.
    const double lh = zone.height() / LIGNES_PAGE;
    double total = 0;
    for (double l : LARGEURS) total += l;
    std::array<double, LARGEURS.size() + 1> x{};
    x[0] = zone.left();
    // x holds the column borders, one more than the columns. The widths add up to 160, so on a
    // zone 1600 wide the first column takes 60 and the proposed hole's group starts 960 from the
    // left edge.
    for (std::size_t c = 0; c < LARGEURS.size(); ++c) x[c + 1] = x[c] + zone.width() * LARGEURS[c] / total;

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(QPen(Qt::black, lh / 20.0));
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(std::max(1, static_cast<int>(lh * 1.2)));
    police.setBold(true);
    p.setFont(police);
    const int nb_pages = nb_pages_resume(r);
    QString titre = QStringLiteral("Résumé du tir : %1").arg(fichier);
    if (nb_pages > 1) titre += QStringLiteral(" (%1 / %2)").arg(page + 1).arg(nb_pages);
    p.drawText(QRectF(zone.left(), zone.top(), zone.width(), 2 * lh), Qt::AlignLeft | Qt::AlignVCenter, titre);

    // Titles a little smaller than the rows, and smaller still where a word would not fit its
    // column: some twenty columns of them share the page's width.
    police.setPixelSize(std::max(1, static_cast<int>(lh * 0.5)));
    const QStringList titres = titres_resume();
    double reduction = 1.0;
    // The words are measured on the painter's own device, as a printer's metrics can differ from
    // the screen's.
    const QFontMetricsF mesure(police, p.device());
    for (std::size_t c = 0; c < LARGEURS.size(); ++c) {
        // The 0.4 line height removed here is the margin of 0.2 that the cells leave on each side;
        // the two must stay equal for the fit to hold.
        const double place = x[c + 1] - x[c] - lh * 0.4;
        for (const QString& mot : titres[static_cast<int>(c)].split(QLatin1Char('\n'))) {
            const double largeur = mesure.horizontalAdvance(mot);
            // The smallest ratio serves all the titles, so they keep one size: a word 50 wide in a
            // place of 40 brings them all to 0.8.
            if (largeur > place && place > 0) reduction = std::min(reduction, place / largeur);
        }
    }
    police.setPixelSize(std::max(1, static_cast<int>(lh * 0.5 * reduction)));
    p.setFont(police);
    // The title fills the first two lines and the group headings the third; the column titles take
    // the next two.
    double y = zone.top() + 3 * lh;
    // The proposed hole's heading, on the line between the title and the columns' titles.
    const QRectF groupe(x[PREMIERE_PROPOSEE], y - lh, x[PREMIERE_CHARGEMENT] - x[PREMIERE_PROPOSEE], lh);
    const QRectF chargement(x[PREMIERE_CHARGEMENT], y - lh, x.back() - x[PREMIERE_CHARGEMENT], lh);
    for (const auto& [zone_titre, texte] :
         {std::pair{groupe, titre_proposition()}, std::pair{chargement, titre_chargement()}}) {
        p.drawText(zone_titre, Qt::AlignHCenter | Qt::AlignVCenter, texte);
        p.drawLine(zone_titre.bottomLeft() + QPointF(lh * 0.2, 0), zone_titre.bottomRight() - QPointF(lh * 0.2, 0));
    }
    const auto cellule = [&](std::size_t c, double haut, double hauteur, const QString& texte, int alignement) {
        p.drawText(QRectF(x[c] + lh * 0.2, haut, x[c + 1] - x[c] - lh * 0.4, hauteur), alignement | Qt::AlignVCenter,
                   texte);
    };
    for (std::size_t c = 0; c < LARGEURS.size(); ++c)
        cellule(c, y, 2 * lh, titres[static_cast<int>(c)], Qt::AlignHCenter);
    y += 2 * lh;
    p.drawLine(QPointF(zone.left(), y), QPointF(zone.right(), y));

    police.setBold(false);
    police.setPixelSize(std::max(1, static_cast<int>(lh * 0.6)));
    p.setFont(police);
    // page counts from 0, and the last page stops at the last row.
    const int debut = page * LIGNES_PAR_PAGE_RESUME;
    const int fin = std::min(static_cast<int>(r.lignes.size()), debut + LIGNES_PAR_PAGE_RESUME);
    for (int i = debut; i < fin; ++i, y += lh) {
        const QStringList textes = cellules_resume(r.lignes[static_cast<std::size_t>(i)]);
        // The worst profile's grey band is painted before its texts, which it would otherwise
        // cover. i counts over the whole summary, as r.pire does, so the band falls on the right
        // page; a negative r.pire matches no row.
        if (i == r.pire) p.fillRect(QRectF(zone.left(), y, zone.width(), lh), QColor(225, 225, 225));
        // Figures are aligned right so that their decimals line up; only the drilling mark, the
        // column just before the proposed hole's group, is centred.
        for (std::size_t c = 0; c < LARGEURS.size(); ++c)
            cellule(c, y, lh, textes[static_cast<int>(c)], c + 1 == PREMIERE_PROPOSEE ? Qt::AlignHCenter : Qt::AlignRight);
    }
    p.drawLine(QPointF(zone.left(), y), QPointF(zone.right(), y));
    // The totals cover the whole summary, so they come once, on the last page, after a blank line.
    if (page + 1 == nb_pages) {
        y += lh;
        for (const QString& ligne : pied_resume(r)) {
            p.drawText(QRectF(zone.left(), y, zone.width(), lh), Qt::AlignLeft | Qt::AlignVCenter, ligne);
            y += lh;
        }
    }
    p.restore();
}
