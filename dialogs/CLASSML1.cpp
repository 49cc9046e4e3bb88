// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/CLASSML1.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "etat/Dialogues.h"
#include "etat/Etat_application.h"
#include "etat/Hote_fenetre.h"
#include "dialogs/Unites_dialogue.h"

using orvaline::Champ;

namespace {

struct Description_champ {
    Champ champ;
    const char* libelle;
};

// The fields of resource 140, top to bottom.
const Description_champ descriptions[orvaline::NB_CHAMPS] = {
    {Champ::num_trou, QT_TRANSLATE_NOOP("CLASSML1", "Numéro Trou")},
    {Champ::distance, QT_TRANSLATE_NOOP("CLASSML1", "Banquette au sommet")},
    {Champ::mesure_repere, QT_TRANSLATE_NOOP("CLASSML1", "Mesure SOLKA")},
    {Champ::banquette, QT_TRANSLATE_NOOP("CLASSML1", "Banquette théorique")},
    {Champ::tolerance, QT_TRANSLATE_NOOP("CLASSML1", "Mini-Maxi banquette")},
    {Champ::profondeur, QT_TRANSLATE_NOOP("CLASSML1", "Profondeur")},
    {Champ::surprofondeur, QT_TRANSLATE_NOOP("CLASSML1", "SurProfondeur")},
    {Champ::angle, QT_TRANSLATE_NOOP("CLASSML1", "Angle")},
    {Champ::bourrage, QT_TRANSLATE_NOOP("CLASSML1", "Hauteur de bourrage")},
};

// The keypad: key, label, place in dialog units (x, y, width, height).
struct Touche_pave {
    char c;
    const char* texte;
    int x, y, l, h;
};
constexpr int L = 60, H = 32;  // keys large enough for a finger: 90 x 52 pixels
constexpr int X0 = 10, X1 = 75, X2 = 140, X3 = 210, Y0 = 208, Y1 = 244, Y2 = 280, Y3 = 316;
const Touche_pave pave[] = {
    {'7', "7", X0, Y0, L, H}, {'8', "8", X1, Y0, L, H}, {'9', "9", X2, Y0, L, H},
    {'4', "4", X0, Y1, L, H}, {'5', "5", X1, Y1, L, H}, {'6', "6", X2, Y1, L, H},
    {'1', "1", X0, Y2, L, H}, {'2', "2", X1, Y2, L, H}, {'3', "3", X2, Y2, L, H},
    {'0', "0", X0, Y3, X2 - X0 - 5, H}, {'.', ",", X2, Y3, L, H}, {'C', "CLEAR", X3, Y0, 70, H},
};

// Focus given by the operator (a tap, Tab), not a window coming back to the front: only those
// empty a field.
bool focus_de_l_operateur(Qt::FocusReason r) {
    return r == Qt::MouseFocusReason || r == Qt::TabFocusReason || r == Qt::BacktabFocusReason ||
           r == Qt::OtherFocusReason || r == Qt::ShortcutFocusReason;
}

}  // namespace

CLASSML1::CLASSML1(const Etat_application& etat, Hote_fenetre& hote, float hauteur_dialogue, QWidget* parent)
    : QDialog(parent), hote_(hote), saisie_(etat.fichier.collection, etat.fichier.mesures, hauteur_dialogue) {
    // Resource 140 has no caption; the title names the dialog where the desktop shows it (task
    // bar, window list) as the menu does.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(tr("Réglage du Forage"));
    setObjectName(QStringLiteral("CLASSML1"));
    setStyleSheet(QStringLiteral("QDialog#CLASSML1 { border: 2px solid #404040; }"));
    setFont(police_dialogue());
    const Unites_dialogue u = Unites_dialogue::depuis(font());
    setFixedSize(u.x(290), u.y(362));

    QFont police_champs = font();
    police_champs.setPixelSize(18);
    QFont police_touches = police_champs;
    police_touches.setPixelSize(24);
    police_touches.setBold(true);

    for (int i = 0; i < orvaline::NB_CHAMPS; ++i) {
        const Description_champ& d = descriptions[i];
        auto* libelle = new QLabel(tr(d.libelle), this);
        libelle->setFont(police_champs);
        libelle->setGeometry(u.rect(10, 8 + 20 * i, 120, 16));
        auto* champ = new QLineEdit(this);
        champ->setFont(police_champs);
        champ->setGeometry(u.rect(135, 8 + 20 * i, 145, 16));
        // The keypad and the digit keys edit the field through the entry, never the field itself.
        champ->setReadOnly(true);
        champ->setFocusPolicy(Qt::StrongFocus);
        champ->installEventFilter(this);
        champs_[static_cast<int>(d.champ)] = champ;
    }

    case_forage_ = new QCheckBox(tr("Affecter des valeurs de forage"), this);
    case_forage_->setFont(police_champs);
    case_forage_->setGeometry(u.rect(10, 188, 270, 16));
    case_forage_->setChecked(true);
    case_forage_->setFocusPolicy(Qt::NoFocus);
    connect(case_forage_, &QCheckBox::clicked, this, [this](bool coche) {
        saisie_.cocher_forage(coche);
        for (QLineEdit* c : champs_) c->setEnabled(coche);
    });

    for (const Touche_pave& t : pave) {
        auto* b = new QPushButton(QString::fromLatin1(t.texte), this);
        b->setFont(police_touches);
        b->setGeometry(u.rect(t.x, t.y, t.l, t.h));
        // A key must not take the focus from the field it types into; it acts on the press.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        const char c = t.c;
        connect(b, &QPushButton::pressed, this, [this, c] { appui_touche(c); });
        touches_[c] = b;
    }
    touches_['C']->setFont(police_champs);

    ok_ = new QPushButton(tr("OK"), this);
    annuler_ = new QPushButton(tr("Annuler"), this);
    ok_->setGeometry(u.rect(X3, Y2, 70, H));
    annuler_->setGeometry(u.rect(X3, Y3, 70, H));
    for (QPushButton* b : {ok_, annuler_}) {
        b->setFont(police_champs);
        b->setAutoDefault(false);
    }
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &CLASSML1::accept);
    connect(annuler_, &QPushButton::clicked, this, &CLASSML1::reject);

    montrer();
    minuterie_.setInterval(orvaline::PERIODE_TIC_MS);
    connect(&minuterie_, &QTimer::timeout, this, &CLASSML1::OnTimer1);
    minuterie_.start();
    // No field takes the focus at the start: the first tap chooses the field to type into.
    setFocus(Qt::OtherFocusReason);
}

void CLASSML1::montrer() {
    for (int i = 0; i < orvaline::NB_CHAMPS; ++i) {
        const QString t = QString::fromStdString(saisie_.texte(static_cast<Champ>(i)));
        if (champs_[i]->text() != t) champs_[i]->setText(t);
    }
}

void CLASSML1::OnTimer1() {
    saisie_.tic();
    montrer();
}

void CLASSML1::appui_touche(char c) {
    if (c == 'C') saisie_.effacer();
    else saisie_.touche(c);
    montrer();
    if (saisie_.numero_refuse()) {
        signaler_numero_refuse();
        // The box took the release of the key that acts on its press.
        touches_.at(c)->setDown(false);
    }
}

void CLASSML1::signaler_numero_refuse() {
    hote_.dialogues().avertissement(this, tr("Le numéro de trou doit être compris entre 1 et 49."),
                                    windowTitle());
}

bool CLASSML1::touche_clavier(int cle, const QString& texte) {
    if (cle >= Qt::Key_0 && cle <= Qt::Key_9) {
        saisie_.touche(static_cast<char>('0' + (cle - Qt::Key_0)));
    } else if (cle == Qt::Key_Minus) {
        saisie_.touche('-');
    } else if (cle == Qt::Key_Clear) {
        saisie_.relire();
    } else if (cle == Qt::Key_Period || cle == Qt::Key_Comma) {
        saisie_.touche('.');
    } else if (texte.isEmpty() || cle == Qt::Key_Return || cle == Qt::Key_Enter || cle == Qt::Key_Escape ||
               cle == Qt::Key_Tab || cle == Qt::Key_Backtab) {
        return false;  // the dialog's own keys
    }
    // Any other character has no place in these fields.
    montrer();
    if (saisie_.numero_refuse()) signaler_numero_refuse();
    return true;
}

bool CLASSML1::eventFilter(QObject* objet, QEvent* e) {
    const auto it = std::find(champs_.begin(), champs_.end(), objet);
    if (it == champs_.end()) return QDialog::eventFilter(objet, e);
    const auto champ = static_cast<Champ>(it - champs_.begin());
    switch (e->type()) {
    case QEvent::FocusIn:
        if (focus_de_l_operateur(static_cast<QFocusEvent*>(e)->reason())) {
            saisie_.donner_focus(champ);
            montrer();
        }
        break;
    case QEvent::FocusOut:
        saisie_.perdre_focus(champ);
        montrer();
        break;
    case QEvent::KeyPress: {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (touche_clavier(k->key(), k->text())) return true;
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(objet, e);
}

void CLASSML1::accept() {
    // A tap on OK takes the focus from the field: what it shows is read first.
    for (int i = 0; i < orvaline::NB_CHAMPS; ++i)
        if (champs_[i]->hasFocus()) saisie_.perdre_focus(static_cast<Champ>(i));
    // One more tick, so that a value typed just before OK carries its links (the depth that
    // follows the angle, the selection for all profiles) as it does after a pause.
    saisie_.tic();
    montrer();
    if (saisie_.retire_forage()) {
        const QString question = tr("Supprimer les valeurs de forage de ce profil?");
        if (!hote_.dialogues().question(this, question, windowTitle())) return;
    }
    minuterie_.stop();
    QDialog::accept();
}
