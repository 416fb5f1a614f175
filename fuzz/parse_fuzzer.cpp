// The parser on any UTF-16 text and any decimal mark: it never crashes or loops, a valid text
// gives a finite value, and an invalid one raises EConvertError quoting the text whole.
#include <cstdlib>

#include <pendulix/entry_text_parser.h>
#include <pendulix/exceptions.h>

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pendulix;
    fuzz::FuzzInput input(data, size);
    const NumberSeparators marks{.DecimalMark = input.Unit(), .GroupingMark = input.Unit()};
    const std::u16string text = input.Text();

    const std::optional<Extended> value = TryParseEntryText(text, marks);
    if (value && (value->ExponentField() == Extended::MaxExponentField || value->IsUnsupported())) {
        std::abort();  // parsing gives only zeros, denormals and normal numbers
    }
    try {
        const Extended parsed = ParseEntryText(text, marks);
        if (!value || !(parsed == *value))
            std::abort();
    } catch (const EConvertError& error) {
        if (value || error.Message() != u"'" + text + u"' is not a valid floating point value") {
            std::abort();
        }
    }
    return 0;
}
