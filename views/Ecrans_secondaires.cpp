#include "Ecrans_secondaires.h"

#include <functional>

#include <QPainter>

#include "Ecran_reglages.h"
#include "ORVALINEDlg.h"
#include "Vue_dessus.h"

using namespace orvaline;

Style_ecrans Ecrans_secondaires::style() const {
    const Ressources_dessin& r = dlg_.ressources();
    Style_ecrans s;
    s.police_boutons = r.police_boutons;
    s.police_valeurs = r.police_valeurs;
    s.barre_gd = &r.barre_chrono_GD.image;
    s.plus = &r.bp_plus.image;
    s.moins = &r.bp_moins.image;
    return s;
}

bool Ecrans_secondaires::lire_tous_les_profils(const std::function<void(int)>& apres_lecture) {
    Etat_fichier& f = dlg_.fichier();
    Etat_collection& c = f.collection;
    for (int p = 1; p <= c.nb_profil; ++p) {
        c.profil_courant = p;
        // A file that can no longer be read is told once, not once per profile.
        if (!dlg_.commandes_fichier().lire_profil()) return false;
        apres_lecture(p);
    }
    return true;
}

void Ecrans_secondaires::entrer_reglages() {
    Etat_ecran& e = dlg_.ecran();
    Etat_fichier& f = dlg_.fichier();
    dlg_.commandes_fichier().question_si_modifie();
    for (int id : {0, 3, 8, 10}) dlg_.KillTimer(id);
    e.dessin_complet = true;
    e.ecran_courant = ecran::reglages;
    dlg_.ressources().charger_boutons_reglages();

    reinitialiser_espacements(etat_);
    // Each profile is read, so the last one is current afterwards.
    lire_tous_les_profils([](int) {});
    calculer_espacements_trous(etat_, f.collection.trou_du_profil, f.collection.nb_profil);
    dlg_.SetTimer(ecran::reglages, 400);
}

void Ecrans_secondaires::entrer_vue_dessus() {
    Etat_ecran& e = dlg_.ecran();
    Etat_collection& c = dlg_.fichier().collection;
    dlg_.commandes_fichier().question_si_modifie();
    for (int id : {0, 3, 8, 10}) dlg_.KillTimer(id);

    commencer_vue_dessus(etat_);
    lire_tous_les_profils([&](int p) {
        ajouter_profil_vue_dessus(etat_, p, c.profil, c.trou_du_profil[p], c.table_trous);
    });

    dlg_.KillTimer(3);
    e.dessin_complet = true;
    e.ecran_courant = ecran::vue_dessus;
    dlg_.vue().vue.echelle = calculer_echelles_vue_dessus(etat_, dlg_.zone().width(), dlg_.hauteur_client());
    c.profil_courant = c.nb_profil + 1;
    dlg_.SetTimer(ecran::vue_dessus, 400);
}

void Ecrans_secondaires::passe_reglages(QPainter& p) {
    const Etat_collection& c = dlg_.fichier().collection;
    const Plan_reglages plan = disposer_reglages(etat_, c.trou_du_profil, c.nb_profil);
    dessiner_ecran_reglages(p, plan, style(), dlg_.vue().largeur_fenetre, dlg_.ecran().barre_commandes);
}

void Ecrans_secondaires::passe_vue_dessus(QPainter& p) {
    Etat_collection& c = dlg_.fichier().collection;
    const int W = dlg_.zone().width();
    const int H = dlg_.hauteur_client();
    const Plan_vue_dessus plan = disposer_vue_dessus(etat_, c.trou_du_profil, c.table_trous, c.nb_profil, W, H,
                                                     dlg_.vue().vue.curseur_x);
    dessiner_vue_dessus(p, plan, style(), W, H, dlg_.ecran().barre_commandes);
    // The pass counts its profiles with profil_courant and leaves it one past the last.
    c.profil_courant = c.nb_profil + 1;
    dlg_.KillTimer(ecran::vue_dessus);
}

void Ecrans_secondaires::redessiner_reglages() {
    dlg_.ecran().dessin_complet = true;
    dlg_.OnTimer(ecran::reglages);
}

void Ecrans_secondaires::redessiner_vue_dessus() {
    dlg_.ecran().dessin_complet = true;
    dlg_.OnTimer(ecran::vue_dessus);
}

void Ecrans_secondaires::retour_vue_profil() {
    dlg_.fichier().collection.profil_courant = 1;
    // Without an open file there is nothing to read, and nothing to tell the operator.
    if (dlg_.fichier().fichier_ouvert) dlg_.commandes_fichier().lire_profil();
    // The other screens' timers stop when the profile view takes over.
    for (int id : {0, 8, 10}) dlg_.KillTimer(id);
    dlg_.ecran().dessin_complet = true;
    dlg_.OnTimer(ecran::vue_profil);
}

void Ecrans_secondaires::precedent() {
    Etat_collection& c = dlg_.fichier().collection;
    const int ecran_courant = dlg_.ecran().ecran_courant;
    if (ecran_courant != ecran::reglages && ecran_courant != ecran::vue_dessus) return;
    if (c.profil_modifie) dlg_.commandes_fichier().question_modifie();
    if (ecran_courant == ecran::reglages) {
        retour_vue_profil();
    } else {
        entrer_reglages();
        dlg_.OnTimer(ecran::reglages);
    }
}

void Ecrans_secondaires::suivant() {
    Etat_collection& c = dlg_.fichier().collection;
    const int ecran_courant = dlg_.ecran().ecran_courant;
    if (ecran_courant != ecran::reglages && ecran_courant != ecran::vue_dessus) return;
    if (c.profil_modifie) dlg_.commandes_fichier().question_modifie();
    if (ecran_courant == ecran::reglages) {
        dlg_.ecran().dessin_complet = true;
        entrer_vue_dessus();
    } else {
        retour_vue_profil();
    }
}
