#include "self_sizing.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "density_scaling.h"
#include "exception_guard.h"

namespace pendulix {

int MeasuredTextHeight(const QFont& font) {
    return QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("0")).height();
}

int MeasuredLineHeight(const QFont& font) {
    return QFontMetrics(font).lineSpacing();
}

namespace {

// The entry field's border: eight times the thin border of one pixel.
constexpr int FieldBorderAllowance = 8;

// Sizes are measured on the font as defined: a label's own condensing (below) must not feed back.
QFont Unstretched(QFont font) {
    font.setStretch(QFont::Unstretched);
    return font;
}

QSize MeasuredCaptionExtent(const QLabel& label, const QFont& font) {
    return QFontMetrics(Unstretched(font)).size(Qt::TextSingleLine, label.text());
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
    explicit SelfSizing(QWidget* control) : QObject(control), designSize_(control->size()) {
        if (auto* label = qobject_cast<QLabel*>(control))
            designMeasure_ = MeasuredCaptionExtent(*label, control->font());
        else
            designMeasure_ = {0, MeasuredLineHeight(control->font())};
        control->installEventFilter(this);
        Apply(control);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::FontChange)
            CallGuarded(watched, [&] { Apply(static_cast<QWidget*>(watched)); });
        return false;
    }

  private:
    void Apply(QWidget* control) const {
        if (auto* label = qobject_cast<QLabel*>(control)) {
            const QSize now = MeasuredCaptionExtent(*label, label->font());
            label->resize(
                CalibratedMeasure(designSize_.width(), now.width(), designMeasure_.width()),
                CalibratedMeasure(designSize_.height(), now.height(), designMeasure_.height()));
            FitCaptionInto(label);
        } else {
            const int designLine = designSize_.height() - FieldBorderAllowance;
            const int line = CalibratedMeasure(designLine, MeasuredLineHeight(control->font()),
                                               designMeasure_.height());
            control->resize(control->width(), line + FieldBorderAllowance);
        }
    }

    QSize designSize_;
    QSize designMeasure_;
};

}  // namespace

void MakeSelfSizing(QWidget* control) {
    new SelfSizing(control);
}

}  // namespace pendulix
