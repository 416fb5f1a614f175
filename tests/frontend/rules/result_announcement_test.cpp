// What the button tells a screen reader of the result.
#include <gtest/gtest.h>

#include <pendulix/rules/result_announcement.h>

using namespace pendulix;

// One user's session: each step, whether it is a change to announce, and the description after it.
TEST(ResultAnnouncement, DescribesEachResultUntilAnEntryChanges) {
    ResultAnnouncement announcement(u"X");
    EXPECT_EQ(announcement.Description(), u"") << "before any calculation";
    EXPECT_FALSE(announcement.EntryChanged()) << "nothing described, nothing to clear";

    EXPECT_EQ(announcement.Calculated(u"1,125,000.00"), u"X = 1,125,000.00");
    EXPECT_EQ(announcement.Description(), u"X = 1,125,000.00");
    EXPECT_EQ(announcement.Calculated(u"1,125,000.00"), u"X = 1,125,000.00") << "asked again";

    EXPECT_TRUE(announcement.EntryChanged()) << "a stale result is never announced";
    EXPECT_EQ(announcement.Description(), u"");
    EXPECT_FALSE(announcement.EntryChanged()) << "the next keystroke changes nothing more";

    // The result as the engine writes it in any marks, and a name of the form's own.
    ResultAnnouncement other(u"Resultado");
    EXPECT_EQ(other.Calculated(u"1.125.000,00"), u"Resultado = 1.125.000,00");
    EXPECT_EQ(other.Calculated(u"-INF"), u"Resultado = -INF");
}
