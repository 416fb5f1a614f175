// The yardsticks for the program's start-up: the least a Qt 6 Widgets program does to show a
// window of the same size, and the same with one line of text, which brings in Qt's font and
// text-shaping stack.
#include <QApplication>
#include <QWidget>
#ifdef WITH_TEXT
#include <QLabel>
#endif

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(584, 214);
#ifdef WITH_TEXT
    QLabel label(QStringLiteral("Primeiro Valor"), &window);
    label.move(26, 26);
#endif
    window.show();
    return application.exec();
}
