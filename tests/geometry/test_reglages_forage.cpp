// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's adjustments without a window: the information window's plus and minus steps, the
// drilling-values dialog's fields, keypad and linked values, and the texts both show.
#include <gtest/gtest.h>

#include <string>

#include "tests/geometry/Profils_essai.h"
#include "geometry/Reglages_info.h"
#include "geometry/Saisie_forage.h"
#include "geometry/Textes_forage.h"

using namespace orvaline;

namespace {

// Face 10 m (toe at 0), hole 3 of depth 11 at 10°, theoretical burden 3.2 ± 15 %, stemming 2.5.
// Hole 12 is another hole of the file.
Etat_collection etat_essai() {
    Etat_collection e;
    e.nb_profil = 2;
    e.profil_courant = 2;
    e.profil = essai::profil({{10.0f, 5.0f}, {6.0f, 6.0f}, {0.0f, 7.0f}});
    e.profil.avec_forage = true;
    e.profil.forage = essai::forage(3.0f, 10.0f, 11.0f, 3);
    e.profil.forage.diametre = 102.0f;
    e.profil.forage.banquette = 3.2f;
    e.profil.forage.pourcentage = 15;
    e.profil.forage.bourrage = 2.5f;
    e.retenir_trou_fichier();  // as read from the file
    e.trous_fichier[12] = {4.0f, 5.0f, 89.0f, 12.5f, 3.9f, 3.0f};
    return e;
}

float& valeur(Etat_collection& e, Mesures_profil& m, Ligne_reglable l) {
    switch (l) {
    case Ligne_reglable::bourrage: return e.profil.forage.bourrage;
    case Ligne_reglable::angle: return e.profil.forage.angle;
    case Ligne_reglable::banquette: return e.profil.forage.banquette;
    case Ligne_reglable::distance: return e.profil.forage.distance;
    case Ligne_reglable::surprofondeur: break;
    }
    return m.surprofondeur;
}

void taper(Saisie_forage& s, const std::string& texte) {
    for (char c : texte) s.touche(c);
}

void tics(Saisie_forage& s, int n) {
    for (int i = 0; i < n; ++i) s.tic();
}

}  // namespace

// ---------------------------------------------------------------- information window

TEST(ReglagesInfo, StepsStopAtTheirLimits) {
    struct Cas {
        Ligne_reglable ligne;
        bool plus;
        float avant, apres;
    };
    const Cas cas[] = {
        {Ligne_reglable::angle, true, 49.5f, 50.0f},      // not 50.5
        {Ligne_reglable::angle, true, 50.0f, 50.0f},      // held there
        {Ligne_reglable::angle, false, 0.5f, 0.0f},
        {Ligne_reglable::banquette, false, 0.05f, 0.0f},  // a minus at 0.05 gives 0
        {Ligne_reglable::banquette, true, 49.95f, 50.0f},
        {Ligne_reglable::distance, false, 0.05f, 0.0f},
        {Ligne_reglable::distance, true, 2.0f, 2.1f},
        {Ligne_reglable::surprofondeur, false, 0.05f, 0.0f},
        {Ligne_reglable::surprofondeur, true, -0.5f, -0.4f},  // only the minus has the lower bound
        {Ligne_reglable::bourrage, false, 0.05f, 0.0f},
    };
    for (const Cas& c : cas) {
        Etat_collection e = etat_essai();
        Mesures_profil m;
        valeur(e, m, c.ligne) = c.avant;
        pas_reglage(e, m, c.ligne, c.plus, false);
        EXPECT_NEAR(valeur(e, m, c.ligne), c.apres, 1e-6f) << static_cast<int>(c.ligne) << " " << c.avant;
    }
}

TEST(ReglagesInfo, StemmingPlusTruncatesOnItsFirstStep) {
    struct Cas {
        float bourrage;
        bool premier;
        float apres;
    };
    const Cas cas[] = {
        {9.97f, true, 10.0f},   // 10.07 held to the depth 10.0
        {1.26f, true, 1.3f},    // 1.36 truncated
        {1.26f, false, 1.36f},  // later steps do not truncate
        {2.9f, true, 3.0f},     // 2.9 + 0.1 lands a hair below 3.0 in floats: still 3.0
    };
    for (const Cas& c : cas) {
        Etat_collection e = etat_essai();
        Mesures_profil m;
        e.profil.forage.profondeur = 10.0f;
        e.profil.forage.bourrage = c.bourrage;
        pas_reglage(e, m, Ligne_reglable::bourrage, true, c.premier);
        EXPECT_NEAR(e.profil.forage.bourrage, c.apres, 1e-6f) << c.bourrage;
    }
}

TEST(ReglagesInfo, AngleAndSubdrillingKeepTheDepthOnTheFace) {
    Etat_collection e = etat_essai();
    Mesures_profil m;
    m.surprofondeur = 1.0f;
    e.profil.forage.angle = 9.0f;
    pas_reglage(e, m, Ligne_reglable::angle, true, true);
    // (1.0 + 10) / cos 10° = 11 / 0.98480775 = 11.1697
    EXPECT_NEAR(e.profil.forage.profondeur, 11.1697f, 1e-3f);
    EXPECT_NEAR(e.valeurs_trou(3).profondeur, 11.1697f, 1e-3f);
    EXPECT_FLOAT_EQ(e.valeurs_trou(3).angle, 10.0f);  // read through the profile
    EXPECT_TRUE(e.profil_modifie);

    pas_reglage(e, m, Ligne_reglable::surprofondeur, true, false);  // 1.1 m under the face
    EXPECT_NEAR(e.profil.forage.profondeur, 11.1f / 0.98480775f, 1e-3f);

    Selection_appliquer s;
    fin_reglage(e, m, Ligne_reglable::surprofondeur, s);
    EXPECT_TRUE(s.profondeur);
    EXPECT_FALSE(s.angle);
    fin_reglage(e, m, Ligne_reglable::banquette, s);
    EXPECT_TRUE(s.banquette);

    surprofondeur_courante(e, m);  // the refresh: cos 10° * depth - 10 = 1.1
    EXPECT_NEAR(m.surprofondeur, 1.1f, 1e-4f);
}

TEST(ReglagesInfo, ProfileWithoutDrillingValuesLeavesTheHoleEntries) {
    // The hole number is the one the previous profile left: its entry belongs to that profile.
    Etat_collection e = etat_essai();
    e.profil.avec_forage = false;
    const Entree_trou avant = e.valeurs_trou(3);
    Mesures_profil m;
    Selection_appliquer s;
    for (Ligne_reglable l : {Ligne_reglable::bourrage, Ligne_reglable::angle, Ligne_reglable::distance,
                             Ligne_reglable::surprofondeur}) {
        pas_reglage(e, m, l, true, true);
        fin_reglage(e, m, l, s);
    }
    EXPECT_EQ(e.valeurs_trou(3).angle, avant.angle);
    EXPECT_EQ(e.valeurs_trou(3).profondeur, avant.profondeur);
    EXPECT_EQ(e.valeurs_trou(3).distance, avant.distance);
    EXPECT_EQ(e.valeurs_trou(3).bourrage, avant.bourrage);
}

TEST(TextesForage, FifteenLinesOfTheInformationWindow) {
    Etat_collection e = etat_essai();
    Mesures_profil m;
    m.banquette_min = 2.5f;
    m.position_min = 4.25f;
    m.banquette_max = 3.75f;
    m.position_max = 8.0f;
    m.banquette_moyenne = 3.14f;
    m.surface_profil = 31.5f;
    m.banquette_pied = 3.0f;
    e.profil.forage.angle = 0.0f;  // vertical: the vertical depth is the depth
    surprofondeur_courante(e, m);
    const auto l = lignes_info(e, m);
    const std::array<std::string, NB_LIGNES_INFO> attendu = {
        "Numéro du profil \t\t: 2",
        "Banquette minimum \t\t: 2.50m à 4.25m",
        "Banquette maximum \t\t: 3.75m à 8.00m",
        "Banquette moyenne \t\t: 3.14m",
        "Surface de profil \t\t: 31.50m²",
        "Nombre de points mesurés \t: 3",
        "Hauteur du front \t\t: 10.00m",
        "Profondeur verticale du trou \t: 11.00m",
        "Profondeur du trou \t\t: 11.00m",
        "Surprofondeur \t\t\t: 1.0m",
        "Banquette au sommet \t\t: 3.00m",
        "Banquette théorique +-15% \t: 3.20m",
        "Angle de forage \t\t: 0.00°",
        "Banquette au pied \t\t: 3.00m",
        "Hauteur de bourrage \t\t: 2.50m",
    };
    for (int i = 0; i < NB_LIGNES_INFO; ++i) EXPECT_EQ(l[i], attendu[i]) << i;
}

// ---------------------------------------------------------------- drilling-values dialog

TEST(SaisieForage, InitialisationWritesEveryField) {
    const Etat_collection e = etat_essai();
    Mesures_profil m;
    const Saisie_forage s(e, m, 10.0f);
    EXPECT_EQ(s.texte(Champ::num_trou), "3");
    // To 0.1 where the file keeps 0.1.
    EXPECT_EQ(s.texte(Champ::distance), "3.0m");
    EXPECT_EQ(s.texte(Champ::banquette), "3.2m");
    EXPECT_EQ(s.texte(Champ::tolerance), "15%-0.48m");  // 15 % of 3.20 m
    EXPECT_EQ(s.texte(Champ::profondeur), "11.0m");
    EXPECT_EQ(s.texte(Champ::surprofondeur), "0.00m");
    EXPECT_EQ(s.texte(Champ::angle), "10.0°");
    EXPECT_EQ(s.texte(Champ::bourrage), "2.50m");
    EXPECT_TRUE(s.edite(Champ::num_trou));
    EXPECT_EQ(s.compte_edition(), 0);
    EXPECT_TRUE(s.valeurs().avec_forage);

    // Without a hole the defaults of hole 1; a depth of 0 becomes the face height.
    Etat_collection sans = etat_essai();
    sans.profil.forage.num_trou = 0;
    const Saisie_forage d(sans, m, 10.0f);
    EXPECT_EQ(d.valeurs().num_trou, 1);
    EXPECT_EQ(d.texte(Champ::profondeur), "10.0m");
    EXPECT_EQ(d.valeurs().diametre, 100.0f);
    sans.profil.forage.num_trou = 12;
    sans.profil.forage.profondeur = 0.0f;
    EXPECT_EQ(Saisie_forage(sans, m, 8.5f).texte(Champ::profondeur), "8.5m");
}

TEST(SaisieForage, HoleNumberLoadsItsHoleOrKeepsTheValuesShown) {
    const Etat_collection e = etat_essai();
    Mesures_profil m;
    Saisie_forage s(e, m, 10.0f);
    s.donner_focus(Champ::num_trou);
    taper(s, "12");
    EXPECT_EQ(s.valeurs().num_trou, 12);
    EXPECT_EQ(s.texte(Champ::distance), "4.0m");
    EXPECT_EQ(s.texte(Champ::angle), "5.0°");
    EXPECT_EQ(s.texte(Champ::profondeur), "12.5m");
    EXPECT_EQ(s.texte(Champ::bourrage), "3.00m");
    EXPECT_EQ(s.valeurs().diametre, 89.0f);
    EXPECT_TRUE(s.valeurs().modifie);

    // 60 is no hole: its 0 is refused. Hole 6 has no values yet and takes those on screen.
    s.donner_focus(Champ::num_trou);
    taper(s, "60");
    EXPECT_TRUE(s.numero_refuse());
    EXPECT_EQ(s.texte(Champ::num_trou), "6");
    const Valeurs_saisie& v = s.valeurs();
    EXPECT_EQ(v.num_trou, 6);
    EXPECT_EQ(v.distance, 4.0f);
    EXPECT_EQ(v.angle, 5.0f);
    EXPECT_EQ(v.profondeur, 12.5f);
    EXPECT_EQ(v.bourrage, 3.0f);
    // Leaving an empty field does not take its 0: hole 6 stays.
    s.perdre_focus(Champ::num_trou);
    EXPECT_EQ(s.valeurs().num_trou, 6);
    s.donner_focus(Champ::num_trou);
    s.perdre_focus(Champ::num_trou);
    EXPECT_EQ(s.valeurs().num_trou, 6);
    tics(s, COMPTE_EDITION + 1);
    EXPECT_EQ(s.texte(Champ::num_trou), "6");
    // A comma has no place in a hole number.
    s.donner_focus(Champ::num_trou);
    EXPECT_FALSE(s.touche('.'));
}

TEST(SaisieForage, AngleTypedThenDepthFollows) {
    const Etat_collection e = etat_essai();
    Mesures_profil m;
    Saisie_forage s(e, m, 10.0f);
    s.donner_focus(Champ::angle);
    taper(s, "45");
    EXPECT_EQ(s.texte(Champ::angle), "45");
    EXPECT_EQ(s.valeurs().angle, 45.0f);
    tics(s, 10);  // 4.0 s; the 11th tick is at 4.4 s
    // (0 + 10) / cos 45° = 10 / 0.70710678 = 14.1421, held to the 0.1 m the file keeps
    EXPECT_FLOAT_EQ(s.valeurs().profondeur, 14.1f);
    EXPECT_EQ(s.texte(Champ::profondeur), "14.1m");
    EXPECT_EQ(s.texte(Champ::angle), "45");  // still being edited
    EXPECT_TRUE(s.valeurs().selection.angle);
    EXPECT_TRUE(s.valeurs().selection.profondeur);
    tics(s, 4);  // 13 ticks after the last key the field is released and written again
    EXPECT_FALSE(s.un_champ_edite());
    EXPECT_EQ(s.texte(Champ::angle), "45.0°");
}

TEST(SaisieForage, SubdrillingAndReferenceBurdenLinks) {
    Etat_collection e = etat_essai();
    Mesures_profil m;
    m.recul_repere = 1.0f;
    m.hauteur_repere = 8.3f;  // face 10 m less 1.7
    m.repere_trouve = true;
    {
        Saisie_forage s(e, m, 10.0f);
        s.tic();  // not edited: cos 10° * 11 - 10 = 0.8329
        EXPECT_EQ(s.texte(Champ::surprofondeur), "0.83m");
        s.donner_focus(Champ::surprofondeur);
        taper(s, "1");
        s.tic();  // (1 + 10) / cos 10° = 11.1697, held to 0.1 m
        EXPECT_FLOAT_EQ(s.valeurs().profondeur, 11.2f);
        EXPECT_TRUE(s.valeurs().selection.profondeur);
    }
    {
        Saisie_forage s(e, m, 10.0f);
        s.donner_focus(Champ::mesure_repere);
        taper(s, "3");
        s.tic();  // atan((1 + 3 - 3) / 8.3) = atan(0.120482) = 6.870°
        EXPECT_NEAR(s.valeurs().angle, 6.870f, 0.005f);
        EXPECT_TRUE(s.valeurs().selection.angle);
        tics(s, 20);  // the reference burden stays edited until another field takes the focus
        EXPECT_TRUE(s.edite(Champ::mesure_repere));
        s.donner_focus(Champ::mesure_repere);
        taper(s, "9");  // beyond the crest: the angle would be negative, held to 0
        s.tic();
        EXPECT_EQ(s.valeurs().angle, 0.0f);
    }
    {
        m.hauteur_repere = 0.0f;  // no face above 1.7 m: no angle to find
        Saisie_forage s(e, m, 10.0f);
        s.donner_focus(Champ::mesure_repere);
        taper(s, "2");
        s.tic();
        EXPECT_EQ(s.valeurs().angle, 10.0f);
    }
    {
        // A face that never reaches 1.7 m: no reference burden is shown, and none typed moves the angle.
        m.hauteur_repere = 8.3f;
        m.repere_trouve = false;
        Saisie_forage s(e, m, 10.0f);
        EXPECT_EQ(s.texte(Champ::mesure_repere), "-");
        s.donner_focus(Champ::mesure_repere);
        taper(s, "2");
        s.tic();
        EXPECT_EQ(s.valeurs().angle, 10.0f);
    }
}

TEST(SaisieForage, ClearAndUncheckedKeypad) {
    const Etat_collection e = etat_essai();
    Mesures_profil m;
    Saisie_forage s(e, m, 10.0f);
    s.donner_focus(Champ::tolerance);
    s.effacer();
    EXPECT_EQ(s.valeurs().pourcentage, 10);
    EXPECT_EQ(s.texte(Champ::tolerance), "");
    EXPECT_FALSE(s.valeurs().modifie);  // CLEAR alone is no change to ask about
    tics(s, 14);
    EXPECT_EQ(s.texte(Champ::tolerance), "10%-0.32m");

    s.donner_focus(Champ::num_trou);
    s.effacer();
    EXPECT_EQ(s.valeurs().num_trou, 3);
    s.donner_focus(Champ::distance);
    s.effacer();
    EXPECT_EQ(s.valeurs().distance, 0.0f);

    s.cocher_forage(false);
    s.donner_focus(Champ::banquette);
    EXPECT_FALSE(s.touche('5'));
    EXPECT_EQ(s.texte(Champ::banquette), "");
    s.effacer();
    EXPECT_EQ(s.valeurs().banquette, 3.2f);
    // Giving the theoretical burden the focus and leaving it without typing keeps its value.
    s.perdre_focus(Champ::banquette);
    EXPECT_EQ(s.valeurs().banquette, 3.2f);
    EXPECT_EQ(s.texte(Champ::banquette), "3.2m");
}

TEST(SaisieForage, KeypadRefusesWhatAFieldCannotHold) {
    const Etat_collection e = etat_essai();
    Mesures_profil m;
    struct Cas {
        Champ champ;
        std::string tape, texte;
    };
    const Cas cas[] = {
        {Champ::angle, "55", "5"},            // above 50°
        {Champ::distance, "51", "5"},         // above 50 m
        {Champ::surprofondeur, "60", "6"},
        {Champ::tolerance, "1001", "100"},    // the file holds 0..1000 %
        {Champ::profondeur, "1..5", "1.5"},   // one decimal point
        {Champ::distance, "3.47", "3.4"},     // the file keeps 0.1 m
        {Champ::angle, "12.25", "12.2"},      // and 0.1°
        {Champ::banquette, "3.05", "3.0"},
        {Champ::bourrage, "2.45", "2.45"},    // the stemming keeps 0.01 m
        {Champ::profondeur, std::string(45, '9'), std::string(38, '9')},  // a float ends at 3.4e38
    };
    for (const Cas& c : cas) {
        Saisie_forage s(e, m, 10.0f);
        s.donner_focus(c.champ);
        taper(s, c.tape);
        EXPECT_EQ(s.texte(c.champ), c.texte) << c.tape;
    }
    Saisie_forage s(e, m, 10.0f);
    s.donner_focus(Champ::num_trou);
    taper(s, "999");  // holes stop at 49: the second nine is refused
    EXPECT_EQ(s.texte(Champ::num_trou), "9");
}

// A hole number is 1 to 49; a hole no profile has yet keeps the values on screen; 0 names none.
TEST(SaisieForage, HoleNumbers) {
    Etat_collection e = etat_essai();
    Mesures_profil m;
    struct Cas {
        const char* tape;
        int trou;          // the hole held afterwards
        float distance;    // the crest burden shown
    };
    const float actuelle = Saisie_forage(e, m, 10.0f).valeurs().distance;
    const std::vector<Cas> cas = {
        {"12", 12, 4.0f},        // hole 12's own values
        {"20", 20, actuelle},    // a hole without values: those on screen stay
        {"0", 3, actuelle},      // no hole: the profile's stays
        {"50", 5, actuelle},     // 50 refused after the 5: hole 5, new, keeps the screen
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        Saisie_forage s(e, m, 10.0f);
        s.donner_focus(Champ::num_trou);
        taper(s, c.tape);
        EXPECT_EQ(s.valeurs().num_trou, c.trou);
        EXPECT_FLOAT_EQ(s.valeurs().distance, c.distance);
    }
}

TEST(SaisieForage, StoredOnlyWhenConfirmed) {
    Etat_collection e = etat_essai();
    Mesures_profil m;
    Saisie_forage s(e, m, 10.0f);
    s.donner_focus(Champ::bourrage);
    taper(s, "1.8");
    s.donner_focus(Champ::distance);
    taper(s, "2.5");
    s.ranger(e, m);
    EXPECT_EQ(e.profil.forage.bourrage, 1.8f);
    EXPECT_EQ(e.valeurs_trou(3).bourrage, 1.8f);
    EXPECT_EQ(e.valeurs_trou(3).distance, 2.5f);
    EXPECT_EQ(e.trou_du_profil[2], 3);
    EXPECT_TRUE(e.profil_modifie);

    // Without drilling values the profile gets no hole and no burden at the crest.
    Saisie_forage sans(e, m, 10.0f);
    sans.cocher_forage(false);
    sans.ranger(e, m);
    EXPECT_FALSE(e.profil.avec_forage);
    EXPECT_EQ(e.profil.forage.distance, 0.0f);
    EXPECT_EQ(e.trou_du_profil[2], 0);
}
