#include "geometry/Plan_profil.h"

#include "geometry/Angle_forage.h"
#include "geometry/Calcul_mesures.h"
#include "geometry/Echelle_vue.h"
#include "geometry/Face_hauteur.h"
#include "geometry/Figures_profil.h"
#include "geometry/Recherche_face.h"

namespace orvaline {

namespace {

constexpr int X0_LEGENDE = 130;        // the line legend occupies the left of the drawing

}  // namespace

Plan_profil disposer_profil(Etat_collection& etat, Mesures_profil& m, Reperes_vue& vue, const Parametres_passe& p) {
    Profil& profil = etat.profil;
    const Valeurs_forage& f = profil.forage;
    const int W = p.largeur_client, hc = p.hauteur_client;
    Plan_profil g;

    limiter_angle(etat);
    calculer_profondeurs(f, profil.ht_max, m);
    // Without a hole no burden figure stands, not even the profile's shown before.
    if (!a_un_trou(profil)) effacer_banquettes(m);

    const Echelle_vue e = calculer_echelle(profil, hc);
    vue.echelle = e.echelle;
    vue.plancher = e.plancher;
    vue.portee_trou = e.portee_trou;
    const Transformation_vue t{e.echelle, profil.hd_min, e.plancher, hc};
    g.transformation = t;
    if (p.table_valeurs_affichee) return g;

    const Raie& raie = profil.raie1();
    g.raie = tracer_raie1(raie, t, W, p.mode_edition_points, vue.points_ecran);
    g.raie_tracee = true;
    const float ht0 = raie.points[0].ht, hd0 = raie.points[0].hd;
    profil.ht_max = ht0;
    const float H = profil.ht_max;
    if (p.mode_edition_points) return g;

    // Set-back of the face at 1.7 m, then the face point at the cursor row: both from the
    // survey in metres, whatever the window's size or what is drawn.
    g.x0_recherche = profil.plusieurs_raies ? X0_LEGENDE : 0;
    g.rangee_repere = t.y(HAUTEUR_REPERE);
    calculer_repere(profil, m);

    if (vue.curseur_y < t.y(ht0)) vue.curseur_y = t.y(ht0) + 1;
    if (vue.curseur_y > t.y(profil.ht_min)) vue.curseur_y = t.y(profil.ht_min);
    const float h_rangee = static_cast<float>(hc - 20 - vue.curseur_y) / e.echelle + e.plancher;
    const std::optional<float> face = hd_face_a_hauteur(raie, h_rangee);
    vue.curseur_x = face ? t.x(*face) : W;

    const Angle_trou a = Angle_trou::depuis_degres(f.angle);
    m.hd_curseur = face ? *face : t.hd(W);
    m.ht_curseur = static_cast<float>(hc - 20 - vue.curseur_y) / e.echelle;
    if (m.surprofondeur > 0.0f) m.ht_curseur -= m.surprofondeur;
    m.position_curseur = static_cast<float>((ht0 - m.ht_curseur) / a.c);

    if (f.distance <= 0.0f) return g;
    g.trou_dessine = true;
    vue.trou = calculer_positions_trou(t, f, H, ht0, hd0, W);
    const float T = static_cast<float>(hd0 - m.hd_curseur + f.distance - a.t * (ht0 - m.ht_curseur));
    m.distance_trou_front = T;

    calculer_banquettes(raie, f, H, m, &g.banquettes);

    if (vue.curseur_y <= hc && !p.mode_impression) {
        g.curseur_perpendiculaire = true;
        m.distance_trou_front = static_cast<float>(a.c * T);
        m.position_curseur = static_cast<float>((ht0 - m.ht_curseur) / a.c + a.s * T);
    }
    vue.repere_surprofondeur_y = repere_surprofondeur_y(t, m.surprofondeur, vue.repere_surprofondeur_y);
    return g;
}

}  // namespace orvaline
