// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tap target that draws nothing, so the labels painted under it show through; it issues its
// command when pressed.

#include <QWidget>

class Bouton_invisible : public QWidget {
    Q_OBJECT
public:
    Bouton_invisible(int commande, QWidget* parent);
    int commande() const { return commande_; }

signals:
    void commande_emise(int commande);

protected:
    void paintEvent(QPaintEvent*) override {}
    void mousePressEvent(QMouseEvent* e) override;

private:
    int commande_;
};
