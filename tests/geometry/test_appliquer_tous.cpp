// SPDX-License-Identifier: GPL-3.0-or-later
// "Appliquer à tous les profils" over a small file.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>

#include "geometry/Appliquer_tous.h"
#include "profile/Bloc_profil.h"
#include "geometry/Calcul_mesures.h"
#include "geometry/Figures_profil.h"
#include "tests/support/Dossier_temporaire.h"
#include "profile/Ecriture_atomique.h"

using namespace orvaline;

namespace {

// Profile 1: hole 1, face 10 m, angle 10, depth 11. Profile 2: no drilling values.
// Profile 3: hole 2, its face 2 m higher. Profile 4 shares hole 1. LF line ends, as recorded elsewhere.
const char* const FICHIER =
    "NB_PROFIL=4\n"
    "NUM_PROFIL=1\nNUM_RAIE=1\nHT=10.0\tHD=5.0\tcrete\nHT=6.0\tHD=6.0\t\nHT=1.0\tHD=7.5\n"
    "VALEUR_FORAGE=1\nNUM_TROU=1\nDISTANCE=3.0\nANGLE=10.0\nDIAMETRE=102.0\nPROFONDEUR=11.0\n"
    "BANQUETTE=3.5\nPOURCENTAGE=15\nBANQUETTE_MESUREE=2.90\nBOURRAGE=2.50\nFIN_PROFIL\n"
    "NUM_PROFIL=2\nNUM_RAIE=1\nHT=9.0\tHD=4.0\nHT=0.0\tHD=6.0\nVALEUR_FORAGE=0\nFIN_PROFIL\n"
    "NUM_PROFIL=3\nNUM_RAIE=1\nHT=12.0\tHD=5.0\nHT=0.0\tHD=8.0\n"
    "VALEUR_FORAGE=1\nNUM_TROU=2\nDISTANCE=4.0\nANGLE=20.0\nDIAMETRE=90.0\nPROFONDEUR=9.0\n"
    "BANQUETTE=2.0\nPOURCENTAGE=10\nBANQUETTE_MESUREE=4.00\nBOURRAGE=1.00\nFIN_PROFIL\n"
    "NUM_PROFIL=4\nNUM_RAIE=1\nHT=8.0\tHD=2.0\nHT=0.0\tHD=4.0\n"
    "VALEUR_FORAGE=1\nNUM_TROU=1\nDISTANCE=3.5\nANGLE=0.0\nDIAMETRE=102.0\nPROFONDEUR=8.0\n"
    "BANQUETTE=3.0\nPOURCENTAGE=5\nBANQUETTE_MESUREE=3.50\nBOURRAGE=2.00\nFIN_PROFIL\n";

// One opened file with its state, settings and figures. The constructor computes the figures of
// the profile left loaded, since the values to apply are drawn from etat and m together.
struct Session {
    Fichier_profils fichier;
    Etat_collection etat;
    Config config;
    Mesures_profil m;

    explicit Session(const std::filesystem::path& chemin) {
        EXPECT_TRUE(fichier.ouvrir(chemin).ok());
        EXPECT_TRUE(fichier.lire_tous(etat, config).ok());
        calculer_figures(etat, m);  // the window shows profile 1
    }
};

// The batch written the plain way: one rewrite per profile through ecrire_profil.
void appliquer_profil_par_profil(Session& s, const Selection_appliquer& sel) {
    // Taken before the loop, because each pass overwrites both the loaded profile and the figures
    // these values come from.
    const Valeurs_appliquees v = Valeurs_appliquees::depuis(s.etat, s.m);
    for (s.etat.profil_courant = 1; s.etat.profil_courant <= s.etat.nb_profil; ++s.etat.profil_courant) {
        ASSERT_TRUE(s.fichier.lire_profil(s.etat, s.config).ok());
        // A profile without drilling values is neither changed nor written.
        if (!s.etat.profil.avec_forage) continue;
        calculer_figures(s.etat, s.m);
        Valeurs_forage& e = s.etat.profil.forage;
        // The depth gives each profile the same subdrilling below its own face: for profile 3,
        // (0.8329 + 12) / cos 10 = 13.03 m. It uses the applied angle even when sel.angle is off.
        const float prof = profondeur_pour_surprofondeur(v.surprofondeur, s.etat.profil.ht_max, v.angle);
        if (sel.diametre) e.diametre = v.diametre;
        if (sel.distance) e.distance = v.distance;
        if (sel.angle) e.angle = v.angle;
        if (sel.profondeur) e.profondeur = prof;
        if (sel.bourrage) e.bourrage = v.bourrage;
        // The percentage is stored as a whole number, so the cast drops any fraction.
        if (sel.pourcentage) e.pourcentage = static_cast<int>(v.pourcentage);
        if (sel.banquette) e.banquette = v.banquette;
        ASSERT_TRUE(s.fichier.ecrire_profil(s.etat).ok());
    }
    // Ends on profile 1 read back from the file, the position the batch is expected to leave, so
    // the two states can be compared directly.
    s.etat.profil_courant = 1;
    ASSERT_TRUE(s.fichier.lire_profil(s.etat, s.config).ok());
}

// Opens the file afresh, so the values come from the text on disk and not from the memory of the
// session that wrote it.
Valeurs_forage lire_forage(const std::filesystem::path& chemin, int k) {
    Session s(chemin);
    s.etat.profil_courant = k;
    EXPECT_TRUE(s.fichier.lire_profil(s.etat, s.config).ok());
    return s.etat.profil.forage;
}

// Exact float equality is intended: the tables compared are expected to hold the same values, so
// even a small difference counts.
bool memes(const Entree_trou& a, const Entree_trou& b) {
    return a.distance == b.distance && a.angle == b.angle && a.diametre == b.diametre &&
           a.profondeur == b.profondeur && a.banquette_mesuree == b.banquette_mesuree && a.bourrage == b.bourrage;
}

bool memes(const std::array<Entree_trou, MAX_TROUS>& a, const std::array<Entree_trou, MAX_TROUS>& b) {
    for (int i = 0; i < MAX_TROUS; ++i)
        if (!memes(a[i], b[i])) return false;
    return true;
}

}  // namespace

// Runs the batch and the plain loop on two copies of the same content and expects identical bytes,
// hole tables and reread blocks. The empty selection matters too: the plain loop still rewrites
// every profile with drilling values, so the batch must match that layout even with nothing to
// change.
TEST(AppliquerTous, SameFileAsOneRewritePerProfile) {
    const Selection_appliquer selections[] = {
        {true, true, true, true, true, true},
        {false, false, true, false, false, false},
        {true, false, false, true, true, false},
        {false, false, false, false, false, true, true},  // the drilling-values dialog: stemming and diameter
        {},
    };
    // The same file with CR LF and LF mixed, and blank lines after the last block, the last without
    // its end (anything else there is a block cut short, which is refused).
    std::string melange;
    // An LF becomes CR LF when the output built so far has a length divisible by 3. The first line
    // has 11 characters and keeps its LF, making 12; the second brings the length to 24 and gets
    // CR LF.
    for (const char* c = FICHIER; *c; ++c) melange += (*c == '\n' && melange.size() % 3 == 0) ? "\r\n" : std::string(1, *c);
    melange += "\n  \r\n\t";
    for (const std::string& contenu : {std::string(FICHIER), melange}) {
        for (const Selection_appliquer& sel : selections) {
            // Both runs rewrite their files, so each selection starts from a new folder and
            // untouched copies.
            essai::Dossier_temporaire d;
            const auto a = d.ecrire("a.log", contenu);
            const auto b = d.ecrire("b.log", contenu);
            Session groupe(a), reference(b);
            ASSERT_TRUE(appliquer_a_tous(groupe.fichier, groupe.etat, groupe.config, groupe.m, sel).ok());
            appliquer_profil_par_profil(reference, sel);
            EXPECT_EQ(essai::Dossier_temporaire::lire(a), essai::Dossier_temporaire::lire(b));
            EXPECT_EQ(groupe.etat.profil_courant, 1);
            EXPECT_TRUE(memes(groupe.etat.trous_fichier, reference.etat.trous_fichier));
            EXPECT_EQ(groupe.etat.profil.forage.profondeur, reference.etat.profil.forage.profondeur);
            // The index kept by the single rewrite finds every block as a fresh index does.
            for (int k = 4; k >= 1; --k) {
                groupe.etat.profil_courant = reference.etat.profil_courant = k;
                ASSERT_TRUE(groupe.fichier.lire_profil(groupe.etat, groupe.config).ok());
                ASSERT_TRUE(reference.fichier.lire_profil(reference.etat, reference.config).ok());
                EXPECT_EQ(texte_bloc(groupe.etat, k), texte_bloc(reference.etat, k)) << k;
            }
        }
    }
}

TEST(AppliquerTous, DepthKeepsTheSubdrilling) {
    essai::Dossier_temporaire d;
    const auto chemin = d.ecrire("f.log", FICHIER);
    Session s(chemin);
    const float surprofondeur = s.m.surprofondeur;  // cos 10 * 11 - 10 = 0.8329
    EXPECT_NEAR(surprofondeur, 0.832885f, 1e-4f);
    // Only depth and angle are switched on, so the distance read back later shows that an
    // unselected value survives the rewrite.
    Selection_appliquer sel;
    sel.profondeur = true;
    sel.angle = true;
    ASSERT_TRUE(appliquer_a_tous(s.fichier, s.etat, s.config, s.m, sel).ok());

    // Cosine of the applied 10 degrees. Profile 3 comes to 13.03 m and is written as 13.0, so the
    // difference from profile 1 reads 2.0 against 2.03 expected, within the 0.05 tolerance.
    const float c = std::cos(10.0f / 180.0f * 3.14159265f);
    const Valeurs_forage p1 = lire_forage(chemin, 1), p3 = lire_forage(chemin, 3);
    // Profile 1 supplied the subdrilling, so its own depth must come back: (0.8329 + 10) / cos 10
    // = 11.0.
    EXPECT_FLOAT_EQ(p1.profondeur, 11.0f);
    // Face 2 m higher: 2 / cos(10) = 2.03 m longer, written to 0.1 m.
    EXPECT_NEAR(p3.profondeur - p1.profondeur, 2 / c, 0.05f);
    EXPECT_FLOAT_EQ(p3.angle, 10.0f);
    EXPECT_FLOAT_EQ(p3.distance, 4.0f);  // not selected: as it was
    // Profile 4 (face 8 m) shares hole 1 and gets its own depth: (0.8329 + 8) / cos 10.
    EXPECT_NEAR(lire_forage(chemin, 4).profondeur, 9.0f, 0.05f);
}

TEST(AppliquerTous, ProfileWithoutDrillingValuesStaysAsItWas) {
    essai::Dossier_temporaire d;
    const auto chemin = d.ecrire("f.log", FICHIER);
    Session s(chemin);
    Selection_appliquer sel{true, true, true, true, true, true};
    ASSERT_TRUE(appliquer_a_tous(s.fichier, s.etat, s.config, s.m, sel).ok());
    const std::string apres = essai::Dossier_temporaire::lire(chemin);
    // The source has LF line ends and the expected block has CR LF: the rewrite changes the line
    // ends here, but no value.
    EXPECT_NE(apres.find("NUM_PROFIL=2\r\nNUM_RAIE=1\r\nHT=9.0\tHD=4.0\r\nHT=0.0\tHD=6.0\r\nVALEUR_FORAGE=0\r\nFIN_PROFIL\r\n"),
              std::string::npos);
    // The table is indexed by profile number, and 0 marks a profile with no hole.
    EXPECT_EQ(s.etat.trou_du_profil[2], 0);
    EXPECT_TRUE(memes(s.etat.valeurs_trou(0), Entree_trou{}));  // the hole left current by profile 1 is not hole 0
}

TEST(AppliquerTous, FailedWriteLeavesFileAndTables) {
    essai::Dossier_temporaire d;
    const auto chemin = d.ecrire("f.log", FICHIER);
    Session s(chemin);
    const auto tables = s.etat.table_trous();
    // This writer stands in for a full disk: it returns the failure without touching the file, so
    // the content must still equal FICHIER afterwards.
    s.fichier.definir_ecrivain([](const std::filesystem::path&, const std::string&) {
        return echec_ecriture("f.log", ENOSPC);
    });
    // An unsaved edit, 9 m in memory against 3.0 in the file, gives the failed batch something to
    // undo.
    s.etat.profil.forage.distance = 9;
    const auto avant_lot = s.etat.table_trous();
    Selection_appliquer sel{true, true, true, true, true, true};
    const Resultat r = appliquer_a_tous(s.fichier, s.etat, s.config, s.m, sel);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.erreur, Erreur::ecriture_impossible);
    EXPECT_EQ(essai::Dossier_temporaire::lire(chemin), FICHIER);
    EXPECT_TRUE(memes(s.etat.table_trous(), tables));  // back to what the file holds
    // Confirms that the edit had really altered the tables; otherwise the comparison above would
    // pass without anything being restored.
    EXPECT_FALSE(memes(avant_lot, tables));
    EXPECT_EQ(s.etat.profil_courant, 1);
}
