// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Bandeau_profil.h"

#include <QPainter>

#include "etat/Ressources_dessin.h"

namespace Bandeau_profil {

// Writes the band's texts at fixed or planned positions. Plan texts set no pen here, so the caller
// chooses it beforehand, while the legend sets its own colours.
void dessiner_textes(QPainter& p, const std::vector<orvaline::Texte_vue>& textes) {
    for (const orvaline::Texte_vue& t : textes) ecrire(p, t.x, t.y, QString::fromStdString(t.texte));
}

void dessiner_legende(QPainter& p) {
    p.setPen(QColor(0, 0, 0));
    ecrire(p, 10, 130, QStringLiteral("Raie n°1 <-"));
    p.setPen(QColor(255, 0, 0));
    ecrire(p, 10, 150, QStringLiteral("Raie n°2"));
    p.setPen(QColor(0, 255, 0));
    ecrire(p, 10, 170, QStringLiteral("Raie n°3"));
    // Back to black after the green entry, since the painter keeps its pen between calls.
    p.setPen(QColor(0, 0, 0));
    ecrire(p, 10, 190, QStringLiteral("Moyenne"));
}

}  // namespace Bandeau_profil
