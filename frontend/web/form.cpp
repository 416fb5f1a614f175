#include "form.h"

#include <utility>
#include <vector>

#include <pendulix/exceptions.h>
#include <pendulix/rules/density_scaling.h>
#include <pendulix/utf8.h>

#include "button_keys.h"
#include "fonts.h"
#include "form_binding.h"
#include "geometry_conversion.h"
#include "text_conversion.h"

namespace pendulix {

using emscripten::val;

namespace {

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
      dpi_(DesignDpi) {
    if (client_.isNull())
        throw Differs(definition.Name, "it has no such form with a client area");
    if (FromJsString(frame_.call<val>("getAttribute", std::string("aria-label"))) !=
        definition.Caption)
        throw Differs(definition.Name, "its caption differs");
    CreateFormControls(*this, definition);
}

TForm::Control TForm::ControlNamed(std::string_view name) const {
    const std::string id(name);
    const val element = ElementById(id);
    return !element.isNull() && client_.call<bool>("contains", element) ? id : std::string();
}

TForm::Control TForm::CreateControl(const NewControl& made, const Control& label) {
    const Control control = ControlNamed(made.Name);
    if (control.empty())
        throw Exception(MissingControlMessage(made.Name));
    const val element = ElementById(control);
    if (element["localName"].as<std::string>() != ElementTagOf(made.Kind))
        throw Differs(made.Name, "it is another kind of control");
    // A field's text is the user's: what was typed before the program arrived stays.
    if (made.Kind != ControlKind::Edit && FromJsString(element["textContent"]) != made.Text)
        throw Differs(made.Name, "its caption differs");
    if (made.Kind != ControlKind::Label) {
        if (element["disabled"].as<bool>() == made.Enabled)
            throw Differs(made.Name, "it is enabled where the form's is not, or the other way");
        if ((element["tabIndex"].as<int>() >= 0) != made.TabStop)
            throw Differs(made.Name, "its place among the tab stops differs");
        if (FromJsString(element.call<val>("getAttribute", std::string("aria-label"))) !=
            made.AccessibleName)
            throw Differs(made.Name, "its name for screen readers differs");
    }
    if (!label.empty() && ElementById(label)["htmlFor"].as<std::string>() != control)
        throw Differs(made.Name, "its label names another control");
    return control;
}

// The layout counts the screen's pixels, the page places in CSS pixels: each is divided by the
// page's device pixels per CSS pixel, so that the page shows on the screen the very pixels the
// window would.
void TForm::SetWindowFont(const FontDefinition& font) {
    client_["style"].set("font", CssFont(font, font.PixelHeight, DevicePixelRatio()));
}

void TForm::PlaceControl(const Control& control, const ControlDefinition& /*definition*/,
                         const ControlLayout& placed) {
    const double ratio = DevicePixelRatio();
    val style = ElementById(control)["style"];
    style.set("left", CssPixels(placed.Bounds.Left, ratio));
    style.set("top", CssPixels(placed.Bounds.Top, ratio));
    style.set("width", CssPixels(placed.Bounds.Width, ratio));
    style.set("height", CssPixels(placed.Bounds.Height, ratio));
    style.set("font", CssFont(placed.Font, placed.Font.PixelHeight, ratio));
}

void TForm::SetClientSize(Size size) {
    const double ratio = DevicePixelRatio();
    val style = client_["style"];
    style.set("width", CssPixels(size.Width, ratio));
    style.set("height", CssPixels(size.Height, ratio));
}

void TForm::SetOnClick(const Control& button, std::function<void(const Control&)> handler) {
    clickHandlers_[button] = std::move(handler);
}

void TForm::SetOnChange(const Control& field, std::function<void(const Control&)> handler) {
    changeHandlers_[field] = std::move(handler);
}

void TForm::HandleMessage(val event) {
    const std::string type = event["type"].as<std::string>();
    if (type == "resize") {
        // A zoom changes the page's density: laid out again as the window is on such a screen.
        if (const int dpi = ScreenDpi(); dpi != dpi_) {
            dpi_ = dpi;
            LayOutFormWindow(*this, definition_, dpi_, ScreenTextMeasures());
        }
        return;
    }
    const std::string target = event["target"]["id"].as<std::string>();
    if (type == "click") {
        if (const auto handler = clickHandlers_.find(target); handler != clickHandlers_.end())
            handler->second(target);
    } else if (type == "input") {
        if (const auto handler = changeHandlers_.find(target); handler != changeHandlers_.end())
            handler->second(target);
    } else if (type == "keydown") {
        const KeyModifiers modifiers = ModifiersOf(event);
        bool handled = false;
        if (event["key"].as<std::string>() == "Tab" && !modifiers.Ctrl && !modifiers.Alt) {
            FormBinding binding(*this);
            MoveFocusAlongTabOrder(binding, definition_, target, !modifiers.Shift);
            handled = true;
        } else {
            handled = PressKeyOnButton(event);
        }
        if (handled)
            event.call<void>("preventDefault");
    }
}

void TForm::Show() {
    if (const int dpi = ScreenDpi(); dpi != DesignDpi) {
        dpi_ = dpi;
        LayOutFormWindow(*this, definition_, dpi_, ScreenTextMeasures());
    }
    // Where the user has put the focus before the program arrived, it stays.
    const val focused = val::global("document")["activeElement"];
    if (!focused.isNull() && client_.call<bool>("contains", focused))
        return;
    if (const std::string_view first = FirstFocusedControl(definition_); !first.empty()) {
        FormBinding binding(*this);
        binding.FocusFromKeyboard(FindControl(*this, first));
    }
}

}  // namespace pendulix
