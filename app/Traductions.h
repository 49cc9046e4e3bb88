// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface language (French, the source; English; German) and the translations that carry it:
// ours, bundled in the program, and Qt's own for its dialogs and buttons.

#include <QString>
#include <QStringList>

class QCoreApplication;

// "fr", "en" or "de": the first of the preferred languages (as QLocale::uiLanguages() lists them,
// "de-DE", "en_US"...) that the interface has; French when none is.
QString langue_interface(const QStringList& langues_preferees);

// Installs, for the system's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), our texts and Qt's
// own (qtbase_*.qm from Qt's translations folder) on app; returns the language chosen.
QString installer_traductions(QCoreApplication& app);
// Our texts and Qt's for langue ("fr", "en", "de") on app.
void installer_langue(QCoreApplication& app, const QString& langue);
