/*
 * Writes a form as HTML and CSS and puts it into a page. The calls that build a window collect
 * elements, inline styles and colour rules for each contrast request; FrameMarkup and Style turn
 * these into text, and PageWithForm puts that text where the page has its marks. A control must be
 * created before it is placed, coloured, focused or used as a label, because those steps look it
 * up by id and throw when it is missing. TForm later compares the page with the form's definition,
 * so a change to the attributes written here may need one there.
 */
#include "page_markup.h"

#include <algorithm>

#include <pendulix/exceptions.h>
#include <pendulix/rules/touch_layout.h>
#include <pendulix/utf8.h>

#include "colours.h"
#include "fonts.h"
#include "form.h"
#include "geometry_conversion.h"
#include "touch_style.h"
#include "window_icon.h"

namespace pendulix {

namespace {

// Text as HTML writes it in an element or an attribute's quotes.
std::string Escaped(std::string_view text) {
    std::string escaped;
    // A single pass, so the ampersand of an entity just written is not escaped again: a<b becomes
    // a&lt;b. Single quotes stay as they are, so attributes must be written in double quotes.
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string Escaped(std::u16string_view text) {
    return Escaped(Utf16ToUtf8(text));
}

// A phone's keyboard for a field that takes a number: its keypad of decimal numbers (which only
// changes the on-screen keyboard: every character can still be typed, where the platform offers
// it), no corrections or capitals, and its Enter named for what it does on a touch screen.
void AskForTheDecimalKeyboard(std::map<std::string, std::string>& attributes,
                              const FormDefinition& form, std::string_view field) {
    attributes["inputmode"] = "decimal";
    attributes["autocapitalize"] = "off";
    attributes["autocorrect"] = "off";
    attributes["enterkeyhint"] =
        EnterOnTouchIn(form, field) == FieldKeyAction::PressNext ? "go" : "next";
}

const std::string_view FrameMark = "<!-- the form -->";
const std::string_view StyleMark = "<!-- the form's style -->";
const std::string_view TouchMark = "<!-- the form for touch -->";

}  // namespace

TPageMarkup::TPageMarkup(const FormDefinition& form) : form_(form) {}

TPageMarkup::Control TPageMarkup::ControlNamed(std::string_view name) const {
    // A name is known only once CreateControl has run for it; before that the answer is the empty
    // id.
    return elements_.contains(std::string(name)) ? std::string(name) : std::string();
}

// Each control an element of its kind, with the form's name as its id; the browser walks Tab in
// the order the elements are written.
TPageMarkup::Control TPageMarkup::CreateControl(const NewControl& made, const Control& label) {
    const std::string id(made.Name);
    Element element{ElementTagOf(made.Kind), {{"id", id}, {"class", "control"}}, {}, {}};
    switch (made.Kind) {
        case ControlKind::Label:
            element.Text = made.Text;
            break;
        case ControlKind::Edit:
            element.Attributes["type"] = "text";
            // Escaped here because FrameMarkup writes attribute values as they stand, whereas it
            // escapes Text and Style itself.
            element.Attributes["value"] = Escaped(made.Text);
            element.Attributes["autocomplete"] = "off";
            element.Attributes["spellcheck"] = "false";
            if (made.Enabled)
                AskForTheDecimalKeyboard(element.Attributes, form_, made.Name);
            break;
        case ControlKind::Button:
            element.Attributes["type"] = "button";
            element.Text = made.Text;
            break;
    }
    // What a click runs, for the page's first script, which keeps a press until the program has
    // arrived to answer it.
    if (const std::string& handler = DefinedControl(form_, made.Name).OnClick; !handler.empty())
        element.Attributes["data-onclick"] = handler;
    if (made.Kind != ControlKind::Label) {
        // Written even when the name is empty: the bare attribute reads back as an empty string,
        // which CompareElement accepts, while a missing one would read as null and differ.
        element.Attributes["aria-label"] = Escaped(made.AccessibleName);
        if (!made.Enabled)
            element.Attributes["disabled"] = "";
        // Takes the control out of the Tab order but leaves it clickable; CompareElement checks
        // the sign of tabIndex against TabStop.
        if (!made.TabStop)
            element.Attributes["tabindex"] = "-1";
    }
    // The link is written on the label, which must therefore have been created before the control
    // it names.
    if (!label.empty())
        elements_.at(label).Attributes["for"] = id;
    elements_[id] = std::move(element);
    // Keeps the order of creation, which FrameMarkup follows and which so becomes the Tab order.
    // Each name may be created only once, or its element would be written twice.
    order_.push_back(id);
    return id;
}

void TPageMarkup::SetWindowFont(const FontDefinition& font) {
    // Appended, because SetClientSize adds to the same style; the two calls can come in either
    // order.
    clientStyle_ += "font:" + CssFont(font, font.PixelHeight) + ";";
    fontFamilies_ = CssFontFamilies(font.Family);
}

void TPageMarkup::PlaceControl(const Control& control, const ControlDefinition& /*definition*/,
                               const ControlLayout& placed) {
    // No ratio is passed, so one layout pixel is one CSS pixel, the state in which TForm leaves
    // the markup's layout untouched. Placing a control again replaces its style.
    elements_.at(control).Style =
        "left:" + CssPixels(placed.Bounds.Left) + ";top:" + CssPixels(placed.Bounds.Top) +
        ";width:" + CssPixels(placed.Bounds.Width) + ";height:" + CssPixels(placed.Bounds.Height) +
        ";font:" + CssFont(placed.Font, placed.Font.PixelHeight);
}

void TPageMarkup::SetClientSize(Size size) {
    clientStyle_ += "width:" + CssPixels(size.Width) + ";height:" + CssPixels(size.Height) + ";";
}

void TPageMarkup::SetWindowColour(Rgb colour) {
    colourRules_[request_].push_back("#" + form_.Name + "{background-color:" + CssColour(colour) +
                                     "}");
}

// A label draws no background of its own: the window's shows through.
void TPageMarkup::SetControlColours(const Control& control, ControlColours colours) {
    // Style compares rules as whole text, so equal colours must always give the same string.
    std::string rule = "#" + control + "{color:" + CssColour(colours.Text);
    if (elements_.at(control).Tag != ElementTagOf(ControlKind::Label))
        rule += ";background-color:" + CssColour(colours.Background);
    colourRules_[request_].push_back(rule + "}");
}

void TPageMarkup::SetWindowIcon(const SmallIconImage& image) {
    icon_ = CreateWindowIcon(image);
}

void TPageMarkup::FocusOnFirstShow(const Control& control) {
    elements_.at(control).Attributes["autofocus"] = "";
}

std::string TPageMarkup::FrameMarkup() const {
    const std::string caption = Escaped(form_.Caption);
    std::string markup = "<main id=\"" + form_.Name + "\" class=\"frame\" aria-label=\"" + caption +
                         "\">\n<h1 class=\"caption\">";
    // Without an icon no image is written. The empty alt text marks the image as decoration, since
    // the caption stands beside it.
    if (!icon_.empty()) {
        const std::string side = std::to_string(SmallIconSize());
        markup +=
            "<img src=\"" + icon_ + "\" alt=\"\" width=\"" + side + "\" height=\"" + side + "\">";
    }
    markup += "<span>" + caption + "</span></h1>\n<div class=\"client\" style=\"" +
              Escaped(clientStyle_) + "\">\n";
    for (const std::string& id : order_) {
        const Element& element = elements_.at(id);
        markup += "<" + element.Tag;
        // An empty value leaves just the name, as HTML's boolean attributes allow: disabled with
        // "" gives disabled, type with text gives type="text".
        for (const auto& [name, value] : element.Attributes)
            markup += " " + name + (value.empty() ? "" : "=\"" + value + "\"");
        // The style holds quoted font families such as "Arial"; unescaped, the first quote would
        // end the attribute.
        markup += " style=\"" + Escaped(element.Style) + "\">";
        // An input has neither content nor an end tag in HTML; its text is already in the value
        // attribute.
        if (element.Tag != "input")
            markup += Escaped(element.Text) + "</" + element.Tag + ">";
        markup += "\n";
    }
    return markup + "</div>\n</main>";
}

// A request's rules that the page's look has already are not written again.
std::string TPageMarkup::Style() const {
    // Empty when no rules were collected for None, and then every rule of the other requests is
    // written.
    const std::vector<std::string>& look = colourRules_.contains(ContrastRequest::None)
                                               ? colourRules_.at(ContrastRequest::None)
                                               : std::vector<std::string>();
    // The families go in unescaped, quotes included, because HTML does not decode entities inside
    // a style element.
    std::string style = "<style>\n:root{--window-font-families:" + fontFamilies_ + "}\n";
    // A media query adds no weight to a rule: of two rules for the same id the later wins, so
    // None's must come before the others.
    for (const auto& [request, rules] : colourRules_) {
        const std::string query = ContrastMediaQuery(request);
        if (!query.empty())
            style += "@media " + query + "{\n";
        for (const std::string& rule : rules)
            if (request == ContrastRequest::None ||
                std::find(look.begin(), look.end(), rule) == look.end())
                style += rule + "\n";
        if (!query.empty())
            style += "}\n";
    }
    return style + "</style>";
}

std::string PageWithForm(std::string_view page, const TPageMarkup& markup) {
    std::string written(page);
    for (const auto& [mark, replacement] :
         {std::pair{FrameMark, markup.FrameMarkup()}, std::pair{StyleMark, markup.Style()},
          std::pair{TouchMark, TouchLayoutStyle(markup.Definition())}}) {
        // Only the first occurrence is replaced, and later marks are sought in text that already
        // holds the frame. A caption cannot pass for a mark there, because Escaped has rewritten
        // its angle brackets.
        const std::size_t at = written.find(mark);
        if (at == std::string::npos)
            throw Exception(u"The page has no mark " + Utf8ToUtf16(std::string(mark)) +
                            u" for the form");
        written.replace(at, mark.size(), replacement);
    }
    return written;
}

}  // namespace pendulix
