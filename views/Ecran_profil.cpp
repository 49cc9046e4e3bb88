#include "Ecran_profil.h"

#include <QPainter>

#include "Bandeau_profil.h"
#include "Cible_dessin.h"
#include "Dessin_raie.h"
#include "Etat_application.h"
#include "Marques_trou.h"
#include "Trou_propose.h"

namespace Ecran_profil {

namespace {

const QColor couleur_roche(231, 196, 129);

// The press test on the hole just laid out: a tap inside its outline starts a hole press.
bool tester_appui_trou(Etat_application& etat) {
    Drapeaux_ecran& e = etat.drapeaux;
    Disposition_profil& v = etat.vue;
    Cadre_fenetre& c = etat.cadre;
    const orvaline::Positions_trou& t = v.reperes.trou;
    v.region_trou = Marques_trou::contour(t.x_pied_trou, t.y_pied_trou, t.x_tete_trou, t.y_tete_trou);
    if (!v.region_trou.containsPoint(QPoint(c.pointeur_x, c.pointeur_y), Qt::OddEvenFill) || e.trou_saisi_haut ||
        e.trou_saisi_bas)
        return false;
    e.panneau_valeurs = false;
    e.dessin_complet = true;
    e.trou_saisi_haut = c.pointeur_y < t.y_tete_trou + (t.y_pied_trou - t.y_tete_trou) / 2;
    e.trou_saisi_bas = !e.trou_saisi_haut;
    c.pointeur_x = c.pointeur_y = 0;
    return true;
}

}  // namespace

Suite_vue preparer(Etat_application& etat, QSize taille) {
    Drapeaux_ecran& e = etat.drapeaux;
    Etat_fichier& f = etat.fichier;
    Disposition_profil& v = etat.vue;
    const int L = etat.cadre.largeur_fenetre;
    e.ecran_courant = ecran::vue_profil;

    // The geometry of this pass first; the panel then shows the figures of the profile drawn.
    const float ht_max_avant = f.collection.profil.ht_max;
    const orvaline::Parametres_passe pp{taille.width(), taille.height(), e.mode_edition_points != 0,
                                        e.table_valeurs_affichee, e.mode_impression};
    v.plan = orvaline::disposer_profil(f.collection, f.mesures, v.reperes, pp);

    // The top band as the flags stand before the press test below.
    v.textes_bandeau.clear();
    if (e.panneau_valeurs || e.mode_impression) {
        v.bandeau = Bandeau::panneau;
        v.textes_bandeau = Bandeau_profil::textes_panneau(f.collection, f.mesures, ht_max_avant, f.nom_fichier, L);
    } else if (!e.barre_commandes) {
        v.bandeau = Bandeau::boutons;
        v.textes_bandeau = Bandeau_profil::textes_boutons(L, f.fichier_ouvert, f.chemin_fichier,
                                                          f.collection.profil_courant, f.collection.nb_profil);
    } else {
        v.bandeau = Bandeau::aucun;
    }

    const bool appui = v.plan.raie_tracee && !e.mode_edition_points && v.plan.trou_dessine && tester_appui_trou(etat);
    if (appui) return Suite_vue::relancer_appui;
    return orvaline::vue_continue(e.maintien_vue, e.point_saisi, e.trou_saisi_haut, e.trou_saisi_bas)
               ? Suite_vue::continuer
               : Suite_vue::arreter;
}

void dessiner(QPainter& p, const Scene& s, QSize cible) {
    const Etat_application& etat = s.etat;
    const Drapeaux_ecran& e = etat.drapeaux;
    const Disposition_profil& v = etat.vue;
    const Ressources_dessin& r = etat.ressources;
    const orvaline::Plan_profil& g = v.plan;
    const bool plusieurs_raies = etat.fichier.collection.profil.plusieurs_raies;
    const int L = etat.cadre.largeur_fenetre;

    p.save();
    ajuster_a_la_cible(p, s.taille_client, cible);
    effacer(p, s.effacement);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setBrush(Qt::white);

    switch (v.bandeau) {
    case Bandeau::panneau:
        p.setFont(r.police_systeme);
        p.setPen(QColor(0, 0, 0));
        Bandeau_profil::dessiner_textes(p, v.textes_bandeau);
        break;
    case Bandeau::boutons:
        etirer_bitmap(p, r.barre_chrono_GD, 0, 0, L, r.barre_chrono_GD.hauteur);
        p.setFont(r.police_boutons);
        p.setPen(QColor(0, 0, 0));
        Bandeau_profil::dessiner_textes(p, v.textes_bandeau);
        break;
    case Bandeau::aucun: break;
    }

    p.setFont(r.police_valeurs);
    if (plusieurs_raies) Bandeau_profil::dessiner_legende(p);
    p.setPen(r.stylo_noir);

    if (g.raie_tracee) {
        dessiner_raie(p, g.raie, r);
        if (!e.mode_edition_points) {
            QPolygon roche;
            for (const orvaline::Point_ecran& pt : g.raie.contour_roche) roche << QPoint(pt.x, pt.y);
            p.setPen(Qt::NoPen);
            p.setBrush(couleur_roche);
            p.drawPolygon(roche, Qt::WindingFill);
            p.setBrush(Qt::white);
            // The rock reaches up to the legend's rows: write it again so it stays readable.
            if (plusieurs_raies) Bandeau_profil::dessiner_legende(p);
            p.setPen(r.stylo_noir);
        }
        Marques_trou::dessiner(p, etat, s.taille_client);
        if (etat.trou_propose && !e.mode_edition_points)
            Trou_propose::dessiner(p, g.transformation, etat.fichier.collection.profil.raie1(), *etat.trou_propose);
    }
    p.restore();
}

}  // namespace Ecran_profil
