// SPDX-License-Identifier: GPL-3.0-or-later
// The survey's document: every operation on a small survey, with the one notification it raises,
// the figures it leaves (worked by hand from the file's decimals) and the bytes of the file.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "geometry/Document_releve.h"
#include "geometry/Face_hauteur.h"
#include "tests/support/Dossier_temporaire.h"
#include "tests/support/Texte_profil.h"

namespace orvaline {
namespace {

using essai::bloc;
using essai::Forage_texte;

// Profile 1: a vertical face at HD 5 m from HT 10 down to 0, a vertical hole 3.0 m behind the
// crest, 11.0 m long: every burden 3.0 m, subdrilling 11.0 - 10.0 = 1.0 m.
// Profile 2: no drilling values.
// Profile 3: the face leans out, HD 5, 4, 3 at HT 10, 5, 0; the same hole 10.5 m long at HD 8:
// burdens 3, 4 and 5 m, subdrilling 0.5 m.
Forage_texte trou(std::string profondeur) {
    Forage_texte f;
    f.distance = "3.0";
    f.angle = "0.0";
    f.profondeur = std::move(profondeur);
    return f;
}

std::string releve() {
    return essai::fichier({bloc(1, "10.0 5.0;5.0 5.0;0.0 5.0", trou("11.0").texte()), bloc(2, "9.0 4.0;0.0 6.0"),
                           bloc(3, "10.0 5.0;5.0 4.0;0.0 3.0", trou("10.5").texte())});
}

struct Compteur : Ecouteur_document {
    std::vector<unsigned> recus;
    void document_change(unsigned quoi) override { recus.push_back(quoi); }
};

class Document : public essai::Essai_dossier {
protected:
    Document_releve doc;
    Compteur compteur;
    std::filesystem::path chemin;

    void SetUp() override {
        chemin = ecrire("releve.log", releve());
        doc.config = Config(chemin.parent_path() / "Config.cfg");
        ASSERT_TRUE(doc.ouvrir(chemin));
        doc.ajouter_ecouteur(&compteur);
    }
};

TEST_F(Document, EveryOperationTellsOnceAndLeavesTheFiguresOfTheCurrentProfile) {
    struct Cas {
        const char* nom;
        std::function<void(Document_releve&)> operation;
        unsigned attendu;  // bits that must be among those told
        std::function<void(const Document_releve&)> verifier;
    };
    const std::vector<Cas> cas = {
        {"suivant", [](Document_releve& d) { d.suivant(); }, changement::profil,
         [](const Document_releve& d) {
             EXPECT_EQ(d.collection.profil_courant, 2);
             EXPECT_EQ(d.mesures.banquette_min, 65536.0f);  // no hole: no burden
         }},
        {"aller_a 3", [](Document_releve& d) { d.aller_a(3); }, changement::profil,
         [](const Document_releve& d) {
             EXPECT_NEAR(d.mesures.banquette_min, 3.0f, 1e-5);
             EXPECT_NEAR(d.mesures.banquette_max, 5.0f, 1e-5);
             EXPECT_NEAR(d.mesures.surprofondeur, 0.5f, 1e-5);
         }},
        {"suivant depuis le dernier", [](Document_releve& d) { d.suivant(); }, changement::profil,
         [](const Document_releve& d) {
             EXPECT_EQ(d.collection.profil_courant, 1);
             EXPECT_NEAR(d.mesures.banquette_max, 3.0f, 1e-5);
             EXPECT_NEAR(d.mesures.surprofondeur, 1.0f, 1e-5);
         }},
        {"precedent depuis le premier", [](Document_releve& d) { d.precedent(); }, changement::profil,
         [](const Document_releve& d) { EXPECT_EQ(d.collection.profil_courant, 3); }},
        {"forage: profondeur 11.5", [](Document_releve& d) {
             d.modifier_forage([](Etat_collection& c, Mesures_profil&) {
                 c.profil.forage.profondeur = 11.5f;
             });
         },
         changement::forage,
         [](const Document_releve& d) {
             EXPECT_TRUE(d.collection.profil_modifie);
             EXPECT_NEAR(d.mesures.surprofondeur, 1.5f, 1e-5);
         }},
        {"enregistrer le profil", [](Document_releve& d) { EXPECT_TRUE(d.enregistrer_profil()); }, 0u,
         [](const Document_releve& d) { EXPECT_FALSE(d.collection.profil_modifie); }},
        {"deplacer un point", [](Document_releve& d) {
             // HD = (640 - x) / 10 + 3: column 600 is HD 7.
             Transformation_vue vue;
             vue.echelle = 10.0f;
             vue.hd_min = 3.0f;
             EXPECT_TRUE(d.deplacer_point(2, 600, vue));
         },
         changement::points,
         [](const Document_releve& d) {
             // Point 2 of profile 3 (HT 5) moved from HD 4 to 7: behind the hole at HD 8 by 1 m.
             EXPECT_TRUE(d.collection.profil_modifie);
             EXPECT_NEAR(d.collection.profil.raie1().points[1].hd, 7.0f, 1e-5);
             EXPECT_NEAR(d.mesures.banquette_min, 1.0f, 1e-5);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        compteur.recus.clear();
        c.operation(doc);
        if (c.attendu == 0u) {
            EXPECT_TRUE(compteur.recus.empty());
        } else {
            ASSERT_EQ(compteur.recus.size(), 1u);
            EXPECT_EQ(compteur.recus[0] & c.attendu, c.attendu);
        }
        c.verifier(doc);
    }
}

TEST_F(Document, AValueEqualToTheOneHeldIsNoEdit) {
    doc.modifier_forage([](Etat_collection& c, Mesures_profil&) { c.profil.forage.profondeur = 11.0f; });
    EXPECT_FALSE(doc.collection.profil_modifie);
    EXPECT_EQ(compteur.recus.size(), 1u);
}

TEST_F(Document, ARefusedOpenLeavesTheSurveyAsItWas) {
    ASSERT_TRUE(doc.aller_a(3));
    doc.modifier_forage([](Etat_collection& c, Mesures_profil&) { c.profil.forage.profondeur = 12.0f; });
    compteur.recus.clear();
    const auto abime = ecrire("abime.log", "ceci n'est pas un releve\r\n");
    EXPECT_FALSE(doc.ouvrir(abime));
    EXPECT_EQ(compteur.recus.size(), 1u);
    EXPECT_EQ(doc.fichier.chemin(), chemin);
    EXPECT_EQ(doc.collection.nb_profil, 3);
    EXPECT_EQ(doc.collection.profil_courant, 3);
    EXPECT_TRUE(doc.collection.profil_modifie);
    EXPECT_FLOAT_EQ(doc.collection.profil.forage.profondeur, 12.0f);
    EXPECT_NEAR(doc.mesures.banquette_max, 5.0f, 1e-5);
}

TEST_F(Document, TheEditOfAProfileLeftIsSavedDroppedOrKept) {
    const auto modifier = [this] {
        doc.modifier_forage([](Etat_collection& c, Mesures_profil&) {
            c.profil.forage.profondeur = 12.0f;
        });
    };
    const std::string avant = contenu_de(chemin);

    // Cancelled: the edit stays and the caller stays.
    modifier();
    int questions = 0;
    Depart_profil d = doc.quitter_profil([&] {
        ++questions;
        return Reponse_enregistrer::annuler;
    });
    EXPECT_FALSE(d.continuer);
    EXPECT_TRUE(doc.collection.profil_modifie);
    EXPECT_EQ(contenu_de(chemin), avant);

    // Dropped: the profile is the file's again.
    d = doc.quitter_profil([&] {
        ++questions;
        return Reponse_enregistrer::ne_pas_enregistrer;
    });
    EXPECT_TRUE(d.continuer);
    EXPECT_FALSE(doc.collection.profil_modifie);
    EXPECT_FLOAT_EQ(doc.collection.profil.forage.profondeur, 11.0f);
    EXPECT_EQ(contenu_de(chemin), avant);

    // Refused by a file another program changed: kept, and the caller stops.
    modifier();
    ecrire("releve.log", releve() + "\r\n");
    d = doc.quitter_profil([&] {
        ++questions;
        return Reponse_enregistrer::enregistrer;
    });
    EXPECT_FALSE(d.continuer);
    EXPECT_EQ(d.ecriture.erreur, Erreur::fichier_change);
    EXPECT_TRUE(doc.collection.profil_modifie);
    EXPECT_FLOAT_EQ(doc.collection.profil.forage.profondeur, 12.0f);

    // Nothing to settle: no question.
    EXPECT_EQ(questions, 3);
    doc.collection.profil_modifie = false;
    EXPECT_TRUE(doc.quitter_profil([&] {
                       ++questions;
                       return Reponse_enregistrer::annuler;
                   })
                    .continuer);
    EXPECT_EQ(questions, 3);
}

// Profiles 1 and 3 drill hole 1. While a profile is shown its values are the hole's; once it is
// left, the hole has the values the file holds: saved, or the file's again when the edit is dropped.
TEST_F(Document, AHoleHasTheValuesOfTheProfileShownThenThoseOfTheFile) {
    const auto distance = [](float d) {
        return [d](Etat_collection& c, Mesures_profil&) { c.profil.forage.distance = d; };
    };
    doc.modifier_forage(distance(2.5f));
    EXPECT_FLOAT_EQ(doc.collection.valeurs_trou(1).distance, 2.5f);
    EXPECT_FLOAT_EQ(doc.collection.table_trous()[1].distance, 2.5f);

    ASSERT_TRUE(doc.quitter_profil([] { return Reponse_enregistrer::ne_pas_enregistrer; }).continuer);
    ASSERT_TRUE(doc.aller_a(2));  // no drilling values: hole 1 is read from the file
    EXPECT_FLOAT_EQ(doc.collection.valeurs_trou(1).distance, 3.0f);

    ASSERT_TRUE(doc.aller_a(1));
    doc.modifier_forage(distance(2.5f));
    ASSERT_TRUE(doc.quitter_profil([] { return Reponse_enregistrer::enregistrer; }).continuer);
    ASSERT_TRUE(doc.aller_a(2));
    EXPECT_FLOAT_EQ(doc.collection.valeurs_trou(1).distance, 2.5f);
    EXPECT_NE(contenu_de(chemin).find("DISTANCE=2.5"), std::string::npos);
}

TEST_F(Document, ARemarkGoesToItsPointAndIntoTheFile) {
    compteur.recus.clear();
    ASSERT_TRUE(doc.poser_remarque(1, "ecaille Nord"));
    EXPECT_EQ(compteur.recus.size(), 1u);
    EXPECT_EQ(doc.collection.profil.raie1().points[1].remarque, "ecaille Nord");
    EXPECT_FALSE(doc.collection.profil_modifie);
    const std::string texte = contenu_de(chemin);
    const auto ligne = texte.find("ecaille Nord");
    ASSERT_NE(ligne, std::string::npos);
    // On the line of the second point (HT 5.0) of profile 1.
    const auto debut = texte.rfind("\r\n", ligne);
    EXPECT_NE(texte.substr(debut, ligne - debut).find("5.0"), std::string::npos);
}

TEST_F(Document, DeletingAProfileShowsTheOneInItsPlaceAndTheLastLeavesNone) {
    ASSERT_TRUE(doc.aller_a(2));
    compteur.recus.clear();
    ASSERT_TRUE(doc.supprimer_profil());
    EXPECT_EQ(compteur.recus.size(), 1u);
    EXPECT_EQ(doc.collection.nb_profil, 2);
    EXPECT_EQ(doc.collection.profil_courant, 2);  // the former third
    EXPECT_NEAR(doc.mesures.banquette_max, 5.0f, 1e-5);

    ASSERT_TRUE(doc.supprimer_profil());
    EXPECT_EQ(doc.collection.profil_courant, 1);
    ASSERT_TRUE(doc.supprimer_profil());
    EXPECT_EQ(compteur.recus.size(), 3u);
    EXPECT_EQ(doc.collection.nb_profil, 0);
    EXPECT_FALSE(doc.profils_disponibles());
    EXPECT_EQ(doc.collection.profil.raie1().nb_points, 0);
    EXPECT_EQ(doc.mesures.banquette_min, Mesures_profil{}.banquette_min);
    EXPECT_EQ(contenu_de(chemin).rfind("NB_PROFIL=0", 0), 0u);
}

TEST_F(Document, SaveAsOpensTheCopyOnTheProfileShown) {
    ASSERT_TRUE(doc.aller_a(3));
    compteur.recus.clear();
    const auto copie = chemin.parent_path() / "copie.log";
    ASSERT_TRUE(doc.enregistrer_sous(copie, false));
    EXPECT_EQ(compteur.recus.size(), 1u);
    EXPECT_EQ(doc.fichier.chemin(), copie);
    EXPECT_EQ(doc.collection.profil_courant, 3);
    EXPECT_EQ(contenu_de(copie), contenu_de(chemin));
}

// The reference burden's set-back: the face's HD at 1.7 m from the points in metres, the
// largest where the line crosses that height more than once.
TEST(Repere, FaceAtTheReferenceHeightFromThePoints) {
    struct Cas {
        const char* nom;
        std::vector<std::pair<float, float>> points;
        std::optional<float> attendu;
    };
    const std::vector<Cas> cas = {
        // The crest at 37.30 m, the face at 32.05 m at 1.7 m between (3.4, 32.9) and (0.0, 31.2).
        {"between two points", {{12.0f, 37.30f}, {3.4f, 32.9f}, {0.0f, 31.2f}}, 32.05f},
        {"on a point", {{10.0f, 5.0f}, {1.7f, 4.2f}, {0.0f, 4.0f}}, 4.2f},
        // An overhang: 1.7 m is met at HD 6.0 (a point) and crossed at 4.5, halfway from (2.7, 5.0)
        // to (0.7, 4.0); the larger is kept.
        {"crossed twice", {{10.0f, 5.0f}, {1.7f, 6.0f}, {2.7f, 5.0f}, {0.7f, 4.0f}, {0.0f, 4.0f}}, 6.0f},
        {"the lower crossing alone", {{10.0f, 5.0f}, {2.7f, 5.0f}, {0.7f, 4.0f}}, 4.5f},
        {"face above 1.7 m", {{10.0f, 5.0f}, {3.0f, 4.0f}}, std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Raie r;
        for (auto [ht, hd] : c.points) {
            r.points[static_cast<std::size_t>(r.nb_points)].ht = ht;
            r.points[static_cast<std::size_t>(r.nb_points)].hd = hd;
            ++r.nb_points;
        }
        const std::optional<float> hd = hd_face_a_hauteur(r, 1.7f);
        ASSERT_EQ(hd.has_value(), c.attendu.has_value());
        if (hd) {
            EXPECT_NEAR(*hd, *c.attendu, 1e-4);
        }
    }
}

// The set-back is the survey's: the same whether a view was drawn, and at any window size.
TEST_F(Document, ReferenceSetBackComesWithTheProfileNotTheDrawing) {
    ASSERT_TRUE(doc.aller_a(3));
    // Profile 3: the face from (5.0, 4.0) to (0.0, 3.0) is at HD 3.34 at 1.7 m; the crest at HD 5.
    EXPECT_TRUE(doc.mesures.repere_trouve);
    EXPECT_NEAR(doc.mesures.recul_repere, 5.0f - 3.34f, 1e-4);
    EXPECT_NEAR(doc.mesures.hauteur_repere, 10.0f - 1.7f, 1e-4);
}

// The batch over every profile stays on the profile shown, with its new values.
TEST_F(Document, ApplyToAllStaysOnTheProfileShown) {
    ASSERT_TRUE(doc.aller_a(3));
    compteur.recus.clear();
    Selection_appliquer s;
    s.angle = true;
    Valeurs_appliquees v = Valeurs_appliquees::depuis(doc.collection, doc.mesures);
    v.angle = 5.0f;
    ASSERT_TRUE(doc.appliquer_a_tous(s, v));
    EXPECT_EQ(compteur.recus.size(), 1u);
    EXPECT_EQ(doc.collection.profil_courant, 3);
    EXPECT_FLOAT_EQ(doc.collection.profil.forage.angle, 5.0f);
    // Profile 2 has no drilling values: left exactly as it was.
    EXPECT_NE(contenu_de(chemin).find(bloc(2, "9.0 4.0;0.0 6.0")), std::string::npos);
}

// A value the file keeps to 0.1 is held to 0.1 at once: the figures shown are those the file
// gives when it is read again.
TEST_F(Document, DrillingValuesTakeThePrecisionTheFileKeeps) {
    doc.modifier_forage([](Etat_collection& c, Mesures_profil&) {
        c.profil.forage.distance = 3.47f;
        c.profil.forage.profondeur = 11.04f;
    });
    EXPECT_FLOAT_EQ(doc.collection.profil.forage.distance, 3.5f);
    EXPECT_FLOAT_EQ(doc.collection.profil.forage.profondeur, 11.0f);
    const float min_avant = doc.mesures.banquette_min;
    ASSERT_TRUE(doc.enregistrer_profil());
    ASSERT_TRUE(doc.relire());
    EXPECT_FLOAT_EQ(doc.collection.profil.forage.distance, 3.5f);
    EXPECT_FLOAT_EQ(doc.mesures.banquette_min, min_avant);
}

}  // namespace
}  // namespace orvaline

namespace orvaline {
namespace {

// Profile 1's hole (89 mm, stemming 2.5 m, 11.0 m deep, burden 3 m everywhere): m = 7.4654 kg/m,
// Q = 8.5 m x 7.4654 = 63.46 kg; its clearance is the cratering over 2.5 m, 102.74 m: within a
// limit of 300 m, beyond one of 100 m (where B_lim = 2.53 m, still under every burden).
TEST_F(Document, TheBlastSettingsComeFromTheirFileAndChangeTheLoadingWithOneNotice) {
    const auto fichier_reglages = dossier.chemin("Reglages_tir.cfg");
    EXPECT_EQ(doc.chemin_reglages(), fichier_reglages);
    ASSERT_TRUE(doc.charger_reglages_tir().cree);
    EXPECT_EQ(compteur.recus, std::vector<unsigned>{changement::reglages});
    ASSERT_TRUE(doc.chargement.avec_forage);
    EXPECT_NEAR(doc.chargement.masse, 63.46, 0.01);
    EXPECT_EQ(doc.chargement.portee.cause, Cause_portee::cratere);
    EXPECT_NEAR(doc.chargement.portee.metres, 102.74, 0.01);
    EXPECT_TRUE(doc.chargement.dans_limite());
    EXPECT_EQ(doc.instantane().chargement.masse, doc.chargement.masse);

    Reglages_tir r = doc.reglages_tir;
    r.limite = 100.0;
    ASSERT_TRUE(doc.changer_reglages_tir(r));
    EXPECT_EQ(compteur.recus.size(), 2u);
    EXPECT_NEAR(doc.chargement.banquette_limite, 2.53, 0.01);
    EXPECT_TRUE(doc.chargement.bouchons.empty());
    EXPECT_FALSE(doc.chargement.dans_limite());
    EXPECT_NE(contenu_de(fichier_reglages).find("LIMITE_PROJECTION = 100\n"), std::string::npos);

    // Another profile brings its own loading: profile 2 has no hole.
    ASSERT_TRUE(doc.aller_a(2));
    EXPECT_FALSE(doc.chargement.avec_forage);

    // A refused setting changes nothing, neither the figures nor the file, and tells nothing.
    const std::string avant = contenu_de(fichier_reglages);
    r.densite = 0.0;
    const Resultat refus = doc.changer_reglages_tir(r);
    EXPECT_FALSE(refus);
    EXPECT_EQ(refus.motif.detail, CLE_DENSITE);
    EXPECT_EQ(compteur.recus.size(), 3u);
    EXPECT_DOUBLE_EQ(doc.reglages_tir.densite, 1.2);
    EXPECT_EQ(contenu_de(fichier_reglages), avant);
}

// A settings file that is refused leaves no loading at all (never the defaults in its place), and
// is not rewritten; settings given afterwards bring the loading back.
TEST_F(Document, RefusedBlastSettingsLeaveNoLoadingUntilSettingsAreGiven) {
    const auto fichier_reglages = ecrire("Reglages_tir.cfg", "DENSITE = 1.2\nCONSTANTE_K = -20\n");
    const Lecture_reglages l = doc.charger_reglages_tir();
    EXPECT_FALSE(l.ok);
    EXPECT_EQ(doc.reglages_refuses.cle, CLE_CONSTANTE_K);
    EXPECT_FALSE(doc.reglages_utilisables());
    EXPECT_FALSE(doc.chargement.avec_forage);
    EXPECT_FALSE(doc.instantane().chargement.avec_forage);
    EXPECT_EQ(contenu_de(fichier_reglages), "DENSITE = 1.2\nCONSTANTE_K = -20\n");

    ASSERT_TRUE(doc.changer_reglages_tir(Reglages_tir{}));
    EXPECT_TRUE(doc.reglages_utilisables());
    EXPECT_NEAR(doc.chargement.masse, 63.46, 0.01);
}

}  // namespace
}  // namespace orvaline
