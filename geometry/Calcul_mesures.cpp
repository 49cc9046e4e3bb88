#include "Calcul_mesures.h"

namespace orvaline {

void calculer_profondeurs(const Valeurs_forage& f, float H, Mesures_profil& m) {
    const Angle_trou a = Angle_trou::depuis_degres(f.angle);
    m.profondeur_verticale = static_cast<float>(a.c * f.profondeur);
    m.surprofondeur = m.profondeur_verticale - H;
}

void calculer_banquettes(const Raie& raie, const Valeurs_forage& f, float H, Mesures_profil& m,
                         std::vector<Banquette_point>* detail) {
    const Angle_trou a = Angle_trou::depuis_degres(f.angle);
    const int n = raie.nb_points;
    const float ht0 = raie.points[0].ht, hd0 = raie.points[0].hd;
    const float fond = static_cast<float>(H - a.c * f.profondeur);

    m.banquette_min = 65536.0f;
    m.banquette_max = 0.0f;
    m.surface_profil = 0.0f;
    float somme = 0.0f;
    float b_prec = 0.0f;
    if (detail) {
        detail->clear();
        detail->reserve(static_cast<std::size_t>(n > 0 ? n : 0));
    }

    for (int i = 0; i < n; ++i) {
        const Point_profil& pt = raie.points[i];
        Banquette_point bp = calculer_banquette_point(ht0, hd0, pt.ht, pt.hd, f.distance, a);
        bp.au_dessus_fond = pt.ht > fond;
        if (detail) detail->push_back(bp);
        if (bp.au_dessus_fond) {
            if (bp.b > m.banquette_max) {
                m.banquette_max = bp.b;
                m.position_max = bp.p;
                m.indice_max = i;
            }
            if (bp.b < m.banquette_min) {
                m.banquette_min = bp.b;
                m.position_min = bp.p;
                m.indice_min = i;
            }
        }
        if (i >= 1) m.surface_profil += (b_prec + bp.b) * (raie.points[i - 1].ht - pt.ht) / 2.0f;
        somme += bp.b;
        b_prec = bp.b;
    }
    m.banquette_moyenne = n > 0 ? somme / static_cast<float>(n) : 0.0f;
    m.banquette_pied = n > 0 ? b_prec : 0.0f;
}

float profondeur_pour_surprofondeur(float surprofondeur, float H, float angle) {
    return static_cast<float>((surprofondeur + H) / Angle_trou::depuis_degres(angle).c);
}

}  // namespace orvaline
