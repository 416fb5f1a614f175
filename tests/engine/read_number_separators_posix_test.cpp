// The POSIX reader against real locales, compiled for these tests into the LOCPATH that CTest
// gives them (see tests/support/locales/CMakeLists.txt).
#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include <pendulix/calculate.h>
#include <pendulix/current_number_separators.h>

#include "read_number_separators.h"

namespace pendulix {

void PrintTo(NumberSeparators marks, std::ostream* out) {
    *out << "{decimal U+" << std::hex << std::uppercase << static_cast<int>(marks.DecimalMark)
         << ", grouping U+" << static_cast<int>(marks.GroupingMark) << "}";
}

namespace {

constexpr NumberSeparators Brazilian{.DecimalMark = u',', .GroupingMark = u'.'};
constexpr NumberSeparators Defaults = DefaultNumberSeparators;

struct LocaleCase {
    const char* label;
    const char* localeName;
    NumberSeparators expected;
    // A case whose locale is missing from LOCPATH would pass on the defaults for the wrong reason.
    bool compiledForTests;
};

void PrintTo(const LocaleCase& c, std::ostream* out) {
    *out << '"' << c.localeName << '"';
}

class ReadNumberSeparatorsTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(ReadNumberSeparatorsTest, GivesTheMarksOfTheLocale) {
    const LocaleCase& c = GetParam();
    if (c.compiledForTests) {
        const locale_t locale = newlocale(LC_CTYPE_MASK | LC_NUMERIC_MASK, c.localeName, nullptr);
        ASSERT_NE(locale, nullptr) << c.localeName << " is missing from LOCPATH";
        freelocale(locale);
    }
    EXPECT_EQ(ReadNumberSeparators(c.localeName), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ReadNumberSeparatorsTest,
    testing::Values(
        LocaleCase{"Brazilian", "pt_BR.UTF-8", Brazilian, true},
        LocaleCase{"English", "en_US.UTF-8", {.DecimalMark = u'.', .GroupingMark = u','}, true},
        // The C locales have an empty thousands_sep, yet choosing them means choosing no
        // regional format.
        LocaleCase{"C", "C", Defaults, false},  // built into the C library, as is POSIX
        LocaleCase{"CWithUtf8", "C.UTF-8", Defaults, true},
        LocaleCase{"Posix", "POSIX", Defaults, false},
        LocaleCase{"EmptyDecimalGivesNul",
                   "xx_EmptyDecimal.UTF-8",
                   {.DecimalMark = u'\0', .GroupingMark = u','},
                   true},
        LocaleCase{"TwoUnitDecimalGivesDefault",
                   "xx_TwoUnitDecimal.UTF-8",
                   {.DecimalMark = u'.', .GroupingMark = u' '},
                   true},
        LocaleCase{"EmptyGroupingGivesNul",
                   "xx_EmptyGrouping.UTF-8",
                   {.DecimalMark = u',', .GroupingMark = u'\0'},
                   true},
        LocaleCase{"NoBreakSpace",
                   "xx_NoBreakSpace.UTF-8",
                   {.DecimalMark = u',', .GroupingMark = u'\u00A0'},
                   true},
        // One byte, 0xA0, that only the locale's codeset makes a no-break space.
        LocaleCase{"NoBreakSpaceInLatin1",
                   "xx_NoBreakSpace.ISO-8859-1",
                   {.DecimalMark = u',', .GroupingMark = u'\u00A0'},
                   true},
        LocaleCase{"NarrowNoBreakSpace",
                   "xx_NarrowNoBreakSpace.UTF-8",
                   {.DecimalMark = u',', .GroupingMark = u'\u202F'},
                   true},
        LocaleCase{"OutsideBmpGroupingGivesDefault",
                   "xx_OutsideBmpGrouping.UTF-8",
                   {.DecimalMark = u',', .GroupingMark = u','},
                   true},
        LocaleCase{"UnknownName", "xx_Nowhere.UTF-8", Defaults, false},
        LocaleCase{"EmptyName", "", Defaults, false}),
    [](const testing::TestParamInfo<LocaleCase>& info) { return info.param.label; });

// Sets the three variables that choose the locale for numbers, and puts back what the process had,
// marks in force included.
class EnvironmentChoiceTest : public testing::Test {
  protected:
    static constexpr const char* Variables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};

    EnvironmentChoiceTest() {
        for (int i = 0; i < 3; ++i) {
            if (const char* value = std::getenv(Variables[i]))
                saved_[i] = value;
        }
    }

    ~EnvironmentChoiceTest() override {
        for (int i = 0; i < 3; ++i)
            Choose(Variables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
        RefreshNumberSeparators();
    }

    // nullptr unsets the variable.
    static void Choose(const char* variable, const char* value) {
        if (value != nullptr) {
            setenv(variable, value, 1);
        } else {
            unsetenv(variable);
        }
    }

    static void Choose(const char* lcAll, const char* lcNumeric, const char* lang) {
        Choose("LC_ALL", lcAll);
        Choose("LC_NUMERIC", lcNumeric);
        Choose("LANG", lang);
    }

  private:
    std::optional<std::string> saved_[3];
};

TEST_F(EnvironmentChoiceTest, FirstVariableSetAndNotEmptyChoosesTheLocale) {
    struct Case {
        const char* lcAll;
        const char* lcNumeric;
        const char* lang;
        NumberSeparators expected;
        const char* unavailable = "";
    };
    const Case cases[] = {
        {"pt_BR.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Brazilian},
        {"C", "pt_BR.UTF-8", "pt_BR.UTF-8", Defaults},
        {nullptr, "pt_BR.UTF-8", "en_US.UTF-8", Brazilian},
        {"", "pt_BR.UTF-8", "en_US.UTF-8", Brazilian},
        {nullptr, "", "pt_BR.UTF-8", Brazilian},
        {nullptr, nullptr, "pt_BR.UTF-8", Brazilian},
        {nullptr, nullptr, nullptr, Defaults},
        // The chosen locale is missing: the defaults, and its name for the user to be told, even
        // when a later variable names one that exists.
        {"xx_Nowhere.UTF-8", "pt_BR.UTF-8", "pt_BR.UTF-8", Defaults, "xx_Nowhere.UTF-8"},
        {nullptr, nullptr, "xx_Nowhere", Defaults, "xx_Nowhere"},
        {"POSIX.UTF-8", nullptr, nullptr, Defaults},
    };
    for (const Case& c : cases) {
        Choose(c.lcAll, c.lcNumeric, c.lang);
        const UserNumberSeparators reading = ReadUserNumberSeparators();
        EXPECT_EQ(reading.Marks, c.expected)
            << "LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)")
            << " LC_NUMERIC=" << (c.lcNumeric ? c.lcNumeric : "(unset)")
            << " LANG=" << (c.lang ? c.lang : "(unset)");
        EXPECT_EQ(reading.UnavailableLocale, c.unavailable)
            << "LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)");
    }
}

TEST_F(EnvironmentChoiceTest, WarningFollowsTheMarksInForce) {
    Choose("xx_Nowhere.UTF-8", nullptr, nullptr);
    RefreshNumberSeparators();
    EXPECT_EQ(UnavailableLocaleWarning(),
              "locale 'xx_Nowhere.UTF-8' is not available; using '.' and ','");
    EXPECT_EQ(CurrentNumberSeparators(), Defaults);

    // Told again only when read again, like the marks.
    Choose("pt_BR.UTF-8", nullptr, nullptr);
    EXPECT_NE(UnavailableLocaleWarning(), "");
    RefreshNumberSeparators();
    EXPECT_EQ(UnavailableLocaleWarning(), "");
    EXPECT_EQ(CurrentNumberSeparators(), Brazilian);
}

TEST_F(EnvironmentChoiceTest, RefreshMakesTheNextCalculationUseTheNewChoice) {
    Choose("pt_BR.UTF-8", nullptr, nullptr);
    RefreshNumberSeparators();
    EXPECT_EQ(CalculateFourthProportional(u"4", u"1500", u"3000", CurrentNumberSeparators()),
              u"1.125.000,00");

    // The value in force follows the environment only when told to.
    Choose("en_US.UTF-8", nullptr, nullptr);
    EXPECT_EQ(CurrentNumberSeparators(), Brazilian);

    RefreshNumberSeparators();
    EXPECT_EQ(CalculateFourthProportional(u"4", u"1500", u"3000", CurrentNumberSeparators()),
              u"1,125,000.00");
}

}  // namespace
}  // namespace pendulix
