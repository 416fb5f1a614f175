// The calculation on three arbitrary texts and marks: a result text, or exactly one of the
// engine's exception classes, and nothing else.
#include <cstdlib>
#include <cstring>

#include <pendulix/calculate.h>
#include <pendulix/exceptions.h>

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pendulix;
    fuzz::FuzzInput input(data, size);
    const NumberSeparators marks{.DecimalMark = input.Unit(), .GroupingMark = input.Unit()};
    const std::u16string a = input.Text(), b = input.Text(), c = input.Text();
    try {
        const std::u16string text = CalculateFourthProportional(a, b, c, marks);
        if (text.empty() || text == u"INF" || text == u"-INF" || text == u"NAN")
            std::abort();
    } catch (const Exception& error) {
        const char* expected[] = {"EConvertError", "EOverflow", "EZeroDivide", "EInvalidOp"};
        bool known = false;
        for (const char* name : expected)
            known = known || std::strcmp(error.ClassName(), name) == 0;
        if (!known || error.Message().empty())
            std::abort();
    }
    return 0;
}
