// The pair of marks that numbers are read and written with.
#pragma once

namespace pendulix {

// Any UTF-16 code unit may stand in either field, U+0000 included (an empty regional setting).
// Both fields hold the same type, so the order of a bare {',', '.'} is easy to get wrong: this
// code base always names the fields, as in {.DecimalMark = u',', .GroupingMark = u'.'}.
struct NumberSeparators {
    char16_t DecimalMark = u'.';
    char16_t GroupingMark = u',';

    friend constexpr bool operator==(NumberSeparators, NumberSeparators) = default;
};

inline constexpr NumberSeparators DefaultNumberSeparators{};

}  // namespace pendulix
