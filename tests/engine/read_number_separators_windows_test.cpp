// The Windows reader of the regional settings, run for real (under wine in this project's CI).
#include <gtest/gtest.h>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

#include <pendulix/calculate.h>
#include <pendulix/current_number_separators.h>

#include "read_number_separators.h"

namespace pendulix {
namespace {

TEST(WindowsRegionalSettings, ReadsBothMarksOfALocale) {
    const struct {
        unsigned long locale;
        NumberSeparators expected;
    } cases[] = {
        {0x0409, {.DecimalMark = u'.', .GroupingMark = u','}},  // English (United States)
        {0x0416, {.DecimalMark = u',', .GroupingMark = u'.'}},  // Portuguese (Brazil)
        {0x0407, {.DecimalMark = u',', .GroupingMark = u'.'}},  // German (Germany)
        {0x1234, {.DecimalMark = u'.', .GroupingMark = u','}},  // no such locale: the defaults
    };
    for (const auto& c : cases) {
        const NumberSeparators marks = ReadNumberSeparators(c.locale);
        EXPECT_EQ(marks.DecimalMark, c.expected.DecimalMark) << std::hex << c.locale;
        EXPECT_EQ(marks.GroupingMark, c.expected.GroupingMark) << std::hex << c.locale;
    }
}

// The regional settings always answer, so nothing is ever reported unavailable, whatever locale
// the environment names (as it would choose one on POSIX systems).
TEST(WindowsRegionalSettings, NeverWarnsOfAnUnavailableLocale) {
    const wchar_t* const variables[] = {L"LC_ALL", L"LC_NUMERIC", L"LANG"};
    std::wstring saved[3];
    for (int i = 0; i < 3; ++i) {
        if (const wchar_t* value = _wgetenv(variables[i]))
            saved[i] = value;
        _wputenv_s(variables[i], L"xx_XX.UTF-8");
    }
    RefreshNumberSeparators();
    const std::string warning = UnavailableLocaleWarning();
    for (int i = 0; i < 3; ++i)
        _wputenv_s(variables[i], saved[i].c_str());
    RefreshNumberSeparators();
    EXPECT_EQ(warning, "");
}

// The user's own decimal symbol, changed the way the regional settings dialog changes it;
// restored afterwards.
class UserDecimalSymbol : public testing::Test {
  protected:
    void SetUp() override {
        wchar_t buffer[16] = {};
        ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, 16), 0);
        saved_ = buffer;
    }
    void TearDown() override {
        Set(saved_);
        RefreshNumberSeparators();
    }
    void Set(const std::wstring& symbol) {
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol.c_str()));
    }

    std::wstring saved_;
};

TEST_F(UserDecimalSymbol, RefreshTakesTheChangedSymbolForTheNextCalculation) {
    Set(L",");
    RefreshNumberSeparators();
    EXPECT_EQ(CurrentNumberSeparators().DecimalMark, u',');
    EXPECT_EQ(
        CalculateFourthProportional(u"2", u"2,5", u"1", CurrentNumberSeparators()).substr(0, 1),
        u"1");

    Set(L"\x00B7");
    EXPECT_EQ(CurrentNumberSeparators().DecimalMark, u',') << "changed only by a refresh";
    RefreshNumberSeparators();
    EXPECT_EQ(CurrentNumberSeparators().DecimalMark, u'\x00B7');
}

TEST_F(UserDecimalSymbol, ASymbolOfTwoCharactersGivesTheDefault) {
    Set(L",");
    RefreshNumberSeparators();
    ASSERT_EQ(CurrentNumberSeparators().DecimalMark, u',');
    Set(L",,");
    RefreshNumberSeparators();
    EXPECT_EQ(CurrentNumberSeparators().DecimalMark, u'.');
}

}  // namespace
}  // namespace pendulix
