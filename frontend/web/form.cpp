#include "form.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <pendulix/exceptions.h>
#include <pendulix/rules/form_behaviour.h>
#include <pendulix/rules/form_window.h>
#include <pendulix/utf8.h>

#include "button_keys.h"
#include "colours.h"
#include "fonts.h"
#include "geometry_conversion.h"
#include "text_conversion.h"

// The first way in which the page's element `id` (of `idLength` bytes) inside `client` is not the
// control the form asks for, an element `tag` with `text` and `name` (of so many code units):
// 0 when it is that control, else an ElementDifference. A field's text is the user's, and a label
// has no state of its own; `labelId` names the element that labels it, if any. Compared by the
// page's script in one call (with embind's Emval and UTF16ToString, which the module links): the
// form's nine controls in 0.3 ms, where asking for one property at a time through the module's
// values took 0.85 ms.
// clang-format off
EM_JS(int, CompareElement, (emscripten::EM_VAL client, const char* id, int idLength,
                            const char* tag, bool field, bool label, const char16_t* text,
                            int textLength, bool enabled, bool tabStop, const char16_t* name,
                            int nameLength, const char* labelId), {
    const element = document.getElementById(UTF8ToString(id, idLength));
    if (element === null || !Emval.toValue(client).contains(element))
        return 1;
    if (element.localName !== UTF8ToString(tag))
        return 2;
    if (!field && element.textContent !== UTF16ToString(text, 2 * textLength))
        return 3;
    if (!label) {
        if (element.disabled === !!enabled)
            return 4;
        if ((element.tabIndex >= 0) !== !!tabStop)
            return 5;
        if (element.getAttribute("aria-label") !== UTF16ToString(name, 2 * nameLength))
            return 6;
    }
    const labelling = UTF8ToString(labelId);
    if (labelling !== "" && document.getElementById(labelling).htmlFor !== element.id)
        return 7;
    return 0;
});
// clang-format on

namespace pendulix {

using emscripten::val;

namespace {

enum ElementDifference {
    SameControl,
    NoSuchControl,
    OtherKind,
    OtherCaption,
    OtherState,
    OtherTabStop,
    OtherAccessibleName,
    OtherLabel
};

// Thrown when the page's markup is not the form's, such as a page of another version.
Exception Differs(std::string_view what, std::string_view how) {
    return Exception(u"The page's " + Utf8ToUtf16(what) + u" is not the form's: " +
                     Utf8ToUtf16(how));
}

}  // namespace

val ElementById(const std::string& id) {
    return val::global("document").call<val>("getElementById", id);
}

TForm::TForm(TApplication* /*owner*/, const FormDefinition& definition)
    : definition_(definition),
      frame_(ElementById(definition.Name)),
      client_(frame_.isNull() ? val::null()
                              : frame_.call<val>("querySelector", std::string(".client"))),
      ratio_(DevicePixelRatio()),
      dpi_(ScreenDpi(ratio_)) {
    if (client_.isNull())
        throw Differs(definition.Name, "it has no such form with a client area");
    if (FromJsString(frame_.call<val>("getAttribute", std::string("aria-label"))) !=
        definition.Caption)
        throw Differs(definition.Name, "its caption differs");
    const ContrastRequest request = RequestedContrast();
    BuildFormWindow(*this, definition, dpi_, ScreenTextMeasures(), {}, request,
                    SystemColoursFor(request));
    shownAt_ = {dpi_, ratio_};
}

TForm::Control TForm::ControlNamed(std::string_view name) const {
    const auto control = std::find(controls_.begin(), controls_.end(), name);
    return control != controls_.end() ? *control : std::string();
}

TForm::Control TForm::CreateControl(const NewControl& made, const Control& label) {
    // A field's text is the user's: what was typed before the program arrived stays.
    switch (CompareElement(client_.as_handle(), made.Name.data(), int(made.Name.size()),
                           ElementTagOf(made.Kind), made.Kind == ControlKind::Edit,
                           made.Kind == ControlKind::Label, made.Text.data(), int(made.Text.size()),
                           made.Enabled, made.TabStop, made.AccessibleName.data(),
                           int(made.AccessibleName.size()), label.c_str())) {
        case SameControl:
            return controls_.emplace_back(made.Name);
        case NoSuchControl:
            throw Exception(MissingControlMessage(made.Name));
        case OtherKind:
            throw Differs(made.Name, "it is another kind of control");
        case OtherCaption:
            throw Differs(made.Name, "its caption differs");
        case OtherState:
            throw Differs(made.Name, "it is enabled where the form's is not, or the other way");
        case OtherTabStop:
            throw Differs(made.Name, "its place among the tab stops differs");
        case OtherAccessibleName:
            throw Differs(made.Name, "its name for screen readers differs");
        default:
            throw Differs(made.Name, "its label names another control");
    }
}

// The layout counts the screen's pixels, the page places in CSS pixels: each is divided by the
// page's device pixels per CSS pixel, so that the page shows on the screen the very pixels the
// window would.
void TForm::SetWindowFont(const FontDefinition& font) {
    if (!ShowsLayout())
        client_["style"].set("font", CssFont(font, font.PixelHeight, ratio_));
}

void TForm::PlaceControl(const Control& control, const ControlDefinition& /*definition*/,
                         const ControlLayout& placed) {
    if (ShowsLayout())
        return;
    val style = ElementById(control)["style"];
    style.set("left", CssPixels(placed.Bounds.Left, ratio_));
    style.set("top", CssPixels(placed.Bounds.Top, ratio_));
    style.set("width", CssPixels(placed.Bounds.Width, ratio_));
    style.set("height", CssPixels(placed.Bounds.Height, ratio_));
    style.set("font", CssFont(placed.Font, placed.Font.PixelHeight, ratio_));
}

void TForm::SetClientSize(Size size) {
    if (ShowsLayout())
        return;
    val style = client_["style"];
    style.set("width", CssPixels(size.Width, ratio_));
    style.set("height", CssPixels(size.Height, ratio_));
}

void TForm::HandleMessage(val event) {
    const std::string type = event["type"].as<std::string>();
    if (type == "resize") {
        // A zoom changes the page's density: laid out again as the window is on such a screen.
        const double ratio = DevicePixelRatio();
        if (const int dpi = ScreenDpi(ratio); dpi != dpi_) {
            ratio_ = ratio;
            dpi_ = dpi;
            LayOutFormWindow(*this, definition_, dpi_, ScreenTextMeasures());
            shownAt_ = {dpi_, ratio_};
        }
        return;
    }
    const std::string target = event["target"]["id"].as<std::string>();
    if (type == "click") {
        if (const auto handler = clickHandlers_.find(target); handler != clickHandlers_.end())
            handler->second();
    } else if (type == "input") {
        if (const auto handler = changeHandlers_.find(target); handler != changeHandlers_.end())
            handler->second();
    } else if (type == "keydown") {
        const std::string key = event["key"].as<std::string>();
        bool handled = false;
        if (key == "Tab") {
            // The browser's own Tab would go on to the page's other elements and its address bar.
            handled = PerformTabKey(*this, definition_, target, ModifiersOf(event));
        } else if (!ControlNamed(target).empty() &&
                   DefinedControl(definition_, target).Kind == ControlKind::Edit) {
            // A touch screen's Enter in a field moves on, as its keyboard says it will.
            handled = PerformKeyInField(*this, definition_, target, KeyPressed(event),
                                        ModifiersOf(event), PrimaryPointerOfPage());
        } else {
            handled = PressKeyOnButton(event);
        }
        if (handled)
            event.call<void>("preventDefault");
    }
}

void TForm::Show() {
    // Where the user has put the focus before the program arrived, it stays.
    const val focused = val::global("document")["activeElement"];
    if (!focused.isNull() && client_.call<bool>("contains", focused))
        return;
    if (!firstFocus_.empty())
        FocusFromKeyboard(firstFocus_);
}

}  // namespace pendulix
