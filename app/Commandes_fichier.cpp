// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Commandes_fichier.h"

#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "etat/Commandes.h"
#include "etat/Dialogues.h"
#include "views/Ecran_depart.h"
#include "etat/Etat_application.h"
#include "etat/Hote_fenetre.h"
#include "etat/Lecture_profil.h"
#include "etat/Messages.h"
#include "etat/Messages_profil.h"
#include "dxf/Export_dxf.h"
#include "views/Sans_profil.h"

namespace {

// Looked up when shown: the translation is installed after start-up.
QString impossible_ouvrir() { return Messages::tr("Impossible d'ouvrir ce fichier"); }

// Paths are kept absolute, so that the open file is recognised whatever the spelling it was given by.
QString absolu(const QString& chemin) { return QFileInfo(chemin).absoluteFilePath(); }

// The same file by any spelling, symbolic link or hard link.
bool meme_fichier(const QString& a, const QString& b) {
    if (absolu(a) == absolu(b)) return true;
    std::error_code ec;
    return std::filesystem::equivalent(a.toStdString(), b.toStdString(), ec) && !ec;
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

void Commandes_fichier::fixer_titre() {
    etat_.fichier.reecriture_signalee = false;
    hote_.afficher_titre(QStringLiteral("Profil Laser SOLKA - ") + QFileInfo(etat_.fichier.chemin_fichier()).fileName());
}

bool Commandes_fichier::charger_profils(const orvaline::Resultat& lecture) {
    for (int id : {ecran::depart, ecran::reglages, ecran::vue_dessus}) hote_.KillTimer(id);
    etat_.drapeaux.mode_edition_points = 0;
    if (!conclure_lecture(etat_, hote_, lecture)) return false;
    etat_.drapeaux.barre_commandes = false;
    // A file of no profiles (none written yet, or every one deleted) stays open on the start screen.
    if (!exiger_profils(etat_, hote_)) return false;
    hote_.SetTimer(ecran::vue_profil, 100);
    return true;
}

void Commandes_fichier::ouvrir(bool demarrage, const std::optional<QString>& chemin_donne) {
    Drapeaux_ecran& e = etat_.drapeaux;
    Etat_fichier& f = etat_.fichier;
    Dialogues& d = hote_.dialogues();
    Drapeau_temporaire occupe(e.occupe);
    e.panneau_valeurs = false;
    e.barre_commandes = false;
    e.dessin_complet = true;

    const std::optional<QString> chemin = chemin_donne ? chemin_donne : d.fichier_a_ouvrir(hote_.parent_dialogues());
    if (!chemin) {
        if (demarrage) hote_.quitter();
        return;
    }
    // The profile in memory is about to be replaced: its edit is settled first.
    if (!quitter_profil(etat_, hote_)) return;
    const QString avant = f.chemin_fichier();
    const orvaline::Resultat r = ouvrir_dans_etat(f, *chemin);
    if (!orvaline::Document_releve::ouverture_reussie(r)) {
        // Refused: the survey open before stays as it was, with its profile and its windows.
        d.avertissement(hote_.parent_dialogues(),
                        QStringLiteral("%1\n\n%2").arg(QFileInfo(*chemin).fileName(),
                                                       texte_resultat(r, impossible_ouvrir())),
                        impossible_ouvrir());
        if (!avant.isEmpty()) return;
        // Nothing was open: the start screen, with no profile's figure or drawing.
        oublier_fichier(etat_, hote_);
        return;
    }
    // What a rewrite of a file in this folder left when it was killed goes now, not at the next save.
    f.fichier.nettoyer_copies_abandonnees();
    fixer_titre();
    if (!charger_profils(r)) return;
    if (!e.fenetre_info_affichee) hote_.executer_commande(commande::informations_profil);
    if (!e.tableau_banquettes_affiche) hote_.executer_commande(commande::tableau_banquettes);
}

bool Commandes_fichier::enregistrer(const std::optional<orvaline::Resultat>& refus_donne) {
    Drapeaux_ecran& e = etat_.drapeaux;
    Etat_fichier& f = etat_.fichier;
    Dialogues& d = hote_.dialogues();
    e.panneau_valeurs = false;
    e.barre_commandes = false;
    e.dessin_complet = true;
    std::optional<QString> destination = d.fichier_a_enregistrer(hote_.parent_dialogues());
    if (!destination) return false;
    if (!f.fichier.fichier_ouvert()) {
        d.avertissement(hote_.parent_dialogues(), Messages::tr("Aucun fichier de profils n'est ouvert."),
                        Messages::tr("Enregistrement impossible"));
        return false;
    }
    // The file is read again from the copy below: the change is offered first. One the open file
    // cannot take goes into the copy, which is then the file as it was read with the change, never
    // what another program wrote since with the change inside.
    std::optional<orvaline::Resultat> refus = refus_donne;
    if (f.collection.profil_modifie && !refus) {
        if (f.fichier.change_sur_disque())
            refus = orvaline::Resultat::echec(orvaline::Erreur::fichier_change, {});
        else if (question_modifie(hote_) == orvaline::Reponse_enregistrer::enregistrer)
            if (const orvaline::Resultat r = f.enregistrer_profil(); !r) refus = r;
    }
    const bool avec_modification = f.collection.profil_modifie && refus;
    // The open file is never its own destination, whatever the spelling or link that names it.
    *destination = meme_fichier(*destination, f.chemin_fichier()) ? f.chemin_fichier() + QStringLiteral(".log")
                                                                : absolu(*destination);

    const std::string cible = QFile::encodeName(*destination).toStdString();
    const orvaline::Resultat r = f.enregistrer_sous(cible, avec_modification);
    if (!r && (!f.fichier_ouvert() || f.chemin_fichier() != *destination)) {
        d.avertissement(hote_.parent_dialogues(),
                        texte_resultat(r, Messages::tr("Le fichier n'a pas pu être enregistré.")),
                        Messages::tr("Enregistrement impossible"));
        // A copy written but not reopened leaves no file open: nothing of the old one stays shown.
        if (!f.fichier.fichier_ouvert()) oublier_fichier(etat_, hote_);
        return false;
    }
    // From now on the saved copy is the open file, on the profile that was shown.
    fixer_titre();
    charger_profils(r);
    if (avec_modification)
        d.avertissement(hote_.parent_dialogues(),
                        Messages::tr("%1\n\n« %2 » contient le fichier tel qu'il avait été lu, avec vos "
                                     "modifications.")
                            .arg(texte_resultat(*refus, Messages::tr("Le profil n'a pas pu être enregistré.")),
                                 QFileInfo(*destination).fileName()),
                        Messages::tr("Modifications enregistrées dans la copie"));
    return true;
}

void Commandes_fichier::exporter_dxf() {
    Etat_fichier& f = etat_.fichier;
    Dialogues& d = hote_.dialogues();
    if (!f.fichier.fichier_ouvert()) {
        d.avertissement(hote_.parent_dialogues(), Messages::tr("Aucun fichier de profils n'est ouvert."),
                        Messages::tr("Exportation DXF impossible"));
        return;
    }
    // The drawing is made from the file: the edit of the profile shown is saved or dropped first.
    if (!quitter_profil(etat_, hote_)) return;
    const std::optional<QString> destination = d.fichier_dxf_a_enregistrer(hote_.parent_dialogues());
    if (!destination) return;
    // The decks under the blast's settings in use; none while they are refused.
    std::optional<orvaline::Reglages_tir> reglages;
    if (f.reglages_utilisables()) reglages = f.reglages_tir;
    const orvaline::Bilan_dxf b =
        orvaline::exporter_dxf(QFile::encodeName(f.chemin_fichier()).toStdString(),
                               QFile::encodeName(absolu(*destination)).toStdString(), f.config.chemin(), reglages,
                               traduire_qt);
    if (!b.ok())
        d.avertissement(hote_.parent_dialogues(), QString::fromStdString(b.erreur),
                        Messages::tr("Exportation DXF impossible"));
}

void Commandes_fichier::vue_profils() {
    Drapeaux_ecran& e = etat_.drapeaux;
    if (!exiger_profils(etat_, hote_)) return;
    if (!quitter_profil(etat_, hote_)) return;
    if (e.table_valeurs_affichee) hote_.executer_commande(commande::bascule_table_valeurs);
    e.mode_edition_points = 0;
    for (int id : {ecran::depart, ecran::vue_profil, ecran::reglages, ecran::vue_dessus}) hote_.KillTimer(id);
    aller_au_profil(etat_, hote_, 1);
    hote_.SetTimer(ecran::vue_profil, 400);
}

void Commandes_fichier::supprimer_profil() {
    Drapeaux_ecran& e = etat_.drapeaux;
    Etat_fichier& f = etat_.fichier;
    Dialogues& d = hote_.dialogues();
    if (e.ecran_courant != ecran::vue_profil) return;
    const QString texte = Messages::tr("Effacer le profil actuel?");
    if (d.question(hote_.parent_dialogues(), texte, texte) && f.fichier_ouvert()) {
        const orvaline::Resultat r = f.supprimer_profil();
        if (!r) {
            signaler_ecriture(etat_, hote_, r, Messages::tr("Le profil n'a pas pu être supprimé."));
        } else if (f.collection.nb_profil == 0) {
            if (e.table_valeurs_affichee) hote_.executer_commande(commande::bascule_table_valeurs);
            hote_.KillTimer(ecran::vue_profil);
            e.dessin_complet = true;
            e.effacement = Effacement_demande::client;
            Ecran_depart::entrer(etat_, hote_);
            return;
        }
    }
    e.dessin_complet = true;
    hote_.OnTimer(ecran::vue_profil);
}

void Commandes_fichier::changer_profil(int pas) {
    Drapeaux_ecran& e = etat_.drapeaux;
    if (e.ecran_courant != ecran::vue_profil || !profils_disponibles(etat_)) return;
    if (!aller_au_voisin(etat_, hote_, pas) && etat_.fichier.collection.profil_modifie) return;
    e.dessin_complet = true;
    hote_.OnTimer(ecran::vue_profil);
    hote_.SetTimer(ecran::vue_profil, 500);
}

void Commandes_fichier::relire() {
    Etat_fichier& f = etat_.fichier;
    if (!f.fichier_ouvert()) return;
    ouvrir(false, f.chemin_fichier());
}

void Commandes_fichier::precedent() { changer_profil(-1); }
void Commandes_fichier::suivant() { changer_profil(+1); }
