// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "profile/Bloc_profil.h"
#include "tests/support/Fichier_essai.h"
#include "profile/Lecture_lignes.h"

using namespace orvaline;
using namespace orvaline::essai;

namespace {

class Lecture : public Fichier_essai {};

// The first HD differs in each block (30, 25, 40 and 19), so the tests tell from that one value
// which block was really read.
const std::string p1 = bloc_lignes(1, {"HT=12.0\tHD=30.0\tcrete", "HT=6.0\tHD=28.5\t"});
const std::string p2 = bloc_lignes(2, {"HT=10.0\tHD=25.0\t", "HT=2.0\tHD=22.0\t"});
const std::string p3 = bloc_lignes(3, {"HT=14.0\tHD=40.0\t"});
const std::string p4 = bloc_lignes(4, {"HT=9.0\tHD=19.0\t"});

}  // namespace

TEST_F(Lecture, HeaderDisagreeingWithTheBlocksIsRepairedAndProfileOneShown) {
    const std::string corps = p1 + p2 + p3 + p4;
    // The header announces five profiles but only four blocks follow.
    const auto p = ouvrir("NB_PROFIL=5\r\n" + corps);
    const Resultat r = lire(3);
    ASSERT_TRUE(r.ok()) << r.message();
    EXPECT_TRUE(r.entete_repare);
    EXPECT_EQ(etat.nb_profil, 4);
    // Profile 3 was asked for, yet a repaired header brings the reader back to profile 1.
    EXPECT_EQ(etat.profil_courant, 1);
    EXPECT_FLOAT_EQ(etat.profil.raie1().points[0].hd, 30.0f);
    // Only the header line is rewritten; the blocks keep their bytes.
    EXPECT_EQ(contenu_de(p), "NB_PROFIL=4\r\n" + corps);
}

TEST_F(Lecture, HeaderThatCannotBeRepairedIsToldOnceAndEveryProfileStillRead) {
    const std::string contenu = "NB_PROFIL=5\r\n" + p1 + p2 + p3;
    const auto p = ouvrir(contenu);
    std::filesystem::permissions(p, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                        std::filesystem::perms::others_read);
    const Resultat tous = fichier.lire_tous(etat, config);
    // An error and profil_lu together: the repair could not be written, but the profiles are in
    // memory and the real count, 3, is used in place of the announced 5.
    EXPECT_EQ(tous.erreur, Erreur::ecriture_impossible);
    EXPECT_TRUE(tous.profil_lu);
    EXPECT_EQ(etat.nb_profil, 3);
    // Profile 3 is reached (its single point is 40 m away), without a further rewrite.
    const Resultat r = lire(3);
    // The second reading is plainly ok, so the failed repair is neither tried nor reported again
    // while the file stays the same.
    EXPECT_TRUE(r.ok()) << r.message();
    EXPECT_EQ(etat.profil_courant, 3);
    EXPECT_FLOAT_EQ(etat.profil.raie1().points[0].hd, 40.0f);
    EXPECT_EQ(contenu_de(p), contenu);
}

TEST_F(Lecture, ProfileFoundByCountingEndLinesWhateverItsNumberLine) {
    // Damaged or out-of-order NUM_PROFIL lines are never interpreted.
    std::string b2 = p2, b3 = p3;
    // Both replacements are 12 characters long, like the "NUM_PROFIL=2" they cover. This one
    // leaves the line as UM_PROFIL=2 followed by two CRs and the LF.
    b2.replace(0, 12, "UM_PROFIL=2\r");
    b3.replace(0, 12, "NUM_PROFIL=9");
    ouvrir("NB_PROFIL=4\r\n" + p1 + b2 + b3 + "_PROFIL=\r\nNUM_RAIE=1\r\nHT=9.0\tHD=19.0\t\r\nVALEUR_FORAGE=0\r\nFIN_PROFIL\r\n");
    ASSERT_TRUE(lire(3).profil_lu);
    // The block's own line says 9; the number kept is its position, the third block counted by
    // FIN_PROFIL lines.
    EXPECT_EQ(etat.profil.num_profil, 3);
    EXPECT_FLOAT_EQ(etat.profil.raie1().points[0].hd, 40.0f);
    ASSERT_TRUE(lire(4).profil_lu);
    EXPECT_FLOAT_EQ(etat.profil.raie1().points[0].hd, 19.0f);
}

TEST_F(Lecture, ThreeScanLinesLoseTheirLastPointBeforeEachHeader) {
    std::string s = "NB_PROFIL=1\r\nNUM_PROFIL=1\r\nNUM_RAIE=1\r\n";
    for (int i = 0; i < 10; ++i) s += "HT=" + std::to_string(20 - i) + ".0\tHD=30.0\t\r\n";
    s += "HT=-5.0\tHD=99.0\t\r\n";  // discarded, yet still the lowest and farthest point
    s += "NUM_RAIE=2\r\n";
    for (int i = 0; i < 7; ++i) s += "HT=" + std::to_string(15 - i) + ".250000\tHD=20.5\r\n";
    // This point is dropped by the NUM_RAIE=3 after it, but its HD of 1.0 still becomes the
    // smallest of the profile.
    s += "HT=1.0\tHD=1.0\r\nNUM_RAIE=3\r\n";
    for (int i = 0; i < 6; ++i) s += "HT=" + std::to_string(12 - i) + ".0\tHD=10.0\r\n";
    s += "VALEUR_FORAGE=0\r\nFIN_PROFIL\r\n";
    ouvrir(s);
    ASSERT_TRUE(lire(1).profil_lu);
    const Profil& p = etat.profil;
    EXPECT_TRUE(p.plusieurs_raies);
    EXPECT_EQ(p.raies[0].nb_points, 10);
    EXPECT_EQ(p.raies[1].nb_points, 7);
    EXPECT_EQ(p.raies[2].nb_points, 6);
    EXPECT_FLOAT_EQ(p.raies[1].points[0].ht, 15.25f);
    EXPECT_FLOAT_EQ(p.ht_min, -5.0f);
    EXPECT_FLOAT_EQ(p.hd_ht_min, 99.0f);
    EXPECT_FLOAT_EQ(p.hd_max, 99.0f);
    EXPECT_FLOAT_EQ(p.hd_min, 1.0f);
    EXPECT_FLOAT_EQ(p.ht_max, 20.0f);
}

TEST_F(Lecture, ShippedThreeLineSampleReadsAsNineSevenSix) {
    // Only the sample's text is passed to ouvrir. The counts 10, 8 and 6 in its name become 9, 7
    // and 6, because the first two scan lines are each followed by a header that drops their last
    // point.
    ouvrir(contenu_de(std::filesystem::path(TEST_DATA_DIR) / "raies_10_8_6.log"));
    ASSERT_TRUE(lire(1).profil_lu);
    EXPECT_EQ(etat.profil.raies[0].nb_points, 9);
    EXPECT_EQ(etat.profil.raies[1].nb_points, 7);
    EXPECT_EQ(etat.profil.raies[2].nb_points, 6);
}

TEST_F(Lecture, OlderDrillingBlockIsCompletedFromTheDefaultStemmingAndWrittenBack) {
    // The empty last argument yields a drilling block without a stemming value, the form that has
    // to be completed on reading.
    const auto p = ouvrir("NB_PROFIL=2\r\n" + p1 + bloc_lignes(2, {"HT=10.0\tHD=25.0\t"}, forage_type(4, "3.0", "")));
    // Checked first, so that the settings file found further down is known to have been created by
    // this reading.
    ASSERT_FALSE(std::filesystem::exists(config.chemin()));
    const Resultat r = lire(2);
    ASSERT_TRUE(r.ok()) << r.message();
    EXPECT_TRUE(r.fichier_reecrit);
    // The value added on reading counts as a change to the profile, even though it has already
    // been written to the file.
    EXPECT_TRUE(etat.profil_modifie);
    EXPECT_FLOAT_EQ(etat.profil.forage.bourrage, 0.5f);
    // The completed value reaches the table of hole 4 as well as the profile itself.
    EXPECT_FLOAT_EQ(etat.valeurs_trou(4).bourrage, 0.5f);
    EXPECT_EQ(contenu_de(config.chemin()), "BOURAGE_DEFAUT = 0.5");
    const std::string apres = contenu_de(p);
    EXPECT_NE(apres.find("BANQUETTE_MESUREE=3.20\r\nBOURRAGE=0.50\r\nFIN_PROFIL\r\n"), std::string::npos) << apres;
    // 13 is the length of the header line with its CR LF: everything before the completed block is
    // unchanged.
    EXPECT_EQ(apres.substr(0, 13 + p1.size()), "NB_PROFIL=2\r\n" + p1);
    EXPECT_FALSE(std::filesystem::exists(chemin("texte.tmp")));
    // Read again: now the full form, nothing more to write.
    const Resultat r2 = lire(2);
    // BOURRAGE is now in the file, so a second reading finds nothing to complete and clears the
    // modified mark.
    EXPECT_FALSE(r2.fichier_reecrit);
    EXPECT_FALSE(etat.profil_modifie);
}

// Profiles 1 and 3 both use hole 3, with distances 2.5 and 4.0, so the value held for that hole
// shows which of them was read last.
TEST_F(Lecture, OpeningFillsTheHoleTablesLastReaderOfAHoleWins) {
    const std::string sans = bloc_lignes(2, {"HT=8.0\tHD=20.0\t"});
    ouvrir("NB_PROFIL=3\r\n" + bloc_lignes(1, {"HT=9.0\tHD=21.0\t"}, forage_type(3, "2.5")) + sans +
           bloc_lignes(3, {"HT=9.5\tHD=22.0\t"}, forage_type(3, "4.0", "2.123456")));
    // Profile 2 has no drilling block, so its entry must be set to 0 and not merely left alone.
    etat.trou_du_profil[2] = 17;  // left over from a previous file
    const Resultat r = fichier.lire_tous(etat, config);
    ASSERT_TRUE(r.ok()) << r.message();
    EXPECT_EQ(etat.profil_courant, 1);
    EXPECT_EQ(etat.trou_du_profil[1], 3);
    EXPECT_EQ(etat.trou_du_profil[2], 0);
    EXPECT_EQ(etat.trou_du_profil[3], 3);
    EXPECT_FLOAT_EQ(etat.profil.forage.distance, 2.5f);  // profile 1 was read last
    EXPECT_FLOAT_EQ(etat.valeurs_trou(3).distance, 2.5f);

    // Reading profile 3 by itself puts its 4.0 in place of the 2.5 that profile 1 had left for
    // hole 3.
    ASSERT_TRUE(lire(3).profil_lu);
    EXPECT_FLOAT_EQ(etat.valeurs_trou(3).distance, 4.0f);
    EXPECT_FLOAT_EQ(etat.valeurs_trou(3).bourrage, 2.123456f);
    EXPECT_EQ(etat.profil.forage.pourcentage, 15);

    ASSERT_TRUE(lire(2).profil_lu);
    // Without a drilling block the distance goes back to 0, while the angle of the profile read
    // before stays.
    EXPECT_FALSE(etat.profil.avec_forage);
    EXPECT_FLOAT_EQ(etat.profil.forage.distance, 0.0f);
    EXPECT_FLOAT_EQ(etat.profil.forage.angle, 10.0f);  // other current values are kept
}

TEST_F(Lecture, PointLineFormsAndLineEnds) {
    const std::string remarque = "bloc instable sous la crete, voir photo 12 du releve de mardi, a purger avant tir";
    // LF only, point lines with and without the remark field, a long remark with spaces, and a
    // last FIN_PROFIL without its line end.
    ouvrir("NB_PROFIL=2\nNUM_PROFIL=1\nNUM_RAIE=1\nHT=12.0\tHD=30.0\nHT=11.0\tHD=29.0\t\nHT=10.0  HD=28.0\t" + remarque +
           "   \nVALEUR_FORAGE=0\nFIN_PROFIL\nNUM_PROFIL=2\nNUM_RAIE=1\nHT=+1.5e1\tHD=2.0\tsurplomb\nVALEUR_FORAGE=0\nFIN_PROFIL");
    const Resultat r = lire(1);
    ASSERT_TRUE(r.profil_lu);
    EXPECT_FALSE(r.entete_repare);
    const Raie& raie = etat.profil.raie1();
    // Must hold before points[2] is looked at below.
    ASSERT_EQ(raie.nb_points, 3);
    EXPECT_EQ(raie.points[0].remarque, "");
    EXPECT_EQ(raie.points[1].remarque, "");
    // The spaces inside the remark are kept and the three at its end are cut. The same line has
    // two spaces in place of the tab between HT and HD.
    EXPECT_EQ(raie.points[2].remarque, remarque);
    EXPECT_FLOAT_EQ(etat.copie_hd[2], 28.0f);
    ASSERT_TRUE(lire(2).profil_lu);
    // The value in the file is +1.5e1: a plus sign and an exponent are both accepted.
    EXPECT_FLOAT_EQ(etat.profil.raie1().points[0].ht, 15.0f);
    EXPECT_EQ(etat.profil.raie1().points[0].remarque, "surplomb");
}

TEST_F(Lecture, EmptyHeaderMeansNoProfile) {
    ouvrir("NB_PROFIL=0\r\n");
    // Stands for a profile still in memory from before: an empty file must clear its points, or
    // they would be shown as its own.
    etat.profil.raies[0].nb_points = 4;
    const Resultat r = lire(1);
    EXPECT_TRUE(r.ok());
    // No profile to read is not an error, so ok() alone does not tell a caller that a profile was
    // loaded.
    EXPECT_FALSE(r.profil_lu);
    EXPECT_EQ(etat.nb_profil, 0);
    EXPECT_EQ(etat.profil.raies[0].nb_points, 0);
}

TEST_F(Lecture, AFileChangedOnDiskIsIndexedAgain) {
    const auto p = ouvrir("NB_PROFIL=1\r\n" + p1);
    ASSERT_TRUE(lire(1).profil_lu);
    // The file is replaced behind the open reader, which is not told: lire(2) must notice by
    // itself, as the first version had no profile 2.
    ecrire("front.log", "NB_PROFIL=2\r\n" + p3 + p4);
    ASSERT_TRUE(lire(2).profil_lu);
    EXPECT_FLOAT_EQ(etat.profil.raie1().points[0].hd, 19.0f);
    ecrire("front.log", "NB_PROFIL=1\r\n" + bloc_lignes(1, {"HT=nan\tHD=1.0\t"}));
    EXPECT_EQ(lire(1).erreur, Erreur::ligne_illisible);
    EXPECT_FLOAT_EQ(etat.profil.raie1().points[0].hd, 19.0f);  // the profile held stays as it was
    (void)p;
}

// Moving to another profile while another program removed the file or damaged that profile's
// block: nothing shown may mix the profile asked for with the one still in memory.
TEST_F(Lecture, AProfileThatCannotBeReadLeavesTheOneHeldAndItsNumber) {
    struct Cas {
        const char* nom;
        bool supprime;  // else profile 2's block is damaged
        Cause cause;
    };
    // In the damaged case only the failure and the kept profile are checked; the cause is compared
    // for the removed file alone.
    for (const Cas& c : {Cas{"removed", true, Cause::introuvable},
                         Cas{"damaged", false, Cause::aucune}}) {
        SCOPED_TRACE(c.nom);
        // Written and opened again in each round, because the round before leaves the file removed
        // or damaged.
        const auto p = ouvrir("NB_PROFIL=2\r\n" + p1 + p2);
        ASSERT_TRUE(lire(1).profil_lu);
        if (c.supprime) std::filesystem::remove(p);
        else ecrire("front.log", "NB_PROFIL=2\r\n" + p1 + bloc_lignes(2, {"HT=nan\tHD=1.0\t"}));
        const Resultat r = lire(2);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.profil_lu);
        if (c.supprime) {
            EXPECT_EQ(r.motif.cause, c.cause) << r.message();
        }
        EXPECT_EQ(etat.profil_courant, 1);
        // All of these are values of p1: its number, its two points and the HD of the second. A
        // block of profile 2 read in part would change at least one of them.
        EXPECT_EQ(etat.profil.num_profil, 1);
        EXPECT_EQ(etat.profil.raie1().nb_points, 2);
        EXPECT_FLOAT_EQ(etat.profil.raie1().points[1].hd, 28.5f);
    }
}

// A file renamed over the open one with the same size and time is still another file: its
// blocks are read, not those of the file it replaced.
TEST_F(Lecture, AFileRenamedOverTheOpenOneIsReadFromThePath) {
    const auto p = ouvrir("NB_PROFIL=2\r\n" + p3 + p4);
    ASSERT_TRUE(lire(2).profil_lu);
    EXPECT_FLOAT_EQ(etat.profil.raie1().points[0].hd, 19.0f);
    std::string autre = "NB_PROFIL=2\r\n" + p3 + p4;
    // Seven characters replace seven, so the size stays the same and only the contents differ.
    autre.replace(autre.find("HD=19.0"), 7, "HD=21.5");
    const auto nouveau = ecrire("nouveau.log", autre);
    // With the time made equal as well, size and date can no longer tell the two files apart.
    std::filesystem::last_write_time(nouveau, std::filesystem::last_write_time(p));
    std::filesystem::rename(nouveau, p);
    ASSERT_TRUE(lire(2).profil_lu);
    EXPECT_FLOAT_EQ(etat.profil.raie1().points[0].hd, 21.5f);
}

namespace {

std::string profils(int n) {
    std::string s = "NB_PROFIL=" + std::to_string(n) + "\r\n";
    for (int i = 1; i <= n; ++i) s += bloc_lignes(i, {"HT=5.0\tHD=10.0\t"});
    return s;
}

// The text in apres comes right after the last point, so "NUM_RAIE=2" there drops that point,
// while an empty text keeps it.
std::string points(int n, const std::string& apres) {
    std::string s = "NB_PROFIL=1\r\nNUM_PROFIL=1\r\nNUM_RAIE=1\r\n";
    for (int i = 0; i < n; ++i) s += "HT=" + std::to_string(n - i) + ".0\tHD=10.0\t\r\n";
    return s + apres + "VALEUR_FORAGE=0\r\nFIN_PROFIL\r\n";
}

}  // namespace

TEST_F(Lecture, RefusedFilesAreLeftUntouched) {
    const struct {
        const char* nom;
        std::string contenu;
        Erreur erreur;
        const char* dans_message;
    } cas[] = {
        {"vide", "", Erreur::pas_un_fichier, "vide"},
        {"binaire", std::string("NB_PROFIL=1\r\n\x7F" "ELF\x01\x00\x02", 20), Erreur::pas_un_fichier, "ligne 2"},
        {"sans entete", "NUM_PROFIL=1\r\n" + p1, Erreur::pas_un_fichier, "NB_PROFIL="},
        {"entete sans nombre", "NB_PROFIL=deux\r\n" + p1, Erreur::pas_un_fichier, "NB_PROFIL="},
        {"100 profils", profils(100), Erreur::capacite_depassee, "99"},
        {"151 points", points(151, ""), Erreur::capacite_depassee, "150"},
        {"152 points puis raie 2", points(152, "NUM_RAIE=2\r\n"), Erreur::capacite_depassee, "ligne 154"},
        {"trou 60", "NB_PROFIL=1\r\n" + bloc_lignes(1, {"HT=5.0\tHD=1.0\t"}, forage_type(60, "3.0")), Erreur::capacite_depassee,
         "49"},
        {"HT=nan", "NB_PROFIL=1\r\n" + bloc_lignes(1, {"HT=5.0\tHD=1.0\t", "HT=nan\tHD=2.0\t"}), Erreur::ligne_illisible,
         "ligne 5"},
        {"point vide", "NB_PROFIL=1\r\n" + bloc_lignes(1, {""}), Erreur::ligne_illisible, "ligne 4"},
        {"distance illisible", "NB_PROFIL=1\r\n" + bloc_lignes(1, {"HT=5.0\tHD=1.0\t"}, forage_type(2, "trois")),
         Erreur::ligne_illisible, "ligne 7"},
        {"bloc de forage coupe", "NB_PROFIL=1\r\nNUM_PROFIL=1\r\nNUM_RAIE=1\r\nVALEUR_FORAGE=1\r\nNUM_TROU=1\r\nFIN_PROFIL\r\n",
         Erreur::ligne_illisible, "ligne 6"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto p = ecrire("refus.log", c.contenu);
        Fichier_profils f;
        const Resultat r = f.ouvrir(p);
        EXPECT_EQ(r.erreur, c.erreur);
        EXPECT_NE(r.message().find(c.dans_message), std::string::npos) << r.message();
        EXPECT_FALSE(f.fichier_ouvert());
        // The bytes are compared twice: after the refused opening, then after a reading that finds
        // no open file.
        EXPECT_EQ(contenu_de(p), c.contenu);
        EXPECT_EQ(f.lire_profil(etat, config).erreur, Erreur::aucun_fichier);
        EXPECT_EQ(contenu_de(p), c.contenu);
    }
}

TEST_F(Lecture, CapacitiesReachedExactlyAreAccepted) {
    // 151 point lines followed by line 2's header keep 150 points; 99 profiles; hole 49.
    Fichier_profils f;
    // The same reader opens four files in a row, each opening replacing the one before.
    EXPECT_TRUE(f.ouvrir(ecrire("a.log", points(151, "NUM_RAIE=2\r\n"))).ok());
    EXPECT_TRUE(f.ouvrir(ecrire("b.log", profils(99))).ok());
    EXPECT_TRUE(f.ouvrir(ecrire("c.log", "NB_PROFIL=1\r\n" + bloc_lignes(1, {}, forage_type(49, "3.0")))).ok());
    // The header's number may be hexadecimal: 0x1 announces one profile. The block has no point at
    // all, which is accepted too.
    EXPECT_TRUE(f.ouvrir(ecrire("d.log", "NB_PROFIL=0x1\r\n" + bloc_lignes(1, {}, forage_type(1, "3.0")))).ok());
}

// A block that fails late (its last point, a 151st point, a drilling line) leaves the profile it
// was read into exactly as it was: the reader keeps no copy of it.
TEST(LectureBloc, RefusedBlockLeavesTheProfileAsItWas) {
    std::string trop = "NUM_PROFIL=1\r\nNUM_RAIE=1\r\n";
    // The <= makes one point more than MAX_POINTS, with no NUM_RAIE line after it to drop the
    // last.
    for (int i = 0; i <= MAX_POINTS; ++i) trop += "HT=1.0\tHD=" + std::to_string(i) + ".0\t\r\n";
    trop += "VALEUR_FORAGE=0\r\nFIN_PROFIL\r\n";
    // The first point, -7.0 and 99.0, is lower and farther than any in the good block, so a
    // partial reading would show in ht_min and hd_max.
    const std::string refuses[] = {
        bloc_lignes(1, {"HT=-7.0\tHD=99.0\tloin", "HT=1.0\tHD=x"}),
        trop,
        bloc_lignes(1, {"HT=-7.0\tHD=99.0\tloin"}, forage_type(60, "3.0")),
        bloc_lignes(1, {"HT=-7.0\tHD=99.0\tloin"}, forage_type(4, "trois")),
    };
    const std::string bon = "NUM_PROFIL=1\r\nNUM_RAIE=1\r\nHT=12.0\tHD=30.0\tcrete\r\nHT=6.0\tHD=28.5\t\r\n"
                            "HT=5.0\tHD=28.0\t\r\nNUM_RAIE=2\r\nHT=4.0\tHD=27.0\r\n" +
                            forage_type(3, "2.5") + "FIN_PROFIL\r\n";
    for (const std::string& refuse : refuses) {
        Profil p;
        Forage_lu f;
        int nb = 0;
        ASSERT_TRUE(lire_bloc(bon, 2, p, f, nb).ok());
        // The drilling values come back in f, so they are copied into the profile here; the last
        // two checks then show that a refused block leaves them alone.
        p.forage = f.valeurs;
        EXPECT_FALSE(lire_bloc(refuse, 2, p, f, nb).ok());
        EXPECT_EQ(p.raies[0].nb_points, 2);
        EXPECT_EQ(p.raies[1].nb_points, 1);
        EXPECT_TRUE(p.plusieurs_raies);
        EXPECT_FLOAT_EQ(p.raies[0].points[0].hd, 30.0f);
        EXPECT_EQ(p.raies[0].points[0].remarque, "crete");
        EXPECT_FLOAT_EQ(p.raies[0].points[2].ht, 5.0f);  // the point dropped before NUM_RAIE=2 stays in its slot
        EXPECT_FLOAT_EQ(p.raies[1].points[0].ht, 4.0f);
        EXPECT_FLOAT_EQ(p.ht_min, 4.0f);
        EXPECT_FLOAT_EQ(p.hd_max, 30.0f);
        EXPECT_EQ(p.forage.num_trou, 3);
        EXPECT_FLOAT_EQ(p.forage.distance, 2.5f);
    }
}

// Copied lines end with CR LF whatever their line end was; a last line without one gains it.
TEST(LectureLignes, CopyEndsEveryLineWithCrLf) {
    // Only one CR before the LF belongs to the line end, so the FIN_PROFIL line with two keeps the
    // first as text. A CR that ends the text without an LF counts as a line end and is completed.
    const struct {
        const char* texte;
        const char* copie;
        int nb;
    } cas[] = {
        {"", "", 0},
        {"a\r\nb\r\n", "a\r\nb\r\n", 2},
        {"a\nb\n", "a\r\nb\r\n", 2},
        {"a\r\nsans fin", "a\r\nsans fin\r\n", 2},
        {"fin\r", "fin\r\n", 1},
        {"\n\n\r\n", "\r\n\r\n\r\n", 3},
        {"FIN_PROFIL \r\r\n", "FIN_PROFIL \r\r\n", 1},
    };
    for (const auto& c : cas) {
        // The copy starts with a header already in place, as lines are appended to it; the number
        // returned counts only the lines added.
        std::string copie = "NB_PROFIL=1\r\n";
        EXPECT_EQ(copier_lignes(copie, c.texte), c.nb) << c.texte;
        EXPECT_EQ(copie, std::string("NB_PROFIL=1\r\n") + c.copie) << c.texte;
    }
}
