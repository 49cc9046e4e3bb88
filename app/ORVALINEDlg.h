// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: owns the application state, the timer table and the drawing canvas, runs the
// tick, and routes commands, keys and taps to the screens and command families.

#include <QMainWindow>
#include <algorithm>
#include <memory>
#include <optional>

#include "app/Commandes_fichier.h"
#include "etat/Dialogues.h"
#include "etat/Etat_application.h"
#include "etat/Hote_fenetre.h"
#include "app/Zone_client.h"

class Bouton_invisible;
class Commandes_chargement;
class Commandes_dialogues;
class Commandes_proposition;
class Ecrans_secondaires;
class Entree_fenetre;
class Menu_principal;
class Minuteries;
class Table_valeurs;
class Tableau_banquettes;
struct Sorties;

class ORVALINEDlg : public QMainWindow, public Hote_fenetre, public orvaline::Ecouteur_document {
    Q_OBJECT
public:
    explicit ORVALINEDlg(std::unique_ptr<Dialogues> dialogues = nullptr, QWidget* parent = nullptr);
    ~ORVALINEDlg() override;

    // The start-up sequence. With a file, opens it instead of asking for one. Returns false when
    // the operator quit (cancelled the first file dialog).
    bool demarrer(const std::optional<QString>& fichier = std::nullopt);
    bool quitte() const { return quitte_; }
    // demarrer() in two parts, so that the program can show its window between them: up to the
    // start screen, then the file (its dialog when none is given) and the side windows.
    void preparer_demarrage();
    bool finir_demarrage(const std::optional<QString>& fichier);
    // The window's width on a screen this wide: screen width / 1.48, truncated, and on a small
    // screen no more than leaves the information window its room on the right (its 340-pixel
    // frame and the 20-pixel gap), so that nothing beside the window covers the profile.
    static constexpr int largeur_cote = 360;
    static int largeur_initiale_pour(int largeur_ecran) {
        return std::min(static_cast<int>(largeur_ecran / 1.48), largeur_ecran - largeur_cote);
    }

    // The state the window owns, and the parts of the window the tests look at.
    Etat_application& etat() { return etat_; }
    Menu_principal& menu() { return *menu_; }
    Zone_client& zone() { return *zone_; }
    Bouton_invisible& bouton_precedent() { return *bouton_precedent_; }
    Bouton_invisible& bouton_suivant() { return *bouton_suivant_; }
    Ecrans_secondaires& ecrans() { return *ecrans_; }
    Entree_fenetre& entree() { return *entree_; }
    Commandes_dialogues& commandes_dialogues() { return *commandes_dialogues_; }
    Commandes_chargement& commandes_chargement() { return *commandes_chargement_; }
    Table_valeurs& table_valeurs() { return *table_valeurs_; }
    Tableau_banquettes& tableau_banquettes() { return *tableau_banquettes_; }
    Sorties& sorties() { return *sorties_; }
    int periode_timer(int id) const;

    // ---- Hote_fenetre ----
    void SetTimer(int id, int periode_ms) override;
    void KillTimer(int id) override;
    bool timer_actif(int id) const override;
    // The common tick: serves the requests, erases, then runs the pass of screen n.
    void OnTimer(int n) override;
    void redessiner(int n) override;
    void executer_commande(int id) override { OnCommand(id); }
    void quitter() override;
    QSize taille_client() const override;
    Echelle_client echelle_client() const override { return zone_->echelle(); }
    Dialogues& dialogues() override { return *dialogues_; }
    void cocher_menu(int id, bool coche) override;
    void activer() override { activateWindow(); }
    QWidget* parent_dialogues() override { return this; }
    void afficher_titre(const QString& titre) override { setWindowTitle(titre); }
    // The one change notification of the survey: every window shows the current figures.
    void document_change(unsigned quoi) override;

    // ---- Commands ----
    void OnCommand(int id);
    // Opens, or closes, the windows that follow the current profile; their own code acts on these.
    void OnInformationsProfil();
    void OnTableauBanquettes();

    // ---- Input ----
    void OnLButtonDown(QPoint position);
    void OnLButtonUp(QPoint position);
    void OnMouseMove(QPoint position);
    void OnRButtonDown(QPoint position);

signals:
    void fermee();
    // Raised once for each operation of the survey, after every window shows its outcome.
    void document_modifie(unsigned quoi);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void OnSize();
    void OnActivation(bool active);
    void placer_boutons();
    // Notes in the frame what the windows beside this one must not cover, as now on the screen.
    void noter_a_garder();
    // The question an unsaved edit asks before the program ends; false when the operator stays.
    bool proposer_enregistrement();
    // An edit the file could not take, at the quit: saved under another name, dropped with the file
    // read again, or kept with the quit cancelled. True when the program may end.
    bool garder_modification_non_ecrite(const orvaline::Resultat& refus);

    Etat_application etat_;
    std::unique_ptr<Dialogues> dialogues_;
    Commandes_fichier commandes_fichier_;
    std::unique_ptr<Ecrans_secondaires> ecrans_;  // display settings and top view
    std::unique_ptr<Entree_fenetre> entree_;      // keys and taps
    std::unique_ptr<Commandes_dialogues> commandes_dialogues_;  // information, drilling values, stemming
    std::unique_ptr<Table_valeurs> table_valeurs_;            // over the client area
    std::unique_ptr<Tableau_banquettes> tableau_banquettes_;  // the bench table window
    std::unique_ptr<Sorties> sorties_;            // printing and captures
    std::unique_ptr<Commandes_proposition> commandes_proposition_;  // the proposed hole
    std::unique_ptr<Commandes_chargement> commandes_chargement_;    // the loading's window and settings

    Zone_client* zone_ = nullptr;
    Menu_principal* menu_ = nullptr;
    Minuteries* minuteries_ = nullptr;
    Bouton_invisible* bouton_precedent_ = nullptr;
    Bouton_invisible* bouton_suivant_ = nullptr;
    bool quitte_ = false;
    bool changement_en_cours_ = false;
};
