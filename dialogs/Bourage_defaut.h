// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Hauteur de bourrage": the one field of the default stemming height kept in "Config.cfg".

#include <QDialog>

class QLineEdit;
class QPushButton;

class Bourage_defaut : public QDialog {
    Q_OBJECT
public:
    // Shows bourrage_defaut as "%.2fm"; no control has the focus at the start.
    explicit Bourage_defaut(float bourrage_defaut, QWidget* parent = nullptr);

    // The value the field holds: its leading number, the comma read as the decimal point; an
    // empty field (a tap without typing) keeps the height shown at the start.
    float valeur() const;
    QLineEdit* champ() const { return champ_; }
    QPushButton* bouton_ok() const { return ok_; }
    QPushButton* bouton_annuler() const { return annuler_; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    float initial_ = 0.0f;
    QLineEdit* champ_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* annuler_ = nullptr;
};
