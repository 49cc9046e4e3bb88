// SPDX-License-Identifier: GPL-3.0-or-later
#include "etat/Messages_profil.h"

#include <QCoreApplication>

#include "profile/Texte_message.h"

// Turns the profile layer's messages into display text by handing rediger_message a translator
// that asks Qt and answers in UTF-8.
std::string traduire_qt(const char* contexte, const char* source) {
    return QCoreApplication::translate(contexte, source).toStdString();
}

QString texte_message(const orvaline::Message& m) {
    return QString::fromStdString(orvaline::rediger_message(m, traduire_qt));
}
