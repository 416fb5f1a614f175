// The yardstick for the window's start-up: a bare Qt window with the main window's nine widgets,
// their texts, fonts and text colours at their places, all from the form's table at the design
// density, and nothing else: no layout rules, no screen-reader additions, no icons, no contrast
// setting, no placement. Built without the table's widgets (BARE_EMPTY), it is the least a Qt 6
// Widgets program does to show a window of that size.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <pendulix/rules/form_definition.h>

namespace {

QString Text(const std::u16string& text) {
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

QFont Font(const pendulix::FontDefinition& font) {
    QFont qfont(Text(font.Family));
    qfont.setPixelSize(font.PixelHeight);
    qfont.setBold(font.Bold);
    return qfont;
}

QWidget* NewWidget(const pendulix::ControlDefinition& control, QWidget* window) {
    switch (control.Kind) {
        case pendulix::ControlKind::Label:
            return new QLabel(Text(control.Text), window);
        case pendulix::ControlKind::Edit:
            return new QLineEdit(Text(control.Text), window);
        case pendulix::ControlKind::Button:
            return new QPushButton(Text(control.Text), window);
    }
    return new QWidget(window);
}

}  // namespace

int main(int argc, char** argv) {
    // As the program does: its layout is for the screen's density, not Qt's scaling.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    const pendulix::FormDefinition& form = pendulix::Form17Definition;
    QWidget window;
    window.setWindowTitle(Text(form.Caption));
    window.resize(form.ClientSize.Width, form.ClientSize.Height);
#ifndef BARE_EMPTY
    window.setFont(Font(form.Font));
    for (const pendulix::ControlDefinition& control : form.Controls) {
        QWidget* widget = NewWidget(control, &window);
        widget->setGeometry(control.Bounds.Left, control.Bounds.Top, control.Bounds.Width,
                            control.Bounds.Height);
        if (control.Font)
            widget->setFont(Font(*control.Font));
        if (control.TextColor) {
            QPalette palette = widget->palette();
            palette.setColor(
                QPalette::WindowText,
                QColor(control.TextColor->Red, control.TextColor->Green, control.TextColor->Blue));
            widget->setPalette(palette);
        }
        widget->setEnabled(control.Enabled);
    }
#endif
    window.show();
    return application.exec();
}
