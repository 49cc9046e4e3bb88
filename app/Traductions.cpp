// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

// A translator found is installed; the application owns it.
bool installer(QCoreApplication& app, const QString& nom, const QString& dossier = {}) {
    auto t = std::make_unique<QTranslator>();
    if (!t->load(nom, dossier)) return false;
    t->setParent(&app);
    return app.installTranslator(t.release());
}

}  // namespace

QString langue_interface(const QStringList& langues_preferees) {
    for (const QString& l : langues_preferees) {
        const QString langue = l.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (langue == QLatin1String("fr") || langue == QLatin1String("en") || langue == QLatin1String("de"))
            return langue;
    }
    return QStringLiteral("fr");
}

QString installer_traductions(QCoreApplication& app) {
    const QString langue = langue_interface(QLocale::system().uiLanguages());
    installer_langue(app, langue);
    return langue;
}

void installer_langue(QCoreApplication& app, const QString& langue) {
    // French is the source text: only English and German have a file of ours.
    if (langue != QLatin1String("fr")) installer(app, QStringLiteral(":/i18n/orvaline_") + langue);
    // Qt's own texts in the same language as ours, not in another preferred one.
    installer(app, QStringLiteral("qtbase_") + langue, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // What Qt's catalogue lacks for that language (French: the file dialog's "Folder").
    installer(app, QStringLiteral(":/i18n/qt_complements_") + langue);
}
