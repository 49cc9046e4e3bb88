// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "views/Decodage_taps.h"
#include "geometry/Ecrans_calculs.h"
#include "views/Decodage_touches.h"
#include "views/Repetition_maintien.h"

using namespace orvaline;

// Neighbouring rows pin the edges. At x 50, y 127 closes the bar where y 60 quits, and y 126 at x
// 600 still prints, so the buttons end at row 126. On the right, 789 deletes and 790 does nothing.
TEST(Decodage_taps, CommandBar) {
    using A = Action_barre;
    struct Cas {
        int x, y;
        A attendu;
    };
    const Cas cas[] = {
        {50, 127, A::fermer_barre}, {50, 60, A::quitter},   {17, 60, A::rien},     {97, 60, A::rien},
        {130, 60, A::capture},      {300, 10, A::ouvrir},   {400, 60, A::forage},  {530, 60, A::affichage},
        {600, 126, A::imprimer},    {789, 60, A::supprimer}, {790, 60, A::rien},   {480, 60, A::rien},
    };
    // The coordinates are streamed so that a failure names its row, and EXPECT lets the remaining
    // rows run.
    for (const Cas& c : cas) EXPECT_EQ(decoder_barre_commandes(c.x, c.y), c.attendu) << c.x << "," << c.y;
}

TEST(Decodage_taps, DisplaySettings) {
    using A = Action_reglages;
    struct Cas {
        int x, y;
        A attendu;
    };
    // Row 126 at x 89 still belongs to the top band and row 127 to the scroll strip, which x 90 is
    // already outside. Columns 640 and 790 give the same action: this decoder does not tell the
    // two ends of the hole-spacing bracket apart, so its caller has to do so from x.
    const Cas cas[] = {
        {532, 50, A::vue_dessus},  {531, 50, A::rien},         {261, 50, A::retour_profil},
        {262, 50, A::rien},        {89, 127, A::defilement},    {89, 126, A::retour_profil},
        {90, 300, A::rien},        {400, 300, A::plus_espacement_profil},
        {470, 300, A::plus_espacement_profil},                  {475, 300, A::rien},
        {480, 300, A::moins_espacement_profil},                 {550, 300, A::moins_espacement_profil},
        {639, 300, A::rien},       {640, 300, A::espacement_trou}, {790, 600, A::espacement_trou},
    };
    for (const Cas& c : cas) EXPECT_EQ(decoder_reglages(c.x, c.y), c.attendu) << c.x << "," << c.y;
}

// On a client narrower than the layout (691 pixels on a 1024 x 768 screen) the screen is drawn
// scaled down below the top band; a tap goes back to the layout's coordinates, so that the
// bracket's minus, drawn at 730 x 0.864 = 631 and beyond, is reached.
TEST(Decodage_taps, DisplaySettingsOnANarrowClient) {
    struct Cas {
        int largeur, x, y;
        int x_plan, y_plan;
    };
    // Expected values are cut, not rounded: 739.8 gives 739, and 460 / 0.86375 = 532.6 gives 532.
    // The factor 0.86375 is 691 / 800.
    const Cas cas[] = {
        {800, 739, 362, 739, 362},  // the layout's own width
        {1000, 739, 362, 739, 362}, // wider: never scaled up
        {691, 639, 362, 739, 399},  // 639 / 0.86375 = 739.8; 127 + 235 / 0.86375 = 399.1
        {691, 460, 50, 532, 50},    // the top band keeps its rows; its thirds follow the width
        {691, 100, 127, 115, 127},
    };
    for (const Cas& c : cas) {
        const Echelle_reglages e = Echelle_reglages::pour(c.largeur);
        EXPECT_EQ(e.x_plan(c.x), c.x_plan) << c.largeur << ": " << c.x;
        EXPECT_EQ(e.y_plan(c.y), c.y_plan) << c.largeur << ": " << c.y;
    }
    // Chains the two steps as a tap needs them, scaling first and decoding after. Column 460
    // becomes 532, the first one that opens the top view in the unscaled table; 685 becomes 793,
    // past the 730 where the minus begins.
    const Echelle_reglages e = Echelle_reglages::pour(691);
    EXPECT_EQ(decoder_reglages(e.x_plan(460), e.y_plan(50)), Action_reglages::vue_dessus);
    EXPECT_EQ(decoder_reglages(e.x_plan(685), e.y_plan(385)), Action_reglages::espacement_trou);
    EXPECT_GE(e.x_plan(685), 730);  // the minus
}

TEST(Decodage_taps, TopView) {
    using A = Action_vue_dessus;
    struct Cas {
        int x, y;
        A attendu;
    };
    // The decoder takes the client height because the selection area depends on it. At 600, rows
    // 231 to 499 select; 230 and 500 only redraw.
    const int H = 600;
    // Columns 262 and 531 separate the three parts of the top band and belong to none of them.
    // Here a tap on a separator asks for a redraw, where the settings screen answers rien.
    const Cas cas[] = {
        {263, 50, A::capture},    {262, 50, A::redessiner}, {531, 50, A::redessiner}, {532, 50, A::quitter},
        {261, 50, A::reglage},    {400, 231, A::selection}, {400, 230, A::redessiner}, {400, 499, A::selection},
        {400, 500, A::redessiner}, {400, 150, A::redessiner},
    };
    for (const Cas& c : cas) EXPECT_EQ(decoder_vue_dessus(c.x, c.y, H), c.attendu) << c.x << "," << c.y;
}

TEST(Decodage_taps, ProfileView) {
    using Z = Zone_profil;
    struct Cas {
        int x, y;
        Z attendu;
    };
    // Row 127 separates the top band from the drawing, as columns 262 and 531 separate the band's
    // parts. Column 99 is tested in both areas because the subdrilling control is matched ahead of
    // them.
    const Cas cas[] = {
        {99, 50, Z::surprofondeur},  // the subdrilling control takes the top band too
        {99, 400, Z::surprofondeur}, {100, 50, Z::mesure_precedente}, {261, 50, Z::mesure_precedente},
        {262, 50, Z::rien},          {263, 50, Z::titre},             {530, 126, Z::titre},
        {531, 50, Z::rien},          {532, 50, Z::mesure_suivante},   {799, 50, Z::mesure_suivante},
        {800, 50, Z::rien},          {300, 127, Z::rien},             {300, 128, Z::dessin},
    };
    for (const Cas& c : cas) EXPECT_EQ(decoder_profil(c.x, c.y), c.attendu) << c.x << "," << c.y;
}

namespace {

using C = Commande_touche;
namespace k = code_touche;

// With reel false the code is a typed character, which must not act as the function key sharing
// its number, though a typed apostrophe or percent still changes profile.
struct Frappe {
    int code;
    bool reel = true;
};

// Sends every stroke through the same state and joins the commands in order. It releases nothing,
// so a code given twice stands for a held key, and Ctrl stays down for the strokes after it until
// the caller uses relacher_touche.
std::vector<C> taper(Etat_touches& e, std::initializer_list<Frappe> frappes, bool dialogue = false) {
    std::vector<C> tout;
    for (const Frappe& f : frappes) {
        const auto c = decoder_touche(e, f.code, f.reel, dialogue);
        tout.insert(tout.end(), c.begin(), c.end());
    }
    return tout;
}

}  // namespace

TEST(Decodage_touches, OneCommandPerKey) {
    struct Cas {
        const char* nom;
        std::initializer_list<Frappe> frappes;
        std::vector<C> attendu;
    };
    // Three F6 strokes give one command because the press is already used, while each arrow stroke
    // gives its own, so holding an arrow runs through the profiles.
    const Cas cas[] = {
        {"F2", {{k::f2}}, {C::valeurs_forage}},
        {"F3", {{k::f3}}, {C::vue_profils}},
        {"F4", {{k::f4}}, {C::ecran_reglages}},
        {"F5", {{k::f5}}, {C::table_valeurs}},
        {"F6", {{k::f6}}, {C::mode_edition}},
        {"F7", {{k::f7}}, {C::info_profil}},
        {"F8", {{k::f8}}, {C::tableau_banquettes}},
        {"F9", {{k::f9}}, {C::proposer_forage}},
        {"typed x is not F9", {{'x', false}}, {}},
        {"F10", {{k::f10}}, {C::chargement_vue}},
        {"typed y is not F10", {{'y', false}}, {}},
        {"F11", {{k::f11}}, {C::fenetre_chargement}},
        {"typed z (code 122) is not F11", {{'z', false}}, {}},
        {"F12", {{k::f12}}, {C::capture}},
        {"F1 alone does nothing", {{k::f1}}, {}},
        {"held F6 repeats nothing", {{k::f6}, {k::f6}, {k::f6}}, {C::mode_edition}},
        {"Ctrl+S", {{k::ctrl}, {k::s}}, {C::enregistrer}},
        {"Ctrl+Q quits", {{k::ctrl}, {k::q}}, {C::quitter}},
        {"Ctrl+P", {{k::ctrl}, {k::p}}, {C::imprimer}},
        {"Ctrl+F4 is F4 only", {{k::ctrl}, {k::f4}}, {C::ecran_reglages}},
        {"Ctrl+F1 prints", {{k::ctrl}, {k::f1}}, {C::imprimer}},
        {"S without Ctrl", {{k::s}}, {}},
        {"arrows repeat", {{k::droite}, {k::droite}, {k::gauche}},
         {C::profil_suivant, C::profil_suivant, C::profil_precedent}},
        {"apostrophe and percent", {{'\'', false}, {'%', false}}, {C::profil_suivant, C::profil_precedent}},
        {"Shift", {{k::shift}}, {C::panneau}},
        {"typed q and s are not F2 and F4", {{'q', false}, {'s', false}}, {}},
    };
    for (const Cas& c : cas) {
        // A new state for each row, or a Ctrl left down by one row would change the next.
        Etat_touches e;
        EXPECT_EQ(taper(e, c.frappes), c.attendu) << c.nom;
    }
}

TEST(Decodage_touches, KeyUpEndsThePressAndReleasesCtrl) {
    Etat_touches e;
    // The second F3 comes with no release between, so it counts as the same press and adds no
    // command.
    EXPECT_EQ(taper(e, {{k::f3}, {k::f3}}), std::vector<C>{C::vue_profils});
    relacher_touche(e, k::f3);
    EXPECT_EQ(taper(e, {{k::f3}}), std::vector<C>{C::vue_profils});

    relacher_touche(e, k::f3);
    EXPECT_EQ(taper(e, {{k::ctrl}, {k::q}}), std::vector<C>{C::quitter});
    relacher_touche(e, k::q);
    EXPECT_EQ(taper(e, {{k::q}}), std::vector<C>{C::quitter});  // Ctrl still held
    relacher_touche(e, k::q);
    relacher_touche(e, k::ctrl);
    EXPECT_FALSE(e.ctrl_enfonce);
    EXPECT_TRUE(taper(e, {{k::q}}).empty());

    // F2 while the drilling-values dialog is open does nothing and leaves the press unused.
    Etat_touches d;
    EXPECT_TRUE(taper(d, {{k::f2}}, true).empty());
    EXPECT_FALSE(d.touche_traitee);
}

namespace {

// A clock the test moves by hand; the repeat's timer fires when the clock passes its deadline.
class Horloge_test : public Minuterie {
public:
    // Not owned. The repeat takes the clock in its constructor, so the test links them back
    // afterwards, and must do it before the clock reaches a deadline.
    Repetition_maintien* repetition = nullptr;
    long maintenant = 0;
    // A negative deadline means that no timer is armed.
    long echeance = -1;

    void armer(int ms) override { echeance = maintenant + ms; }
    void arreter() override { echeance = -1; }
    // Fires each deadline up to t in order, including those armed by the calls themselves: going
    // from 599 to 800 fires at 600, 700 and 800.
    void avancer_jusqua(long t) {
        while (echeance >= 0 && echeance <= t) {
            // Time stops at the deadline itself, so the callback sees the due time and the next
            // delay counts from there, not from t.
            maintenant = echeance;
            // Cleared before the call, since the repeat may arm the next deadline inside it;
            // clearing afterwards would erase that one and end the repeat.
            echeance = -1;
            repetition->echeance();
        }
        maintenant = t;
    }
};

}  // namespace

TEST(Repetition_maintien, StepsAtOnceThenAfter500ThenEvery100) {
    Horloge_test h;
    Repetition_maintien r(h);
    h.repetition = &r;
    std::vector<long> instants;
    // The first step is taken inside commencer, before the clock moves, hence the 0 in every
    // expected list.
    r.commencer([&] { instants.push_back(h.maintenant); });

    struct Cas {
        long t;
        std::vector<long> attendu;
    };
    // The rows share one clock and one list, so their times must increase and each list holds all
    // the steps since the start.
    const Cas cas[] = {
        {0, {0}},
        {499, {0}},
        {500, {0, 500}},
        {599, {0, 500}},
        {800, {0, 500, 600, 700, 800}},
    };
    for (const Cas& c : cas) {
        h.avancer_jusqua(c.t);
        EXPECT_EQ(instants, c.attendu) << c.t;
    }
    r.arreter();
    h.avancer_jusqua(5000);
    EXPECT_EQ(instants.size(), 5u);
    EXPECT_FALSE(r.actif());
}

TEST(Repetition_maintien, EndsWhenTheButtonIsNoLongerHeld) {
    Horloge_test h;
    Repetition_maintien r(h);
    h.repetition = &r;
    int pas = 0;
    bool tenu = true;
    // The second function tells whether the button is still held; the repeat asks it before
    // stepping again.
    r.commencer([&] { ++pas; }, [&] { return tenu; });
    h.avancer_jusqua(700);
    // Steps at 0, 500, 600 and 700.
    EXPECT_EQ(pas, 4);
    tenu = false;  // released while the window was busy elsewhere
    // The deadline pending at 800 finds the button released: it makes no step and the repeat ends
    // without a call to arreter.
    h.avancer_jusqua(2000);
    EXPECT_EQ(pas, 4);
    EXPECT_FALSE(r.actif());
}

TEST(Repetition_maintien, HoldingPlusRaisesASpacingUntilItReachesFour) {
    Horloge_test h;
    Repetition_maintien r(h);
    h.repetition = &r;
    Espacements_banc e;
    e.espacement_profil.fill(4.0f);
    // Starts off the tenths so that the steps pass 4 without landing on it: 3.95 is still below
    // and takes one more step, to 4.05, where the value stays.
    e.espacement_profil[1] = 3.65f;
    r.commencer([&] { pas_espacement_profil(e, 0, true, 3); });

    struct Cas {
        long t;
        float attendu;
    };
    // Values accumulate from row to row, so the order matters. The last row lets many more periods
    // pass to show that the spacing no longer moves.
    for (const Cas c : {Cas{0, 3.75f}, Cas{499, 3.75f}, Cas{500, 3.85f}, Cas{600, 3.95f}, Cas{700, 4.05f},
                        Cas{3000, 4.05f}})
    {
        h.avancer_jusqua(c.t);
        // Compared with a tolerance because repeated float additions of 0.1 are not exact.
        EXPECT_NEAR(e.espacement_profil[1], c.attendu, 1e-4) << c.t;
    }
}
