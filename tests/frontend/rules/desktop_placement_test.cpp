// Where the main window goes at its first show.
#include <gtest/gtest.h>

#include <pendulix/rules/desktop_placement.h>

using namespace pendulix;

// Holds DesktopCentre to a table of desktops and outer window sizes, comparing each axis on its
// own. The expected corner is the desktop's origin plus half its size less half the window's:
// -1280 + 1600 - 300 = 20. A window larger than the desktop along one axis starts at the desktop's
// origin there, so its top left stays visible.
TEST(DesktopCentre, CentresTheOuterSizeOnTheWholeDesktop) {
    struct Case {
        const char* name;
        Rect desktop;
        Size window;
        Point corner;
    };
    // The odd sizes pin the rounding: 1920 / 2 - 601 / 2 is 960 - 300 = 660, where halving the
    // difference of 1319 would give 659.
    const Case cases[] = {
        {"one monitor", {0, 0, 1920, 1080}, {600, 250}, {660, 415}},
        {"two side by side, across the seam", {0, 0, 3840, 1080}, {600, 250}, {1620, 415}},
        {"monitor left of the primary", {-1280, 0, 3200, 1080}, {600, 250}, {20, 415}},
        {"desktop narrower than the window, at zero", {0, 0, 500, 1080}, {600, 250}, {0, 415}},
        {"desktop narrower, left of zero", {-400, 0, 500, 1080}, {600, 250}, {-400, 415}},
        {"desktop lower than the window", {0, -100, 1920, 200}, {600, 250}, {660, -100}},
        {"odd outer width", {0, 0, 1920, 1080}, {601, 251}, {660, 415}},
        {"odd desktop width", {0, 0, 1921, 1081}, {600, 250}, {660, 415}},
        {"frame included: 584 x 214 client in a 1+1 / 20+5 frame",
         {0, 0, 1920, 1080},
         {586, 239},
         {667, 421}},
    };
    for (const Case& c : cases) {
        const Point corner = DesktopCentre(c.desktop, c.window);
        EXPECT_EQ(corner.X, c.corner.X) << c.name;
        EXPECT_EQ(corner.Y, c.corner.Y) << c.name;
    }
}
