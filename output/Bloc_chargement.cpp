// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Bloc_chargement.h"

#include <cmath>

#include "geometry/Figures_profil.h"
#include "geometry/Tolerance.h"
#include "profile/Format_nombres.h"

namespace {

// Builds the text lines that describe how a hole is loaded. textes_chargement returns no lines
// without a hole, a title and a notice when the loading was not computed, and otherwise the
// column, plugs, masses and throw range in that order. The two helpers before it word the range
// and its cause.
QString fixe(double v, int decimales) { return QString::fromStdString(orvaline::fixe(v, decimales)); }

}  // namespace

QString texte_portee(double metres) {
    return std::isinf(metres) ? QStringLiteral("illimitée") : fixe(metres, 1) + QStringLiteral(" m");
}

QString texte_cause_portee(orvaline::Cause_portee c) {
    switch (c) {
        case orvaline::Cause_portee::eclatement_front: return QStringLiteral("éclatement du front");
        case orvaline::Cause_portee::cratere: return QStringLiteral("cratère");
        case orvaline::Cause_portee::ejection: return QStringLiteral("éjection du bourrage");
        case orvaline::Cause_portee::aucune: break;
    }
    // Reached through the break of aucune; with no default label, a value not listed in the switch
    // ends here too.
    return QStringLiteral("aucune charge");
}

QStringList textes_chargement(const orvaline::Profil& profil, const orvaline::Chargement_trou& c) {
    if (!profil.avec_forage || !orvaline::a_un_trou(profil)) return {};
    QStringList l{QStringLiteral("Chargement du trou")};
    // This flag belongs to the computed loading, not to the profile tested above: the hole exists
    // but has no figures to show.
    if (!c.avec_forage) {
        l << QStringLiteral("non calculé : réglages du tir refusés");
        return l;
    }
    // The column starts where the stemming ends: 2.5 m of stemming and a 9.5 m column read "2.50 à
    // 12.00 m".
    const double S = orvaline::decimal_fichier(profil.forage.bourrage);
    l << QStringLiteral("Colonne : %1 à %2 m").arg(fixe(S, 2), fixe(S + c.longueur_colonne, 2))
      << QStringLiteral("Charge linéaire : %1 kg/m").arg(fixe(c.charge_lineaire, 2));
    if (c.bouchons.empty()) {
        l << QStringLiteral("Bouchons : aucun");
    } else {
        l << QStringLiteral("Bouchons : %1").arg(c.bouchons.size());
        const int n = static_cast<int>(c.bouchons.size());
        // A long list would run into the logo: the first ones, then how many more.
        const int listes = n > BOUCHONS_LISTES ? BOUCHONS_LISTES - 1 : n;
        for (int i = 0; i < listes; ++i) {
            const orvaline::Bouchon& b = c.bouchons[static_cast<std::size_t>(i)];
            l << QStringLiteral("   %1 à %2 m").arg(fixe(b.debut, 2), fixe(b.fin, 2));
        }
        // The count takes the line held back above, so plugs never fill more than BOUCHONS_LISTES
        // lines. One plug over that limit already leaves two unlisted, so the plural always fits.
        if (listes < n) l << QStringLiteral("   et %1 autres").arg(n - listes);
    }
    l << QStringLiteral("Masse avec bouchons : %1 kg").arg(fixe(c.masse_bouchons, 1))
      << QStringLiteral("Masse sans bouchons : %1 kg").arg(fixe(c.masse, 1))
      << QStringLiteral("B lim : %1 m").arg(fixe(c.banquette_limite, 2));
    const orvaline::Portee_trou& p = c.portee_bouchons;
    if (c.sans_charge()) {
        l << QStringLiteral("Portée : aucune (%1)").arg(texte_cause_portee(p.cause));
    } else {
        l << QStringLiteral("Portée : %1").arg(texte_portee(p.metres));
        // Only a face burst is given with a depth along with its cause; the other causes are named
        // alone.
        l << (p.cause == orvaline::Cause_portee::eclatement_front
                  ? QStringLiteral("   (%1 à %2 m)").arg(texte_cause_portee(p.cause), fixe(p.position, 2))
                  : QStringLiteral("   (%1)").arg(texte_cause_portee(p.cause)));
    }
    // The parentheses make arg apply to whichever sentence is chosen. The limit is shown without
    // decimals, but the verdict comes from dans_limite, not from the printed figure.
    l << (c.dans_limite() ? QStringLiteral("dans la limite de %1 m") : QStringLiteral("au-delà de la limite de %1 m"))
             .arg(fixe(c.limite, 0));
    return l;
}
