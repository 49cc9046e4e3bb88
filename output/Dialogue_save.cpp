// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Dialogue_save.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>

// Builds the stem of a capture's path from a typed name and a chosen volume. Each change of the
// text goes through texte_change, which rebuilds chemin_, and the caller reads the result once the
// dialog is accepted. init_terminee_ governs both the clearing of the name box and the volume
// prefix.
std::vector<Volume> volumes_montes() {
    std::vector<Volume> v;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes())
        if (s.isValid() && s.isReady()) v.push_back({s.rootPath(), s.name()});
    return v;
}

Dialogue_save::Dialogue_save(const QString& chemin, std::vector<Volume> volumes, QWidget* parent)
    : QDialog(parent), chemin_(chemin) {
    setWindowTitle(QString());
    auto* grille = new QGridLayout(this);
    saisie_ = new QLineEdit(chemin, this);
    grille->addWidget(new QLabel(tr(" nom de fichier :"), this), 0, 0);
    grille->addWidget(saisie_, 0, 1);
    grille->addWidget(new QLabel(tr("_Date_Heure_Numero de mesure.jpg"), this), 0, 2);
    volumes_ = new QComboBox(this);
    volumes_->setMaxVisibleItems(10);
    grille->addWidget(new QLabel(tr("Support de stockage :"), this), 1, 0);
    grille->addWidget(volumes_, 1, 1, 1, 2);
    auto* ok = new QPushButton(tr("OK"), this);
    auto* annuler = new QPushButton(tr("ANNULER"), this);
    grille->addWidget(ok, 2, 1);
    grille->addWidget(annuler, 2, 2);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after the box received its first text, so the stem passed in stays in chemin_ as
    // it was given.
    connect(saisie_, &QLineEdit::textChanged, this, &Dialogue_save::texte_change);
    saisie_->installEventFilter(this);

    // The label joins root and name, but the item's data is the root alone, which texte_change
    // uses as the folder.
    for (const Volume& v : volumes) volumes_->addItem(v.racine + QLatin1Char('-') + v.nom, v.racine);
    if (volumes_->count() > 0) {
        volumes_->setCurrentIndex(0);
        // Without a volume the flag stays false: the box keeps its text on focus and chemin_ is
        // the text as typed.
        init_terminee_ = true;
    }
    saisie_->setFocus();
}

bool Dialogue_save::eventFilter(QObject* objet, QEvent* evenement) {
    // The name box starts empty once the dialog is ready: the name is typed afresh every time.
    if (objet == saisie_ && evenement->type() == QEvent::FocusIn && init_terminee_) saisie_->clear();
    return QDialog::eventFilter(objet, evenement);
}

void Dialogue_save::texte_change(const QString& texte) {
    // With the volume "/media/usb", typing "front" gives "/media/usb/PROFILS/front"; the bare text
    // remains when there is no volume root.
    chemin_ = texte;
    // The volume is read whenever the name changes: a volume chosen after the name counts from
    // the next change of the name.
    if (init_terminee_ && !volumes_->currentData().toString().isEmpty())
        chemin_ = QDir(volumes_->currentData().toString()).filePath(QStringLiteral("PROFILS/") + texte);
}
