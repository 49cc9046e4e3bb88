// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Ecran_profil.h"

#include <QFileInfo>
#include <QPainter>

#include "views/Bandeau_profil.h"
#include "views/Cible_dessin.h"
#include "views/Dessin_chargement.h"
#include "views/Dessin_raie.h"
#include "etat/Etat_application.h"
#include "views/Marques_trou.h"
#include "views/Trou_propose.h"

namespace Ecran_profil {

namespace {

// Works out the profile view in two halves: preparer updates the state and leaves a plan in
// etat.vue.plan, and dessiner paints a plan without touching the state. preparer gathers flags,
// file and frame through parametres, has disposer_vue lay out the plan, then lets
// tester_appui_trou turn a tap on the hole into a press. disposer_impression starts from the same
// parameters but works on a snapshot with its own marks, so the window's plan stays as it was.
const QColor couleur_roche(231, 196, 129);

// The press test on the hole just laid out: a tap inside its outline starts a hole press.
bool tester_appui_trou(Etat_application& etat) {
    Drapeaux_ecran& e = etat.drapeaux;
    Disposition_profil& v = etat.vue;
    Cadre_fenetre& c = etat.cadre;
    const orvaline::Positions_trou& t = v.reperes.trou;
    // The outline is stored before the tap is tested, so region_trou follows the hole even when no
    // press begins.
    v.region_trou = Marques_trou::contour(t.x_pied_trou, t.y_pied_trou, t.x_tete_trou, t.y_tete_trou);
    // A hole end already held rules out a new press, so a hold in progress cannot switch ends.
    if (!v.region_trou.containsPoint(QPoint(c.pointeur_x, c.pointeur_y), Qt::OddEvenFill) || e.trou_saisi_haut ||
        e.trou_saisi_bas)
        return false;
    e.panneau_valeurs = false;
    e.dessin_complet = true;
    // The tap takes the nearer half, split at mid-height: with the head at y 100 and the foot at y
    // 500 the limit is 300, so a tap at 250 seizes the top and one at 300 the bottom.
    e.trou_saisi_haut = c.pointeur_y < t.y_tete_trou + (t.y_pied_trou - t.y_tete_trou) / 2;
    e.trou_saisi_bas = !e.trou_saisi_haut;
    // The tap is used up here, so a later pass does not find the same position again.
    c.pointeur_x = c.pointeur_y = 0;
    return true;
}

orvaline::Parametres_vue parametres(const Etat_application& etat, QSize taille, orvaline::Disposition_vue disposition) {
    const Drapeaux_ecran& e = etat.drapeaux;
    const Etat_fichier& f = etat.fichier;
    orvaline::Parametres_vue pv;
    pv.disposition = disposition;
    pv.largeur_client = taille.width();
    pv.hauteur_client = taille.height();
    pv.largeur_fenetre = etat.cadre.largeur_fenetre;
    // Paper always shows the view: the table of values covers the window's drawing area only.
    pv.table_valeurs_affichee = disposition != orvaline::Disposition_vue::impression && e.table_valeurs_affichee;
    pv.panneau_valeurs = e.panneau_valeurs;
    pv.barre_commandes = e.barre_commandes;
    pv.fichier_ouvert = f.fichier_ouvert();
    pv.nom_fichier = QFileInfo(f.chemin_fichier()).fileName().toStdString();
    pv.trou_propose = etat.trou_propose;
    // The window draws the loading at the operator's choice; paper always (disposer_impression).
    pv.avec_chargement = e.chargement_vue;
    // Only the address is kept, so the state must outlive these parameters; disposer_impression
    // points it at its snapshot instead.
    pv.chargement = &etat.fichier.chargement;
    return pv;
}

}  // namespace

orvaline::Disposition_vue disposition_fenetre(const Drapeaux_ecran& e) {
    return e.mode_edition_points ? orvaline::Disposition_vue::edition_points : orvaline::Disposition_vue::ecran;
}

Suite_vue preparer(Etat_application& etat, QSize taille) {
    return preparer(etat, taille, disposition_fenetre(etat.drapeaux));
}

Suite_vue preparer(Etat_application& etat, QSize taille, orvaline::Disposition_vue disposition) {
    Drapeaux_ecran& e = etat.drapeaux;
    Etat_fichier& f = etat.fichier;
    Disposition_profil& v = etat.vue;
    e.ecran_courant = ecran::vue_profil;
    v.plan = orvaline::disposer_vue(f.collection, f.mesures, v.reperes, parametres(etat, taille, disposition));

    // Only the window's hole can be pressed.
    const orvaline::Plan_profil& g = v.plan.profil;
    // The press test changes the state, so it stands last: the layout, face line and hole
    // conditions must hold before it runs. When one fails, region_trou keeps its previous outline.
    const bool appui = disposition == orvaline::Disposition_vue::ecran && g.raie_tracee && g.trou_dessine &&
                       tester_appui_trou(etat);
    // A new press takes precedence over the ordinary test of whether the view goes on.
    if (appui) return Suite_vue::relancer_appui;
    return orvaline::vue_continue(e.maintien_vue, e.point_saisi, e.trou_saisi_haut, e.trou_saisi_bas)
               ? Suite_vue::continuer
               : Suite_vue::arreter;
}

orvaline::Plan_vue disposer_impression(const Etat_application& etat, QSize taille, orvaline::Instantane_profil& profil,
                                       orvaline::Reperes_vue& reperes, bool avec_chargement) {
    orvaline::Parametres_vue pv = parametres(etat, taille, orvaline::Disposition_vue::impression);
    // Replaces the window's own choice, which parametres has just filled in from chargement_vue.
    pv.avec_chargement = avec_chargement;
    pv.chargement = &profil.chargement;  // the snapshot's own profile, not the window's
    return orvaline::disposer_vue(profil.collection, profil.mesures, reperes, pv);
}

void dessiner(QPainter& p, const Scene& s, QSize cible) {
    const orvaline::Plan_vue& v = s.plan;
    const Ressources_dessin& r = s.style;
    const orvaline::Plan_profil& g = v.profil;
    const QSize client(v.largeur_client, v.hauteur_client);
    const int L = v.largeur_fenetre;

    p.save();
    // The scale is set before the erase, so everything below is given in the client pixels the
    // plan was laid out for.
    ajuster_a_la_cible(p, client, cible);
    effacer(p, s.effacement);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setBrush(Qt::white);

    switch (v.bandeau) {
    case orvaline::Bandeau_vue::panneau:
        p.setFont(r.police_systeme);
        p.setPen(QColor(0, 0, 0));
        Bandeau_profil::dessiner_textes(p, v.textes_bandeau);
        break;
    case orvaline::Bandeau_vue::boutons:
        etirer_bitmap(p, r.barre_chrono_GD, 0, 0, L, r.barre_chrono_GD.hauteur);
        p.setFont(r.police_boutons);
        p.setPen(QColor(0, 0, 0));
        Bandeau_profil::dessiner_textes(p, v.textes_bandeau);
        break;
    case orvaline::Bandeau_vue::aucun: break;
    }

    p.setFont(r.police_valeurs);
    if (v.legende) Bandeau_profil::dessiner_legende(p);
    p.setPen(r.stylo_noir);

    if (g.raie_tracee) {
        // Leaves a white brush and the black pen on the painter, which is what the hole marks get
        // when point editing skips the rock.
        dessiner_raie(p, g.raie, r);
        if (v.disposition != orvaline::Disposition_vue::edition_points) {
            QPolygon roche;
            for (const orvaline::Point_ecran& pt : g.raie.contour_roche) roche << QPoint(pt.x, pt.y);
            p.setPen(Qt::NoPen);
            p.setBrush(couleur_roche);
            // With the winding rule, parts where the contour overlaps itself in the same direction
            // stay filled instead of becoming gaps.
            p.drawPolygon(roche, Qt::WindingFill);
            p.setBrush(Qt::white);
            // Comes after the rock, whose fill would otherwise cover the thin stretches and their
            // dots.
            if (v.chargement) Dessin_chargement::dessiner_front(p, *v.chargement);
            // The rock reaches up to the legend's rows: write it again so it stays readable.
            if (v.legende) Bandeau_profil::dessiner_legende(p);
            p.setPen(r.stylo_noir);
        }
        // The hole goes over the rock and the proposed hole over both; without a face line neither
        // is drawn.
        Marques_trou::dessiner(p, v, r);
        if (v.trou_propose) Trou_propose::dessiner(p, *v.trou_propose);
    }
    p.restore();
}

}  // namespace Ecran_profil
