// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Textes_tableau.h"

#include "geometry/Figures_profil.h"
#include "geometry/Textes_forage.h"
#include "geometry/Tolerance.h"

namespace orvaline {

// Turns computed row figures into the strings a table shows. With a hole, rows are computed first
// and textes_lignes formats them, pairing row i with point i of the scan line, so both must keep
// the same order and raie needs a point for each row. Without a hole, textes_sans_trou builds the
// rows from the points alone.
std::vector<Textes_ligne> textes_lignes(const Raie& raie, const std::vector<Ligne_tableau>& lignes) {
    std::vector<Textes_ligne> textes;
    textes.reserve(lignes.size());
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const Ligne_tableau& l = lignes[i];
        Textes_ligne t;
        t.profondeur = texte_metres(l.profondeur);
        t.profondeur_verticale = texte_metres(l.profondeur_verticale);
        t.banquette = texte_metres(l.banquette);
        if (l.marque == Marque_extreme::min) t.banquette += " MIN";
        else if (l.marque == Marque_extreme::max) t.banquette += " MAX";
        t.ecart_theorique = texte_metres(l.ecart_theorique);
        t.remarque = raie.points[i].remarque;
        // The point's own remark wins over the tolerance notice, which goes into the row's copy
        // only.
        if (t.remarque.empty() && l.hors_tolerance) t.remarque = "Hors Tolerance";
        textes.push_back(std::move(t));
    }
    return textes;
}

std::vector<Textes_ligne> textes_banquettes(const Raie& raie, const Valeurs_forage& f, float H, Mesures_profil& m) {
    // Without a positive burden at the crest there are no bench figures, so m is reset instead of
    // keeping the extremes of an earlier call.
    if (f.distance <= 0.0f) {
        effacer_banquettes(m);
        return textes_sans_trou(raie);
    }
    return textes_lignes(raie, lignes_banquettes(raie, f, H, m));
}

std::vector<Textes_ligne> textes_sans_trou(const Raie& raie) {
    std::vector<Textes_ligne> textes;
    // Heights are subtracted as file decimals, so 34.6 and 30.1 give 4.50m; the first row is
    // 0.00m.
    const double ht0 = decimal_fichier(raie.points[0].ht);
    for (int i = 0; i < raie.nb_points; ++i) {
        const Point_profil& pt = raie.points[static_cast<std::size_t>(i)];
        Textes_ligne t;
        t.profondeur_verticale = texte_metres(ht0 - decimal_fichier(pt.ht));
        t.remarque = pt.remarque;
        textes.push_back(std::move(t));
    }
    return textes;
}

std::vector<Textes_ligne> textes_tableau(const Profil& p, float H) {
    if (!a_un_trou(p)) return textes_sans_trou(p.raie1());
    return textes_lignes(p.raie1(), lignes_tableau(p.raie1(), p.forage, H));
}

}  // namespace orvaline
