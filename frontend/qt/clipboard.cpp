/*
 * Hands text to Qt's clipboard, built by pointer and length, so it needs no terminator.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace pendulix {

void CopyToClipboard(std::u16string_view text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf16(text.data(), text.size()));
}

}  // namespace pendulix
