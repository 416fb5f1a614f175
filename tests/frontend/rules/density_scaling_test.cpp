// The arithmetic of density scaling, each step as a table.
#include <gtest/gtest.h>

#include <pendulix/rules/density_scaling.h>

using namespace pendulix;

TEST(RoundedQuotient, RoundsHalvesAwayFromZero) {
    struct Case {
        long long numerator, denominator;
        int quotient;
    };
    const Case cases[] = {{33, 2, 17},    {-33, 2, -17}, {55, 4, 14},  {57, 4, 14},
                          {1584, 96, 17}, {0, 14, 0},    {-55, 4, -14}};
    for (const Case& c : cases)
        EXPECT_EQ(RoundedQuotient(c.numerator, c.denominator), c.quotient)
            << c.numerator << " / " << c.denominator;
}

TEST(ScaledWindowFontHeight, FollowsTheDensity) {
    const std::pair<int, int> cases[] = {{96, 11}, {120, 14}, {144, 17}, {192, 22}, {72, 8}};
    for (const auto& [dpi, height] : cases)
        EXPECT_EQ(ScaledWindowFontHeight(11, dpi), height) << dpi << " dpi";
}

// The right and bottom edges are scaled, not the width and height: the rows where the two differ
// are what keeps the right column aligned.
TEST(ScaledControlRect, ScalesEdgesNotSizes) {
    struct Case {
        const char* name;
        Rect design;
        int m;
        Rect scaled;
    };
    const Case cases[] = {
        {"Edit1 at 16", {152, 24, 121, 22}, 16, {174, 27, 138, 26}},
        {"Edit2 at 16", {440, 24, 121, 22}, 16, {503, 27, 138, 26}},
        {"Edit3 at 16", {152, 115, 121, 22}, 16, {174, 131, 138, 26}},
        {"Edit4 at 16", {440, 113, 121, 27}, 16, {503, 129, 138, 31}},
        {"Button1 at 16", {471, 159, 90, 40}, 16, {538, 182, 103, 45}},
        // [90 × 18/14] = 116 and [40 × 18/14] = 51, but the edges give 115 and 52.
        {"Button1 at 18", {471, 159, 90, 40}, 18, {606, 204, 115, 52}},
        // [121 × 18/14] = 156, the edges 155: Edit2 ends where Button1 ends.
        {"Edit2 at 18", {440, 24, 121, 22}, 18, {566, 31, 155, 28}},
        {"the design measure keeps all", {471, 159, 90, 40}, 14, {471, 159, 90, 40}},
        {"shrinking", {471, 159, 90, 40}, 7, {236, 80, 45, 20}},
    };
    for (const Case& c : cases) {
        const Rect scaled = ScaledControlRect(c.design, c.m);
        EXPECT_EQ(scaled, c.scaled) << c.name << ": got " << scaled.Left << ',' << scaled.Top << ' '
                                    << scaled.Width << 'x' << scaled.Height;
    }
}

TEST(ScaledOwnFontHeight, GoesThroughWholePoints) {
    struct Case {
        int height, dpi, m, scaled;
    };
    const Case cases[] = {
        {16, 120, 16, 18},  // 10 pt, then 11 pt, then 18 px
        {16, 144, 20, 22},  // 8 pt, then 11 pt, then 22 px
        {16, 144, 19, 22},  // 8 pt, then [10.86] = 11 pt, then 22 px
        {11, 120, 16, 13},  // [6.6] = 7 pt, then [8] = 8 pt, then [13.3] = 13 px
        {16, 120, 18, 22},  // 10 pt, then [12.86] = 13 pt, then [21.67] = 22 px
        {11, 120, 17, 15},  // [6.6] = 7 pt, then [8.5] = 9 pt (not the even 8), then 15 px
        {16, 96, 14, 16},   // the design
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaledOwnFontHeight(c.height, c.dpi, c.m), c.scaled)
            << c.height << " px at " << c.dpi << " dpi, m " << c.m;
}

TEST(ScaledClientSize, ScalesBothSides) {
    EXPECT_EQ(ScaledClientSize({584, 214}, 16), (Size{667, 245}));
    EXPECT_EQ(ScaledClientSize({584, 214}, 14), (Size{584, 214}));
    EXPECT_EQ(ScaledClientSize({584, 214}, 19), (Size{793, 290}));
}
