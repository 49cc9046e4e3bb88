// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Entree_fenetre.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <optional>

#include "etat/Commandes.h"
#include "views/Decodage_taps.h"
#include "etat/Dialogues.h"
#include "views/Ecran_depart.h"
#include "views/Ecrans_secondaires.h"
#include "geometry/Edition_points.h"
#include "etat/Etat_application.h"
#include "etat/Hote_fenetre.h"
#include "etat/Lecture_profil.h"
#include "etat/Messages.h"
#include "views/Minuterie_qt.h"
#include "views/Sans_profil.h"

using namespace orvaline;

namespace {

// The key codes the window decodes; other keys have none.
int code_de(const QKeyEvent* e) {
    const int k = e->key();
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return code_touche::f1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Control: return code_touche::ctrl;
    case Qt::Key_Shift: return code_touche::shift;
    case Qt::Key_Left: return code_touche::gauche;
    case Qt::Key_Right: return code_touche::droite;
    case Qt::Key_S: return code_touche::s;
    case Qt::Key_Q: return code_touche::q;
    case Qt::Key_P: return code_touche::p;
    default: return 0;
    }
}

bool bouton_gauche_tenu() { return QGuiApplication::mouseButtons() & Qt::LeftButton; }

}  // namespace

Entree_fenetre::Entree_fenetre(Etat_application& etat, Hote_fenetre& hote, Ecrans_secondaires& ecrans)
    : etat_(etat),
      hote_(hote),
      ecrans_(ecrans),
      minuterie_(std::make_unique<Minuterie_qt>()),
      repetition_(*minuterie_) {
    minuterie_->sur_echeance([this] {
        repetition_.echeance();
        if (!repetition_.actif()) finir_maintien();
    });
}

Entree_fenetre::~Entree_fenetre() = default;

// ---------------------------------------------------------------- keys

void Entree_fenetre::touche_enfoncee(QKeyEvent* e) {
    const int code = code_de(e);
    // A new press (not the repeat of a held key) is a new key: the release of the one before may
    // have gone to a dialog it opened, which a tap closed, and must not leave this one ignored.
    if (!e->isAutoRepeat()) etat_.drapeaux.touche_traitee = false;
    // Ctrl as this key press reports it: a release seen by another window cannot leave it stuck.
    if (code != 0 && code != code_touche::ctrl)
        etat_.drapeaux.ctrl_enfonce = e->modifiers().testFlag(Qt::ControlModifier);
    if (code != 0) executer_touche(code, true);
    // Escape leaves the display settings and the top view for the profile shown before them.
    const int ecran_courant = etat_.drapeaux.ecran_courant;
    if (e->key() == Qt::Key_Escape && (ecran_courant == ecran::reglages || ecran_courant == ecran::vue_dessus))
        ecrans_.retour_vue_profil();
    // Two typed characters share their codes with the arrows and act as them.
    const QString texte = e->text();
    if (texte == QStringLiteral("'")) executer_touche(code_touche::droite, false);
    if (texte == QStringLiteral("%")) executer_touche(code_touche::gauche, false);
    e->accept();
}

void Entree_fenetre::touche_relachee(QKeyEvent* e) {
    // An auto-repeating key sends releases while it is still held: the press goes on.
    if (!e->isAutoRepeat()) {
        Drapeaux_ecran& ec = etat_.drapeaux;
        Etat_touches t{ec.touche_traitee, ec.ctrl_enfonce};
        relacher_touche(t, code_de(e));
        ec.touche_traitee = t.touche_traitee;
        ec.ctrl_enfonce = t.ctrl_enfonce;
    }
    e->accept();
}

void Entree_fenetre::executer_touche(int code, bool reel) {
    Drapeaux_ecran& ec = etat_.drapeaux;
    Etat_touches t{ec.touche_traitee, ec.ctrl_enfonce};
    const auto commandes = decoder_touche(t, code, reel, false);
    ec.touche_traitee = t.touche_traitee;
    ec.ctrl_enfonce = t.ctrl_enfonce;
    for (Commande_touche c : commandes) executer(c);
}

void Entree_fenetre::executer(Commande_touche c) {
    Drapeaux_ecran& ec = etat_.drapeaux;
    switch (c) {
    case Commande_touche::valeurs_forage: hote_.executer_commande(commande::reglage_forage); break;
    case Commande_touche::vue_profils: hote_.executer_commande(commande::vue_profils); break;
    case Commande_touche::ecran_reglages: ecrans_.entrer_reglages(); break;
    case Commande_touche::table_valeurs: hote_.executer_commande(commande::bascule_table_valeurs); break;
    case Commande_touche::mode_edition: basculer_mode_edition(); break;
    case Commande_touche::info_profil: hote_.executer_commande(commande::informations_profil); break;
    case Commande_touche::tableau_banquettes: hote_.executer_commande(commande::tableau_banquettes); break;
    case Commande_touche::proposer_forage: hote_.executer_commande(commande::proposer_forage); break;
    case Commande_touche::chargement_vue: hote_.executer_commande(commande::chargement_vue); break;
    case Commande_touche::fenetre_chargement: hote_.executer_commande(commande::fenetre_chargement); break;
    case Commande_touche::capture: capture(); break;
    case Commande_touche::enregistrer: hote_.executer_commande(commande::enregistrer); break;
    case Commande_touche::quitter: hote_.quitter(); break;
    case Commande_touche::imprimer: hote_.executer_commande(commande::imprimer_profil); break;
    case Commande_touche::profil_suivant: profil_voisin(+1); break;
    case Commande_touche::profil_precedent: profil_voisin(-1); break;
    case Commande_touche::panneau:
        ec.barre_commandes = false;
        ec.dessin_complet = true;
        ec.panneau_valeurs = !ec.panneau_valeurs;
        if (ec.ecran_courant == ecran::vue_profil) hote_.OnTimer(ecran::vue_profil);
        break;
    }
}

void Entree_fenetre::profil_voisin(int pas) {
    Drapeaux_ecran& ec = etat_.drapeaux;
    Etat_fichier& f = etat_.fichier;
    // No profile to show: the start screen stays rather than a profile view of nothing.
    if (!profils_disponibles(etat_)) return;
    ec.dessin_complet = true;
    ec.effacement = Effacement_demande::zone_dessin;
    if (ec.ecran_courant == ecran::vue_profil && f.fichier_ouvert()) {
        // A change the file could not take (another program changed it) stays on screen.
        if (aller_au_voisin(etat_, hote_, pas) && pas > 0) hote_.OnTimer(ecran::vue_profil);
    }
    // The profile view is drawn on every screen; the other screens' timers stop with the switch.
    for (int id : {0, 8, 10}) hote_.KillTimer(id);
    hote_.OnTimer(ecran::vue_profil);
}

void Entree_fenetre::basculer_chargement() {
    Drapeaux_ecran& ec = etat_.drapeaux;
    ec.chargement_vue = !ec.chargement_vue;
    hote_.cocher_menu(commande::chargement_vue, ec.chargement_vue);
    // Only the profile view draws it: another screen stays as it is.
    if (ec.ecran_courant == ecran::vue_profil) hote_.OnTimer(ecran::vue_profil);
}

void Entree_fenetre::basculer_mode_edition() {
    Drapeaux_ecran& ec = etat_.drapeaux;
    ec.mode_edition_points = ~ec.mode_edition_points;
    // Points are edited on the view, which the table covers: the table closes (its toggle leaves
    // the mode off) and the mode the key asked for comes on in the same press.
    if (ec.table_valeurs_affichee && ec.mode_edition_points) {
        hote_.executer_commande(commande::bascule_table_valeurs);
        ec.mode_edition_points = ~0;
        ec.dessin_complet = true;
    }
    hote_.OnTimer(ecran::vue_profil);
}

// ---------------------------------------------------------------- mouse

void Entree_fenetre::positionner(QPoint position) {
    etat_.cadre.pointeur_x = position.x();
    etat_.cadre.pointeur_y = position.y();
}

bool Entree_fenetre::appui_gauche(QPoint position) {
    positionner(position);
    const Drapeaux_ecran& ec = etat_.drapeaux;
    const int x = position.x(), y = position.y();
    // With the table of values shown, a tap only gives the focus back to the table's list,
    // which that table's own window takes care of.
    if (ec.table_valeurs_affichee) return false;
    if (ec.barre_commandes) {
        tap_barre_commandes(x, y);
        return false;
    }
    switch (ec.ecran_courant) {
    case ecran::reglages: tap_reglages(x, y); return false;
    case ecran::vue_dessus: tap_vue_dessus(x, y); return false;
    case ecran::vue_profil: return tap_vue_profil(x, y);
    default: return false;
    }
}

void Entree_fenetre::tap_barre_commandes(int x, int y) {
    Drapeaux_ecran& ec = etat_.drapeaux;
    switch (decoder_barre_commandes(x, y)) {
    case Action_barre::fermer_barre: ec.barre_commandes = false; break;
    case Action_barre::quitter:
        ec.barre_commandes = false;
        hote_.quitter();
        break;
    case Action_barre::capture:
        ec.barre_commandes = false;
        capture();
        break;
    case Action_barre::ouvrir:
        ec.barre_commandes = false;
        hote_.executer_commande(commande::ouvrir);
        break;
    case Action_barre::forage:
        ec.barre_commandes = false;
        hote_.executer_commande(commande::reglage_forage);
        break;
    case Action_barre::affichage:
        if (ec.ecran_courant == ecran::vue_profil) ecrans_.entrer_reglages();
        else hote_.executer_commande(commande::vue_profils);
        ec.barre_commandes = false;
        break;
    case Action_barre::imprimer:
        ec.barre_commandes = false;
        hote_.executer_commande(commande::imprimer_bouton);
        break;
    case Action_barre::supprimer:
        ec.barre_commandes = false;
        // The delete command redraws the view itself, as this button did.
        if (ec.ecran_courant == ecran::vue_profil) hote_.executer_commande(commande::supprimer_profil);
        break;
    case Action_barre::rien: break;
    }
}

void Entree_fenetre::tap_reglages(int x_client, int y_client) {
    Ecrans_secondaires& s = ecrans_;
    const int nb_profil = etat_.fichier.collection.nb_profil;
    // The screen is drawn scaled down on a client narrower than its layout: back to its coordinates.
    const Echelle_reglages echelle = Echelle_reglages::pour(etat_.cadre.largeur_fenetre);
    const int x = echelle.x_plan(x_client), y = echelle.y_plan(y_client);
    switch (decoder_reglages(x, y)) {
    case Action_reglages::vue_dessus:
        etat_.drapeaux.dessin_complet = true;
        s.entrer_vue_dessus();
        break;
    case Action_reglages::retour_profil: s.retour_vue_profil(); break;
    case Action_reglages::defilement: {
        const int H = echelle.y_plan(etat_.cadre.rect_client.height());
        maintenir([this, &s, y, H, nb_profil] {
            if (defiler_reglages(etat_.espacements, y, H, nb_profil)) s.redessiner_reglages();
        });
        break;
    }
    case Action_reglages::plus_espacement_profil:
    case Action_reglages::moins_espacement_profil: {
        const bool plus = decoder_reglages(x, y) == Action_reglages::plus_espacement_profil;
        const int rang = rangee_bouton_espacement(y);
        if (rang < 0) break;
        maintenir([this, &s, rang, plus, nb_profil] {
            pas_espacement_profil(etat_.espacements, rang, plus, nb_profil);
            s.redessiner_reglages();
        });
        break;
    }
    case Action_reglages::espacement_trou:
        maintenir([this, &s, x, y] {
            pas_espacement_trou(etat_.espacements, x, y);
            s.redessiner_reglages();
        });
        break;
    case Action_reglages::rien: break;
    }
}

void Entree_fenetre::tap_vue_dessus(int x, int y) {
    Ecrans_secondaires& s = ecrans_;
    switch (decoder_vue_dessus(x, y, etat_.cadre.rect_client.height())) {
    case Action_vue_dessus::capture:
        hote_.executer_commande(commande::capture_vue_dessus);
        s.redessiner_vue_dessus();
        break;
    case Action_vue_dessus::quitter:
        if (!etat_.fichier.fichier_ouvert()) Ecran_depart::entrer(etat_, hote_);
        else s.retour_vue_profil();
        break;
    case Action_vue_dessus::reglage:
        s.entrer_reglages();
        hote_.OnTimer(ecran::reglages);
        break;
    case Action_vue_dessus::selection:
        etat_.vue.reperes.curseur_x = x;
        s.redessiner_vue_dessus();
        break;
    case Action_vue_dessus::redessiner: s.redessiner_vue_dessus(); break;
    }
}

bool Entree_fenetre::tap_vue_profil(int x, int y) {
    Drapeaux_ecran& ec = etat_.drapeaux;
    Etat_fichier& f = etat_.fichier;
    Etat_collection& c = f.collection;
    const Zone_profil zone = decoder_profil(x, y);

    if (zone == Zone_profil::surprofondeur) {
        reglage_surprofondeur(y);
    } else if (ec.mode_edition_points && y > HAUT_BANDEAU) {
        const int i = point_sous_pointeur(etat_.vue.reperes.points_ecran, c.profil.raie1().nb_points, x, y, 15);
        if (i >= 0) {
            ec.point_saisi = i + 1;
            return true;
        }
    } else if (zone == Zone_profil::titre) {
        if (ec.panneau_valeurs) ec.panneau_valeurs = false;
        else capture();
    } else if (zone == Zone_profil::mesure_precedente || zone == Zone_profil::mesure_suivante) {
        if (ec.panneau_valeurs) {
            ec.panneau_valeurs = false;
        } else if (f.fichier_ouvert()) {
            aller_au_voisin(etat_, hote_, zone == Zone_profil::mesure_precedente ? -1 : +1);
        }
    } else if (zone == Zone_profil::dessin) {
        etat_.vue.reperes.curseur_y = y;
    }

    ec.effacement = Effacement_demande::zone_dessin;
    ec.dessin_complet = true;
    hote_.OnTimer(ecran::vue_profil);
    return false;
}

void Entree_fenetre::reglage_surprofondeur(int y) {
    // The press starts from the subdrilling shown, truncated to its tenth; each later step from
    // the one the previous step left.
    auto depart = std::make_shared<std::optional<float>>(surprofondeur_tronquee(etat_.fichier.mesures.surprofondeur));
    auto y_courant = std::make_shared<int>(y);
    maintenir(
        [this, y_courant, depart] {
            Etat_fichier& f = etat_.fichier;
            const int repere = etat_.vue.reperes.repere_surprofondeur_y;
            const Bouton_surprofondeur b = bouton_surprofondeur(*y_courant, repere);
            if (b == Bouton_surprofondeur::aucun) return;
            float actuelle = depart->value_or(f.mesures.surprofondeur);
            depart->reset();
            f.modifier_forage([b, actuelle](Etat_collection& c, Mesures_profil&) mutable {
                const float profondeur = pas_surprofondeur(actuelle, b == Bouton_surprofondeur::plus,
                                                           c.profil.ht_max, c.profil.forage.angle);
                c.profil.forage.profondeur = profondeur;
            });
            etat_.drapeaux.dessin_complet = true;
            hote_.OnTimer(ecran::vue_profil);
            // The label moves with the hole: aim at the same button at its new place.
            const int nouveau = etat_.vue.reperes.repere_surprofondeur_y;
            *y_courant = b == Bouton_surprofondeur::plus ? nouveau - 10 : nouveau + 30;
        },
        [] {});
}

void Entree_fenetre::maintenir(std::function<void()> pas, std::function<void()> fin) {
    finir_maintien();
    fin_maintien_ = std::move(fin);
    repetition_.commencer(std::move(pas), bouton_gauche_tenu);
    if (!repetition_.actif()) finir_maintien();
}

void Entree_fenetre::finir_maintien() {
    repetition_.arreter();
    if (auto fin = std::exchange(fin_maintien_, nullptr)) fin();
}

void Entree_fenetre::relache_gauche(QPoint position) {
    finir_maintien();
    positionner(position);
    Drapeaux_ecran& ec = etat_.drapeaux;
    ec.point_saisi = 0;
    if (ec.trou_saisi_haut || ec.trou_saisi_bas) {
        if (!(QGuiApplication::mouseButtons() & Qt::RightButton)) {
            ec.panneau_valeurs = false;
            etat_.cadre.pointeur_x = etat_.cadre.pointeur_y = 0;
            ec.trou_saisi_haut = ec.trou_saisi_bas = false;
            ec.effacement = Effacement_demande::zone_dessin;
            ec.dessin_complet = true;
            hote_.KillTimer(ecran::vue_profil);
            hote_.OnTimer(ecran::vue_profil);
        }
    }
}

void Entree_fenetre::deplacement(QPoint position) {
    positionner(position);
    Drapeaux_ecran& ec = etat_.drapeaux;
    if (!ec.mode_edition_points || ec.point_saisi <= 0) return;
    if (!etat_.fichier.deplacer_point(ec.point_saisi, position.x(), etat_.vue.plan.profil.transformation))
        return;
    ec.dessin_complet = true;
    hote_.OnTimer(ecran::vue_profil);
    ec.dessin_complet = true;
    hote_.SetTimer(ecran::vue_profil, 50);
}

void Entree_fenetre::appui_droit(QPoint position) {
    positionner(position);
    Drapeaux_ecran& ec = etat_.drapeaux;
    if (ec.ecran_courant != ecran::vue_profil || position.y() <= HAUT_BANDEAU) return;
    Etat_collection& c = etat_.fichier.collection;
    const QString question = Messages::tr("Effacer ce point?");
    // Each point under the pointer is offered in turn; the pass refreshes the drawn positions.
    for (int i = 0;; ++i) {
        i = point_sous_pointeur(etat_.vue.reperes.points_ecran, c.profil.raie1().nb_points, position.x(),
                                position.y(), 10, i);
        if (i < 0) break;
        etat_.fichier.effacer_point(
            i, [&] { return hote_.dialogues().question(hote_.parent_dialogues(), question, question); });
        ec.dessin_complet = true;
        hote_.OnTimer(ecran::vue_profil);
    }
}

void Entree_fenetre::capture() { hote_.executer_commande(commande::capture); }
