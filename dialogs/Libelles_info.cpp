// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Libelles_info.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The labels as the lines carry them, for lupdate; looked up under the window's own context.
[[maybe_unused]] constexpr const char* libelles[] = {
    QT_TRANSLATE_NOOP("Profil_info", "Numéro du profil"),
    QT_TRANSLATE_NOOP("Profil_info", "Banquette minimum"),
    QT_TRANSLATE_NOOP("Profil_info", "Banquette maximum"),
    QT_TRANSLATE_NOOP("Profil_info", "Banquette moyenne"),
    QT_TRANSLATE_NOOP("Profil_info", "Surface de profil"),
    QT_TRANSLATE_NOOP("Profil_info", "Nombre de points mesurés"),
    QT_TRANSLATE_NOOP("Profil_info", "Hauteur du front"),
    QT_TRANSLATE_NOOP("Profil_info", "Profondeur verticale du trou"),
    QT_TRANSLATE_NOOP("Profil_info", "Profondeur du trou"),
    QT_TRANSLATE_NOOP("Profil_info", "Surprofondeur"),
    QT_TRANSLATE_NOOP("Profil_info", "Banquette au sommet"),
    QT_TRANSLATE_NOOP("Profil_info", "Banquette théorique +-%1%"),
    QT_TRANSLATE_NOOP("Profil_info", "Banquette théorique"),
    QT_TRANSLATE_NOOP("Profil_info", "Angle de forage"),
    QT_TRANSLATE_NOOP("Profil_info", "Banquette au pied"),
    QT_TRANSLATE_NOOP("Profil_info", "Hauteur de bourrage"),
    QT_TRANSLATE_NOOP("Profil_info", " à "),
};

// source is UTF-8. Qt hands back the source text itself when no translation is found, which the
// early return in traduire_ligne_info relies on.
QString traduire(const char* source) { return QCoreApplication::translate("Profil_info", source); }

}  // namespace

QString traduire_ligne_info(const QString& ligne) {
    const qsizetype tab = ligne.indexOf(QLatin1Char('\t'));
    // A line without a tab has no label to look up and comes back as it is.
    if (tab < 0) return ligne;
    const QString libelle = ligne.left(tab).trimmed();
    QString traduit;
    // The design burden's label carries the tolerance percentage.
    static const QRegularExpression pourcentage(QStringLiteral("^(.*\\+-)(\\d+)%$"));
    // "Banquette théorique +-10%" splits into "Banquette théorique +-" and "10"; the lookup then
    // uses the key "Banquette théorique +-%1%", and arg() puts the 10 back, so one translation
    // serves every percentage.
    const QRegularExpressionMatch m = pourcentage.match(libelle);
    if (m.hasMatch())
        traduit = traduire((m.captured(1) + QStringLiteral("%1%")).toUtf8().constData()).arg(m.captured(2));
    else
        traduit = traduire(libelle.toUtf8().constData());
    const QString a = traduire(" à ");
    // Nothing was translated, neither the label nor the joining word: the line goes back
    // untouched, with its original tabs.
    if (traduit == libelle && a == QStringLiteral(" à ")) return ligne;
    // The value starts after the last tab, at the window's value column.
    QString valeur = ligne.mid(ligne.lastIndexOf(QLatin1Char('\t')) + 1);
    // Only the joining word changes; the figures around it stay as they were built.
    valeur.replace(QStringLiteral(" à "), a);
    // One tab replaces however many there were. Ligne_info cuts at the first and last tab, so the
    // drawing is the same.
    return traduit + QStringLiteral(" \t") + valeur;
}
