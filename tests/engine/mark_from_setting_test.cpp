// The rule that turns one regional setting into one mark, shared by every platform's reader.
#include <gtest/gtest.h>

#include <ostream>

#include "read_number_separators.h"

namespace pendulix {
namespace {

struct SettingCase {
    const char* label;
    std::u16string_view setting;
    char16_t expected;
};

void PrintTo(const SettingCase& c, std::ostream* out) {
    *out << c.label;
}

class MarkFromSettingTest : public testing::TestWithParam<SettingCase> {};

TEST_P(MarkFromSettingTest, GivesTheSingleUnitOrTheDefault) {
    EXPECT_EQ(static_cast<int>(MarkFromSetting(GetParam().setting, u'!')),
              static_cast<int>(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, MarkFromSettingTest,
    testing::Values(SettingCase{"OneAsciiUnit", u",", u','},
                    SettingCase{"OneUnitAboveAscii", u"\u202F", u'\u202F'},
                    SettingCase{"EmptyGivesNul", u"", u'\0'},
                    // Not its first unit: a two-unit setting is not a mark at all.
                    SettingCase{"TwoUnitsGiveDefault", u",.", u'!'},
                    SettingCase{"SurrogatePairGivesDefault", u"\U00010100", u'!'}),
    [](const testing::TestParamInfo<SettingCase>& info) { return info.param.label; });

}  // namespace
}  // namespace pendulix
