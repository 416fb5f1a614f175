// The program's UTF-16 texts as the page's strings, and back: the one place they are converted.
#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace pendulix {

inline emscripten::val ToJsString(std::u16string_view text) {
    return emscripten::val(std::u16string(text));
}

inline std::u16string FromJsString(const emscripten::val& text) {
    return text.as<std::u16string>();
}

}  // namespace pendulix
