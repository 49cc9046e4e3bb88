#include "Commandes_fichier.h"

#include <QFileInfo>

#include "Commandes.h"
#include "Menu_principal.h"
#include "ORVALINEDlg.h"

namespace {

const QString impossible_ouvrir = QStringLiteral("Impossible d'ouvrir ce fichier");

QString texte_resultat(const orvaline::Resultat& r, const QString& defaut) {
    return r.message.empty() ? defaut : QString::fromStdString(r.message);
}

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
    Etat_fichier& f = dlg_.fichier();
    f.chemin_fichier = chemin;
    const QString nom = QFileInfo(chemin).fileName();
    f.nom_fichier = nom.size() >= 4 ? nom.left(nom.size() - 4) : QString();
    dlg_.setWindowTitle(QStringLiteral("Profil Laser SOLKA - ") + nom);
}

bool Commandes_fichier::lire_profil() {
    Etat_fichier& f = dlg_.fichier();
    dlg_.ecran().mode_edition_points = 0;
    return signaler_lecture(f.fichier.lire_profil(f.collection, f.config));
}

bool Commandes_fichier::lire_tous() {
    Etat_fichier& f = dlg_.fichier();
    dlg_.ecran().mode_edition_points = 0;
    return signaler_lecture(f.fichier.lire_tous(f.collection, f.config));
}

bool Commandes_fichier::charger_profils() {
    dlg_.KillTimer(0);
    dlg_.KillTimer(8);
    dlg_.KillTimer(10);
    if (!lire_tous()) return false;
    dlg_.fichier().fichier_ouvert = true;
    dlg_.ecran().barre_commandes = false;
    dlg_.SetTimer(3, 100);
    return true;
}

bool Commandes_fichier::signaler_lecture(const orvaline::Resultat& r) {
    if (!r) dlg_.dialogues().avertissement(&dlg_, texte_resultat(r, impossible_ouvrir), impossible_ouvrir);
    return r.ok();
}

void Commandes_fichier::question_modifie() {
    Etat_fichier& f = dlg_.fichier();
    if (!dlg_.dialogues().question(&dlg_, QStringLiteral("Voulez-vous enregistrer les modifications?"),
                                   QStringLiteral("Le profil a été modifié")))
        return;
    const orvaline::Resultat r = f.fichier.ecrire_profil(f.collection);
    if (!r)
        dlg_.dialogues().avertissement(
            &dlg_, texte_resultat(r, QStringLiteral("Le profil n'a pas pu être enregistré.")),
            QStringLiteral("Enregistrement impossible"));
}

void Commandes_fichier::question_si_modifie() {
    const Etat_fichier& f = dlg_.fichier();
    if (f.collection.profil_modifie && f.fichier_ouvert) question_modifie();
}

void Commandes_fichier::ouvrir(bool demarrage, const std::optional<QString>& chemin_donne) {
    Etat_ecran& e = dlg_.ecran();
    Etat_fichier& f = dlg_.fichier();
    Drapeau_temporaire occupe(e.occupe);
    e.mode_impression = false;
    e.panneau_valeurs = false;
    e.barre_commandes = false;
    e.dessin_complet = true;

    const std::optional<QString> chemin = chemin_donne ? chemin_donne : dlg_.dialogues().fichier_a_ouvrir(&dlg_);
    if (!chemin) {
        if (demarrage) dlg_.quitter();
        return;
    }
    f.chemin_fichier = *chemin;
    const orvaline::Resultat r = f.fichier.ouvrir(chemin->toStdString());
    if (!r) {
        // The previous file is closed: nothing is open any more.
        f.fichier_ouvert = false;
        dlg_.dialogues().avertissement(&dlg_, texte_resultat(r, impossible_ouvrir), impossible_ouvrir);
        return;
    }
    fixer_fichier(*chemin);
    if (!charger_profils()) return;
    if (!e.fenetre_info_affichee) dlg_.OnInformationsProfil();
    if (!e.tableau_banquettes_affiche) dlg_.OnTableauBanquettes();
}

void Commandes_fichier::enregistrer() {
    Etat_ecran& e = dlg_.ecran();
    Etat_fichier& f = dlg_.fichier();
    e.mode_impression = false;
    e.panneau_valeurs = false;
    e.barre_commandes = false;
    e.dessin_complet = true;
    std::optional<QString> destination;
    {
        Drapeau_temporaire table(e.table_valeurs_affichee);
        destination = dlg_.dialogues().fichier_a_enregistrer(&dlg_);
    }
    if (!destination) return;
    if (!f.fichier.fichier_ouvert()) {
        dlg_.dialogues().avertissement(&dlg_, QStringLiteral("Aucun fichier de profils n'est ouvert."),
                                       QStringLiteral("Enregistrement impossible"));
        return;
    }
    // The file is read again from the copy below: offer to keep the change first.
    question_si_modifie();
    if (*destination == f.chemin_fichier) *destination += QStringLiteral(".log");

    const orvaline::Resultat r = f.fichier.copier(destination->toStdString());
    if (!r) {
        dlg_.dialogues().avertissement(
            &dlg_, texte_resultat(r, QStringLiteral("Le fichier n'a pas pu être enregistré.")),
            QStringLiteral("Enregistrement impossible"));
        return;
    }
    // From now on the saved copy is the open file.
    fixer_fichier(*destination);
    charger_profils();
}

void Commandes_fichier::vue_profils() {
    Etat_ecran& e = dlg_.ecran();
    Etat_fichier& f = dlg_.fichier();
    question_si_modifie();
    if (e.table_valeurs_affichee) dlg_.OnCommand(commande::tableau_valeurs);
    e.mode_edition_points = 0;
    for (int id : {0, 3, 8, 10}) dlg_.KillTimer(id);
    f.collection.profil_courant = 1;
    // Without a file the view shows the profile in memory, as it stands.
    if (f.fichier.fichier_ouvert()) lire_profil();
    f.fichier_ouvert = f.fichier.fichier_ouvert();
    dlg_.SetTimer(3, 400);
}

void Commandes_fichier::supprimer_profil(bool redessiner) {
    Etat_ecran& e = dlg_.ecran();
    Etat_fichier& f = dlg_.fichier();
    if (e.ecran_courant != ecran::vue_profil) return;
    const QString texte = QStringLiteral("Effacer le profil actuel?");
    if (dlg_.dialogues().question(&dlg_, texte, texte) && f.fichier_ouvert) {
        const orvaline::Resultat r = f.fichier.retirer_profil(f.collection, f.collection.profil_courant);
        if (!r) {
            dlg_.dialogues().avertissement(
                &dlg_, texte_resultat(r, QStringLiteral("Le profil n'a pas pu être supprimé.")),
                QStringLiteral("Enregistrement impossible"));
        } else if (f.collection.nb_profil == 0) {
            dlg_.KillTimer(3);
            f.mesures = orvaline::Mesures_profil{};
            orvaline::Profil& p = f.collection.profil;
            p.ht_min = p.ht_max = p.hd_min = p.hd_max = p.hd_ht_min = p.hd_ht_max = 0.0f;
            e.dessin_complet = true;
            dlg_.effacer_client();
            dlg_.entrer_ecran_depart();
            return;
        } else {
            f.collection.profil_courant = 1;
            lire_profil();
        }
    }
    if (!redessiner) return;
    e.dessin_complet = true;
    dlg_.OnTimer(3);
}

void Commandes_fichier::changer_profil(int pas) {
    Etat_ecran& e = dlg_.ecran();
    Etat_fichier& f = dlg_.fichier();
    if (e.ecran_courant != ecran::vue_profil || !f.fichier_ouvert) return;
    if (f.collection.profil_modifie) question_modifie();
    int& k = f.collection.profil_courant;
    const int n = f.collection.nb_profil;
    if (pas < 0) k = (k <= 1) ? n : k - 1;
    else k = (k >= n) ? 1 : k + 1;
    lire_profil();
    if (e.table_valeurs_affichee) {
        dlg_.OnCommand(commande::tableau_valeurs);
        dlg_.OnCommand(commande::tableau_valeurs);
    }
    e.dessin_complet = true;
    dlg_.OnTimer(3);
    dlg_.SetTimer(3, 500);
}

void Commandes_fichier::precedent() { changer_profil(-1); }
void Commandes_fichier::suivant() { changer_profil(+1); }
