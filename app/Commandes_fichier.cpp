#include "Commandes_fichier.h"

#include <QFileInfo>

#include "Commandes.h"
#include "Dialogues.h"
#include "Ecran_depart.h"
#include "Etat_application.h"
#include "Hote_fenetre.h"
#include "Lecture_profil.h"
#include "Messages.h"

namespace {

// Looked up when shown: the translation is installed after start-up.
QString impossible_ouvrir() { return Messages::tr("Impossible d'ouvrir ce fichier"); }

// Sets a flag for the time of a command and gives it back its value when the command ends,
// whatever the outcome (a table of values shown before a save stays shown after it).
struct Drapeau_temporaire {
    bool& drapeau;
    bool avant;
    explicit Drapeau_temporaire(bool& d) : drapeau(d), avant(d) { drapeau = true; }
    ~Drapeau_temporaire() { drapeau = avant; }
};

}  // namespace

void Commandes_fichier::fixer_fichier(const QString& chemin) {
    Etat_fichier& f = etat_.fichier;
    f.chemin_fichier = chemin;
    const QString nom = QFileInfo(chemin).fileName();
    f.nom_fichier = nom.size() >= 4 ? nom.left(nom.size() - 4) : QString();
    hote_.afficher_titre(QStringLiteral("Profil Laser SOLKA - ") + nom);
}

bool Commandes_fichier::charger_profils() {
    hote_.KillTimer(0);
    hote_.KillTimer(8);
    hote_.KillTimer(10);
    if (!lire_tous_les_profils(etat_, hote_)) return false;
    etat_.fichier.fichier_ouvert = true;
    etat_.drapeaux.barre_commandes = false;
    hote_.SetTimer(3, 100);
    // A table of values still shown holds the file read before: it is built on this one.
    if (etat_.drapeaux.table_valeurs_affichee) {
        hote_.executer_commande(commande::bascule_table_valeurs);
        hote_.executer_commande(commande::bascule_table_valeurs);
    }
    return true;
}

void Commandes_fichier::ouvrir(bool demarrage, const std::optional<QString>& chemin_donne) {
    Drapeaux_ecran& e = etat_.drapeaux;
    Etat_fichier& f = etat_.fichier;
    Dialogues& d = hote_.dialogues();
    Drapeau_temporaire occupe(e.occupe);
    e.mode_impression = false;
    e.panneau_valeurs = false;
    e.barre_commandes = false;
    e.dessin_complet = true;

    const std::optional<QString> chemin = chemin_donne ? chemin_donne : d.fichier_a_ouvrir(hote_.parent_dialogues());
    if (!chemin) {
        if (demarrage) hote_.quitter();
        return;
    }
    f.chemin_fichier = *chemin;
    const orvaline::Resultat r = f.fichier.ouvrir(chemin->toStdString());
    if (!r) {
        // The previous file is closed: nothing is open any more.
        f.fichier_ouvert = false;
        d.avertissement(hote_.parent_dialogues(), texte_resultat(r, impossible_ouvrir()), impossible_ouvrir());
        return;
    }
    fixer_fichier(*chemin);
    if (!charger_profils()) return;
    if (!e.fenetre_info_affichee) hote_.executer_commande(commande::informations_profil);
    if (!e.tableau_banquettes_affiche) hote_.executer_commande(commande::tableau_banquettes);
}

void Commandes_fichier::enregistrer() {
    Drapeaux_ecran& e = etat_.drapeaux;
    Etat_fichier& f = etat_.fichier;
    Dialogues& d = hote_.dialogues();
    e.mode_impression = false;
    e.panneau_valeurs = false;
    e.barre_commandes = false;
    e.dessin_complet = true;
    std::optional<QString> destination;
    {
        Drapeau_temporaire table(e.table_valeurs_affichee);
        destination = d.fichier_a_enregistrer(hote_.parent_dialogues());
    }
    if (!destination) return;
    if (!f.fichier.fichier_ouvert()) {
        d.avertissement(hote_.parent_dialogues(), Messages::tr("Aucun fichier de profils n'est ouvert."),
                        Messages::tr("Enregistrement impossible"));
        return;
    }
    // The file is read again from the copy below: offer to keep the change first.
    question_si_modifie(etat_, hote_);
    if (*destination == f.chemin_fichier) *destination += QStringLiteral(".log");

    const orvaline::Resultat r = f.fichier.copier(destination->toStdString());
    if (!r) {
        d.avertissement(hote_.parent_dialogues(),
                        texte_resultat(r, Messages::tr("Le fichier n'a pas pu être enregistré.")),
                        Messages::tr("Enregistrement impossible"));
        return;
    }
    // From now on the saved copy is the open file.
    fixer_fichier(*destination);
    charger_profils();
}

void Commandes_fichier::vue_profils() {
    Drapeaux_ecran& e = etat_.drapeaux;
    Etat_fichier& f = etat_.fichier;
    question_si_modifie(etat_, hote_);
    if (e.table_valeurs_affichee) hote_.executer_commande(commande::bascule_table_valeurs);
    e.mode_edition_points = 0;
    for (int id : {0, 3, 8, 10}) hote_.KillTimer(id);
    f.collection.profil_courant = 1;
    // Without a file the view shows the profile in memory, as it stands.
    if (f.fichier.fichier_ouvert()) lire_profil_courant(etat_, hote_);
    f.fichier_ouvert = f.fichier.fichier_ouvert();
    hote_.SetTimer(3, 400);
}

void Commandes_fichier::supprimer_profil() {
    Drapeaux_ecran& e = etat_.drapeaux;
    Etat_fichier& f = etat_.fichier;
    Dialogues& d = hote_.dialogues();
    if (e.ecran_courant != ecran::vue_profil) return;
    const QString texte = Messages::tr("Effacer le profil actuel?");
    if (d.question(hote_.parent_dialogues(), texte, texte) && f.fichier_ouvert) {
        const orvaline::Resultat r = f.fichier.retirer_profil(f.collection, f.collection.profil_courant);
        if (!r) {
            d.avertissement(hote_.parent_dialogues(),
                            texte_resultat(r, Messages::tr("Le profil n'a pas pu être supprimé.")),
                            Messages::tr("Enregistrement impossible"));
        } else if (f.collection.nb_profil == 0) {
            if (e.table_valeurs_affichee) hote_.executer_commande(commande::bascule_table_valeurs);
            hote_.KillTimer(3);
            f.mesures = orvaline::Mesures_profil{};
            orvaline::Profil& p = f.collection.profil;
            p.ht_min = p.ht_max = p.hd_min = p.hd_max = p.hd_ht_min = p.hd_ht_max = 0.0f;
            e.dessin_complet = true;
            e.effacement = Effacement_demande::client;
            Ecran_depart::entrer(etat_, hote_);
            return;
        } else {
            f.collection.profil_courant = 1;
            lire_profil_courant(etat_, hote_);
            if (e.table_valeurs_affichee) {
                hote_.executer_commande(commande::bascule_table_valeurs);
                hote_.executer_commande(commande::bascule_table_valeurs);
            }
        }
    }
    e.dessin_complet = true;
    hote_.OnTimer(3);
}

void Commandes_fichier::changer_profil(int pas) {
    Drapeaux_ecran& e = etat_.drapeaux;
    Etat_fichier& f = etat_.fichier;
    if (e.ecran_courant != ecran::vue_profil || !f.fichier_ouvert) return;
    if (f.collection.profil_modifie) question_modifie(etat_, hote_);
    int& k = f.collection.profil_courant;
    const int n = f.collection.nb_profil;
    if (pas < 0) k = (k <= 1) ? n : k - 1;
    else k = (k >= n) ? 1 : k + 1;
    lire_profil_courant(etat_, hote_);
    if (e.table_valeurs_affichee) {
        hote_.executer_commande(commande::bascule_table_valeurs);
        hote_.executer_commande(commande::bascule_table_valeurs);
    }
    e.dessin_complet = true;
    hote_.OnTimer(3);
    hote_.SetTimer(3, 500);
}

void Commandes_fichier::precedent() { changer_profil(-1); }
void Commandes_fichier::suivant() { changer_profil(+1); }
