// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Réglages du tir": the five settings the loading of every hole is computed with. OK checks each
// one, refuses a bad one by its name (the focus on its field), and otherwise gives them to the
// survey, which writes them to their file; a file that refuses them changes nothing.

#include <QDialog>
#include <array>

class Dialogues;
class QLabel;
class QLineEdit;
class QPushButton;
namespace orvaline {
class Document_releve;
}

class Reglages_tir_dialogue : public QDialog {
    Q_OBJECT
public:
    static constexpr int nb_champs = 5;  // density, K, F, L, e: the order of the file

    // The fields show the settings held; while the file is refused, the refusal is said above them.
    Reglages_tir_dialogue(orvaline::Document_releve& document, Dialogues& dialogues, QWidget* parent = nullptr);

    QLineEdit* champ(int i) const { return champs_.at(static_cast<std::size_t>(i)); }
    QLabel* refus() const { return refus_; }
    QPushButton* bouton_ok() const { return ok_; }
    QPushButton* bouton_annuler() const { return annuler_; }

    // OK: the settings checked, then written; the dialog closes only once they are.
    void accept() override;

private:
    orvaline::Document_releve& document_;
    Dialogues& dialogues_;
    std::array<QLineEdit*, nb_champs> champs_{};
    std::array<QString, nb_champs> libelles_{};
    QLabel* refus_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* annuler_ = nullptr;
};
