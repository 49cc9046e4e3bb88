// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Plan_profil.h"

#include "geometry/Calcul_mesures.h"
#include "geometry/Echelle_vue.h"
#include "geometry/Face_hauteur.h"
#include "geometry/Figures_profil.h"
#include "geometry/Recherche_face.h"

namespace orvaline {

namespace {

constexpr int X0_LEGENDE = 130;        // the line legend occupies the left of the drawing

}  // namespace

Plan_profil disposer_profil(const Etat_collection& etat, const Mesures_profil& m, Reperes_vue& vue,
                            const Parametres_passe& p) {
    const Profil& profil = etat.profil;
    const Valeurs_forage& f = profil.forage;
    const int W = p.largeur_client, hc = p.hauteur_client;
    Plan_profil g;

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
    const float H = profil.ht_max;
    if (p.mode_edition_points) return g;

    // The face point at the cursor row, from the survey in metres, whatever the window's size or
    // what is drawn; the 1.7 m row is where the reference burden is read.
    g.x0_recherche = profil.plusieurs_raies ? X0_LEGENDE : 0;
    g.rangee_repere = t.y(HAUTEUR_REPERE);

    if (vue.curseur_y < t.y(ht0)) vue.curseur_y = t.y(ht0) + 1;
    if (vue.curseur_y > t.y(profil.ht_min)) vue.curseur_y = t.y(profil.ht_min);
    const float h_rangee = static_cast<float>(hc - 20 - vue.curseur_y) / e.echelle + e.plancher;
    const std::optional<float> face = hd_face_a_hauteur(raie, h_rangee);
    vue.curseur_x = face ? t.x(*face) : W;

    const Angle_trou a = Angle_trou::depuis_degres(f.angle);
    Lecture_curseur& c = g.curseur;
    c.hd = face ? *face : t.hd(W);
    c.ht = static_cast<float>(hc - 20 - vue.curseur_y) / e.echelle;
    if (m.surprofondeur > 0.0f) c.ht -= m.surprofondeur;
    c.position = static_cast<float>((ht0 - c.ht) / a.c);

    if (f.distance <= 0.0f) return g;
    g.trou_dessine = true;
    vue.trou = calculer_positions_trou(t, f, H, ht0, hd0, W);
    const float T = static_cast<float>(hd0 - c.hd + f.distance - a.t * (ht0 - c.ht));
    c.distance_trou_front = T;

    // Each point's burden for the drawing; the profile's figures are the document's.
    banquettes_exactes(raie, f, H, &g.banquettes);

    if (vue.curseur_y <= hc && !p.mode_impression) {
        g.curseur_perpendiculaire = true;
        c.distance_trou_front = static_cast<float>(a.c * T);
        c.position = static_cast<float>((ht0 - c.ht) / a.c + a.s * T);
    }
    vue.repere_surprofondeur_y = repere_surprofondeur_y(t, m.surprofondeur, vue.repere_surprofondeur_y);
    return g;
}

}  // namespace orvaline
