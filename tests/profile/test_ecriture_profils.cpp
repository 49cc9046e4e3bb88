// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cmath>
#include <fstream>
#include <iostream>
#include <locale>

#include "profile/Bloc_profil.h"
#include "profile/Ecriture_atomique.h"
#include "tests/support/Fichier_essai.h"

using namespace orvaline;
using namespace orvaline::essai;

namespace {

// Adds nothing to the shared fixture except a suite name of its own. Googletest builds a new
// fixture object for each test, so the open file, the state and the configuration one test leaves
// behind do not reach the next.
class Ecriture : public Fichier_essai {};

// These blocks are already in the form the writer gives them: CR LF endings, one decimal for HT
// and HD, and the tab kept before an empty remark. That is why the tests can compare whole files
// byte for byte. p1 and p3 have a drilling section, p2 has none.
const std::string p1 = bloc_lignes(1, {"HT=12.0\tHD=30.0\tcrete", "HT=6.0\tHD=28.5\t"}, forage_type(1, "3.0"));
const std::string p2 = bloc_lignes(2, {"HT=10.0\tHD=25.0\t", "HT=2.0\tHD=22.0\t"});
const std::string p3 = bloc_lignes(3, {"HT=14.0\tHD=40.0\t"}, forage_type(2, "4.5"));

}  // namespace

// The blocks after the one removed take the numbers of their places, in the same rewrite.
TEST_F(Ecriture, RemovingTheMiddleProfileNumbersTheOthersAgain) {
    const auto p = ouvrir("NB_PROFIL=3\r\n" + p1 + p2 + p3);
    ASSERT_TRUE(fichier.lire_tous(etat, config).ok());
    const Resultat r = fichier.retirer_profil(etat, 2);
    ASSERT_TRUE(r.ok()) << r.message();
    EXPECT_EQ(etat.nb_profil, 2);
    // Only the profile number follows the place in the file. The third block goes from
    // NUM_PROFIL=3 to NUM_PROFIL=2, while its hole number was 2 before and stays 2, because it
    // names a drilling entry and not a position.
    EXPECT_EQ(contenu_de(p),
              "NB_PROFIL=2\r\n" + p1 + bloc_lignes(2, {"HT=14.0\tHD=40.0\t"}, forage_type(2, "4.5")));
    ASSERT_TRUE(lire(2).profil_lu);
    // The count in the header was lowered in the same rewrite as the blocks, so a reading
    // afterwards finds no disagreement to repair.
    EXPECT_FALSE(lire(2).entete_repare);
    EXPECT_FLOAT_EQ(etat.profil.raie1().points[0].hd, 40.0f);
    EXPECT_EQ(etat.profil.forage.num_trou, 2);
    // Two profiles remain, so place 3 no longer exists and the removal is refused.
    EXPECT_EQ(fichier.retirer_profil(etat, 3).erreur, Erreur::ecriture_impossible);
}

// The block carries the number 2 but stands first, and it is removed as profile 1: the place
// counts, not the number written in the block. The removal also works straight after opening,
// without a full reading first.
TEST_F(Ecriture, RemovingTheOnlyProfileLeavesAnEmptyFile) {
    const auto p = ouvrir("NB_PROFIL=1\r\n" + p2);
    ASSERT_TRUE(fichier.retirer_profil(etat, 1).ok());
    EXPECT_EQ(contenu_de(p), "NB_PROFIL=0\r\n");
    EXPECT_EQ(etat.nb_profil, 0);
}

TEST_F(Ecriture, ReadWriteReadKeepsEveryValueRemarkAndScanLine) {
    std::string b2 = "NUM_PROFIL=2\r\nNUM_RAIE=1\r\n";
    // The literal is split after the escape because a hexadecimal escape takes every hex digit
    // that follows. Joined, the "b" of "boulis" would become part of the escape. The byte is above
    // 0x7F, so the remark also checks that bytes outside ASCII survive the round trip.
    b2 += "HT=15.0\tHD=31.2\tsurplomb de 40 cm\r\nHT=9.4\tHD=30.1\t\xE9" "boulis\r\nHT=0.3\tHD=29.0\t\r\nHT=1.0\tHD=29.5\t\r\n";
    // The last point before a NUM_RAIE header is dropped by the reader, here HT=1.0 on the first
    // line and HT=3.0 on the second. HT therefore still runs from 0.3 to 16.5 and HD from -1.75 to
    // 35.0, and the limits compared below are the same before and after the rewrite.
    b2 += "NUM_RAIE=2\r\nHT=14.123456\tHD=33.5\r\nHT=7.25\tHD=-1.75\r\nHT=3.0\tHD=30.0\r\n";
    b2 += "NUM_RAIE=3\r\nHT=16.5\tHD=35.0\r\nHT=1.0\tHD=29.5\r\n";
    b2 += forage_type(7, "3.5", "2.25") + "FIN_PROFIL\r\n";
    const auto p = ouvrir("NB_PROFIL=3\r\n" + p1 + b2 + p3);
    ASSERT_TRUE(fichier.lire_tous(etat, config).ok());
    ASSERT_TRUE(lire(2).profil_lu);
    // The points dropped before each header are not extremes here: a rewrite repeats the last
    // kept point in their place.
    const Profil avant = etat.profil;
    // The hole values are looked up by hole number, apart from the profile, so they need their own
    // snapshot before the write.
    const auto table_avant = etat.valeurs_trou(7);

    etat.profil_modifie = true;
    const Resultat r = fichier.ecrire_profil(etat);
    ASSERT_TRUE(r.ok()) << r.message();
    const std::string ecrit = contenu_de(p);
    // 13 is the length of the header line, 11 characters plus CR LF. With the check on the end of
    // the file, this shows that rewriting the middle block leaves both neighbours as they were,
    // byte for byte.
    EXPECT_EQ(ecrit.substr(0, 13 + p1.size()), "NB_PROFIL=3\r\n" + p1);
    EXPECT_EQ(ecrit.substr(ecrit.size() - p3.size()), p3);

    // Emptying the profile makes the comparison depend on the second reading; otherwise values
    // left in memory could pass for values read. "avant" is a copy and is not touched by this.
    etat.profil = Profil{};
    ASSERT_TRUE(lire(2).profil_lu);
    const Profil& apres = etat.profil;
    EXPECT_EQ(apres.plusieurs_raies, avant.plusieurs_raies);
    for (int r = 0; r < 3; ++r) {
        ASSERT_EQ(apres.raies[r].nb_points, avant.raies[r].nb_points) << "raie " << r + 1;
        for (int i = 0; i < avant.raies[r].nb_points; ++i) {
            EXPECT_FLOAT_EQ(apres.raies[r].points[i].ht, avant.raies[r].points[i].ht);
            EXPECT_FLOAT_EQ(apres.raies[r].points[i].hd, avant.raies[r].points[i].hd);
            EXPECT_EQ(apres.raies[r].points[i].remarque, avant.raies[r].points[i].remarque);
        }
    }
    EXPECT_EQ(apres.raies[0].points[0].remarque, "surplomb de 40 cm");
    for (auto [a, b] : {std::pair{apres.ht_min, avant.ht_min}, {apres.ht_max, avant.ht_max}, {apres.hd_min, avant.hd_min},
                        {apres.hd_max, avant.hd_max}, {apres.hd_ht_min, avant.hd_ht_min}, {apres.hd_ht_max, avant.hd_ht_max}})
        EXPECT_FLOAT_EQ(a, b);
    EXPECT_EQ(apres.forage.num_trou, 7);
    EXPECT_EQ(apres.forage.pourcentage, 15);
    EXPECT_FLOAT_EQ(apres.forage.banquette, 3.5f);
    const auto t = etat.valeurs_trou(7);
    for (auto [a, b] : {std::pair{t.distance, table_avant.distance}, {t.angle, table_avant.angle},
                        {t.diametre, table_avant.diametre}, {t.profondeur, table_avant.profondeur},
                        {t.banquette_mesuree, table_avant.banquette_mesuree}, {t.bourrage, table_avant.bourrage}})
        EXPECT_FLOAT_EQ(a, b);
}

// Values edited in memory must win over those in the file, and a block whose number line is
// damaged must come out with a whole one: "UM_PROFIL=1" is still read as profile 1 and is written
// back as "NUM_PROFIL=1".
TEST_F(Ecriture, WrittenBlockTakesTheProfilesHoleValuesAndRenumbersItsLine) {
    std::string b1 = p1;
    b1.replace(0, 1, "");  // the first character of the number line was lost
    const auto p = ouvrir("NB_PROFIL=2\r\n" + b1 + p2);
    ASSERT_TRUE(lire(1).profil_lu);
    etat.profil.forage.distance = 3.26f;
    etat.profil.forage.bourrage = 2.0f;
    etat.profil.forage.banquette = 4.0f;
    etat.profil.forage.pourcentage = 20;
    etat.profil.raie1().points[1].ht = 5.96f;
    ASSERT_TRUE(fichier.ecrire_profil(etat).ok());
    // The number of decimals depends on the field. The distance 3.26 becomes 3.3 and the HT of
    // 5.96 becomes 6.0, with one decimal, while BANQUETTE_MESUREE and BOURRAGE keep two, so 2.0
    // becomes 2.00. The angle, diameter and depth were not edited and keep their values.
    EXPECT_EQ(contenu_de(p), "NB_PROFIL=2\r\n" +
                                 lignes({"NUM_PROFIL=1", "NUM_RAIE=1", "HT=12.0\tHD=30.0\tcrete", "HT=6.0\tHD=28.5\t",
                                         "VALEUR_FORAGE=1", "NUM_TROU=1", "DISTANCE=3.3", "ANGLE=10.0", "DIAMETRE=102.0",
                                         "PROFONDEUR=16.5", "BANQUETTE=4.0", "POURCENTAGE=20", "BANQUETTE_MESUREE=3.20",
                                         "BOURRAGE=2.00", "FIN_PROFIL"}) +
                                 p2);
    // The reference copy taken at the write holds the value in memory, 5.96, and not the rounded
    // 6.0 that went into the file.
    EXPECT_FLOAT_EQ(etat.copie_ht[1], 5.96f);
}

TEST_F(Ecriture, FailedRewriteLeavesTheFileByteForByte) {
    const std::string original = "NB_PROFIL=2\n" + p1 + p2;  // LF only: any rewrite would change it
    const auto p = ouvrir(original);
    ASSERT_TRUE(lire(1).profil_lu);
    // The replacement writer fails as a full disk would. Profile write, removal and copy all go
    // through it, so this one stub covers the three. It is handed the complete new text, which
    // means the text is built before anything touches the disk.
    fichier.definir_ecrivain([](const std::filesystem::path&, const std::string& contenu) {
        EXPECT_FALSE(contenu.empty());
        return echec_ecriture("front.log", ENOSPC);
    });
    etat.profil.raie1().points[0].ht = 13.0f;
    const Resultat r = fichier.ecrire_profil(etat);
    EXPECT_EQ(r.erreur, Erreur::ecriture_impossible);
    EXPECT_FALSE(r.message().empty());
    EXPECT_EQ(fichier.retirer_profil(etat, 1).erreur, Erreur::ecriture_impossible);
    EXPECT_EQ(fichier.copier(chemin("copie.log")).erreur, Erreur::ecriture_impossible);
    EXPECT_EQ(contenu_de(p), original);
    // A failed copy must not move the object to the new path: it stays open on the original.
    EXPECT_TRUE(fichier.fichier_ouvert());
    EXPECT_EQ(fichier.chemin(), p);
}

TEST_F(Ecriture, ValuesThatCouldNotBeReadBackAreNeverWritten) {
    const std::string original = "NB_PROFIL=1\r\n" + p1;
    const auto p = ouvrir(original);
    ASSERT_TRUE(lire(1).profil_lu);
    etat.profil.raie1().points[1].hd = std::nanf("");
    EXPECT_EQ(fichier.ecrire_profil(etat).erreur, Erreur::ecriture_impossible);
    // A valid number goes back in first, so that the second refusal can only come from the hole
    // number.
    etat.profil.raie1().points[1].hd = 1.0f;
    etat.profil.forage.num_trou = 50;
    EXPECT_EQ(fichier.ecrire_profil(etat).erreur, Erreur::ecriture_impossible);
    EXPECT_EQ(contenu_de(p), original);
}

// A line break inside a remark would end its line early, and the FIN_PROFIL after it would close
// the block. Each CR and each LF is written as one space, which is why two spaces stand on either
// side of the word when it is read back.
TEST_F(Ecriture, ControlCharactersInARemarkCannotBreakTheFile) {
    const auto p = ouvrir("NB_PROFIL=1\r\n" + p2);
    ASSERT_TRUE(lire(1).profil_lu);
    etat.profil.raie1().points[0].remarque = "a\r\nFIN_PROFIL\r\nb";
    ASSERT_TRUE(fichier.ecrire_profil(etat).ok());
    // A second object opens the path afresh, so the remark checked comes from the file and not
    // from text the first one holds.
    Fichier_profils relu;
    ASSERT_TRUE(relu.ouvrir(p).ok());
    etat.profil_courant = 1;
    ASSERT_TRUE(relu.lire_profil(etat, config).profil_lu);
    EXPECT_EQ(etat.profil.raie1().points[0].remarque, "a  FIN_PROFIL  b");
}

// The source has bare LF endings and no line break after its last line. The copy gets CR LF
// everywhere, the last line included, and the source itself is left without a single CR.
TEST_F(Ecriture, CopyWritesCrLfLinesAndBecomesTheOpenFile) {
    const auto p = ouvrir("NB_PROFIL=1\n" + std::string("NUM_PROFIL=1\nNUM_RAIE=1\nHT=1.0\tHD=2.0\t\nVALEUR_FORAGE=0\nFIN_PROFIL"));
    const auto copie = chemin("copie.log");
    ASSERT_TRUE(fichier.copier(copie).ok());
    EXPECT_EQ(contenu_de(copie), "NB_PROFIL=1\r\n" + bloc_lignes(1, {"HT=1.0\tHD=2.0\t"}));
    EXPECT_EQ(fichier.chemin(), copie);
    EXPECT_TRUE(fichier.fichier_ouvert());
    EXPECT_EQ(contenu_de(p).find('\r'), std::string::npos);
}

TEST_F(Ecriture, AtomicWriterReplacesOrLeavesTheTarget) {
    const auto cible = ecrire("cible.log", "ancien");
    ASSERT_TRUE(ecrire_atomique(cible, "nouveau").ok());
    EXPECT_EQ(contenu_de(cible), "nouveau");
    EXPECT_FALSE(std::filesystem::exists(chemin("texte.tmp")));

    // A folder in the way of the rename: the temporary copy is removed, nothing else changes.
    std::filesystem::create_directories(chemin("dossier/plein"));
    // "dossier" is a folder with something in it, so a file cannot be renamed onto it. The failure
    // comes at the last step, once the temporary copy exists, which is what makes the clean-up
    // worth checking.
    const Resultat r = ecrire_atomique(chemin("dossier"), "x");
    EXPECT_EQ(r.erreur, Erreur::ecriture_impossible);
    EXPECT_NE(r.message().find("dossier"), std::string::npos) << r.message();
    EXPECT_TRUE(std::filesystem::is_directory(chemin("dossier/plein")));
    EXPECT_FALSE(std::filesystem::exists(chemin("texte.tmp")));

    // No folder to hold the temporary copy.
    EXPECT_EQ(ecrire_atomique(chemin("cible.log/sous.log"), "x").erreur, Erreur::ecriture_impossible);
    EXPECT_EQ(contenu_de(cible), "nouveau");
}

namespace {

// A decimal comma for the C++ streams, as a French desktop would have.
struct Virgule : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

}  // namespace

TEST_F(Ecriture, DotsWhateverTheLocale) {
    const char* francais = nullptr;
    // The name of a French locale varies between systems. setlocale returns null for one it does
    // not know, so the loop stops at the first that works.
    for (const char* nom : {"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR"})
        if ((francais = std::setlocale(LC_ALL, nom))) break;
    // The locale object owns the facet and deletes it. The global locale has to change before the
    // file is opened, because a stream takes the global locale when it is constructed.
    const std::locale avant = std::locale::global(std::locale(std::locale::classic(), new Virgule));

    const auto p = ouvrir("NB_PROFIL=1\r\n" + p1);
    ASSERT_TRUE(lire(1).profil_lu);
    // A parser that followed the locale would stop at the dot and give 28.
    EXPECT_FLOAT_EQ(etat.profil.raie1().points[1].hd, 28.5f);
    EXPECT_FLOAT_EQ(etat.valeurs_trou(1).banquette_mesuree, 3.2f);
    ASSERT_TRUE(fichier.ecrire_profil(etat).ok());
    EXPECT_EQ(contenu_de(p), "NB_PROFIL=1\r\n" + p1);
    config.bourrage_defaut = 1.5f;
    ASSERT_TRUE(config.ecrire_config());
    EXPECT_EQ(contenu_de(config.chemin()), "BOURAGE_DEFAUT = 1.50");

    // Both locales belong to the whole process, so they are put back for the tests that run after
    // this one.
    std::locale::global(avant);
    std::setlocale(LC_ALL, "C");
    if (!francais) std::cout << "(no French C locale here: checked with a decimal comma in the C++ locale only)\n";
}

// Two writers of one file: each rewrite is made from the text its writer read, and only onto that
// same file. Every writer (a profile, a deletion, a batch, the header repair) is refused once
// another program has changed the file, whatever the change (a deletion, a copy over it, an edit
// in place of the same size, even with its time put back), nothing is written, and the edit held
// stays in memory.
TEST_F(Ecriture, EveryRewriteOfAFileChangedSinceItWasReadIsRefused) {
    using T = std::remove_reference_t<decltype(*this)>;  // the lambdas reach the fixture's members
    const std::string autre = "NB_PROFIL=1\r\n" + bloc_lignes(7, {"HT=1.0\tHD=2.0\t"});
    const struct {
        const char* changement;
        // Each change returns the text it leaves on disk, and the refused write must leave exactly
        // that text. The lambdas capture nothing, so they convert to plain function pointers and
        // the cases can sit in a table.
        std::string (*changer)(T& t, const std::filesystem::path& p, const std::string& autre);
    } changements[] = {
        // The second writer deletes profile 1 through our own code, as the other window does.
        {"deletion by a second writer",
         [](T& t, const std::filesystem::path& p, const std::string&) {
             Fichier_profils y;
             Etat_collection ey;
             EXPECT_TRUE(y.ouvrir(p).ok());
             EXPECT_TRUE(y.lire_tous(ey, t.config).ok());
             EXPECT_TRUE(y.retirer_profil(ey, 1).ok());
             return t.contenu_de(p);
         }},
        {"another survey copied over it",
         [](T& t, const std::filesystem::path& p, const std::string& a) {
             std::ofstream(p, std::ios::binary | std::ios::trunc) << a;
             return t.contenu_de(p);
         }},
        // Same inode and size; only the modification time tells it (a second later).
        {"edited in place, same size",
         [](T& t, const std::filesystem::path& p, const std::string&) {
             std::string c = t.contenu_de(p);
             c.replace(c.find("HT=10.0"), 7, "HT=11.0");
             const auto date = std::filesystem::last_write_time(p);
             std::ofstream(p, std::ios::binary | std::ios::trunc) << c;
             // The date is moved by a full second because two writes close together could
             // otherwise get the same time on a file system with coarse timestamps.
             std::filesystem::last_write_time(p, date + std::chrono::seconds(1));
             return c;
         }},
        // Same inode, size and time: only the bytes tell it.
        {"edited in place, same size, time put back",
         [](T& t, const std::filesystem::path& p, const std::string&) {
             std::string c = t.contenu_de(p);
             c.replace(c.find("HT=10.0"), 7, "HT=11.0");
             Etat_disque avant, apres;
             EXPECT_TRUE(etat_disque(p, avant));
             const auto date = std::filesystem::last_write_time(p);
             std::ofstream(p, std::ios::binary | std::ios::trunc) << c;
             std::filesystem::last_write_time(p, date);
             EXPECT_TRUE(etat_disque(p, apres));
             // Confirms the premise of this case: the recorded disk state is equal before and
             // after, so a check resting on it alone would let the write through.
             EXPECT_EQ(apres, avant);
             return c;
         }},
    };
    const struct {
        const char* ecrivain;
        Resultat (*ecrire)(T& t);
    } ecrivains[] = {
        {"profile", [](T& t) { return t.fichier.ecrire_profil(t.etat); }},
        {"deletion", [](T& t) { return t.fichier.retirer_profil(t.etat, 3); }},
        {"batch", [](T& t) {
             const std::string b = bloc_lignes(2, {"HT=9.0\tHD=9.5\t"});
             return t.fichier.ecrire_blocs(3, {{1, b}, {2, b}});
         }},
        {"header repair", [](T& t) {
             // The batch reads from the text held: its header repair is a rewrite like the others.
             t.etat.profil_courant = 2;
             return t.fichier.lire_profil_du_texte(t.etat, t.config);
         }},
    };
    for (const auto& c : changements)
        for (const auto& e : ecrivains) {
            SCOPED_TRACE(std::string(c.changement) + ", " + e.ecrivain);
            // For the repair, the header announces 4 profiles over three blocks. Nothing is read
            // before the change, so the repair is still pending when the writer is called.
            const bool repare = std::string(e.ecrivain) == "header repair";
            const auto p = ouvrir((repare ? "NB_PROFIL=4\r\n" : "NB_PROFIL=3\r\n") + p1 + p2 + p3);
            if (!repare) {
                ASSERT_TRUE(fichier.lire_tous(etat, config).ok());
                // Window X holds profile 2 with a changed point.
                etat.profil_courant = 2;
                ASSERT_TRUE(fichier.lire_profil(etat, config).profil_lu);
                etat.profil.raie1().points[0].ht = 10.5f;
                etat.profil_modifie = true;
            }
            // The change comes after the text has been read and the point edited, and before the
            // write. This order creates the conflict.
            const std::string apres = c.changer(*this, p, autre);

            const Resultat r = e.ecrire(*this);
            EXPECT_EQ(r.erreur, Erreur::fichier_change) << r.message();
            EXPECT_FALSE(r.fichier_reecrit);
            EXPECT_EQ(contenu_de(p), apres);
            if (!repare) {
                EXPECT_TRUE(etat.profil_modifie);
                EXPECT_FLOAT_EQ(etat.profil.raie1().points[0].ht, 10.5f);
                // The refused deletion must not lower the count in memory either.
                EXPECT_EQ(etat.nb_profil, 3);
            }
            // Read again, the file is what the other program left, and writes go on from there.
            Etat_collection relu;
            // A full reading takes up the file as it now stands, which lifts the refusal. HT=20.0
            // appears in none of the starting texts, so finding it afterwards proves that the new
            // write reached the disk.
            ASSERT_TRUE(fichier.lire_tous(relu, config).ok());
            relu.profil.raie1().points[0].ht = 20.0f;
            ASSERT_TRUE(fichier.ecrire_profil(relu).ok());
            EXPECT_NE(contenu_de(p).find("HT=20.0"), std::string::npos);
            // All sixteen pairs run inside one test and share its fixture, so the state is emptied
            // by hand before the next pair.
            etat = Etat_collection{};
        }
}

// The writer says how many lines it wrote, so that the rewrite need not count them: right for every
// shape of block, and the index of the rewritten text is the one a fresh reading finds.
TEST_F(Ecriture, WriterCountsItsLinesAndTheRewrittenIndexIsExact) {
    // A line followed by another NUM_RAIE ends with its last point twice, since the reader drops
    // the final one. The first line is thus read as two points, 9.0 and 5.0. The third line has no
    // header after it and needs no repeat.
    const std::string raies = "NUM_PROFIL=1\r\nNUM_RAIE=1\r\nHT=9.0\tHD=1.0\t\r\nHT=5.0\tHD=2.0\t\r\nHT=5.0\tHD=2.0\t\r\n"
                              "NUM_RAIE=2\r\nHT=8.0\tHD=3.0\r\nHT=8.0\tHD=3.0\r\nNUM_RAIE=3\r\nHT=7.0\tHD=4.0\r\n";
    const std::string cas[] = {
        p1,
        p2,
        raies + forage_type(3, "2.5") + "FIN_PROFIL\r\n",
        raies + "VALEUR_FORAGE=0\r\nFIN_PROFIL\r\n",
        // line 2 empty, line 3 with points; no point on line 1
        "NUM_PROFIL=1\r\nNUM_RAIE=1\r\nHT=9.0\tHD=1.0\t\r\nNUM_RAIE=2\r\nNUM_RAIE=3\r\nHT=7.0\tHD=4.0\r\nVALEUR_FORAGE=0\r\n"
        "FIN_PROFIL\r\n",
        "NUM_PROFIL=1\r\nNUM_RAIE=1\r\nNUM_RAIE=2\r\nHT=8.0\tHD=3.0\r\nVALEUR_FORAGE=0\r\nFIN_PROFIL\r\n",
        "NUM_PROFIL=1\r\nNUM_RAIE=1\r\nVALEUR_FORAGE=0\r\nFIN_PROFIL\r\n",
    };
    for (const std::string& b : cas) {
        SCOPED_TRACE(b);
        ouvrir("NB_PROFIL=2\r\n" + p3 + b);
        ASSERT_TRUE(lire(2).profil_lu);
        std::string texte;
        const int nb_lignes = ajouter_texte_bloc(texte, etat, 2);
        // A wrong count would shift the line number of each block after the rewritten one, so it
        // is checked against the real line breaks.
        EXPECT_EQ(nb_lignes, std::count(texte.begin(), texte.end(), '\n'));

        const std::string contenu = "NB_PROFIL=3\r\n" + p3 + p2 + b;
        Index_fichier index, nouvel_index, attendu;
        ASSERT_TRUE(indexer_fichier(contenu, index).ok());
        int remplaces = 0;
        // Blocks 1 and 2 are replaced and block 3 is kept, so its position must be shifted by the
        // difference in size. With p1 as the case, 15 lines replace the 14 of p3 and 15 replace
        // the 6 of p2: 31 lines then stand before the third block instead of 21.
        const std::string nouveau =
            texte_reecrit(contenu, index, 3, {{1, texte, nb_lignes}, {2, texte, nb_lignes}}, remplaces, nouvel_index);
        ASSERT_TRUE(indexer_fichier(nouveau, attendu).ok());
        ASSERT_EQ(nouvel_index.blocs.size(), attendu.blocs.size());
        for (std::size_t i = 0; i < attendu.blocs.size(); ++i) {
            // The line and the starting offset are computed separately and either could drift
            // alone, so both are compared with a fresh indexing.
            EXPECT_EQ(nouvel_index.blocs[i].ligne, attendu.blocs[i].ligne) << i;
            EXPECT_EQ(nouvel_index.blocs[i].debut, attendu.blocs[i].debut) << i;
        }
    }
}
