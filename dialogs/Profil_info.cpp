// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Profil_info.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

#include "etat/Etat_application.h"
#include "etat/Hote_fenetre.h"
#include "dialogs/Libelles_info.h"
#include "dialogs/Place_ecran.h"
#include "dialogs/Ligne_info.h"
#include "views/Minuterie_qt.h"
#include "dialogs/Unites_dialogue.h"

using orvaline::Ligne_reglable;

namespace {

// The line of each adjustable row, in the order of Ligne_reglable.
constexpr std::array<int, Profil_info::nb_reglables> ligne_de = {14, 12, 11, 10, 9};

// The same number indexes ligne_de, cases_, plus_ and moins_, so the enumerators must run from 0
// to nb_reglables - 1 in the order of ligne_de.
int indice(Ligne_reglable l) { return static_cast<int>(l); }

}  // namespace

// minuterie_propre_ is declared before repetition_ in the class and so is built first; repetition_
// needs it when no timer is given. Swapping the two members would dereference an empty pointer
// here.
Profil_info::Profil_info(Etat_application& etat, Hote_fenetre& hote, orvaline::Minuterie* minuterie, QWidget* parent)
    : Fenetre_laterale(parent),
      etat_(etat),
      hote_(hote),
      minuterie_propre_(minuterie ? nullptr : std::make_unique<Minuterie_qt>()),
      repetition_(minuterie ? *minuterie : *minuterie_propre_) {
    // Only the window's own timer is wired here. Whoever passes a timer must have it lead to
    // echeance().
    if (minuterie_propre_) minuterie_propre_->sur_echeance([this] { echeance(); });
    setWindowTitle(tr("Informations profil"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    setModal(false);
    setFont(police_dialogue());

    // Resource 104: 223 x 183 units; lines every 10 units, the buttons 12 x 9 as in the resource.
    const Unites_dialogue u = Unites_dialogue::depuis(font());
    setFixedSize(u.x(223), u.y(183));
    for (int i = 0; i < orvaline::NB_LIGNES_INFO; ++i) {
        lignes_[i] = new Ligne_info(this);
        // The adjustable rows leave room for their check box and buttons.
        const bool reglable = std::find(ligne_de.begin(), ligne_de.end(), i) != ligne_de.end();
        lignes_[i]->setGeometry(u.rect(6, 4 + 10 * i, reglable ? 160 : 211, 9));
    }
    // The values start one average character after the longest label.
    const auto textes = orvaline::lignes_info(etat_.fichier.collection, etat_.fichier.mesures);
    // The column is measured once, on the translated labels, because their width depends on the
    // language. It is not measured again when the figures change.
    int colonne = 0;
    for (const std::string& t : textes) {
        const QString q = traduire_ligne_info(QString::fromStdString(t));
        // Without a tab indexOf gives -1, and left(-1) is the whole string, so such a line counts
        // with its full width.
        colonne = std::max(colonne, fontMetrics().horizontalAdvance(q.left(q.indexOf(QLatin1Char('\t'))).trimmed()));
    }
    for (Ligne_info* l : lignes_) l->fixer_colonne(colonne + u.base_x);

    for (int r = 0; r < nb_reglables; ++r) {
        const auto ligne = static_cast<Ligne_reglable>(r);
        const int y = 4 + 10 * ligne_de[r];
        cases_[r] = new QCheckBox(this);
        cases_[r]->setGeometry(u.rect(168, y, 12, 9));
        plus_[r] = new QPushButton(QStringLiteral("+"), this);
        moins_[r] = new QPushButton(QStringLiteral("-"), this);
        plus_[r]->setGeometry(u.rect(184, y, 14, 9));
        moins_[r]->setGeometry(u.rect(202, y, 14, 9));
        for (QPushButton* b : {plus_[r], moins_[r]}) {
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoDefault(false);
            const bool plus = b == plus_[r];
            // They act on the press; the hold repeats until the release.
            connect(b, &QPushButton::pressed, this, [this, ligne, plus] { appuyer(ligne, plus); });
            connect(b, &QPushButton::released, this, [this] { relacher(); });
        }
        // Taps only: the keys stay the main window's.
        cases_[r]->setFocusPolicy(Qt::NoFocus);
        // clicked comes from the operator only, not from setChecked(). Code that sets a box itself
        // must therefore write the selection flag too, as initialiser() and relacher() do.
        connect(cases_[r], &QCheckBox::clicked, this, [this, ligne](bool coche) { selection(ligne) = coche; });
    }
    appliquer_ = new QPushButton(tr("Appliquer à tous les profils"), this);
    appliquer_->setGeometry(u.rect(40, 162, 143, 16));
    appliquer_->setAutoDefault(false);
    appliquer_->setFocusPolicy(Qt::NoFocus);
    connect(appliquer_, &QPushButton::clicked, this, &Profil_info::appliquer_a_tous);
}

Profil_info::~Profil_info() = default;

bool& Profil_info::selection(Ligne_reglable l) {
    orvaline::Selection_appliquer& s = etat_.drapeaux.selection;
    switch (l) {
    case Ligne_reglable::bourrage: return s.bourrage;
    case Ligne_reglable::angle: return s.angle;
    case Ligne_reglable::banquette: return s.banquette;
    case Ligne_reglable::distance: return s.distance;
    case Ligne_reglable::surprofondeur: break;
    }
    // The subdrilling row is kept in the depth flag. Its case leaves the switch to end here, so
    // that every path returns a reference.
    return s.profondeur;
}

void Profil_info::initialiser() {
    const QRect& rc = etat_.cadre.rect_client;
    move(rc.x() + rc.width() + 20, rc.y() + 6);
    garder_dans_ecran(*this);
    // Read after garder_dans_ecran(), which may have moved the window from the place asked for.
    etat_.cadre.rect_fenetre_info = frameGeometry();
    etat_.drapeaux.selection = orvaline::Selection_appliquer{};
    for (QCheckBox* c : cases_) c->setChecked(false);
    rafraichir();
}

void Profil_info::rafraichir() {
    // The keys go to the main window; not while a button is held here.
    if (!maintien_) hote_.activer();
    afficher_lignes();
}

void Profil_info::appuyer(Ligne_reglable ligne, bool plus) {
    // Ends a hold still under way, so that its row is completed before maintien_ is overwritten.
    relacher();
    maintien_ = Maintien{ligne, plus, true};
    QPushButton* b = bouton(ligne, plus);
    repetition_.commencer(
        [this] {
            // The step reads maintien_ when it runs, not when it was set up, so it does nothing
            // once the hold has ended.
            if (!maintien_) return;
            etat_.fichier.modifier_forage([this](orvaline::Etat_collection& c, orvaline::Mesures_profil& m) {
                orvaline::pas_reglage(c, m, maintien_->ligne, maintien_->plus, maintien_->premier);
            });
            // Cleared after the step, so pas_reglage sees premier as true once per hold.
            maintien_->premier = false;
            rafraichir();
        },
        [b] { return b->isDown(); });
}

void Profil_info::echeance() {
    // The repeat may stop itself in this call, through the isDown() test given in appuyer(); the
    // state is looked at only afterwards.
    repetition_.echeance();
    // The button was found released without its release reaching us.
    if (!repetition_.actif()) relacher();
}

// The release, the timer, a new press and the closing of the window all end a hold here. Calling
// it again is harmless: with maintien_ empty it only stops the timer.
void Profil_info::relacher() {
    repetition_.arreter();
    if (!maintien_) return;
    // Copied before the reset, since the row is still needed below.
    const Ligne_reglable ligne = maintien_->ligne;
    maintien_.reset();
    orvaline::Selection_appliquer s;
    etat_.fichier.modifier_forage([&](orvaline::Etat_collection& c, orvaline::Mesures_profil& m) {
        orvaline::fin_reglage(c, m, ligne, s);
    });
    // An adjusted row counts as chosen for all profiles: the flag and the box are set together,
    // because setChecked() does not emit clicked.
    selection(ligne) = true;
    cases_[indice(ligne)]->setChecked(true);
    etat_.drapeaux.demande_rafraichir = true;
    rafraichir();
}

void Profil_info::afficher_lignes() {
    orvaline::Mesures_profil& m = etat_.fichier.mesures;
    // Must come before lignes_info(), which builds the texts from the same measures. m is a
    // reference to the file's measures, not a copy.
    orvaline::surprofondeur_courante(etat_.fichier.collection, m);
    const auto textes = orvaline::lignes_info(etat_.fichier.collection, m);
    for (int i = 0; i < orvaline::NB_LIGNES_INFO; ++i)
        lignes_[i]->setText(traduire_ligne_info(QString::fromStdString(textes[i])));
}

// The text with its tab, not as drawn. An index out of range throws, through at().
QString Profil_info::texte_ligne(int i) const { return lignes_.at(i)->text(); }

QPushButton* Profil_info::bouton(Ligne_reglable ligne, bool plus) const {
    return plus ? plus_[indice(ligne)] : moins_[indice(ligne)];
}

QCheckBox* Profil_info::case_selection(Ligne_reglable ligne) const { return cases_[indice(ligne)]; }

// Closing in mid-press ends the hold as a release would: the repeat stops and the row is still
// marked.
void Profil_info::avant_fermeture() { relacher(); }
