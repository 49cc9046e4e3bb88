// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Réglage du Forage": the drilling values of the current profile's hole, typed on the dialog's
// own keypad for the touch panel. The fields are linked (depth and subdrilling, angle and
// reference burden) and recomputed every 400 ms; what is typed stays in the dialog until OK.

#include <QDialog>
#include <QTimer>
#include <array>
#include <map>

#include "geometry/Saisie_forage.h"

class Hote_fenetre;
class QCheckBox;
class QLineEdit;
class QPushButton;
struct Etat_application;

class CLASSML1 : public QDialog {
    Q_OBJECT
public:
    // hauteur_dialogue: the face height the links use (ht_max - ht_min).
    CLASSML1(const Etat_application& etat, Hote_fenetre& hote, float hauteur_dialogue, QWidget* parent = nullptr);

    const orvaline::Saisie_forage& saisie() const { return saisie_; }
    QLineEdit* champ(orvaline::Champ c) const { return champs_[static_cast<int>(c)]; }
    // '0'..'9', '.' for the "," key, 'C' for "CLEAR".
    QPushButton* touche(char c) const { return touches_.at(c); }
    QCheckBox* case_forage() const { return case_forage_; }
    QPushButton* bouton_ok() const { return ok_; }
    QPushButton* bouton_annuler() const { return annuler_; }
    const QTimer& minuterie() const { return minuterie_; }

    // Timer 1.
    void OnTimer1();

    // Removing the profile's drilling values asks first; Cancel goes back to the dialog.
    void accept() override;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void montrer();  // the fields show the texts of the entry
    void appui_touche(char c);
    // A key refused because the hole number would leave 1..49: said in a message box.
    void signaler_numero_refuse();
    bool touche_clavier(int cle, const QString& texte);

    Hote_fenetre& hote_;
    orvaline::Saisie_forage saisie_;
    std::array<QLineEdit*, orvaline::NB_CHAMPS> champs_{};
    std::map<char, QPushButton*> touches_;
    QCheckBox* case_forage_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* annuler_ = nullptr;
    QTimer minuterie_;
};
