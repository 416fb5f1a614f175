#include "self_sizing.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include <pendulix/rules/window_layout.h>

#include "application.h"
#include "fonts.h"
#include "geometry_conversion.h"
#include "text_conversion.h"

namespace pendulix {

namespace {

// Sizes are measured on the font as defined: a label's own condensing (below) must not feed back.
// Any stretch, as a font is defined, rather than 100: the same font to Qt's cache as the one the
// label draws with, where another stretch would cost a font of its own to match and load.
QFont Unstretched(QFont font) {
    font.setStretch(QFont::AnyStretch);
    return font;
}

int InkRight(const QFont& font, const QString& text) {
    const QRect ink = QFontMetrics(font).tightBoundingRect(text);
    return ink.isEmpty() ? 0 : ink.right() + 1;
}

// This platform draws some captions a pixel or two wider than the layout's own sizes allow; rather
// than lose the last letter's edge, the caption is condensed by the few percent it needs.
void FitCaptionInto(QLabel* label) {
    constexpr int LeastStretch = 90;
    const QFont unstretched = Unstretched(label->font());
    const int ink = InkRight(unstretched, label->text());
    int stretch = QFont::Unstretched;
    if (ink > label->width()) {
        // Start from the proportional guess; rounding in the narrower font may want one more.
        stretch = std::max(LeastStretch, QFont::Unstretched * label->width() / ink);
        QFont trial = unstretched;
        trial.setStretch(stretch);
        while (stretch > LeastStretch && InkRight(trial, label->text()) > label->width())
            trial.setStretch(--stretch);
    }
    const int current = label->font().stretch() == QFont::AnyStretch ? int(QFont::Unstretched)
                                                                     : label->font().stretch();
    if (stretch != current) {
        QFont font = unstretched;
        font.setStretch(stretch);
        label->setFont(font);
    }
}

class SelfSizing : public QObject {
  public:
    SelfSizing(QWidget* control, ControlKind kind)
        : QObject(control),
          kind_(kind),
          laidOutFont_(Unstretched(control->font())),
          captionFitted_(qobject_cast<QLabel*>(control) == nullptr) {
        control->installEventFilter(this);
    }

  protected:
    // A caption is fitted just before it is first drawn, not as the window is built: measuring
    // its ink loads the label's font, which the window would otherwise load before it appears
    // instead of as it paints.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent())
            return false;
        if (event->type() == QEvent::FontChange)
            TApplication::CallGuarded(watched,
                                      [&] { FontChanged(static_cast<QWidget*>(watched)); });
        else if (event->type() == QEvent::Paint && !captionFitted_)
            TApplication::CallGuarded(watched, [&] { FitCaption(static_cast<QLabel*>(watched)); });
        return false;
    }

  private:
    void FitCaption(QLabel* label) {
        captionFitted_ = true;
        FitCaptionInto(label);
    }

    void FontChanged(QWidget* control) {
        // Condensing a caption changes only the stretch; the size stays the layout's.
        if (Unstretched(control->font()) == laidOutFont_)
            return;
        laidOutFont_ = Unstretched(control->font());
        auto* label = qobject_cast<QLabel*>(control);
        const QString text = label != nullptr ? label->text() : QString();
        control->setGeometry(
            ToQRect(SelfSizedBounds(kind_, FromQRect(control->geometry()), FromQFont(laidOutFont_),
                                    FromQString(text), ScreenTextMeasures())));
        if (label != nullptr)
            FitCaption(label);
    }

    ControlKind kind_;
    QFont laidOutFont_;
    bool captionFitted_;
};

}  // namespace

void MakeSelfSizing(QWidget* control, ControlKind kind) {
    new SelfSizing(control, kind);
}

}  // namespace pendulix
