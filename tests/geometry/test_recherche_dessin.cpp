// The face searches against a real drawing: the face picture painted with QPainter as the window
// paints it, then read back pixel by pixel, gives the same column.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "Echelle_vue.h"
#include "Profils_essai.h"
#include "Recherche_face.h"
#include "Trace_raie.h"

using namespace orvaline;

namespace {

constexpr int W = 800, HC = 600;

enum class Trait { ligne_qt, pixels_regle };

// The face line alone (what the face search looks for), or with the point markers over it.
QImage dessiner(const Trace_raie& r, Trait trait, bool marqueurs) {
    QImage image(W, HC, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen noir(QColor(0, 0, 0), 1), rouge(QColor(255, 0, 0), 1);
    noir.setCosmetic(true);
    rouge.setCosmetic(true);
    for (const Element_trace& e : r.elements) {
        if (e.type == Element_trace::Type::segment) {
            p.setPen(noir);
            if (trait == Trait::ligne_qt) {
                p.drawLine(e.a.x, e.a.y, e.b.x, e.b.y);
            } else {
                for (const Point_ecran& px : pixels_segment(e.a, e.b)) p.drawPoint(px.x, px.y);
            }
        } else if (marqueurs) {
            p.setPen(rouge);
            p.setBrush(Qt::white);
            for (int k : {4, 1, 2}) p.drawEllipse(QPoint(e.a.x, e.a.y), k, k);
        }
    }
    return image;
}

int lire_pixels(const QImage& image, int y, int x0, bool marqueur) {
    for (int x = x0 + 1; x < W; ++x) {
        const QRgb c = image.pixel(x, y);
        if (c == qRgb(0, 0, 0) || (marqueur && c == qRgb(255, 0, 0))) return x;
    }
    return W;
}

// A face going down from 15 m, with steep and overhanging stretches; a larger graine gives
// flatter stretches.
Profil face(int graine) {
    Profil p = essai::profil({});
    Raie& r = p.raie1();
    const int n = 40;
    float hd = 30.0f;
    for (int i = 0; i < n; ++i) {
        const float ht = 15.0f * (1.0f - static_cast<float>(i) / (n - 1));
        hd += 0.25f * std::sin(0.7f * static_cast<float>(i * graine)) + 0.05f * static_cast<float>(graine);
        r.points[i] = {ht, hd, {}};
        r.nb_points = i + 1;
        p.noter_extremes(ht, hd);
    }
    return p;
}

void comparer(int graine, Trait trait, int ecart_permis) {
    const Profil p = face(graine);
    const Echelle_vue e = calculer_echelle(p, HC);
    const Transformation_vue t{e.echelle, p.hd_min, e.plancher, HC};
    std::array<Point_ecran, MAX_POINTS> ecran{};
    const Trace_raie r = tracer_raie1(p.raie1(), t, W, false, ecran);
    for (bool marqueur : {false, true}) {
        const QImage image = dessiner(r, trait, marqueur);
        for (int x0 : {0, 130}) {
            for (int y = HAUT_ZONE_DESSIN; y < HC; ++y) {
                const int attendu = lire_pixels(image, y, x0, marqueur);
                const int calcule = chercher_face(r.elements, y, x0, W, marqueur);
                if (std::abs(attendu - calcule) > ecart_permis) {
                    std::string q, m;
                    const auto rangee = peindre_rangee(r.elements, y, W, marqueur);
                    for (int x = std::min(attendu, calcule) - 6; x <= std::min(attendu, calcule) + 12 && x < W; ++x) {
                        const QRgb c = image.pixel(x, y);
                        q += c == qRgb(0, 0, 0) ? '#' : c == qRgb(255, 0, 0) ? 'r' : '.';
                        m += rangee[x] == Pixel::noir ? '#' : rangee[x] == Pixel::rouge ? 'r' : '.';
                    }
                    FAIL() << "graine " << graine << " x0 " << x0 << " marqueur " << marqueur << " rangee " << y
                           << " qt " << attendu << " calcule " << calcule << "\n" << q << "\n" << m;
                }
            }
        }
    }
}

}  // namespace

TEST(RechercheDessin, LinesDrawnByQtAgreeWithinOnePixel) {
    // From graine 11 on, stretches get flat enough for Qt's own rounding to change rows up to two
    // columns away from the rule; the window draws the face line from pixels_segment instead.
    for (int graine = 1; graine <= 10; ++graine) comparer(graine, Trait::ligne_qt, 1);
}

TEST(RechercheDessin, LinesDrawnFromTheRulePixelsAgreeExactly) {
    for (int graine = 1; graine <= 40; ++graine) comparer(graine, Trait::pixels_regle, 0);
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
