// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Reglages_tir_dialogue.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "etat/Dialogues.h"
#include "etat/Lecture_profil.h"
#include "etat/Messages_profil.h"
#include "geometry/Document_releve.h"

namespace {

// The index i links this array to valeur(), libelles_, unites and champs_, so a setting must hold
// the same position in all five. An entry left out here would still compile and leave a null key
// at the end.
constexpr std::array<const char*, Reglages_tir_dialogue::nb_champs> cles = {
    orvaline::CLE_DENSITE, orvaline::CLE_CONSTANTE_K, orvaline::CLE_FACTEUR_SECURITE, orvaline::CLE_LIMITE,
    orvaline::CLE_MARGE_BOUCHON};

// i is not checked and must lie in 0..nb_champs - 1.
double valeur(const orvaline::Reglages_tir& r, int i) {
    const std::array<double, Reglages_tir_dialogue::nb_champs> v = {r.densite, r.constante_k, r.facteur_securite,
                                                                     r.limite, r.marge_bouchon};
    return v[static_cast<std::size_t>(i)];
}

}  // namespace

// The document and the dialogues are kept by reference and must outlive the dialog. The
// constructor only reads the document; changes go through accept().
Reglages_tir_dialogue::Reglages_tir_dialogue(orvaline::Document_releve& document, Dialogues& dialogues,
                                             QWidget* parent)
    : QDialog(parent), document_(document), dialogues_(dialogues) {
    setWindowTitle(tr("Réglages du tir"));
    libelles_ = {tr("Densité de l'explosif ρ"), tr("Constante du site K"), tr("Facteur de sécurité F"),
                 tr("Limite de projection L"), tr("Marge des bouchons e")};
    const std::array<QString, nb_champs> unites = {tr("g/cm³"), QString(), QString(), tr("m"), tr("m")};

    auto* disposition = new QVBoxLayout(this);
    refus_ = new QLabel(this);
    refus_->setWordWrap(true);
    refus_->setStyleSheet(QStringLiteral("color: #b00000"));
    // A refusal is tested first because it carries its own message to show. The second case has no
    // such message and can only name the file. When neither applies, the text stays empty and the
    // label is hidden below.
    if (document_.reglages_refuses) {
        refus_->setText(texte_message(orvaline::message_refus(document_.reglages_refuses)) + QLatin1Char('\n') +
                        tr("Les valeurs ci-dessous sont celles d'avant : OK les enregistre dans « %1 ».")
                            .arg(QString::fromStdString(document_.chemin_reglages().string())));
    } else if (!document_.reglages_utilisables()) {
        refus_->setText(tr("Le fichier « %1 » ne peut être ni lu ni créé : OK essaie à nouveau de l'enregistrer.")
                            .arg(QString::fromStdString(document_.chemin_reglages().string())));
    }
    refus_->setVisible(!refus_->text().isEmpty());
    disposition->addWidget(refus_);

    auto* formulaire = new QFormLayout;
    for (int i = 0; i < nb_champs; ++i) {
        auto* ligne = new QHBoxLayout;
        // A reference to the slot in champs_, so the assignment that follows stores the new field
        // where accept() will look for it.
        QLineEdit*& champ = champs_[static_cast<std::size_t>(i)];
        // Up to 12 significant digits without trailing zeros, so 2.50 shows as "2.5". accept()
        // reads this text back even from a field nobody touched, so fewer digits here could alter
        // a setting on a plain OK.
        champ = new QLineEdit(QString::number(valeur(document_.reglages_tir, i), 'g', 12), this);
        champ->setObjectName(QString::fromLatin1(cles[static_cast<std::size_t>(i)]));
        ligne->addWidget(champ);
        auto* unite = new QLabel(unites[static_cast<std::size_t>(i)], this);
        // K and F have an empty unit; the minimum width still reserves its place, which keeps the
        // fields aligned.
        unite->setMinimumWidth(40);
        ligne->addWidget(unite);
        formulaire->addRow(libelles_[static_cast<std::size_t>(i)], ligne);
    }
    disposition->addLayout(formulaire);

    auto* boutons = new QDialogButtonBox(this);
    ok_ = boutons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    annuler_ = boutons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole);
    ok_->setDefault(true);
    // accept is virtual, so this connection runs the override below, with its checks, and not the
    // plain closing of QDialog.
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    disposition->addWidget(boutons);
}

// Works on a copy of the settings, so the document sees none of the values until all the fields
// have passed. Each early return skips QDialog::accept() and leaves the dialog open with what was
// typed.
void Reglages_tir_dialogue::accept() {
    orvaline::Reglages_tir r = document_.reglages_tir;
    for (int i = 0; i < nb_champs; ++i) {
        QLineEdit* champ = champs_[static_cast<std::size_t>(i)];
        // A decimal comma is a decimal point; a field left empty keeps the value it had.
        const QString texte = champ->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
        // The text is already trimmed, so a field holding only spaces counts as empty too.
        if (texte.isEmpty()) continue;
        // Typed as "2,5", the value arrives here as "2.5". On success it is set in r and the
        // refusal tests false; the first refusal ends the loop, so one field is reported at a
        // time.
        const orvaline::Refus_reglage f = orvaline::poser_reglage(r, cles[static_cast<std::size_t>(i)], texte.toStdString());
        if (!f) continue;
        // Only the last setting, the margin e, may be 0. The test goes by position, so a setting
        // added after it would take over this wording.
        const QString attendu = i == nb_champs - 1 ? tr("un nombre positif ou nul") : tr("un nombre plus grand que 0");
        // The message quotes the field as typed, before the comma is replaced. The three texts go
        // into a single arg() call, so a "%1" typed by the operator is not taken for a marker.
        dialogues_.avertissement(this,
                                 texte_message(orvaline::message_refus(f)) + QStringLiteral("\n\n") +
                                     tr("%1 : « %2 » n'est pas %3.")
                                         .arg(libelles_[static_cast<std::size_t>(i)], champ->text(), attendu),
                                 tr("Réglages du tir"));
        // With the whole text selected, the next key typed replaces the refused value.
        champ->setFocus(Qt::OtherFocusReason);
        champ->selectAll();
        return;
    }
    // The settings are handed over together, in one call. If that fails, the fields keep their
    // text and OK can be pressed again.
    const orvaline::Resultat ecrit = document_.changer_reglages_tir(r);
    if (!ecrit) {
        dialogues_.avertissement(this, texte_resultat(ecrit, tr("Les réglages du tir n'ont pas pu être enregistrés.")),
                                 tr("Enregistrement impossible"));
        return;
    }
    // The qualified name calls the base version, which closes the dialog; a bare accept() would
    // call this method again without end.
    QDialog::accept();
}
