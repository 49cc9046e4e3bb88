// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "profile/Profil.h"

using namespace orvaline;

// Feeds points one by one to a profile and checks its running extremes, then what a reset leaves.
TEST(Profil, ExtremesTakeTheFirstPointAmongEquals) {
    Profil p;
    p.reinitialiser();
    p.noter_extremes(10.0f, 3.0f);
    // Ties the highest HT, so hd_ht_max stays 3.0, while hd_max still rises, to 5.0 here and 7.0
    // next.
    p.noter_extremes(10.0f, 5.0f);
    p.noter_extremes(2.0f, 7.0f);
    EXPECT_FLOAT_EQ(p.ht_max, 10.0f);
    EXPECT_FLOAT_EQ(p.hd_ht_max, 3.0f);
    EXPECT_FLOAT_EQ(p.ht_min, 2.0f);
    EXPECT_FLOAT_EQ(p.hd_ht_min, 7.0f);
    EXPECT_FLOAT_EQ(p.hd_min, 3.0f);
    EXPECT_FLOAT_EQ(p.hd_max, 7.0f);
}

TEST(Profil, ResetKeepsStartValuesWithoutPoints) {
    Profil p;
    p.noter_extremes(5.0f, 1.0f);
    p.reinitialiser();
    EXPECT_FLOAT_EQ(p.ht_min, 2000.0f);
    EXPECT_FLOAT_EQ(p.ht_max, -100.0f);
    EXPECT_FLOAT_EQ(p.hd_min, 2000.0f);
    EXPECT_FLOAT_EQ(p.hd_max, 0.0f);
    EXPECT_FLOAT_EQ(p.hd_ht_max, 1.0f);  // kept until a point replaces it
}
