#include "form.h"

#include <cmath>
#include <string>
#include <string_view>

#include <pendulix/rules/density_scaling.h>
#include <pendulix/rules/front_end.h>
#include <pendulix/utf8.h>

namespace pendulix {

using emscripten::val;

namespace {

// The window's fonts are Arial's; Liberation Sans and Arimo have its metrics, where Arial is
// missing.
std::string CssFont(const FontDefinition& font, double pixels) {
    return std::string(font.Bold ? "bold " : "") + std::to_string(pixels) + "px \"" +
           Utf16ToUtf8(font.Family) + "\", \"Liberation Sans\", Arimo, sans-serif";
}

std::string Px(double value) {
    return std::to_string(value) + "px";
}

double DevicePixelRatio() {
    const double ratio = val::global("devicePixelRatio").as<double>();
    return ratio > 0 ? ratio : 1.0;
}

std::string HexColour(Rgb colour) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (const int part : {colour.Red, colour.Green, colour.Blue}) {
        text += digits[part >> 4];
        text += digits[part & 15];
    }
    return text;
}

const char* TagOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return "label";
        case ControlKind::Edit:
            return "input";
        case ControlKind::Button:
            return "button";
    }
    return "div";
}

}  // namespace

val ElementById(const std::string& id) {
    return val::global("document").call<val>("getElementById", id);
}

std::string FormControlId(std::string_view name) {
    const std::string id(name);
    const val element = ElementById(id);
    const bool inForm = !element.isNull() &&
                        !element.call<val>("closest", std::string("#") + FormElementId).isNull();
    return inForm ? id : std::string();
}

int PageDpi() {
    return static_cast<int>(std::lround(DesignDpi * DevicePixelRatio()));
}

Size PageTextMeasures::TextExtent(const FontDefinition& font, std::u16string_view text) const {
    static val context = val::global("document")
                             .call<val>("createElement", std::string("canvas"))
                             .call<val>("getContext", std::string("2d"));
    context.set("font", CssFont(font, font.PixelHeight));
    const val metrics = context.call<val>("measureText", val(std::u16string(text)));
    // A line is as high as the font's ascent and descent, each in whole pixels, as the desktop's
    // font engines give them.
    return {static_cast<int>(std::lround(metrics["width"].as<double>())),
            static_cast<int>(std::ceil(metrics["fontBoundingBoxAscent"].as<double>()) +
                             std::ceil(metrics["fontBoundingBoxDescent"].as<double>()))};
}

void CreateControls(val frame, const FormDefinition& form) {
    val document = val::global("document");
    frame.call<void>("setAttribute", std::string("aria-label"), val(form.Caption));
    frame.call<val>("querySelector", std::string(".caption span"))
        .set("textContent", val(form.Caption));
    val client = frame.call<val>("querySelector", std::string(".client"));
    for (const std::size_t index : ChildWindowOrder(form)) {
        const ControlDefinition& control = form.Controls[index];
        val element = document.call<val>("createElement", std::string(TagOf(control.Kind)));
        element.set("id", control.Name);
        element.set("className", std::string("control"));
        switch (control.Kind) {
            case ControlKind::Label:
                element.set("textContent", val(control.Text));
                if (!control.LabelFor.empty())
                    element.set("htmlFor", control.LabelFor);
                break;
            case ControlKind::Edit:
                element.set("type", std::string("text"));
                element.set("value", val(control.Text));
                element.set("autocomplete", std::string("off"));
                element.set("spellcheck", false);
                break;
            case ControlKind::Button:
                element.set("type", std::string("button"));
                element.set("textContent", val(control.Text));
                break;
        }
        // Named as the form names it, whatever its label says.
        if (control.Kind != ControlKind::Label && !control.AccessibleName.empty())
            element.call<void>("setAttribute", std::string("aria-label"),
                               val(control.AccessibleName));
        element.set("disabled", !control.Enabled);
        // The page walks the tab order itself (Tab wraps round the form, as in the window); the
        // controls without a tab stop are left out of the browser's.
        if (control.Kind != ControlKind::Label && control.TabOrder < 0)
            element.set("tabIndex", -1);
        if (control.TextColor)
            element["style"].set("color", HexColour(*control.TextColor));
        client.call<void>("appendChild", element);
    }
}

namespace {

// The frame on the page, laid out as the window is: the layout is in the screen's pixels, the page
// places in CSS pixels, so each is divided by the page's device pixels per CSS pixel.
class PageWindow {
  public:
    using Control = std::string;

    explicit PageWindow(val frame)
        : client_(frame.call<val>("querySelector", std::string(".client"))),
          ratio_(DevicePixelRatio()) {}

    Control ControlNamed(std::string_view name) const { return FormControlId(name); }
    void SetWindowFont(const FontDefinition& font) {
        client_["style"].set("font", CssFont(font, font.PixelHeight / ratio_));
    }
    void PlaceControl(const Control& control, const ControlDefinition& /*definition*/,
                      const ControlLayout& placed) {
        val style = ElementById(control)["style"];
        style.set("left", Px(placed.Bounds.Left / ratio_));
        style.set("top", Px(placed.Bounds.Top / ratio_));
        style.set("width", Px(placed.Bounds.Width / ratio_));
        style.set("height", Px(placed.Bounds.Height / ratio_));
        style.set("font", CssFont(placed.Font, placed.Font.PixelHeight / ratio_));
    }
    void SetClientSize(Size size) {
        val style = client_["style"];
        style.set("width", Px(size.Width / ratio_));
        style.set("height", Px(size.Height / ratio_));
    }

  private:
    val client_;
    double ratio_;
};

static_assert(LaidOutFrontEnd<PageWindow>);

}  // namespace

void LayOutControls(val frame, const FormDefinition& form, int dpi) {
    PageWindow window(frame);
    LayOutFormWindow(window, form, dpi, PageTextMeasures());
}

}  // namespace pendulix
