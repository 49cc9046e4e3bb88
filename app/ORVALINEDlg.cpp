#include "ORVALINEDlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <optional>
#include <utility>

#include "Appliquer_tous.h"
#include "Bouton_invisible.h"
#include "CAboutDlg.h"
#include "Commandes.h"
#include "Ecran_depart.h"
#include "Ecrans_secondaires.h"
#include "Entree_fenetre.h"
#include "Menu_principal.h"
#include "Minuteries.h"
#include "Vue_profil.h"
#include "Zone_client.h"

ORVALINEDlg::ORVALINEDlg(std::unique_ptr<Dialogues> dialogues, QWidget* parent)
    : QMainWindow(parent),
      dialogues_(dialogues ? std::move(dialogues) : std::make_unique<Dialogues>()),
      commandes_fichier_(*this),
      ecrans_(std::make_unique<Ecrans_secondaires>(*this)),
      entree_(std::make_unique<Entree_fenetre>(*this)) {
    setWindowTitle(QStringLiteral("Profil Laser SOLKA"));
    zone_ = new Zone_client(this);
    setCentralWidget(zone_);
    menu_ = new Menu_principal(menuBar(), this);
    minuteries_ = new Minuteries([this](int n) { OnTimer(n); }, this);
    setFocusPolicy(Qt::StrongFocus);

    connect(menu_, &Menu_principal::commande, this, &ORVALINEDlg::OnCommand);
    connect(zone_, &Zone_client::redimensionnee, this, &ORVALINEDlg::OnSize);
    connect(zone_, &Zone_client::appui_gauche, this, &ORVALINEDlg::OnLButtonDown);
    connect(zone_, &Zone_client::relache_gauche, this, &ORVALINEDlg::OnLButtonUp);
    connect(zone_, &Zone_client::deplacement, this, &ORVALINEDlg::OnMouseMove);
    connect(zone_, &Zone_client::appui_droit, this, &ORVALINEDlg::OnRButtonDown);

    const Bitmap icone = Ressources_dessin::charger_bitmap(QStringLiteral("orvaline.bmp"));
    if (!icone.vide()) setWindowIcon(QIcon(QPixmap::fromImage(icone.image)));

    // "Config.cfg" beside the executable, or in the user's folder when that one is read-only.
    fichier_.config = orvaline::Config(orvaline::Config::choisir_chemin(
        QCoreApplication::applicationDirPath().toStdString(), orvaline::Config::dossier_utilisateur()));
}

ORVALINEDlg::~ORVALINEDlg() = default;

int ORVALINEDlg::hauteur_client() const { return zone_->height(); }
int ORVALINEDlg::largeur_client() const { return zone_->width(); }

// ---------------------------------------------------------------- start-up

bool ORVALINEDlg::demarrer(const std::optional<QString>& fichier) {
    ecran_.init_terminee = false;
    for (int id : {0, 8, 10}) KillTimer(id);

    const QScreen* s = QGuiApplication::primaryScreen();
    const QSize taille_ecran = s ? s->size() : QSize(1184, 864);
    vue_.largeur_ecran = taille_ecran.width();
    vue_.hauteur_ecran = taille_ecran.height();
    vue_.largeur_initiale = largeur_initiale_pour(vue_.largeur_ecran);
    vue_.largeur_fenetre = vue_.largeur_initiale;

    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    move(0, 0);
    resize(vue_.largeur_initiale, vue_.hauteur_ecran - 50);
    if (layout()) layout()->activate();

    placer_boutons();
    ressources_.creer_polices();
    ressources_.creer_stylos();

    ecran_.demande_appliquer_tous = false;
    for (int id : {0, 3, 8, 10}) KillTimer(id);
    ecran_.dessin_complet = true;
    fichier_.collection.profil.ht_max = 0.0f;
    fichier_.collection.profil.ht_min = 0.0f;
    fichier_.collection.profil_courant = 1;
    ecran_.ecran_courant = ecran::depart;
    vue_.pointeur_x = vue_.pointeur_y = 0;
    ecran_.info_fermee = ecran_.tableau_ferme = false;
    ressources_.charger_bitmaps_demarrage(vue_.largeur_ecran);
    ecran_.occupe = false;
    fichier_.collection.profil.forage.distance = 0.0f;
    fichier_.collection.profil.forage.banquette = 0.0f;
    fichier_.collection.profil.forage.pourcentage = 15;

    entrer_ecran_depart();
    ecran_.mode_impression = false;
    ecran_.trou_saisi_bas = ecran_.trou_saisi_haut = false;
    ecran_.barre_commandes = false;

    commandes_fichier_.ouvrir(true, fichier);
    if (quitte_) return false;

    ecran_.tableau_banquettes_affiche = true;
    menu_->cocher(commande::tableau_banquettes, true);
    ecran_.init_terminee = true;
    return true;
}

void ORVALINEDlg::placer_boutons() {
    // Fixed at start-up over the left and right thirds of the top 100 pixels; not moved on resize.
    const int L = vue_.largeur_fenetre;
    if (!bouton_suivant_) {
        bouton_suivant_ = new Bouton_invisible(commande::profil_suivant, zone_);
        bouton_precedent_ = new Bouton_invisible(commande::profil_precedent, zone_);
        connect(bouton_suivant_, &Bouton_invisible::commande_emise, this, &ORVALINEDlg::OnCommand);
        connect(bouton_precedent_, &Bouton_invisible::commande_emise, this, &ORVALINEDlg::OnCommand);
    }
    bouton_suivant_->setGeometry(QRect(QPoint(2 * L / 3, 0), QPoint(L - 1, 99)));
    bouton_precedent_->setGeometry(QRect(QPoint(0, 0), QPoint(L / 3 - 1, 99)));
    bouton_suivant_->show();
    bouton_precedent_->show();
}

// ---------------------------------------------------------------- timers and drawing

void ORVALINEDlg::SetTimer(int id, int periode_ms) { minuteries_->SetTimer(id, periode_ms); }
void ORVALINEDlg::KillTimer(int id) { minuteries_->KillTimer(id); }
bool ORVALINEDlg::timer_actif(int id) const { return minuteries_->actif(id); }
int ORVALINEDlg::periode_timer(int id) const { return minuteries_->periode(id); }

void ORVALINEDlg::OnTimer(int n) {
    // A pass run from inside another one (a command called by a dialog the tick serves) draws
    // through the painter already open on the canvas: a device takes one painter at a time.
    std::optional<QPainter> propre;
    QPainter* actif = peintre_actif_;
    if (!actif) {
        propre.emplace(&zone_->canvas());
        actif = &*propre;
    }
    QPainter& p = *actif;
    QPainter* precedent = std::exchange(peintre_actif_, actif);
    struct Retablir {
        QPainter*& cible;
        QPainter* valeur;
        ~Retablir() { cible = valeur; }
    } retablir{peintre_actif_, precedent};
    if (ecran_.occupe) return;

    if (ecran_.demande_rafraichir && !ecran_.table_valeurs_affichee) {
        ecran_.demande_rafraichir = false;
        SetTimer(3, 50);
        if (ecran_.init_terminee) activateWindow();
        if (ecran_.tableau_banquettes_affiche) {
            OnTableauBanquettes();
            OnTableauBanquettes();
        }
        ecran_.maintien_vue = 1;
    }
    if (ecran_.demande_appliquer_tous) {
        ecran_.demande_appliquer_tous = false;
        servir_appliquer_tous();
    }
    if (ecran_.info_fermee) {
        ecran_.info_fermee = false;
        ecran_.fenetre_info_affichee = false;
        menu_->cocher(commande::informations_profil, false);
    }
    if (ecran_.tableau_ferme) {
        ecran_.tableau_ferme = false;
        ecran_.tableau_banquettes_affiche = false;
        menu_->cocher(commande::tableau_banquettes, false);
    }

    if (n == 0 || n == 3 || n == 8 || n == 10) {
        const int W = zone_->width(), H = zone_->height();
        if (ecran_.dessin_complet) {
            vue_.rect_client = QRect(0, 0, W, H);
            vue_.region_effacement = QRect(QPoint(0, 0), QPoint(W - 1, 139));
            vue_.region_bande_milieu = QRect(QPoint(0, 140), QPoint(602, 289));
            vue_.region_bas = QRect(QPoint(0, 140), QPoint(W - 1, H - 1));
            vue_.region_sous_bandeau = QRect(QPoint(0, 127), QPoint(W - 1, H - 1));
            p.fillRect(vue_.region_effacement, Qt::white);
            if (!ecran_.table_valeurs_affichee) {
                p.fillRect(vue_.region_bande_milieu, Qt::white);
                p.fillRect(vue_.region_bas, Qt::white);
            }
            if (n == ecran::depart) Ecran_depart::repeindre(p, *this);
            ecran_.dessin_complet = false;
        }
        if (n != ecran::depart && !ecran_.table_valeurs_affichee) {
            const int ancien = ecran_.compte_clignotement++;
            if (ancien == 0 || ecran_.ecran_courant == ecran::vue_profil) {
                const bool tout = ecran_.trou_saisi_haut || ecran_.trou_saisi_bas;
                vue_.region_effacement = tout ? QRect(0, 0, W, H) : QRect(QPoint(0, 127), QPoint(W - 1, H - 1));
                p.fillRect(vue_.region_effacement, Qt::white);
                if (ecran_.ecran_courant == ecran::vue_profil) ecran_.dessin_complet = false;
            }
            if (ecran_.compte_clignotement > 1) ecran_.compte_clignotement = 0;
        }
        dessiner_ecran(n, p);
    }

    ecran_.demande_rafraichir = false;
    if (propre) propre->end();
    bouton_suivant_->raise();
    bouton_precedent_->raise();
    bouton_suivant_->show();
    bouton_precedent_->show();
    zone_->update();
}

void ORVALINEDlg::dessiner_ecran(int n, QPainter& p) {
    switch (n) {
    case ecran::depart:
        Ecran_depart::passe(p, *this);
        break;
    case ecran::vue_profil: {
        if (ecran_.fenetre_info_affichee) setFocus();
        switch (Vue_profil::passe(p, *this)) {
        case Suite_vue::arreter: KillTimer(3); break;
        case Suite_vue::relancer_appui: SetTimer(3, 200); break;
        case Suite_vue::continuer: break;
        }
        if (ecran_.maintien_vue > 0) --ecran_.maintien_vue;
        break;
    }
    case ecran::reglages: ecrans_->passe_reglages(p); break;
    case ecran::vue_dessus: ecrans_->passe_vue_dessus(p); break;
    default:
        break;
    }
}

void ORVALINEDlg::servir_appliquer_tous() {
    orvaline::Selection_appliquer s;
    s.distance = ecran_.appliquer_distance;
    s.angle = ecran_.appliquer_angle;
    s.profondeur = ecran_.appliquer_profondeur;
    s.banquette = ecran_.appliquer_banquette;
    s.pourcentage = ecran_.appliquer_pourcentage;
    s.bourrage = ecran_.appliquer_bourrage;
    const orvaline::Parametres_passe pp{zone_->width(), zone_->height(), ecran_.mode_edition_points != 0,
                                        ecran_.table_valeurs_affichee, ecran_.mode_impression};
    const orvaline::Resultat r = orvaline::appliquer_a_tous(fichier_.fichier, fichier_.collection, fichier_.config,
                                                            fichier_.mesures, vue_.vue, pp, s);
    if (!r)
        dialogues_->avertissement(this, QString::fromStdString(r.message),
                                  QStringLiteral("Enregistrement impossible"));
    ecran_.dessin_complet = true;
    SetTimer(3, 100);
}

void ORVALINEDlg::effacer_zone_dessin() {
    const QRect zone_dessin(QPoint(0, 127), QPoint(zone_->width() - 1, zone_->height() - 1));
    if (peintre_actif_) {
        peintre_actif_->fillRect(zone_dessin, Qt::white);
    } else {
        QPainter p(&zone_->canvas());
        p.fillRect(zone_dessin, Qt::white);
    }
    zone_->update();
}

void ORVALINEDlg::effacer_client() {
    if (peintre_actif_) peintre_actif_->fillRect(QRect(0, 0, zone_->width(), zone_->height()), Qt::white);
    else zone_->canvas().fill(Qt::white);
    zone_->update();
}

// ---------------------------------------------------------------- screens

void ORVALINEDlg::entrer_ecran_depart() { Ecran_depart::entrer(*this); }

// ---------------------------------------------------------------- commands

void ORVALINEDlg::OnCommand(int id) {
    switch (id) {
    case commande::ouvrir: commandes_fichier_.ouvrir(false); break;
    case commande::enregistrer: commandes_fichier_.enregistrer(); break;
    case commande::vue_profils: commandes_fichier_.vue_profils(); break;
    case commande::supprimer_profil: commandes_fichier_.supprimer_profil(); break;
    case commande::profil_precedent:
        if (ecran_.ecran_courant == ecran::reglages || ecran_.ecran_courant == ecran::vue_dessus) ecrans_->precedent();
        else commandes_fichier_.precedent();
        break;
    case commande::profil_suivant:
        if (ecran_.ecran_courant == ecran::reglages || ecran_.ecran_courant == ecran::vue_dessus) ecrans_->suivant();
        else commandes_fichier_.suivant();
        break;
    case commande::ecran_reglages: ecrans_->entrer_reglages(); break;
    case commande::mode_edition_points: entree_->basculer_mode_edition(); break;
    case commande::quitter: quitter(); break;
    case commande::informations_profil: OnInformationsProfil(); break;
    case commande::tableau_banquettes: OnTableauBanquettes(); break;
    case commande::a_propos: {
        CAboutDlg a(this);
        a.exec();
        break;
    }
    default:
        break;
    }
}

void ORVALINEDlg::quitter() {
    quitte_ = true;
    dialogues_->quitter(1);
}

void ORVALINEDlg::OnInformationsProfil() {}
void ORVALINEDlg::OnTableauBanquettes() {}

// ---------------------------------------------------------------- window events

void ORVALINEDlg::OnSize() {
    ecran_.dessin_complet = true;
    vue_.rect_client = QRect(0, 0, zone_->width(), zone_->height());
    vue_.largeur_fenetre = zone_->width();
    // Timer 3 redraws the profile view only: on another screen it would replace that screen
    // with the view. The start screen and the display settings repaint on their next tick; the
    // top view draws once, so it is asked for again.
    if (ecran_.ecran_courant == ecran::vue_profil || timer_actif(3)) SetTimer(3, 50);
    else if (ecran_.ecran_courant == ecran::vue_dessus) SetTimer(ecran::vue_dessus, 400);
}

void ORVALINEDlg::OnActivation(bool active) {
    if (!ecran_.table_valeurs_affichee) ecran_.dessin_complet = true;
    if (active) {
        if (ecran_.ecran_courant == ecran::vue_profil && !ecran_.table_valeurs_affichee) SetTimer(3, 400);
    } else if (ecran_.init_terminee && !ecran_.table_valeurs_affichee) {
        // Losing the focus goes with the deactivation here.
        ecran_.dessin_complet = true;
        if (ecran_.ecran_courant == ecran::vue_profil) SetTimer(3, 500);
    }
}

void ORVALINEDlg::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange) OnActivation(isActiveWindow());
    QMainWindow::changeEvent(e);
}

void ORVALINEDlg::closeEvent(QCloseEvent* e) {
    // Ends the application without a question and without saving.
    e->accept();
    emit fermee();
}

void ORVALINEDlg::keyPressEvent(QKeyEvent* e) { entree_->touche_enfoncee(e); }

void ORVALINEDlg::keyReleaseEvent(QKeyEvent* e) { entree_->touche_relachee(e); }

// ---------------------------------------------------------------- mouse

void ORVALINEDlg::OnLButtonDown(QPoint position) { entree_->appui_gauche(position); }

void ORVALINEDlg::OnLButtonUp(QPoint position) { entree_->relache_gauche(position); }

void ORVALINEDlg::OnMouseMove(QPoint position) { entree_->deplacement(position); }

void ORVALINEDlg::OnRButtonDown(QPoint position) { entree_->appui_droit(position); }
