#include "self_sizing.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "density_scaling.h"
#include "exception_guard.h"

namespace pendulix {

int MeasuredTextHeight(const QFont& font) {
    return QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("0")).height();
}

int MeasuredLineHeight(const QFont& font) { return QFontMetrics(font).lineSpacing(); }

namespace {

// The entry field's border: eight times the thin border of one pixel.
constexpr int FieldBorderAllowance = 8;

QSize MeasuredCaptionExtent(const QLabel& label, const QFont& font) {
    return QFontMetrics(font).size(Qt::TextSingleLine, label.text());
}

class SelfSizing : public QObject {
public:
    explicit SelfSizing(QWidget* control)
        : QObject(control), designSize_(control->size()) {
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
            label->resize(CalibratedMeasure(designSize_.width(), now.width(), designMeasure_.width()),
                          CalibratedMeasure(designSize_.height(), now.height(),
                                            designMeasure_.height()));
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

void MakeSelfSizing(QWidget* control) { new SelfSizing(control); }

}  // namespace pendulix
