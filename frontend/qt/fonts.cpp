/*
 * Turns the form definition's fonts into Qt fonts and measures text with them, so the layout is
 * computed from the fonts the controls are given.
 */
#include "fonts.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <pendulix/rules/density_scaling.h>

#include "geometry_conversion.h"

namespace pendulix {

QFont ToQFont(const FontDefinition& font) {
    QFont qfont(QString::fromStdU16String(font.Family));
    // Set in pixels, not points, so that Qt does not scale the height by the screen's density
    // again.
    qfont.setPixelSize(font.PixelHeight);
    qfont.setBold(font.Bold);
    return qfont;
}

Size QtTextMeasures::TextExtent(const FontDefinition& font, std::u16string_view text) const {
    const QSize extent =
        QFontMetrics(ToQFont(font))
            .size(Qt::TextSingleLine, QString::fromUtf16(text.data(), text.size()));
    return FromQSize(extent);
}

int ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the design density is used.
    return screen != nullptr ? qRound(screen->logicalDotsPerInchY()) : DesignDpi;
}

}  // namespace pendulix
