// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Bourage_defaut.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <string>
#include <string_view>

#include "profile/Format_nombres.h"
#include "geometry/Textes_forage.h"
#include "dialogs/Unites_dialogue.h"

Bourage_defaut::Bourage_defaut(float bourrage_defaut, QWidget* parent) : QDialog(parent), initial_(bourrage_defaut) {
    setWindowTitle(tr("Hauteur de bourrage"));
    setFont(police_dialogue());
    // Resource 108: 212 x 50 units.
    const Unites_dialogue u = Unites_dialogue::depuis(font());
    setFixedSize(u.x(212), u.y(50));

    auto* libelle = new QLabel(tr("Hauteur de bourrage par défaut"), this);
    libelle->setGeometry(u.rect(7, 9, 110, 10));
    champ_ = new QLineEdit(QString::fromStdString(orvaline::texte_metres(bourrage_defaut)), this);
    champ_->setGeometry(u.rect(120, 7, 85, 14));
    // Metres with at most two decimals, as the file keeps them, and the unit the field shows:
    // a sign, a letter or a third decimal is refused as it is typed. The decimal comma a French
    // keyboard types is a decimal point.
    champ_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,3}([.,]\\d{0,2})?m?")), champ_));
    // Reached by a tap only, so that no control has the focus when the dialog opens.
    champ_->setFocusPolicy(Qt::ClickFocus);
    champ_->installEventFilter(this);

    ok_ = new QPushButton(tr("OK"), this);
    annuler_ = new QPushButton(tr("Annuler"), this);
    ok_->setGeometry(u.rect(40, 28, 60, 16));
    annuler_->setGeometry(u.rect(112, 28, 60, 16));
    ok_->setDefault(true);
    annuler_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler_, &QPushButton::clicked, this, &QDialog::reject);
}

float Bourage_defaut::valeur() const {
    const QString lu = champ_->text().trimmed();
    if (lu.isEmpty()) return initial_;
    const std::string texte = QString(lu).replace(QLatin1Char(','), QLatin1Char('.')).toStdString();
    std::string_view s(texte);
    float v = 0.0f;
    return orvaline::lire_float(s, v) ? v : 0.0f;
}

bool Bourage_defaut::eventFilter(QObject* objet, QEvent* e) {
    // The field is emptied when the operator taps it, ready for the new height.
    if (objet == champ_ && e->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason)
        champ_->clear();
    return QDialog::eventFilter(objet, e);
}
