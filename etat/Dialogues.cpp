// SPDX-License-Identifier: GPL-3.0-or-later
#include "etat/Dialogues.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Shows the modal boxes and file choosers and turns each outcome into a plain value: a bool, an
// index, or a path that is nullopt when the user cancels. Both LOG choosers go through choisir and
// differ only in the accept mode; the DXF one is set up apart because it has its own filter and
// suffix.
std::optional<QString> choisir(QWidget* parent, QFileDialog::AcceptMode mode) {
    QFileDialog d(parent);
    d.setAcceptMode(mode);
    // The name typed need not exist for an open either; a missing file is reported afterwards.
    d.setFileMode(QFileDialog::AnyFile);
    d.setNameFilter(QCoreApplication::translate("Dialogues", "Fichier LOG (*.log)"));
    d.setOption(QFileDialog::ReadOnly, false);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return d.selectedFiles().constFirst();
}

}  // namespace

// Enter accepts, as Ok is the default button; Escape or closing the box counts as Cancel and gives
// false.
bool Dialogues::question(QWidget* parent, const QString& texte, const QString& titre) {
    return QMessageBox::warning(parent, titre, texte, QMessageBox::Ok | QMessageBox::Cancel,
                                QMessageBox::Ok) == QMessageBox::Ok;
}

void Dialogues::avertissement(QWidget* parent, const QString& texte, const QString& titre) {
    QMessageBox::warning(parent, titre, texte, QMessageBox::Ok);
}

// Returns the index in boutons of the button pressed. The first is the default and the last stands
// for refusal: with three buttons, Escape gives 2.
int Dialogues::choix(QWidget* parent, const QString& texte, const QString& titre, const QStringList& boutons) {
    QMessageBox m(QMessageBox::Warning, titre, texte, QMessageBox::NoButton, parent);
    QList<QAbstractButton*> liste;
    for (qsizetype i = 0; i < boutons.size(); ++i)
        liste << m.addButton(boutons[i], i + 1 == boutons.size() ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    // Without buttons no box is shown, and constFirst and constLast below would have nothing to
    // return.
    if (liste.isEmpty()) return -1;
    m.setDefaultButton(qobject_cast<QPushButton*>(liste.constFirst()));
    m.setEscapeButton(liste.constLast());
    m.exec();
    const qsizetype i = liste.indexOf(m.clickedButton());
    // A clicked button that is not in the list, or none at all, counts as the last one, the
    // refusal.
    return static_cast<int>(i < 0 ? liste.size() - 1 : i);
}

std::optional<QString> Dialogues::fichier_a_ouvrir(QWidget* parent) {
    return choisir(parent, QFileDialog::AcceptOpen);
}

std::optional<QString> Dialogues::fichier_a_enregistrer(QWidget* parent) {
    return choisir(parent, QFileDialog::AcceptSave);
}

std::optional<QString> Dialogues::fichier_dxf_a_enregistrer(QWidget* parent) {
    QFileDialog d(parent);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(QCoreApplication::translate("Dialogues", "Dessin DXF (*.dxf)"));
    // A name typed without an extension gets one: "plan" becomes "plan.dxf".
    d.setDefaultSuffix(QStringLiteral("dxf"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return d.selectedFiles().constFirst();
}

void Dialogues::quitter(int code) {
    // Leaves every running event loop, nested dialogs included; ORVALINEApp returns the code.
    QCoreApplication::exit(code);
}
