// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged, cut and unusual files: each is either read as the format reads it or refused with
// its line named, and its bytes never change.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "profile/Ecriture_atomique.h"
#include "tests/support/Fichier_essai.h"

using namespace orvaline;
using namespace orvaline::essai;

namespace {

// Adds no state of its own to the shared fixture: it only gives the tests below their own suite
// name.
class Fichiers_abimes : public Fichier_essai {};

// Compared only between two readings within one run, since std::hash promises no stable value from
// one run to the next. A mismatch prints two numbers instead of a file that may be a megabyte
// long.
std::size_t empreinte(const std::string& s) { return std::hash<std::string>{}(s); }

std::string bloc_points(int n, int k = 1) {
    std::string s = "NUM_PROFIL=" + std::to_string(k) + "\r\nNUM_RAIE=1\r\n";
    for (int i = 0; i < n; ++i) s += "HT=" + std::to_string(n - i) + ".0\tHD=10.0\t\r\n";
    return s;
}

std::string profils(int n) {
    std::string s = "NB_PROFIL=" + std::to_string(n) + "\r\n";
    for (int i = 1; i <= n; ++i) s += bloc_lignes(i, {"HT=5.0\tHD=10.0\t"});
    return s;
}

// Little-endian byte order mark, then each byte followed by a zero byte. This is right for ASCII
// text only, which is all it is given here.
std::string utf16(const std::string& s) {
    std::string u = "\xFF\xFE";
    for (char c : s) (u += c) += '\0';
    return u;
}

const std::string b1 = bloc_lignes(1, {"HT=12.0\tHD=30.0\tcrete", "HT=6.0\tHD=28.5\t"});
const std::string b2 = bloc_lignes(2, {"HT=10.0\tHD=25.0\t"});

// A drilling block whose lines are given one by one.
std::string avec_forage(std::initializer_list<std::string> lignes_forage) {
    std::string s = "NB_PROFIL=1\r\nNUM_PROFIL=1\r\nNUM_RAIE=1\r\nHT=5.0\tHD=1.0\t\r\nVALEUR_FORAGE=1\r\n";
    for (const auto& l : lignes_forage) s += l + "\r\n";
    return s + "FIN_PROFIL\r\n";
}

const std::initializer_list<std::string> forage_complet = {
    "NUM_TROU=3",    "DISTANCE=3.0", "ANGLE=10.0",    "DIAMETRE=102.0",         "PROFONDEUR=16.5",
    "BANQUETTE=3.5", "POURCENTAGE=15", "BANQUETTE_MESUREE=3.20", "BOURRAGE=2.50"};

// Replaces one line of the complete block in place, so the other lines keep their numbers. A key
// that is not in the list changes nothing and yields the complete block.
std::string forage_avec(const std::string& cle, const std::string& ligne) {
    std::string s = "NB_PROFIL=1\r\nNUM_PROFIL=1\r\nNUM_RAIE=1\r\nHT=5.0\tHD=1.0\t\r\nVALEUR_FORAGE=1\r\n";
    // The "=" is part of the prefix so that BANQUETTE would not also replace BANQUETTE_MESUREE.
    for (const auto& l : forage_complet) s += (l.starts_with(cle + "=") ? ligne : l) + "\r\n";
    return s + "FIN_PROFIL\r\n";
}

}  // namespace

// One file and what opening it must give. The builders refus and lu fill this aggregate by
// position, so a field moved or inserted here must be moved there too.
struct Cas {
    std::string nom;
    std::string contenu;
    Erreur erreur = Erreur::aucune;  // aucune: accepted
    std::string dans_message;        // when refused: names the line or the limit
    int nb_profil = 0;               // when accepted
    bool repare = false;             // when accepted: the header disagrees with the blocks
    // Left empty when the profile count is check enough; otherwise called after lire_tous, when
    // e.profil holds profile 1.
    std::function<void(const Etat_collection&)> verifier;
};

Cas refus(std::string nom, std::string contenu, Erreur e, std::string message) {
    return {std::move(nom), std::move(contenu), e, std::move(message), 0, false, {}};
}

// A case that expects a repair but no further check must pass {} for v, because repare comes after
// it.
Cas lu(std::string nom, std::string contenu, int nb_profil, std::function<void(const Etat_collection&)> v = {},
       bool repare = false) {
    return {std::move(nom), std::move(contenu), Erreur::aucune, "", nb_profil, repare, std::move(v)};
}

// The count is captured by value because the returned check runs long after this call has ended.
std::function<void(const Etat_collection&)> points(int n) {
    return [n](const Etat_collection& e) { EXPECT_EQ(e.profil.raie1().nb_points, n); };
}

TEST_F(Fichiers_abimes, ReadAsTheFormatReadsThemOrRefusedWithTheirLine) {
    const std::string fin_sans_forage = "VALEUR_FORAGE=0\r\nFIN_PROFIL\r\n";
    std::string raie2_effacee = "NB_PROFIL=1\r\n" + bloc_points(2) + "NUM_RAIE=2\r\n";  // line 6
    for (int i = 0; i < 151; ++i) raie2_effacee += "HT=1.0\tHD=2.0\r\n";          // lines 7..157
    raie2_effacee += "NUM_RAIE=2\r\n" + fin_sans_forage;

    const Cas cas[] = {
        refus("vide", "", Erreur::pas_un_fichier, "vide"),
        lu("entête seule", "NB_PROFIL=0\r\n", 0),
        lu("entête seule qui annonce deux profils", "NB_PROFIL=2\r\n", 0, {}, true),
        refus("BOM", "\xEF\xBB\xBFNB_PROFIL=1\r\n" + b1, Erreur::pas_un_fichier, "première ligne"),
        refus("UTF-16", utf16("NB_PROFIL=1\r\n" + b1), Erreur::pas_un_fichier, "ligne 1 "),
        refus("CR seuls comme fins de ligne", "NB_PROFIL=1\rNUM_PROFIL=1\rNUM_RAIE=1\rVALEUR_FORAGE=0\rFIN_PROFIL\r",
              Erreur::pas_un_fichier, "ligne 1 contient un retour chariot"),
        refus("NUL dans un point",
              "NB_PROFIL=1\r\nNUM_PROFIL=1\r\nNUM_RAIE=1\r\nHT=1.0\tHD=2.0\t" + std::string(1, '\0') + "x\r\n" +
                  fin_sans_forage,
              Erreur::pas_un_fichier, "ligne 4 "),
        lu("ligne de 1 Mo", "NB_PROFIL=1\r\n" + bloc_lignes(1, {"HT=3.0\tHD=4.0\t" + std::string(1 << 20, 'r')}), 1,
           [](const Etat_collection& e) {
               // Asserted before points[0] is looked at. In a lambda, a failed ASSERT leaves only
               // the lambda, so the byte comparison at the end of the loop still runs.
               ASSERT_EQ(e.profil.raie1().nb_points, 1);
               // The remark in the file has 1 << 20 = 1048576 characters; the reader keeps the
               // first MAX_REMARQUE and does not refuse the line.
               EXPECT_EQ(e.profil.raie1().points[0].remarque, std::string(MAX_REMARQUE, 'r'));
           }),
        lu("entête -1", "NB_PROFIL=-1\r\n" + b1 + b2, 2, points(2), true),
        refus("entête 2^31", "NB_PROFIL=2147483648\r\n" + b1, Erreur::capacite_depassee, "ligne 1"),
        refus("entête en texte", "NB_PROFIL=un\r\n" + b1, Erreur::pas_un_fichier, "première ligne"),
        lu("entête suivie de texte", "NB_PROFIL=1 profils\r\n" + b1, 1, points(2)),
        lu("99 profils", profils(99), 99, points(1)),
        refus("100 profils", profils(100), Erreur::capacite_depassee, "ligne 501"),
        lu("150 points", "NB_PROFIL=1\r\n" + bloc_points(150) + fin_sans_forage, 1, points(150)),
        refus("151 points", "NB_PROFIL=1\r\n" + bloc_points(151) + fin_sans_forage, Erreur::capacite_depassee,
              "ligne 154"),
        lu("151 points dont le dernier est écarté par NUM_RAIE=2",
           "NB_PROFIL=1\r\n" + bloc_points(151) + "NUM_RAIE=2\r\n" + fin_sans_forage, 1, points(150)),
        refus("200 points puis NUM_RAIE=2", "NB_PROFIL=1\r\n" + bloc_points(200) + "NUM_RAIE=2\r\n" + fin_sans_forage,
              Erreur::capacite_depassee, "ligne 154"),
        refus("151 points en raie 2 puis un second NUM_RAIE=2", raie2_effacee, Erreur::capacite_depassee, "ligne 157"),
        refus("NUM_RAIE=4", "NB_PROFIL=1\r\n" + bloc_lignes(1, {"HT=1.0\tHD=2.0\t", "NUM_RAIE=4", "HT=0.5\tHD=2.5\t"}),
              Erreur::ligne_illisible, "ligne 5"),
        refus("bloc de forage coupé", avec_forage({"NUM_TROU=3", "DISTANCE=3.0"}), Erreur::ligne_illisible, "ligne 8"),
        refus("clés dans le désordre", forage_avec("DISTANCE", "ANGLE=10.0"), Erreur::ligne_illisible, "ligne 7"),
        lu("FIN_PROFIL suivi d'un blanc", "NB_PROFIL=2\r\n" + b1.substr(0, b1.size() - 2) + " \r\n" + b2, 2, points(2)),
        lu("FIN_PROFIL suivi d'un CR", "NB_PROFIL=2\r\n" + b1.substr(0, b1.size() - 2) + "\r\r\n" + b2, 2, points(2)),
        refus("NUM_PROFIL dans un bloc", "NB_PROFIL=2\r\n" + b1.substr(0, b1.size() - 12) + b2, Erreur::ligne_illisible,
              "ligne 7"),
        refus("fichier coupé dans un bloc", "NB_PROFIL=2\r\n" + b1 + b2.substr(0, 30), Erreur::ligne_illisible,
              "ligne 8"),
        lu("DISTANCE=3.0 m", forage_avec("DISTANCE", "DISTANCE=3.0 m"), 1,
           [](const Etat_collection& e) { EXPECT_FLOAT_EQ(e.profil.forage.distance, 3.0f); }),
        lu("POURCENTAGE=12.5", forage_avec("POURCENTAGE", "POURCENTAGE=12.5"), 1,
           [](const Etat_collection& e) { EXPECT_EQ(e.profil.forage.pourcentage, 12); }),
        lu("POURCENTAGE=1000", forage_avec("POURCENTAGE", "POURCENTAGE=1000"), 1,
           [](const Etat_collection& e) { EXPECT_EQ(e.profil.forage.pourcentage, 1000); }),
        refus("POURCENTAGE=1001", forage_avec("POURCENTAGE", "POURCENTAGE=1001"), Erreur::capacite_depassee, "ligne 12"),
        refus("POURCENTAGE=2147483647", forage_avec("POURCENTAGE", "POURCENTAGE=2147483647"), Erreur::capacite_depassee,
              "ligne 12"),
        refus("POURCENTAGE=-1", forage_avec("POURCENTAGE", "POURCENTAGE=-1"), Erreur::capacite_depassee, "ligne 12"),
        refus("DISTANCE sans nombre", forage_avec("DISTANCE", "DISTANCE= m"), Erreur::ligne_illisible, "ligne 7"),
        refus("BOURRAGE=inf", forage_avec("BOURRAGE", "BOURRAGE=inf"), Erreur::ligne_illisible, "ligne 14"),
        refus("trou 50", forage_avec("NUM_TROU", "NUM_TROU=50"), Erreur::capacite_depassee, "ligne 6"),
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto p = ecrire("abime.log", c.contenu);
        const std::size_t avant = empreinte(contenu_de(p));
        // Declared before f because the writer given to f holds a reference to it.
        int ecritures = 0;
        // A new reader for each case, so neither an open file nor a header already repaired
        // carries over to the next.
        Fichier_profils f;
        // A header repair is attempted and refused here: the bytes stay as they are either way.
        f.definir_ecrivain([&ecritures](const std::filesystem::path&, const std::string&) {
            ++ecritures;
            // EROFS is the error of a read-only file system: the reader sees a write that failed,
            // not one that was skipped.
            return echec_ecriture("abime.log", EROFS);
        });
        Etat_collection e;
        const Resultat r = f.ouvrir(p);
        if (c.erreur == Erreur::aucune) {
            // A failed ASSERT ends the whole test, so the cases after this one would not run.
            ASSERT_TRUE(r.ok()) << r.message();
            const Resultat lu = f.lire_tous(e, config);
            EXPECT_EQ(lu.entete_repare, c.repare);
            // A repaired header means a write was tried and refused above, so the result is not ok
            // although the profiles were read. "NB_PROFIL=2" with no block gives entete_repare
            // true, ok false and nb_profil 0.
            EXPECT_EQ(lu.ok(), !c.repare) << lu.message();
            EXPECT_EQ(e.nb_profil, c.nb_profil);
            // An empty std::function must not be called: it would throw std::bad_function_call.
            if (c.verifier) c.verifier(e);
        } else {
            EXPECT_EQ(r.erreur, c.erreur) << r.message();
            EXPECT_NE(r.message().find(c.dans_message), std::string::npos) << r.message();
            // A refused file is not kept half open: later reading answers aucun_fichier, and the
            // writer was not called even once.
            EXPECT_FALSE(f.fichier_ouvert());
            EXPECT_EQ(f.lire_tous(e, config).erreur, Erreur::aucun_fichier);
            EXPECT_EQ(ecritures, 0);
        }
        EXPECT_EQ(empreinte(contenu_de(p)), avant);
    }
}

// The two ways a file used to lose profiles without a word: a cut copy and a lost end line.
TEST_F(Fichiers_abimes, CutFileAndMergedBlockAreRefusedWithTheirLineAndLeftAsTheyWere) {
    const std::string coupe = "NB_PROFIL=2\r\n" + b1 + b2.substr(0, b2.find("VALEUR"));
    const std::string fusionne = "NB_PROFIL=2\r\n" + b1.substr(0, b1.find("FIN_PROFIL")) + b2;
    const struct {
        // A reference is enough, as both strings are declared before the table and outlive it.
        const std::string& contenu;
        const char* message;
    } cas[] = {
        {coupe, "Impossible d'ouvrir ce fichier : le profil commencé à la ligne 8 n'a pas de ligne « FIN_PROFIL » : "
                "le fichier se termine ligne 10 au milieu de ce profil, il est coupé ou abîmé."},
        {fusionne, "Impossible d'ouvrir ce fichier : la ligne 7 « NUM_PROFIL » se trouve à l'intérieur du profil "
                   "commencé à la ligne 2 : il manque une ligne « FIN_PROFIL » avant elle, le fichier est abîmé."},
    };
    for (const auto& c : cas) {
        const auto p = ecrire("front.log", c.contenu);
        const std::size_t avant = empreinte(contenu_de(p));
        const Resultat r = fichier.ouvrir(p);
        EXPECT_EQ(r.erreur, Erreur::ligne_illisible);
        // The whole sentence is compared, so any change of wording in the message must be made
        // here too.
        EXPECT_EQ(r.message(), c.message);
        EXPECT_EQ(fichier.lire_profil(etat, config).erreur, Erreur::aucun_fichier);
        EXPECT_EQ(empreinte(contenu_de(p)), avant);
    }
}

// A file larger than the format can hold is refused before it is read.
TEST_F(Fichiers_abimes, OversizedFileRefusedUnread) {
    const auto p = ecrire("grand.log", "NB_PROFIL=1\r\n" + b1);
    std::filesystem::resize_file(p, TAILLE_MAX_FICHIER + 1);  // sparse: nothing to read in practice
    const Resultat r = fichier.ouvrir(p);
    // The added bytes are zeros, and a NUL inside a line gives pas_un_fichier in the table above.
    // Getting capacite_depassee instead shows that the size is judged before the contents.
    EXPECT_EQ(r.erreur, Erreur::capacite_depassee);
    EXPECT_NE(r.message().find("10 Mo"), std::string::npos) << r.message();
    EXPECT_EQ(std::filesystem::file_size(p), TAILLE_MAX_FICHIER + 1);
}

// A cut file of exactly the largest size, with LF or CR LF line ends: every reader takes it. The
// window's reading (from the disk) repairs the header in memory and says that the file could not
// take it, for the rewrite's CR LF line ends would make the LF file larger than any reader takes;
// the command line's reading (from a text held in memory, never written) repairs it alike.
TEST_F(Fichiers_abimes, FileOfTheLargestSizeReadAlikeFromDiskAndMemory) {
    for (const std::string fin : {"\n", "\r\n"}) {
        SCOPED_TRACE(fin.size() == 1 ? "LF" : "CR LF");
        std::string texte = "NB_PROFIL=3" + fin + "NUM_PROFIL=1" + fin + "NUM_RAIE=1" + fin + "HT=5.0\tHD=1.0\t" + fin +
                            "VALEUR_FORAGE=0" + fin + "FIN_PROFIL" + fin;
        while (texte.size() < TAILLE_MAX_FICHIER) texte += fin;  // blank lines after the last block
        // With CR LF the loop adds two bytes a turn, so it lands exactly on the limit only if the
        // gap is even; the text before the blank lines is 84 bytes long in that form. A longer
        // point line could make it overshoot by one.
        ASSERT_EQ(texte.size(), TAILLE_MAX_FICHIER);
        const auto p = ecrire("grand.log", texte);
        // The rewrite ends lines with CR LF, one byte more for each LF line, which takes this file
        // over the limit. The CR LF file keeps its size, as "3" becomes "1" in the header.
        const bool agrandi = fin.size() == 1;

        Fichier_profils disque;
        ASSERT_TRUE(disque.ouvrir(p).ok());
        Etat_collection e1;
        const Resultat r = disque.lire_tous(e1, config);
        EXPECT_TRUE(r.entete_repare);
        EXPECT_EQ(r.entete_annonce, 3);
        EXPECT_EQ(e1.nb_profil, 1);
        EXPECT_TRUE(r.profil_lu);
        EXPECT_EQ(r.fichier_reecrit, !agrandi);
        // The failed rewrite is reported beside a successful reading: profil_lu and the count of 1
        // hold in both rounds.
        EXPECT_EQ(r.erreur, agrandi ? Erreur::ecriture_impossible : Erreur::aucune) << r.message();
        if (agrandi) EXPECT_EQ(contenu_de(p), texte);
        else EXPECT_EQ(contenu_de(p).rfind("NB_PROFIL=1\r\n", 0), 0u);

        Fichier_profils memoire;
        ASSERT_TRUE(memoire.ouvrir_texte(texte, p).ok());
        Etat_collection e2;
        const Resultat m = memoire.lire_tous(e2, config);
        // Text held in memory has no file to rewrite, so the LF round is ok here although the same
        // text gave ecriture_impossible from the disk.
        EXPECT_TRUE(m.ok()) << m.message();
        EXPECT_TRUE(m.entete_repare);
        EXPECT_EQ(e2.nb_profil, 1);
        EXPECT_TRUE(m.profil_lu);
    }
}
