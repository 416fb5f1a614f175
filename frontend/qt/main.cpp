#include <QByteArray>
#include <cstdio>
#include <string>

#include <pendulix/current_number_separators.h>
#include <pendulix/rules/application_frame.h>

#include "application.h"
#include "unit17.h"

int main(int argc, char** argv) {
    // A locale that cannot be loaded changes how "1.000" is read; whoever started the program
    // from a terminal learns it there.
    if (const std::string warning = pendulix::UnavailableLocaleWarning(); !warning.empty())
        std::fprintf(stderr, "Pendulix: %s\n", warning.c_str());
    // The window scales itself to the screen density; Qt's own scaling must not come on top.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The program has no command line: Qt sees only the program's name.
    int qtArgc = argc > 0 ? 1 : 0;
    pendulix::TApplication application(qtArgc, argv);
    return pendulix::RunApplication(application, pendulix::Form17);
}
