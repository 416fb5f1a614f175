// The program's UTF-16 texts as Qt's strings, and back: the one place they are converted.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace pendulix {

inline QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string FromQString(const QString& text) {
    return text.toStdU16String();
}

}  // namespace pendulix
