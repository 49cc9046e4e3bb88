// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Ecrans_secondaires.h"

#include <QPainter>

#include "views/Cible_dessin.h"
#include "views/Ecran_reglages.h"
#include "etat/Etat_application.h"
#include "etat/Hote_fenetre.h"
#include "etat/Lecture_profil.h"
#include "views/Sans_profil.h"
#include "views/Vue_dessus.h"

using namespace orvaline;

Style_ecrans style_ecrans(const Etat_application& etat) {
    const Ressources_dessin& r = etat.ressources;
    Style_ecrans s;
    s.police_boutons = r.police_boutons;
    s.police_valeurs = r.police_valeurs;
    s.barre_gd = &r.barre_chrono_GD.image;
    s.plus = &r.bp_plus.image;
    s.moins = &r.bp_moins.image;
    return s;
}

void dessiner_scene_reglages(QPainter& p, const Scene_reglages& s, QSize cible) {
    p.save();
    ajuster_a_la_cible(p, s.taille_client, cible);
    effacer(p, s.effacement);
    dessiner_ecran_reglages(p, s.plan, style_ecrans(s.etat), s.etat.cadre.largeur_fenetre,
                            s.etat.drapeaux.barre_commandes);
    p.restore();
}

void dessiner_scene_vue_dessus(QPainter& p, const Scene_vue_dessus& s, QSize cible) {
    p.save();
    ajuster_a_la_cible(p, s.taille_client, cible);
    effacer(p, s.effacement);
    dessiner_vue_dessus(p, s.plan, style_ecrans(s.etat), s.taille_client.width(), s.taille_client.height(),
                        s.etat.drapeaux.barre_commandes);
    p.restore();
}

template <class Apres>
bool Ecrans_secondaires::lire_chaque_profil(Apres apres_lecture) {
    // Read from a copy of the survey: the profile shown, its edit and every window stay on it.
    // A file that can no longer be read is told once, not once per profile.
    return conclure_lecture(etat_, hote_, etat_.fichier.parcourir_profils(apres_lecture));
}

void Ecrans_secondaires::entrer_reglages() {
    Drapeaux_ecran& e = etat_.drapeaux;
    Etat_fichier& f = etat_.fichier;
    if (!exiger_profils(etat_, hote_)) return;
    if (!quitter_profil(etat_, hote_)) return;
    for (int id : {0, 3, 8, 10}) hote_.KillTimer(id);
    e.dessin_complet = true;
    e.ecran_courant = ecran::reglages;
    etat_.ressources.charger_boutons_reglages();

    reinitialiser_espacements(etat_.espacements);
    // Each profile is read as the file holds it; the hole of each is the file's.
    std::array<int, 100> trous = f.collection.trou_du_profil;
    lire_chaque_profil([&trous](int, const Etat_collection& copie) { trous = copie.trou_du_profil; });
    calculer_espacements_trous(etat_.espacements, trous, f.collection.nb_profil);
    hote_.SetTimer(ecran::reglages, 400);
}

void Ecrans_secondaires::entrer_vue_dessus() {
    Drapeaux_ecran& e = etat_.drapeaux;
    if (!exiger_profils(etat_, hote_)) return;
    if (!quitter_profil(etat_, hote_)) return;
    for (int id : {0, 3, 8, 10}) hote_.KillTimer(id);

    commencer_vue_dessus(etat_.espacements);
    lire_chaque_profil([&](int p, const Etat_collection& copie) {
        ajouter_profil_vue_dessus(etat_.espacements, p, copie.profil, copie.trou_du_profil[p], copie.table_trous());
    });

    hote_.KillTimer(ecran::vue_profil);
    e.dessin_complet = true;
    e.ecran_courant = ecran::vue_dessus;
    const QSize taille = hote_.taille_client();
    etat_.vue.reperes.echelle = calculer_echelles_vue_dessus(etat_.espacements, taille.width(), taille.height());
    hote_.SetTimer(ecran::vue_dessus, 400);
}

Plan_reglages Ecrans_secondaires::preparer_reglages() {
    const Etat_collection& c = etat_.fichier.collection;
    return disposer_reglages(etat_.espacements, c.trou_du_profil, c.nb_profil);
}

Plan_vue_dessus Ecrans_secondaires::preparer_vue_dessus(QSize taille) {
    const Etat_collection& c = etat_.fichier.collection;
    Plan_vue_dessus plan = disposer_vue_dessus(etat_.espacements, c.trou_du_profil, c.table_trous(), c.nb_profil,
                                               taille.width(), taille.height(), etat_.vue.reperes.curseur_x);
    // profil_courant keeps naming the profile in memory: the pass no longer counts with it.
    hote_.KillTimer(ecran::vue_dessus);
    return plan;
}

void Ecrans_secondaires::redessiner_reglages() {
    etat_.drapeaux.dessin_complet = true;
    hote_.OnTimer(ecran::reglages);
}

void Ecrans_secondaires::redessiner_vue_dessus() {
    etat_.drapeaux.dessin_complet = true;
    hote_.OnTimer(ecran::vue_dessus);
}

void Ecrans_secondaires::retour_vue_profil() {
    // Without a profile to show, the start screen rather than a profile view of nothing. The
    // profile shown before these screens is still the current one.
    if (!exiger_profils(etat_, hote_)) return;
    // The other screens' timers stop when the profile view takes over.
    for (int id : {0, 8, 10}) hote_.KillTimer(id);
    etat_.drapeaux.dessin_complet = true;
    hote_.OnTimer(ecran::vue_profil);
}

void Ecrans_secondaires::precedent() {
    const int ecran_courant = etat_.drapeaux.ecran_courant;
    if (ecran_courant != ecran::reglages && ecran_courant != ecran::vue_dessus) return;
    if (!quitter_profil(etat_, hote_)) return;
    if (ecran_courant == ecran::reglages) {
        retour_vue_profil();
    } else {
        entrer_reglages();
        hote_.OnTimer(ecran::reglages);
    }
}

void Ecrans_secondaires::suivant() {
    const int ecran_courant = etat_.drapeaux.ecran_courant;
    if (ecran_courant != ecran::reglages && ecran_courant != ecran::vue_dessus) return;
    if (!quitter_profil(etat_, hote_)) return;
    if (ecran_courant == ecran::reglages) {
        etat_.drapeaux.dessin_complet = true;
        entrer_vue_dessus();
    } else {
        retour_vue_profil();
    }
}
