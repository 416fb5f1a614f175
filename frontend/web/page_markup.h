// The form as the page's own markup, written when the page is built: the frame with its caption
// and icon, each control placed at the design density, the page's width for a phone, and the
// style sheet of the window's fonts and of the colours for each request of contrast a browser can
// make. It is built by the same walks that build a window, so the page is drawn, and takes typing,
// before the program has arrived; the program's TForm then takes over what is there.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <pendulix/rules/form_colours.h>
#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/front_end.h>
#include <pendulix/rules/icon_directory.h>

namespace pendulix {

class TPageMarkup {
  public:
    // A control is its element's id, which is the form's name for it.
    using Control = std::string;

    explicit TPageMarkup(const FormDefinition& form);

    // What building the window from its definition asks of it (FormWindowFrontEnd).
    Control ControlNamed(std::string_view name) const;
    Control CreateControl(const NewControl& control, const Control& label);
    void SetWindowFont(const FontDefinition& font);
    void PlaceControl(const Control& control, const ControlDefinition& definition,
                      const ControlLayout& placed);
    void SetClientSize(Size size);
    void SetWindowColour(Rgb colour);
    void SetControlColours(const Control& control, ControlColours colours);
    // The caption's icon is chosen for the design density; a denser screen scales it.
    int SmallIconSize() const { return DesignSmallIconSize; }
    void SetWindowIcon(const SmallIconImage& image);
    // The page's style sheet keeps the frame at the centre of the browser's window at every size.
    void CentreOnFirstShow() {}
    // The control has the focus as the page appears.
    void FocusOnFirstShow(const Control& control);

    // The colours set from now on are those a browser that asks the page for `request` shows.
    void ColourFor(ContrastRequest request) { request_ = request; }

    const FormDefinition& Definition() const { return form_; }

    // The frame with its controls, in the order they were made.
    std::string FrameMarkup() const;
    // The window font's families for the page's own texts, as the custom property
    // --window-font-families (the caption, the box), and the colours, the page's look first, then
    // each request's under its media query.
    std::string Style() const;

  private:
    struct Element {
        std::string Tag;
        std::map<std::string, std::string> Attributes;  // written in the order of their names
        std::string Style;
        std::u16string Text;
    };

    const FormDefinition& form_;
    std::vector<std::string> order_;  // the controls in the order they were made
    std::map<std::string, Element> elements_;
    std::string clientStyle_, fontFamilies_, icon_;
    ContrastRequest request_ = ContrastRequest::None;
    std::map<ContrastRequest, std::vector<std::string>> colourRules_;
};

static_assert(FormWindowFrontEnd<TPageMarkup>);

// The page `page` with the form in it: the frame's markup in place of the mark
// "<!-- the form -->", the style in place of "<!-- the form's style -->" and the form laid out for
// touch (TouchLayoutStyle) in place of "<!-- the form for touch -->". Throws when the page lacks a
// mark.
std::string PageWithForm(std::string_view page, const TPageMarkup& markup);

}  // namespace pendulix
