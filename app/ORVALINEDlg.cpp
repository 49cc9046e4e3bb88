// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ORVALINEDlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMoveEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <optional>
#include <utility>

#include "app/Bouton_invisible.h"
#include "dialogs/CAboutDlg.h"
#include "dialogs/Commandes_chargement.h"
#include "dialogs/Commandes_dialogues.h"
#include "dialogs/Commandes_proposition.h"
#include "etat/Commandes.h"
#include "views/Ecran_depart.h"
#include "views/Ecrans_secondaires.h"
#include "views/Entree_fenetre.h"
#include "geometry/Figures_profil.h"
#include "views/Sans_profil.h"
#include "etat/Messages.h"
#include "etat/Messages_profil.h"
#include "etat/Lecture_profil.h"
#include "views/Tic_ecran.h"
#include "dialogs/Table_valeurs.h"
#include "dialogs/Tableau_banquettes.h"
#include "output/Sorties.h"
#include "app/Menu_principal.h"
#include "app/Minuteries.h"
#include "app/Zone_client.h"

// Joins the menu, the timers, the client area and the command objects around one shared state,
// etat_. Menu items and the two invisible buttons send their ids to OnCommand, which hands each to
// the object that does the work; timers enter through OnTimer, which has a pass drawn on the
// canvas of zone_. Changes of the survey come back through document_change, which refreshes the
// side windows. At start-up preparer_demarrage must run before finir_demarrage, and both ways out,
// quitter and closeEvent, settle an unsaved edit first.
ORVALINEDlg::ORVALINEDlg(std::unique_ptr<Dialogues> dialogues, QWidget* parent)
    : QMainWindow(parent),
      dialogues_(dialogues ? std::move(dialogues) : std::make_unique<Dialogues>()),
      commandes_fichier_(etat_, *this),
      ecrans_(std::make_unique<Ecrans_secondaires>(etat_, *this)),
      entree_(std::make_unique<Entree_fenetre>(etat_, *this, *ecrans_)),
      commandes_dialogues_(std::make_unique<Commandes_dialogues>(etat_, *this)),
      sorties_(std::make_unique<Sorties>(etat_, *this)),
      commandes_proposition_(std::make_unique<Commandes_proposition>(etat_, *this)),
      commandes_chargement_(std::make_unique<Commandes_chargement>(etat_, *this)) {
    setWindowTitle(QStringLiteral("Profil Laser SOLKA"));
    zone_ = new Zone_client(this);
    setCentralWidget(zone_);
    // Made here and not in the initialiser list, because it is given zone_, which exists only from
    // the lines above.
    table_valeurs_ = std::make_unique<Table_valeurs>(etat_, *this, zone_);
    tableau_banquettes_ = std::make_unique<Tableau_banquettes>(etat_, *this);
    menu_ = new Menu_principal(menuBar(), this);
    // All the timers end in OnTimer with their id; none runs until SetTimer starts it.
    minuteries_ = new Minuteries([this](int n) { OnTimer(n); }, this);
    // Lets the window take the focus by click or Tab, so that keyPressEvent receives the keys.
    setFocusPolicy(Qt::StrongFocus);

    menu_->cocher(commande::chargement_vue, etat_.drapeaux.chargement_vue);
    connect(menu_, &Menu_principal::commande, this, &ORVALINEDlg::OnCommand);
    connect(zone_, &Zone_client::redimensionnee, this, &ORVALINEDlg::OnSize);
    connect(zone_, &Zone_client::appui_gauche, this, &ORVALINEDlg::OnLButtonDown);
    connect(zone_, &Zone_client::relache_gauche, this, &ORVALINEDlg::OnLButtonUp);
    connect(zone_, &Zone_client::deplacement, this, &ORVALINEDlg::OnMouseMove);
    connect(zone_, &Zone_client::appui_droit, this, &ORVALINEDlg::OnRButtonDown);

    const Bitmap icone = Ressources_dessin::charger_bitmap(QStringLiteral("orvaline.bmp"));
    // An empty bitmap leaves the window with its default icon.
    if (!icone.vide()) setWindowIcon(QIcon(QPixmap::fromImage(icone.image)));

    // "Config.cfg" beside the executable, or in the user's folder when that one is read-only.
    etat_.fichier.ajouter_ecouteur(this);
    etat_.fichier.config = orvaline::Config(orvaline::Config::choisir_chemin(
        QCoreApplication::applicationDirPath().toStdString(), orvaline::Config::dossier_utilisateur()));
}

// Undoes the constructor's registration while the members that document_change uses are still
// alive: they are destroyed only after this body.
ORVALINEDlg::~ORVALINEDlg() { etat_.fichier.retirer_ecouteur(this); }

// In layout units, not widget pixels: the two differ when the window is narrower than the layout
// and shows it scaled down.
QSize ORVALINEDlg::taille_client() const { return zone_->taille_disposition(); }

void ORVALINEDlg::cocher_menu(int id, bool coche) { menu_->cocher(id, coche); }

// ---------------------------------------------------------------- start-up

bool ORVALINEDlg::demarrer(const std::optional<QString>& fichier) {
    preparer_demarrage();
    return finir_demarrage(fichier);
}

// Brings the window to the start screen without reading any file, so that it can be shown at once.
// init_terminee stays false until finir_demarrage ends, which keeps a loss of activation meanwhile
// from starting the profile timer.
void ORVALINEDlg::preparer_demarrage() {
    Drapeaux_ecran& e = etat_.drapeaux;
    Etat_fichier& f = etat_.fichier;
    Cadre_fenetre& c = etat_.cadre;
    e.init_terminee = false;
    for (int id : {0, 8, 10}) KillTimer(id);

    const QScreen* s = QGuiApplication::primaryScreen();
    // The fixed size serves when Qt reports no primary screen, so that the widths and the height
    // below always have a base.
    const QSize taille_ecran = s ? s->size() : QSize(1184, 864);
    c.largeur_ecran = taille_ecran.width();
    c.hauteur_ecran = taille_ecran.height();
    c.largeur_initiale = largeur_initiale_pour(c.largeur_ecran);
    // A window narrower than the layout shows it scaled down: the layout keeps its own width.
    c.largeur_fenetre = Echelle_client::pour(QSize(c.largeur_initiale, 1)).disposition(QSize(c.largeur_initiale, 1)).width();

    // Done before the window is shown: changing a window flag hides a visible widget until show()
    // is called again.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    move(0, 0);
    resize(c.largeur_initiale, c.hauteur_ecran - 50);
    // A window not yet shown would put off its layout until show(). Activating it now gives zone_
    // its size, which the canvas and the buttons below are made from.
    if (layout()) layout()->activate();
    zone_->preparer_canvas();

    placer_boutons();
    etat_.ressources.creer_polices();
    etat_.ressources.creer_stylos();

    // Stopped once more, with timer 3 this time: the resize above can reach OnSize, which starts a
    // timer when the screen still recorded is the profile view or the top view.
    for (int id : {0, 3, 8, 10}) KillTimer(id);
    e.dessin_complet = true;
    f.collection.profil.ht_max = 0.0f;
    f.collection.profil.ht_min = 0.0f;
    f.collection.profil_courant = 1;
    e.ecran_courant = ecran::depart;
    c.pointeur_x = c.pointeur_y = 0;
    // The first frame shows the start screen's bar alone; the profile view's bitmaps come in
    // finir_demarrage, after that frame when a file is given.
    etat_.ressources.charger_barre_depart(c.largeur_ecran);
    e.occupe = false;
    f.collection.profil.forage.distance = 0.0f;
    f.collection.profil.forage.banquette = 0.0f;
    f.collection.profil.forage.pourcentage = 15;

    Ecran_depart::entrer(etat_, *this);
    e.trou_saisi_bas = e.trou_saisi_haut = false;
    e.barre_commandes = false;
}

// False only when the program is quitting. A file that cannot be opened still counts as a finished
// start-up, with the start screen shown.
bool ORVALINEDlg::finir_demarrage(const std::optional<QString>& fichier) {
    Drapeaux_ecran& e = etat_.drapeaux;
    etat_.ressources.charger_bitmaps_profil();
    // The blast's settings beside "Config.cfg", before the first hole's loading is computed.
    commandes_chargement_->charger_reglages();
    commandes_fichier_.ouvrir(true, fichier);
    // ouvrir returns nothing: a cancelled first dialog is known here only by quitte_, which
    // quitter() has set.
    if (quitte_) return false;

    // Set after ouvrir, which asks for the table of a file it has read only while this flag is
    // false.
    e.tableau_banquettes_affiche = true;
    menu_->cocher(commande::tableau_banquettes, true);
    e.init_terminee = true;
    return true;
}

void ORVALINEDlg::placer_boutons() {
    // Over the left and right thirds of the top 100 layout pixels, at the client's scale; placed
    // at start-up and again on every resize.
    const int L = etat_.cadre.largeur_fenetre;
    // Made on the first call only; the later calls, from OnSize, just move them, so each signal is
    // connected once.
    if (!bouton_suivant_) {
        bouton_suivant_ = new Bouton_invisible(commande::profil_suivant, zone_);
        bouton_precedent_ = new Bouton_invisible(commande::profil_precedent, zone_);
        connect(bouton_suivant_, &Bouton_invisible::commande_emise, this, &ORVALINEDlg::OnCommand);
        connect(bouton_precedent_, &Bouton_invisible::commande_emise, this, &ORVALINEDlg::OnCommand);
    }
    const Echelle_client echelle = zone_->echelle();
    // QRect built from two points includes both corners, hence the - 1 and the 99. With L = 1000,
    // this button covers x 666 to 999 and the other one 0 to 332, both over y 0 to 99, before
    // scaling.
    bouton_suivant_->setGeometry(echelle.vers_widget(QRect(QPoint(2 * L / 3, 0), QPoint(L - 1, 99))));
    bouton_precedent_->setGeometry(echelle.vers_widget(QRect(QPoint(0, 0), QPoint(L / 3 - 1, 99))));
    bouton_suivant_->show();
    bouton_precedent_->show();
}

// ---------------------------------------------------------------- timers and drawing

void ORVALINEDlg::SetTimer(int id, int periode_ms) { minuteries_->SetTimer(id, periode_ms); }
void ORVALINEDlg::KillTimer(int id) { minuteries_->KillTimer(id); }
bool ORVALINEDlg::timer_actif(int id) const { return minuteries_->actif(id); }
int ORVALINEDlg::periode_timer(int id) const { return minuteries_->periode(id); }

// One pass of screen n, drawn into the canvas and then shown by update(). It is also called
// directly, to draw at once without waiting for the timer's next tick.
void ORVALINEDlg::OnTimer(int n) {
    // Takes the keyboard back from the information window on a profile tick, so that the keys
    // reach keyPressEvent. Not while occupe is set, as ouvrir does for the time of its dialogs,
    // which would lose the focus.
    if (n == ecran::vue_profil && etat_.drapeaux.fenetre_info_affichee && !etat_.drapeaux.occupe) setFocus();
    // False ends the pass here: no window follows and no repaint is asked for.
    if (!executer_tic(etat_, *this, *ecrans_, n, zone_->canvas())) return;
    // The pass moves the cursor's figures, which the information window shows.
    if (n == ecran::vue_profil) commandes_dialogues_->suivre_profil(0);
    // Comes after the drawing, because it reads the points and marks that the pass has just
    // placed.
    noter_a_garder();
    // Kept above any other child of zone_, which would otherwise take the presses meant for the
    // buttons.
    bouton_suivant_->raise();
    bouton_precedent_->raise();
    bouton_suivant_->show();
    bouton_precedent_->show();
    zone_->update();
}

// dessin_complet is raised before the pass, so that screen n is drawn in full and at once.
void ORVALINEDlg::redessiner(int n) {
    etat_.drapeaux.dessin_complet = true;
    OnTimer(n);
}

// ---------------------------------------------------------------- commands

void ORVALINEDlg::OnCommand(int id) {
    // An id with no case does nothing, but still goes through the activation check after the
    // switch.
    switch (id) {
    case commande::ouvrir: commandes_fichier_.ouvrir(false); break;
    case commande::enregistrer: commandes_fichier_.enregistrer(); break;
    case commande::exporter_dxf: commandes_fichier_.exporter_dxf(); break;
    case commande::vue_profils: commandes_fichier_.vue_profils(); break;
    case commande::relire: commandes_fichier_.relire(); break;
    case commande::supprimer_profil: commandes_fichier_.supprimer_profil(); break;
    // The same id serves several screens: on the display settings and the top view ecrans_ handles
    // it, elsewhere it changes the profile, and changer_profil ignores it outside the profile
    // view.
    case commande::profil_precedent:
        if (etat_.drapeaux.ecran_courant == ecran::reglages || etat_.drapeaux.ecran_courant == ecran::vue_dessus)
            ecrans_->precedent();
        else commandes_fichier_.precedent();
        break;
    case commande::profil_suivant:
        if (etat_.drapeaux.ecran_courant == ecran::reglages || etat_.drapeaux.ecran_courant == ecran::vue_dessus)
            ecrans_->suivant();
        else commandes_fichier_.suivant();
        break;
    case commande::ecran_reglages: ecrans_->entrer_reglages(); break;
    case commande::mode_edition_points: entree_->basculer_mode_edition(); break;
    case commande::chargement_vue: entree_->basculer_chargement(); break;
    case commande::quitter: quitter(); break;
    case commande::informations_profil: OnInformationsProfil(); break;
    case commande::tableau_banquettes: OnTableauBanquettes(); break;
    case commande::reglage_forage: commandes_dialogues_->reglage_forage(); break;
    case commande::bourrage_defaut: commandes_dialogues_->bourrage_defaut(); break;
    case commande::proposer_forage: commandes_proposition_->proposer_forage(); break;
    case commande::proposer_tous: commandes_proposition_->proposer_tous(); break;
    case commande::fenetre_chargement: commandes_chargement_->fenetre_chargement(); break;
    case commande::reglages_tir: commandes_chargement_->reglages_tir(); break;
    case commande::tableau_valeurs: table_valeurs_->commande(); break;
    case commande::bascule_table_valeurs: table_valeurs_->basculer(); break;
    case commande::imprimer_profil: sorties_->impression.PrintProfiles(false); break;
    case commande::imprimer_tous: sorties_->impression.PrintProfiles(true); break;
    case commande::imprimer_bouton: sorties_->impression.PrintFromButton(); break;
    case commande::capture: sorties_->capture.CaptureToBmp(); break;
    case commande::capture_vue_dessus: sorties_->capture.CaptureTopViewToBmp(); break;
    case commande::a_propos: {
        CAboutDlg a(this);
        a.exec();
        break;
    }
    default:
        break;
    }
    // A dialog closed leaves no window of the program active where no window manager gives the
    // keyboard back: the window takes it, so that its menu's shortcuts keep acting.
    if (!quitte_ && isVisible() && !QApplication::activeWindow() && !QApplication::activeModalWidget())
        activer();
}

// quitte_ is raised only once the edit is settled, so an operator who stays leaves no trace of the
// attempt. finir_demarrage and the end of OnCommand test it after this returns.
void ORVALINEDlg::quitter() {
    if (!proposer_enregistrement()) return;
    quitte_ = true;
    dialogues_->quitter(1);
}

bool ORVALINEDlg::proposer_enregistrement() {
    // An unsaved edit is offered once before leaving: saved, dropped, or the program stays. One the
    // file could not take is never dropped without the operator's word.
    Etat_fichier& f = etat_.fichier;
    // There are two ways of not continuing: with ecriture ok the operator cancelled, otherwise the
    // write failed and its reason goes on to garder_modification_non_ecrite.
    const orvaline::Depart_profil d = f.quitter_profil([this] { return question_modifie_annulable(*this); });
    if (d.continuer) return true;
    if (d.ecriture.ok()) return false;  // Annuler
    if (!garder_modification_non_ecrite(d.ecriture)) return false;
    // The edit is in the copy by now, or no file is open to take it: with the flag cleared, it no
    // longer counts as unsaved.
    f.collection.profil_modifie = false;
    return true;
}

// True lets the program leave: the edit went into a copy, or no file is open any more. False keeps
// it running, either because the operator cancelled or because the file was read again and is now
// shown.
bool ORVALINEDlg::garder_modification_non_ecrite(const orvaline::Resultat& refus) {
    // A file changed by another program gets its own explanation and title; the three choices are
    // the same for any refusal.
    const bool change = refus.erreur == orvaline::Erreur::fichier_change;
    const QString cause = change ? texte_fichier_change(etat_)
                                 : texte_resultat(refus, Messages::tr("Le profil n'a pas pu être enregistré."));
    const QString texte =
        cause + QStringLiteral("\n\n") +
        Messages::tr("Vos modifications ne sont enregistrées nulle part. « Enregistrer sous… » les enregistre dans "
                     "un autre fichier, puis quitte. « Relire le fichier » les abandonne et affiche le fichier tel "
                     "qu'il est maintenant, sans quitter. « Annuler » ne quitte pas et garde vos modifications.");
    const QString titre =
        change ? Messages::tr("Fichier modifié par un autre programme") : Messages::tr("Enregistrement impossible");
    // The order of the buttons gives the case numbers below: 0 saves a copy, 1 reads the file
    // again, and any other answer counts as a cancel.
    const QStringList boutons{Messages::tr("Enregistrer sous…"), Messages::tr("Relire le fichier"),
                              Messages::tr("Annuler")};
    for (;;) {
        switch (dialogues_->choix(this, texte, titre, boutons)) {
        case 0:
            // A save-as cancelled or failed comes back to the choice.
            if (commandes_fichier_.enregistrer(refus)) return true;
            // enregistrer also fails when the copy was written but could not be reopened, which
            // leaves no file open. Asking again would then offer a save with nothing to save from.
            if (!etat_.fichier.fichier_ouvert()) return true;  // nothing left to keep
            break;
        case 1:
            // Cleared before relire, which goes through ouvrir: that settles a pending edit first
            // and would otherwise come back to the one just given up.
            etat_.fichier.collection.profil_modifie = false;
            commandes_fichier_.relire();
            return false;
        default:
            return false;
        }
    }
}

void ORVALINEDlg::OnInformationsProfil() { commandes_dialogues_->informations_profil(); }

// Called through the listener registered in the constructor. quoi is not examined here: it is
// passed to commandes_dialogues_ and to the receivers of document_modifie, while the other windows
// refresh without it.
void ORVALINEDlg::document_change(unsigned quoi) {
    // A window's refresh never changes the survey; this guard only keeps a nested notification
    // from refreshing the windows twice.
    if (changement_en_cours_) return;
    changement_en_cours_ = true;
    commandes_dialogues_->suivre_profil(quoi);
    table_valeurs_->suivre_profil();
    tableau_banquettes_->suivre_profil();
    commandes_chargement_->suivre_profil();
    // The menu's check marks follow the windows.
    menu_->cocher(commande::informations_profil, etat_.drapeaux.fenetre_info_affichee);
    // Read after the refreshes above, so that the marks show the state they leave.
    menu_->cocher(commande::tableau_banquettes, etat_.drapeaux.tableau_banquettes_affiche);
    menu_->cocher(commande::fenetre_chargement, commandes_chargement_->fenetre_affichee());
    changement_en_cours_ = false;
    // Emitted with the guard already lowered, so that a receiver which changes the document gets a
    // refresh of its own.
    emit document_modifie(quoi);
}
void ORVALINEDlg::OnTableauBanquettes() { tableau_banquettes_->commande(); }

// ---------------------------------------------------------------- window events

void ORVALINEDlg::OnSize() {
    Drapeaux_ecran& e = etat_.drapeaux;
    e.dessin_complet = true;
    // rect_client and largeur_fenetre are in layout units and must be set before placer_boutons,
    // which takes its thirds from largeur_fenetre.
    etat_.cadre.rect_client = QRect(QPoint(0, 0), taille_client());
    etat_.cadre.largeur_fenetre = taille_client().width();
    // The band's thirds follow the window's width and its scale.
    if (bouton_suivant_) placer_boutons();
    // Noted at once rather than at the next pass, since the scale and the band's width may have
    // just changed.
    noter_a_garder();
    // Timer 3 redraws the profile view only: on another screen it would replace that screen
    // with the view. The start screen and the display settings repaint on their next tick; the
    // top view draws once, so it is asked for again.
    if (e.ecran_courant == ecran::vue_profil || timer_actif(ecran::vue_profil)) SetTimer(ecran::vue_profil, 50);
    else if (e.ecran_courant == ecran::vue_dessus) SetTimer(ecran::vue_dessus, 400);
}

// Reached from changeEvent when the window gains or loses activation. While the table of values is
// shown it changes nothing, neither the redraw flag nor a timer.
void ORVALINEDlg::OnActivation(bool active) {
    Drapeaux_ecran& e = etat_.drapeaux;
    if (!e.table_valeurs_affichee) e.dessin_complet = true;
    if (active) {
        // Starting a running timer replaces its period: the profile view goes to 400 ms on
        // activation and to 500 ms on deactivation.
        if (e.ecran_courant == ecran::vue_profil && !e.table_valeurs_affichee) SetTimer(ecran::vue_profil, 400);
    } else if (e.init_terminee && !e.table_valeurs_affichee) {
        // Losing the focus goes with the deactivation here.
        e.dessin_complet = true;
        if (e.ecran_courant == ecran::vue_profil) SetTimer(ecran::vue_profil, 500);
    }
}

void ORVALINEDlg::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    // The noted areas are in screen coordinates, so a move alone makes them stale.
    noter_a_garder();
}

// Lists in etat_.cadre.a_garder the screen areas of the button band and, on the profile view, of
// the drawn face. The list is rebuilt whole after a pass, a resize or a move, any of which can
// shift them.
void ORVALINEDlg::noter_a_garder() {
    const Echelle_client echelle = zone_->echelle();
    // From layout units to widget pixels, then to the screen. Only the corner goes through
    // mapToGlobal, which shifts a point without scaling, so the size is kept as it is.
    const auto vers_ecran = [&](const QRect& plan) {
        const QRect r = echelle.vers_widget(plan);
        return QRect(zone_->mapToGlobal(r.topLeft()), r.size());
    };
    QList<QRect> zones{vers_ecran(QRect(0, 0, taille_client().width(), 100))};  // the top band's buttons
    // The face: scan line 1's points as the last pass drew them, and the tolerance lines.
    const orvaline::Plan_vue& plan = etat_.vue.plan;
    // The plan describes the profile view, so it is used only while that screen is current and its
    // scan line was drawn.
    if (etat_.drapeaux.ecran_courant == ecran::vue_profil && plan.profil.raie_tracee) {
        QRect face;
        // Each point adds a square of 17 pixels centred on it: (100, 50) covers x 92 to 108 and y
        // 42 to 58. Uniting with a null QRect gives the other rectangle, so face needs no first
        // value.
        const auto ajouter = [&](int x, int y) { face |= QRect(x - 8, y - 8, 17, 17); };
        // Point 0 is added whether or not indices_dessines lists it.
        const orvaline::Point_ecran& tete = etat_.vue.reperes.points_ecran[0];
        ajouter(tete.x, tete.y);
        for (int i : plan.profil.raie.indices_dessines) {
            // An index outside the table of points is skipped, never read.
            if (i < 0 || i >= static_cast<int>(etat_.vue.reperes.points_ecran.size())) continue;
            const orvaline::Point_ecran& p = etat_.vue.reperes.points_ecran[static_cast<std::size_t>(i)];
            ajouter(p.x, p.y);
        }
        const orvaline::Positions_trou& t = plan.marques.positions;
        for (int x : plan.marques.x_tolerances) {
            ajouter(x, t.y_tete_trou);
            // A tolerance line runs parallel to the hole, so its foot is shifted from its head as
            // the hole's is. With x = 200 and a hole going from 300 to 340, the foot is at 240.
            ajouter(x + t.x_pied_trou - t.x_tete_trou, t.y_pied_trou);
        }
        if (!face.isEmpty()) zones << vers_ecran(face);
    }
    etat_.cadre.a_garder = zones;
}

void ORVALINEDlg::changeEvent(QEvent* e) {
    // The event does not say which way the activation went; isActiveWindow() does.
    if (e->type() == QEvent::ActivationChange) OnActivation(isActiveWindow());
    QMainWindow::changeEvent(e);
}

void ORVALINEDlg::closeEvent(QCloseEvent* e) {
    // Ends the application, after the question an unsaved edit asks, unless the operator stays.
    if (!proposer_enregistrement()) {
        // An ignored close event leaves the window open and the program running.
        e->ignore();
        return;
    }
    e->accept();
    // ORVALINEApp turns off Qt's quitting on the last window closed and leaves its event loop on
    // this signal, so without it the program would go on with its main window gone.
    emit fermee();
}

// QMainWindow's own handler is not called: entree_ alone decides what becomes of the key.
void ORVALINEDlg::keyPressEvent(QKeyEvent* e) { entree_->touche_enfoncee(e); }

void ORVALINEDlg::keyReleaseEvent(QKeyEvent* e) { entree_->touche_relachee(e); }

// ---------------------------------------------------------------- mouse

void ORVALINEDlg::OnLButtonDown(QPoint position) { entree_->appui_gauche(position); }

// Like the other mouse slots, reached through a signal of zone_ connected in the constructor, not
// through this window's own mouse events.
void ORVALINEDlg::OnLButtonUp(QPoint position) { entree_->relache_gauche(position); }

void ORVALINEDlg::OnMouseMove(QPoint position) { entree_->deplacement(position); }

void ORVALINEDlg::OnRButtonDown(QPoint position) { entree_->appui_droit(position); }
