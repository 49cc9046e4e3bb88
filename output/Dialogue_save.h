// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog that names a capture of the top view: a name, typed with the on-screen keyboard,
// and a storage volume; the capture then goes to the volume's "PROFILS" folder.

#include <QDialog>
#include <QString>
#include <vector>

class QComboBox;
class QLineEdit;

struct Volume {
    QString racine;  // mount point
    QString nom;     // volume name, may be empty
};

// The mounted volumes, as the drive list offers them.
std::vector<Volume> volumes_montes();

class Dialogue_save : public QDialog {
    Q_OBJECT
public:
    // chemin: the stem kept since the last capture, shown until the name box takes the focus.
    Dialogue_save(const QString& chemin, std::vector<Volume> volumes, QWidget* parent = nullptr);

    // The stem as the typing left it: the chosen volume's "PROFILS" folder and the name typed.
    QString chemin() const { return chemin_; }
    QLineEdit* saisie() const { return saisie_; }
    QComboBox* volumes() const { return volumes_; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void texte_change(const QString& texte);

    QString chemin_;
    QLineEdit* saisie_ = nullptr;
    QComboBox* volumes_ = nullptr;
    bool init_terminee_ = false;
};
