#include "Dialogues.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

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

bool Dialogues::question(QWidget* parent, const QString& texte, const QString& titre) {
    return QMessageBox::warning(parent, titre, texte, QMessageBox::Ok | QMessageBox::Cancel,
                                QMessageBox::Ok) == QMessageBox::Ok;
}

void Dialogues::avertissement(QWidget* parent, const QString& texte, const QString& titre) {
    QMessageBox::warning(parent, titre, texte, QMessageBox::Ok);
}

std::optional<QString> Dialogues::fichier_a_ouvrir(QWidget* parent) {
    return choisir(parent, QFileDialog::AcceptOpen);
}

std::optional<QString> Dialogues::fichier_a_enregistrer(QWidget* parent) {
    return choisir(parent, QFileDialog::AcceptSave);
}

void Dialogues::quitter(int code) {
    // Leaves every running event loop, nested dialogs included; ORVALINEApp returns the code.
    QCoreApplication::exit(code);
}
