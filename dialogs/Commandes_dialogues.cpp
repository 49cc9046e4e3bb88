// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Commandes_dialogues.h"

#include "geometry/Appliquer_tous.h"
#include "dialogs/Bourage_defaut.h"
#include "dialogs/CLASSML1.h"
#include "etat/Commandes.h"
#include "etat/Dialogues.h"
#include "etat/Etat_application.h"
#include "etat/Hote_fenetre.h"
#include "etat/Lecture_profil.h"
#include "etat/Messages.h"
#include "etat/Messages_profil.h"
#include "dialogs/Place_ecran.h"
#include "dialogs/Profil_info.h"

Commandes_dialogues::Commandes_dialogues(Etat_application& etat, Hote_fenetre& hote) : etat_(etat), hote_(hote) {}

Commandes_dialogues::~Commandes_dialogues() { delete info_.data(); }

Profil_info* Commandes_dialogues::fenetre_info() const { return info_; }

// ---------------------------------------------------------------- information window

void Commandes_dialogues::informations_profil() {
    Drapeaux_ecran& d = etat_.drapeaux;
    if (d.fenetre_info_affichee) {
        d.fenetre_info_affichee = false;
        hote_.cocher_menu(commande::informations_profil, false);
        if (info_) info_->hide();
        return;
    }
    d.fenetre_info_affichee = true;
    hote_.cocher_menu(commande::informations_profil, true);
    // A new window for each opening.
    delete info_.data();
    info_ = new Profil_info(etat_, hote_, nullptr, hote_.parent_dialogues());
    // Closed by the operator: the menu item is unchecked at once.
    QObject::connect(info_, &Profil_info::fermee_par_operateur, info_, [this] {
        etat_.drapeaux.fenetre_info_affichee = false;
        hote_.cocher_menu(commande::informations_profil, false);
    });
    // The values checked there, from the profile shown, as the drilling dialog's batch applies them.
    QObject::connect(info_, &Profil_info::appliquer_a_tous, info_,
                     [this] { appliquer_a_tous_forage(etat_.drapeaux.selection, std::nullopt); });
    info_->initialiser();
    info_->show();
    // Shown, its frame is known: it stays on the screen with its borders.
    garder_dans_ecran(*info_, etat_.cadre.a_garder);
    etat_.cadre.rect_fenetre_info = info_->frameGeometry();
    hote_.activer();
    // The window does not clear profil_modifie: an edit made before it opened is still asked about.
}

void Commandes_dialogues::suivre_profil(unsigned quoi) {
    if (info_ && (quoi & (orvaline::changement::profil | orvaline::changement::fichier))) info_->initialiser();
    if (info_ && info_->isVisible()) info_->afficher_lignes();
}

// ---------------------------------------------------------------- drilling values

void Commandes_dialogues::reglage_forage(const Conduite<CLASSML1>& conduite) {
    if (forage_ouvert_) return;
    Etat_fichier& f = etat_.fichier;
    orvaline::Etat_collection& c = f.collection;
    if (!quitter_profil(etat_, hote_)) return;
    const float hauteur_dialogue = c.profil.ht_max - c.profil.ht_min;

    forage_ouvert_ = true;
    int resultat = QDialog::Rejected;
    orvaline::Valeurs_appliquees copie;
    orvaline::Selection_appliquer selection;
    {
        CLASSML1 dialogue(etat_, hote_, hauteur_dialogue, hote_.parent_dialogues());
        resultat = conduite ? conduite(dialogue) : dialogue.exec();
        if (resultat == QDialog::Accepted) {
            const orvaline::Saisie_forage& s = dialogue.saisie();
            selection = s.valeurs().selection;
            f.modifier_forage([&](orvaline::Etat_collection& c, orvaline::Mesures_profil& m) {
                s.ranger_valeurs(c, m);
                // The values for all profiles are those typed, taken before the hole is stored.
                copie = orvaline::Valeurs_appliquees::depuis(c, m);
                orvaline::Saisie_forage::ranger_trou(c);
            });
        }
    }
    if (resultat != QDialog::Accepted) {
        // Cancel: the values typed are dropped, the state is as it was.
        forage_ouvert_ = false;
        return;
    }
    Drapeaux_ecran& d = etat_.drapeaux;
    d.selection = selection;
    if (info_ && info_->isVisible()) info_->rafraichir();
    if (d.ecran_courant == ecran::vue_profil) {
        d.dessin_complet = true;
        hote_.OnTimer(ecran::vue_profil);
    }
    const QString question = Messages::tr("Appliquer ces paramètres à tous les profils?");
    if (c.profil_modifie && f.fichier_ouvert() &&
        hote_.dialogues().question(hote_.parent_dialogues(), question, question))
        // Only the values selected go to every hole: the diameter, which the dialog does not show,
        // stays as each hole has it.
        appliquer_a_tous_forage(selection, copie);
    forage_ouvert_ = false;
}

void Commandes_dialogues::appliquer_a_tous_forage(const orvaline::Selection_appliquer& selection,
                                                  const std::optional<orvaline::Valeurs_appliquees>& valeurs) {
    Etat_fichier& f = etat_.fichier;
    if (!f.profils_disponibles()) return;
    // The batch reads every profile from the file, this one too: its edit is written first, or
    // the values not selected (and the drilling check box) would be read back over.
    int ecrits = 0;
    if (f.collection.profil_modifie) {
        const orvaline::Resultat ecrit = f.enregistrer_profil();
        if (!ecrit) {
            signaler_ecriture(etat_, hote_, ecrit, Messages::tr("Le profil n'a pas pu être enregistré."));
            return;
        }
        ecrits = 1;
    }
    Drapeaux_ecran& d = etat_.drapeaux;
    orvaline::Resultat r;
    // Nothing selected: no other profile has anything to take.
    if (!(selection == orvaline::Selection_appliquer{})) {
        r = f.appliquer_a_tous(selection, valeurs);
    }
    d.dessin_complet = true;
    hote_.OnTimer(ecran::vue_profil);
    if (!r) signaler_ecriture(etat_, hote_, r, Messages::tr("Les profils n'ont pas pu être enregistrés."));
    else signaler_profils_modifies(hote_, ecrits + r.profils_modifies, Profil_info::tr("Appliquer à tous les profils"));
}

// ---------------------------------------------------------------- default stemming height

void Commandes_dialogues::bourrage_defaut(const Conduite<Bourage_defaut>& conduite) {
    orvaline::Config& config = etat_.fichier.config;
    Dialogues& dialogues = hote_.dialogues();
    if (!config.lire_config()) {
        const orvaline::Message message = config.prendre_avertissement();
        if (!message.vide())
            dialogues.avertissement(hote_.parent_dialogues(), texte_message(message),
                                    QStringLiteral("Config.cfg"));
    }
    Bourage_defaut dialogue(config.bourrage_defaut, hote_.parent_dialogues());
    const int resultat = conduite ? conduite(dialogue) : dialogue.exec();
    // Cancel changes nothing: neither the setting nor the file.
    if (resultat != QDialog::Accepted) return;
    config.bourrage_defaut = dialogue.valeur();
    if (!config.ecrire_config())
        dialogues.avertissement(hote_.parent_dialogues(),
                                Messages::tr("La hauteur de bourrage par défaut n'a pas pu être enregistrée "
                                             "dans « %1 ».")
                                    .arg(QString::fromStdString(config.chemin().string())),
                                Messages::tr("Enregistrement impossible"));
}
