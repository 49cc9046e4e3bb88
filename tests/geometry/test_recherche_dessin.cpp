// SPDX-License-Identifier: GPL-3.0-or-later
// The face searches against a real drawing: the face picture painted by the profile view's own
// drawing function, then read back pixel by pixel, gives the same column on every row.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <filesystem>

#include "views/Dessin_raie.h"
#include "tests/support/Dossier_temporaire.h"
#include "geometry/Echelle_vue.h"
#include "profile/Fichier_profils.h"
#include "tests/geometry/Profils_essai.h"
#include "geometry/Recherche_face.h"
#include "etat/Ressources_dessin.h"
#include "geometry/Trace_raie.h"

using namespace orvaline;

namespace {

constexpr int W = 800, HC = 600;

// The face line alone (what the face search looks for), or with the point markers over it, as
// the window draws them.
QImage dessiner(Trace_raie r, bool marqueurs) {
    if (!marqueurs)
        std::erase_if(r.elements, [](const Element_trace& e) { return e.type == Element_trace::Type::marqueur; });
    QImage image(W, HC, QImage::Format_RGB32);
    image.fill(Qt::white);
    Ressources_dessin ressources;
    ressources.creer_stylos();
    QPainter p(&image);
    dessiner_raie(p, r, ressources);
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

// Rows on which the column read from the drawing and the computed one differ.
int comparer(const Profil& p) {
    int ecarts = 0;
    const Echelle_vue e = calculer_echelle(p, HC);
    const Transformation_vue t{e.echelle, p.hd_min, e.plancher, HC};
    std::array<Point_ecran, MAX_POINTS> ecran{};
    const Trace_raie r = tracer_raie1(p.raie1(), t, W, false, ecran);
    for (bool marqueur : {false, true}) {
        const QImage image = dessiner(r, marqueur);
        for (int x0 : {0, 130}) {
            for (int y = HAUT_ZONE_DESSIN; y < HC; ++y) {
                const int attendu = lire_pixels(image, y, x0, marqueur);
                const int calcule = chercher_face(r.elements, y, x0, W, marqueur);
                if (attendu != calcule) {
                    ++ecarts;
                    std::string q, m;
                    const auto rangee = peindre_rangee(r.elements, y, W, marqueur);
                    for (int x = std::min(attendu, calcule) - 6; x <= std::min(attendu, calcule) + 12 && x < W; ++x) {
                        const QRgb c = image.pixel(x, y);
                        q += c == qRgb(0, 0, 0) ? '#' : c == qRgb(255, 0, 0) ? 'r' : '.';
                        m += rangee[x] == Pixel::noir ? '#' : rangee[x] == Pixel::rouge ? 'r' : '.';
                    }
                    ADD_FAILURE() << "x0 " << x0 << " marqueur " << marqueur << " rangee "
                                  << y << " lu " << attendu << " calcule " << calcule << "\n" << q << "\n" << m;
                }
            }
        }
    }
    return ecarts;
}

}  // namespace

TEST(RechercheDessin, TheDrawnFaceLineIsTheOneTheSearchesRead) {
    // From graine 11 on, stretches are flat enough for a rasteriser's own rounding to move a row
    // change a few columns: the window draws the pixels the searches assume.
    for (int graine = 1; graine <= 40; ++graine) EXPECT_EQ(comparer(face(graine)), 0) << graine;
}

TEST(RechercheDessin, EveryFaceOfTheSamples) {
    // Copies: opening a file may complete it, and the samples stay as they are. A folder of its
    // own, so that two runs of the tests at once do not share it.
    const essai::Dossier_temporaire temporaire;
    const std::filesystem::path& dossier = temporaire.chemin();
    int faces = 0;
    for (const char* nom : {"front.log", "trois_raies.log", "ancien_forage.log"}) {
        std::filesystem::copy_file(std::filesystem::path(TEST_DATA_DIR) / "../../samples" / nom, dossier / nom);
        Fichier_profils f;
        Config config(dossier / "Config.cfg");
        auto etat = std::make_unique<Etat_collection>();
        ASSERT_TRUE(f.ouvrir(dossier / nom)) << nom;
        ASSERT_TRUE(f.lire_tous(*etat, config)) << nom;
        for (int k = 1; k <= etat->nb_profil; ++k) {
            etat->profil_courant = k;
            ASSERT_TRUE(f.lire_profil(*etat, config)) << nom << " " << k;
            EXPECT_EQ(comparer(etat->profil), 0) << nom << " profile " << k;
            ++faces;
        }
    }
    EXPECT_GE(faces, 15);
}
