// The rules' pixels as the page's CSS lengths, against lengths worked out by hand.
#include "geometry_conversion.h"

#include <gtest/gtest.h>

#include <string>

using namespace pendulix;

TEST(CssPixels, WritesTheQuotientToAMillionth) {
    struct Case {
        const char* why;
        int pixels;
        double ratio;
        const char* text;
    };
    const Case cases[] = {
        {"the design's density", 30, 1.0, "30px"},
        {"nothing", 0, 1.1, "0px"},
        {"a long length", 2000000, 1.0, "2000000px"},
        {"an exact quotient", 30, 1.25, "24px"},
        {"a half", 7, 2.0, "3.5px"},
        {"a negative length", -3, 4.0, "-0.75px"},
        {"a zero after the point", 21, 20.0, "1.05px"},
        {"zeros before the digit", 1, 1000000.0, "0.000001px"},
        {"rounded down", 1, 3.0, "0.333333px"},
        {"rounded up", 2, 3.0, "0.666667px"},
        {"a zoom of 175 %", 16, 1.75, "9.142857px"},
        // The ratio of a zoom of 110 % as a browser holds it, in single precision.
        {"a zoom of 110 %", 30, 1.100000023841858, "27.272727px"},
        {"halfway, away from zero", 1, 2000000.0, "0.000001px"},
        {"halfway below zero, away from zero", -1, 2000000.0, "-0.000001px"},
        {"below zero, rounded to zero", -1, 3000000.0, "0px"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CssPixels(c.pixels, c.ratio), c.text) << c.why;
}
