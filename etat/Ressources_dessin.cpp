// SPDX-License-Identifier: GPL-3.0-or-later
#include "etat/Ressources_dessin.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>

// Outside any namespace, as the resource initialiser requires.
static void initialiser_ressources() { Q_INIT_RESOURCE(orvaline); }

namespace {

// An Arial font whose cell (ascent + descent) is at most `hauteur` pixels, and whose average
// character width is brought to `largeur` when given: the way the fixed layout sized its fonts.
QFont police_arial(int hauteur, int largeur, bool lissee) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setWeight(QFont::Normal);
    // Starts at the full height and goes down one pixel at a time until the measured height fits:
    // if 25 measures 28, it tries 24, and so on.
    int taille = hauteur;
    for (; taille > 1; --taille) {
        f.setPixelSize(taille);
        if (QFontMetrics(f).height() <= hauteur) break;
    }
    // Needed when the loop runs down to 1, a size it never sets itself.
    f.setPixelSize(taille);
    if (largeur > 0) {
        const int moyenne = QFontMetrics(f).averageCharWidth();
        // The stretch is a percentage: a wanted width of 10 over an average of 8 gives 125. It is
        // held between 50 and 200, and a zero average is skipped to avoid dividing by it.
        if (moyenne > 0) f.setStretch(qBound(50, largeur * 100 / moyenne, 200));
    }
    f.setStyleStrategy(lissee ? QFont::PreferAntialias : QFont::PreferDefault);
    return f;
}

}  // namespace

Bitmap Ressources_dessin::charger_bitmap(const QString& nom) {
    initialiser_ressources();
    Bitmap b;
    const QString local = QDir::current().filePath(nom);
    if (QFile::exists(local)) b.image.load(local);
    // Also reached when the local file exists but cannot be decoded, since the image is then still
    // null.
    if (b.image.isNull()) b.image.load(QStringLiteral(":/bitmaps/") + nom);
    if (!b.image.isNull()) {
        // One format without transparency for every bitmap; the size is set only for an image that
        // loaded.
        b.image = b.image.convertToFormat(QImage::Format_RGB32);
        b.largeur = b.image.width();
        b.hauteur = b.image.height();
    }
    return b;
}

void Ressources_dessin::creer_polices() {
    police_boutons = police_arial(25, 0, false);
    police_valeurs = police_arial(25, 0, false);
    // The only font given a width; 0 leaves the others at their natural one.
    police_petite = police_arial(20, 10, true);
    police_systeme = police_arial(16, 0, false);
}

void Ressources_dessin::creer_stylos() {
    stylo_noir = QPen(QColor(0, 0, 0), 1, Qt::SolidLine);
    stylo_rouge = QPen(QColor(255, 0, 0), 1, Qt::SolidLine);
    stylo_rouge_tirets = QPen(QColor(255, 0, 0), 1, Qt::CustomDashLine);
    // Dash lengths count in pen widths: at width 1, 18 drawn and 6 blank.
    stylo_rouge_tirets.setDashPattern({18, 6});
    // One pixel wide on the client area; scaled with the picture on an image or a printed page.
    for (QPen* s : {&stylo_noir, &stylo_rouge, &stylo_rouge_tirets}) s->setCosmetic(false);
}

void Ressources_dessin::charger_bitmaps_demarrage(int largeur_ecran) {
    // Must come first: it clears the flag that would make the next call return without loading.
    charger_barre_depart(largeur_ecran);
    charger_bitmaps_profil();
}

void Ressources_dessin::charger_barre_depart(int largeur_ecran) {
    bitmaps_profil_charges_ = false;
    barre_chrono_D = charger_bitmap(QStringLiteral("barre_chrono_D.bmp"));
    if (!barre_chrono_D.vide() && barre_chrono_D.largeur > 0) {
        // Kept at the screen width, the height scaled alike (single precision, truncated).
        const float f = static_cast<float>(largeur_ecran) / static_cast<float>(barre_chrono_D.largeur);
        // Only the kept size changes, not the pixels: a 1000 by 100 image on a 1500-wide screen
        // gets f = 1.5 and a size of 1500 by 150.
        barre_chrono_D.hauteur = static_cast<int>(static_cast<float>(barre_chrono_D.hauteur) * f);
        barre_chrono_D.largeur = static_cast<int>(static_cast<float>(barre_chrono_D.largeur) * f);
    }
}

void Ressources_dessin::charger_bitmaps_profil() {
    if (bitmaps_profil_charges_) return;
    // Set before loading, so a missing file is not looked for again at each call.
    bitmaps_profil_charges_ = true;
    barre_chrono_GD = charger_bitmap(QStringLiteral("barre_chrono_GD.bmp"));
    bp_plus_petit = charger_bitmap(QStringLiteral("BP_Plus_petit.bmp"));
    bp_moins_petit = charger_bitmap(QStringLiteral("BP_Moins_petit.bmp"));
}

void Ressources_dessin::charger_boutons_reglages() {
    bp_plus = charger_bitmap(QStringLiteral("BP_Plus.bmp"));
    bp_moins = charger_bitmap(QStringLiteral("BP_Moins.bmp"));
}

void copier_bitmap(QPainter& p, const Bitmap& b, int x, int y) {
    if (b.vide()) return;
    // No scaling: the kept size selects the part of the image taken from its top-left corner.
    p.drawImage(QPoint(x, y), b.image, QRect(0, 0, b.largeur, b.hauteur));
}

void etirer_bitmap(QPainter& p, const Bitmap& b, int x, int y, int largeur, int hauteur) {
    if (b.vide()) return;
    // Uses the whole image and ignores the kept size.
    p.drawImage(QRect(x, y, largeur, hauteur), b.image);
}

void ecrire(QPainter& p, int x, int y, const QString& texte) {
    // drawText places the baseline, so the ascent of the painter's current font is added: y 100
    // with ascent 20 draws at 120.
    p.drawText(x, y + p.fontMetrics().ascent(), texte);
}
