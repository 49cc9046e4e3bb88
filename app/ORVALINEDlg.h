#pragma once
// The main window: owns the whole state, the timer table and the drawing canvas, and routes
// commands, keys and taps to the screens and command families.

#include <QMainWindow>
#include <memory>
#include <optional>

#include "Commandes_fichier.h"
#include "Dialogues.h"
#include "Etat_ecran.h"
#include "Etat_fichier.h"
#include "Parametres_vue.h"
#include "Ressources_dessin.h"
#include "Zone_client.h"

class Bouton_invisible;
class Ecrans_secondaires;
class Entree_fenetre;
class Menu_principal;
class Minuteries;
class QPainter;

class ORVALINEDlg : public QMainWindow {
    Q_OBJECT
public:
    explicit ORVALINEDlg(std::unique_ptr<Dialogues> dialogues = nullptr, QWidget* parent = nullptr);
    ~ORVALINEDlg() override;

    // The start-up sequence. With a file, opens it instead of asking for one. Returns false when
    // the operator quit (cancelled the first file dialog).
    bool demarrer(const std::optional<QString>& fichier = std::nullopt);
    bool quitte() const { return quitte_; }
    // The window's width on a screen this wide: screen width / 1.48, truncated.
    static int largeur_initiale_pour(int largeur_ecran) { return static_cast<int>(largeur_ecran / 1.48); }

    // ---- State, reached by the screens, commands and dialogs ----
    Etat_fichier& fichier() { return fichier_; }
    Etat_ecran& ecran() { return ecran_; }
    Parametres_vue& vue() { return vue_; }
    Ressources_dessin& ressources() { return ressources_; }
    Dialogues& dialogues() { return *dialogues_; }
    Menu_principal& menu() { return *menu_; }
    Zone_client& zone() { return *zone_; }
    Bouton_invisible& bouton_precedent() { return *bouton_precedent_; }
    Bouton_invisible& bouton_suivant() { return *bouton_suivant_; }
    Commandes_fichier& commandes_fichier() { return commandes_fichier_; }
    Ecrans_secondaires& ecrans() { return *ecrans_; }
    Entree_fenetre& entree() { return *entree_; }
    int hauteur_client() const;
    int largeur_client() const;

    // ---- Timers and drawing ----
    void SetTimer(int id, int periode_ms);
    void KillTimer(int id);
    bool timer_actif(int id) const;
    int periode_timer(int id) const;
    // The common tick: serves the requests, erases, then runs the pass of screen n.
    void OnTimer(int n);
    // Fills the drawing area (y >= 127) white.
    void effacer_zone_dessin();
    // Fills the whole client area white.
    void effacer_client();

    // ---- Screens ----
    void entrer_ecran_depart();

    // ---- Commands ----
    void OnCommand(int id);
    void quitter();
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

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void OnSize();
    void OnActivation(bool active);
    void dessiner_ecran(int n, QPainter& p);
    void servir_appliquer_tous();
    void placer_boutons();

    Etat_fichier fichier_;
    Etat_ecran ecran_;
    Parametres_vue vue_;
    Ressources_dessin ressources_;
    std::unique_ptr<Dialogues> dialogues_;
    Commandes_fichier commandes_fichier_;
    std::unique_ptr<Ecrans_secondaires> ecrans_;  // display settings and top view
    std::unique_ptr<Entree_fenetre> entree_;      // keys and taps

    Zone_client* zone_ = nullptr;
    Menu_principal* menu_ = nullptr;
    Minuteries* minuteries_ = nullptr;
    Bouton_invisible* bouton_precedent_ = nullptr;
    Bouton_invisible* bouton_suivant_ = nullptr;
    bool quitte_ = false;
    QPainter* peintre_actif_ = nullptr;  // the painter of the tick running, if any
};
