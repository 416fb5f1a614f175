// Writes the page with the main window's form in it, when the page is built: run by node.
//
//     write_page PAGE ICONS OUTPUT
//
// PAGE is the page without the form, ICONS the folder of the program's icons, OUTPUT the page to
// write. The output is replaced whole, or, on any failure, left as it was.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

#include <pendulix/exceptions.h>
#include <pendulix/rules/density_scaling.h>
#include <pendulix/rules/form_window.h>
#include <pendulix/utf8.h>

#include "colours.h"
#include "page_markup.h"
#include "window_icon.h"

namespace {

using namespace pendulix;

// At the design density the layout is the design, and nothing is measured.
class NothingMeasured : public TextMeasures {
  public:
    Size TextExtent(const FontDefinition&, std::u16string_view) const override {
        throw Exception(u"Text measured at the design density");
    }
};

std::string ReadWhole(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Exception(u"Cannot read " + Utf8ToUtf16(path));
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteWhole(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file.flush())
            throw Exception(u"Cannot write " + Utf8ToUtf16(temporary));
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        throw Exception(u"Cannot replace " + Utf8ToUtf16(path));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: write_page PAGE ICONS OUTPUT\n");
        return 2;
    }
    try {
        TPageMarkup markup(Form17Definition);
        BuildFormWindow(markup, Form17Definition, DesignDpi, NothingMeasured(),
                        IconFileResource(argv[2], Form17Definition.IconFile), ContrastRequest::None,
                        SystemColoursFor(ContrastRequest::None));
        markup.ColourFor(ContrastRequest::DarkerText);
        ColourFormWindow(markup, Form17Definition, ContrastRequest::DarkerText,
                         SystemColoursFor(ContrastRequest::DarkerText));
        WriteWhole(argv[3], PageWithForm(ReadWhole(argv[1]), markup));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "write_page: %s\n", e.what());
        return 1;
    }
}
