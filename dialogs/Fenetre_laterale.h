// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A modeless window beside the main window (the information window, the loading's window): the
// close box and Escape hide it and say so, and every other key is the main window's, so that a
// tap on it never takes the keyboard from the profile view.

#include <QDialog>

class Fenetre_laterale : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

signals:
    // Closed by the operator (the close box or Escape).
    void fermee_par_operateur();

protected:
    // What the window ends before it hides (a held button, say).
    virtual void avant_fermeture() {}

    void closeEvent(QCloseEvent* e) override;
    void reject() override;  // Escape
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
};
