/*
 * Turns form fonts into Qt fonts and back, so the layout measures text with the same QFont the
 * controls are given.
 */
#include "fonts.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <pendulix/rules/density_scaling.h>

#include "geometry_conversion.h"
#include "text_conversion.h"

namespace pendulix {

QFont ToQFont(const FontDefinition& font) {
    QFont qfont(ToQString(font.Family));
    qfont.setPixelSize(font.PixelHeight);
    qfont.setBold(font.Bold);
    return qfont;
}

FontDefinition FromQFont(const QFont& font) {
    // Qt gives a pixel size of -1 for a font set in points, so only pixel-sized fonts keep their
    // height.
    return {FromQString(font.family()), font.pixelSize(), font.bold()};
}

Size ScreenTextMeasures::TextExtent(const FontDefinition& font, std::u16string_view text) const {
    return FromQSize(QFontMetrics(ToQFont(font)).size(Qt::TextSingleLine, ToQString(text)));
}

int ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen, DesignDpi stands in; a fractional density is rounded, 95.6 to 96.
    return screen != nullptr ? qRound(screen->logicalDotsPerInchY()) : DesignDpi;
}

}  // namespace pendulix
