// SPDX-License-Identifier: GPL-3.0-or-later
// The command line around the report: the version, a wrong argument, the window's arguments and the
// display check made before any window-system call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "report/Ligne_commande.h"

using namespace orvaline;

namespace {

// Passes argument lists to the command-line code and checks the status, the text printed and the
// choice between report and window. Arguments turns a list of strings into the argc and argv of a
// real launch. Report forms then go through analyser_arguments and executer_rapport, window forms
// through analyser_arguments and lancement_fenetre. The display check takes its three settings as
// parameters, so it is tested without touching the environment.
struct Arguments {
    std::vector<std::string> textes;
    std::vector<char*> argv;
    explicit Arguments(std::vector<std::string> a) : textes(std::move(a)) {
        // The program name goes in before the pointers are taken: an insertion moves the strings,
        // which would leave argv pointing at the wrong place. For the same reason textes must not
        // change afterwards.
        textes.insert(textes.begin(), "orvaline");
        for (std::string& t : textes) argv.push_back(t.data());
    }
    // No null pointer closes argv, so the code under test has to stop at this count.
    int argc() { return static_cast<int>(argv.size()); }
};

int lignes(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

}  // namespace

TEST(Lancement, VersionAndHelpNeedNoWindow) {
    Arguments a({"--version"});
    ASSERT_TRUE(est_ligne_commande_rapport(a.argc(), a.argv.data()));
    std::ostringstream out, err;
    EXPECT_EQ(executer_rapport(analyser_arguments(a.argc(), a.argv.data()), out, err), 0);
    EXPECT_EQ(out.str(), "ORVALINE Version 1.13\n");
    EXPECT_EQ(err.str(), "");

    // The help names every form of the command line.
    Arguments h({"--help"});
    std::ostringstream aide, rien;
    EXPECT_EQ(executer_rapport(analyser_arguments(h.argc(), h.argv.data()), aide, rien), 0);
    for (const char* forme : {"orvaline [FICHIER.log]", "--report FICHIER.log", "--version", "--help", "LANG",
                              "DISPLAY", "Code de sortie"})
        EXPECT_NE(aide.str().find(forme), std::string::npos) << forme;
}

// A wrong argument gives one line that says what is wrong, then the usage, with the status 2,
// whether the report or the window was asked for.
TEST(Lancement, WrongArgumentPrintsTheUsageWithStatusTwo) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> rapport = {
        {{"--report", "a.log", "--verbose"}, "« --verbose »"},
        {{"--version", "-x"}, "« -x »"},
        {{"a.log", "--report", "b.log"}, "« a.log »"},  // files go after --report
    };
    for (const auto& [args, cite] : rapport) {
        Arguments a(args);
        std::ostringstream out, err;
        EXPECT_EQ(executer_rapport(analyser_arguments(a.argc(), a.argv.data()), out, err), 2);
        EXPECT_EQ(out.str(), "");
        // Searching backwards from position 0 makes this a "starts with" test.
        EXPECT_EQ(err.str().rfind("orvaline : ", 0), 0u) << err.str();
        EXPECT_NE(err.str().find(cite), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("\nUsage : orvaline [FICHIER.log]\n"), std::string::npos) << err.str();
    }

    // Qt's own -platform option is refused like an unknown one, and a second file is an error that
    // cites the extra one.
    const std::vector<std::pair<std::vector<std::string>, std::string>> fenetre = {
        {{"--bogus"}, "option inconnue « --bogus »"},
        {{"-platform", "xcb"}, "option inconnue « -platform »"},
        {{"a.log", "b.log"}, "« b.log » en trop"},
    };
    for (const auto& [args, attendu] : fenetre) {
        Arguments a(args);
        ASSERT_FALSE(est_ligne_commande_rapport(a.argc(), a.argv.data()));
        std::ostringstream err;
        const Lancement_fenetre l = lancement_fenetre(analyser_arguments(a.argc(), a.argv.data()), err);
        // A code of 2 is the exit status for a refused command line; the next test expects -1 when
        // the window may open.
        EXPECT_EQ(l.code, 2);
        EXPECT_NE(err.str().find(attendu), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("\nUsage : "), std::string::npos);
        EXPECT_EQ(lignes(err.str()), 6) << err.str();  // the error, then the five forms
    }
}

// The variable stays set for the rest of the process; the display test below is unaffected, since
// it hands over its own values.
TEST(Lancement, WindowFileArgument) {
    // Under the offscreen platform only the arguments are judged.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // No file is nullopt, distinct from a file named "-". After "--" an argument is a file name
    // even if it looks like an option, so "-- --report" must open the window and not run a report.
    const std::vector<std::pair<std::vector<std::string>, std::optional<std::string>>> cas = {
        {{}, std::nullopt},
        {{"front.log"}, "front.log"},
        {{"-"}, "-"},
        {{"--", "-profil.log"}, "-profil.log"},
        {{"--", "--report"}, "--report"},
        {{"--", "--dxf"}, "--dxf"},
    };
    for (const auto& [args, fichier] : cas) {
        Arguments a(args);
        ASSERT_FALSE(est_ligne_commande_rapport(a.argc(), a.argv.data()));
        std::ostringstream err;
        const Lancement_fenetre l = lancement_fenetre(analyser_arguments(a.argc(), a.argv.data()), err);
        EXPECT_EQ(l.code, -1) << err.str();
        EXPECT_EQ(l.fichier, fichier);
        EXPECT_EQ(err.str(), "");
    }
}

TEST(Lancement, DisplayFoundFromTheEnvironment) {
    struct Cas {
        const char* display;
        const char* wayland;
        const char* plateforme;
        bool affichage;
    };
    // An empty variable counts as unset. A named platform needs its own display: "wayland" fails
    // with only DISPLAY set. In a list separated by semicolons one usable entry is enough, so
    // "xcb;offscreen" passes with no display, and what follows a colon, as in "vnc:size=800x600",
    // does not prevent recognition.
    const Cas cas[] = {
        {nullptr, nullptr, nullptr, false},
        {"", "", "", false},
        {":0", nullptr, nullptr, true},
        {nullptr, "wayland-0", nullptr, true},
        {nullptr, nullptr, "offscreen", true},
        {nullptr, nullptr, "vnc:size=800x600", true},
        {nullptr, nullptr, "xcb", false},
        {":1", nullptr, "xcb", true},
        {":1", nullptr, "wayland", false},
        {nullptr, "wayland-1", "wayland-egl", true},
        {":0", nullptr, "wayland;xcb", true},
        {nullptr, nullptr, "wayland;xcb", false},
        {nullptr, nullptr, "xcb;offscreen", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.display ? c.display : "-") + " " + (c.wayland ? c.wayland : "-") + " " +
                     (c.plateforme ? c.plateforme : "-"));
        // The function returns the error text, so an empty string means that a display was found.
        const std::string e = absence_affichage(c.display, c.wayland, c.plateforme);
        EXPECT_EQ(e.empty(), c.affichage) << e;
        if (!c.affichage) {
            EXPECT_EQ(e.find('\n'), std::string::npos);
            EXPECT_NE(e.find("aucun affichage"), std::string::npos);
        }
    }
}

TEST(Lancement, DxfTakesItsOutputThenOneSurvey) {
    Arguments a({"--dxf", "front.dxf", "front.log"});
    const Commande c = analyser_arguments(a.argc(), a.argv.data());
    EXPECT_EQ(c.mode, Mode_commande::dxf);
    EXPECT_FALSE(c.refuse()) << c.erreur;
    EXPECT_EQ(c.sortie, "front.dxf");
    EXPECT_EQ(c.fichiers, std::vector<std::string>{"front.log"});
    // One list lacks the survey, the other puts it before --dxf. Both stay in dxf mode, so the
    // error is the usage of that form and not the general one.
    for (std::vector<std::string> faux : {std::vector<std::string>{"--dxf", "front.dxf"},
                                          std::vector<std::string>{"front.log", "--dxf", "front.dxf"}}) {
        Arguments f(faux);
        const Commande r = analyser_arguments(f.argc(), f.argv.data());
        EXPECT_EQ(r.mode, Mode_commande::dxf);
        EXPECT_EQ(r.erreur, "usage : orvaline --dxf SORTIE.dxf FICHIER.log");
    }
}
