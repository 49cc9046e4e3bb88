/*
 * Runs one pass of the profile view: the geometry is computed and stored first, then the top band,
 * the traces, the rock and the hole marks are painted in that order, later ones over earlier ones.
 * It is more than a drawing, since it also sets the current screen and rewrites the band texts and
 * the rock region. The value returned tells the view timer whether to stop, go on or restart for a
 * press on the hole.
 */
#include "Vue_profil.h"

#include <QPainter>

#include "Bandeau_profil.h"
#include "Marques_trou.h"
#include "ORVALINEDlg.h"

namespace Vue_profil {

namespace {

const QColor couleur_roche(231, 196, 129);

void dessiner_raie(QPainter& p, const orvaline::Trace_raie& raie, const Ressources_dessin& r) {
    using T = orvaline::Element_trace::Type;
    // A segment uses both points of its element; the other elements are marks placed at the first
    // point alone.
    for (const orvaline::Element_trace& el : raie.elements) {
        if (el.type == T::segment) {
            p.setPen(r.stylo_noir);
            p.drawLine(el.a.x, el.a.y, el.b.x, el.b.y);
        } else {
            // Three ellipses, red outline on the white brush, half-sizes 4, 1 and 2.
            p.setPen(r.stylo_rouge);
            p.setBrush(Qt::white);
            for (int k : {4, 1, 2}) p.drawEllipse(QPoint(el.a.x, el.a.y), k, k);
        }
    }
    p.setPen(r.stylo_noir);
}

}  // namespace

Suite_vue passe(QPainter& p, ORVALINEDlg& dlg) {
    Etat_ecran& e = dlg.ecran();
    Etat_fichier& f = dlg.fichier();
    Parametres_vue& v = dlg.vue();
    const Ressources_dessin& r = dlg.ressources();
    const int W = dlg.zone().width();
    const int hc = dlg.hauteur_client();
    const int L = v.largeur_fenetre;

    e.ecran_courant = ecran::vue_profil;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setBrush(Qt::white);

    // The geometry of this pass first; the panel then shows the figures of the profile drawn.
    const float ht_max_avant = f.collection.profil.ht_max;
    const orvaline::Parametres_passe pp{W, hc, e.mode_edition_points != 0, e.table_valeurs_affichee,
                                        e.mode_impression};
    // ht_max was copied before this call, so the panel texts below receive the value from before
    // this pass.
    v.geometrie = orvaline::passe_vue(f.collection, f.mesures, v.vue, pp);
    const orvaline::Geometrie_vue& g = v.geometrie;

    // Top band.
    v.textes_bandeau.clear();
    if (e.panneau_valeurs || e.mode_impression) {
        v.textes_bandeau = Bandeau_profil::textes_panneau(f.collection, f.mesures, ht_max_avant, f.nom_fichier, L);
        p.setFont(r.police_systeme);
        p.setPen(QColor(0, 0, 0));
        Bandeau_profil::dessiner_textes(p, v.textes_bandeau);
    } else if (!e.barre_commandes) {
        etirer_bitmap(p, r.barre_chrono_GD, 0, 0, L, r.barre_chrono_GD.hauteur);
    }
    // Same condition as for the band bitmap above, so the button captions appear only where that
    // branch ran.
    if (!e.barre_commandes && !e.mode_impression && !e.panneau_valeurs) {
        v.textes_bandeau = Bandeau_profil::textes_boutons(L, f.fichier_ouvert, f.chemin_fichier,
                                                          f.collection.profil_courant, f.collection.nb_profil);
        p.setFont(r.police_boutons);
        p.setPen(QColor(0, 0, 0));
        Bandeau_profil::dessiner_textes(p, v.textes_bandeau);
    }

    p.setFont(r.police_valeurs);
    if (f.collection.profil.plusieurs_raies) Bandeau_profil::dessiner_legende(p);
    p.setPen(r.stylo_noir);

    bool appui = false;
    if (g.raie_tracee) {
        dessiner_raie(p, g.raie, r);
        // Emptied even while points are being edited, when no rock is drawn, so no region of an
        // earlier pass remains.
        v.region_roche.clear();
        if (!e.mode_edition_points) {
            for (const orvaline::Point_ecran& s : g.raie.contour_roche) v.region_roche << QPoint(s.x, s.y);
            // Without a pen the polygon is filled but not outlined. Brush and pen are set back
            // afterwards for the marks that follow.
            p.setPen(Qt::NoPen);
            p.setBrush(couleur_roche);
            p.drawPolygon(v.region_roche, Qt::WindingFill);
            p.setBrush(Qt::white);
            // The rock reaches up to the legend's rows: write it again so it stays readable.
            if (f.collection.profil.plusieurs_raies) Bandeau_profil::dessiner_legende(p);
            p.setPen(r.stylo_noir);
        }
        // Drawn after the rock, which would otherwise cover the marks. Without a trace this is
        // skipped and appui stays false.
        appui = Marques_trou::dessiner(p, dlg);
    }

    // A press on the hole takes precedence; only without one do the hold count and the grabbed
    // point or hole ends decide whether the timer goes on.
    if (appui) return Suite_vue::relancer_appui;
    return orvaline::vue_continue(e.maintien_vue, e.point_saisi, e.trou_saisi_haut, e.trou_saisi_bas)
               ? Suite_vue::continuer
               : Suite_vue::arreter;
}

}  // namespace Vue_profil
