// A form on a page, which the page's markup draws before the program arrives: its controls
// taken over from the document as the form's table asks (each checked against it), laid out as
// the window is on a screen of the page's density, the bindings of a form's behaviour to the
// document's elements, and the events the page's script hands on. A form class adds the fields
// that name its controls and its handlers.
#pragma once

#include <emscripten/val.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pendulix/rules/density_scaling.h>
#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/front_end.h>
#include <pendulix/rules/icon_directory.h>
#include <pendulix/rules/window_layout.h>

namespace pendulix {

class TApplication;

// The ids of the page's own elements beside the form's controls (index.html).
inline constexpr const char* AnnouncementElementId = "Announcement";
inline constexpr const char* BoxElementId = "ErrorBox";

// The page's element of id `id`; null when there is none.
emscripten::val ElementById(const std::string& id);

// The element a control of `kind` is on the page, as its markup names it.
inline const char* ElementTagOf(ControlKind kind) {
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

class TForm {
  public:
    // A control is its element's id, which is the form's name for it; the empty id is the null
    // handle.
    using Control = std::string;

    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    virtual ~TForm() = default;

    // The control of the definition named `name`: the element of that id that the form took
    // over from inside its frame; the empty id when there is none, also where the page has an
    // element of its own of that id.
    Control ControlNamed(std::string_view name) const;

    // What building the window from its definition asks of it (FormWindowFrontEnd). The page drew
    // the window already (page_markup.cpp, by the same walk): CreateControl takes each control
    // over as it is, with what the user typed into it, once it is found to be the control the
    // form asks for, and throws naming what differs. The markup is laid out for the design's
    // density at one device pixel to a CSS pixel: on such a page the layout stays as it is, and
    // on any other it is set anew for the page's density, as it is after every change of it.
    Control CreateControl(const NewControl& control, const Control& label);
    void SetWindowFont(const FontDefinition& font);
    void PlaceControl(const Control& control, const ControlDefinition& definition,
                      const ControlLayout& placed);
    void SetClientSize(Size size);
    // The page's style sheet colours the window for every request of contrast a browser makes, as
    // the form's colours give them (page_markup.cpp), and the browser shows the one asked for,
    // also when it changes: there is nothing left to set.
    void SetWindowColour(Rgb /*colour*/) {}
    void SetControlColours(const Control& /*control*/, ControlColours /*colours*/) {}
    // The caption's icon is the page's markup's, chosen for this size; the program carries no
    // icon file of its own.
    int SmallIconSize() const { return DesignSmallIconSize; }
    void SetWindowIcon(const SmallIconImage& /*image*/) {}
    // The page's style sheet keeps the frame at the centre of the browser's window at every size.
    void CentreOnFirstShow() {}
    // Given as the program starts on the page (Show).
    void FocusOnFirstShow(const Control& control) { firstFocus_ = control; }

    // What the form's behaviour asks of a control (FormFrontEnd), answered by the element
    // (form_binding.cpp): a field's value, or a label's or a button's caption.
    std::u16string ControlText(const Control& control) const;
    void SetControlText(const Control& control, std::u16string_view text);
    // What screen readers are told beyond what the elements tell them (accessibility.cpp): the
    // element's accessible description, set and taken back, and the page's polite live region.
    void Describe(const Control& control, std::u16string_view text);
    void Announce(const Control& control, std::u16string_view text);
    // The browser's answer comes later: a refusal then reaches the application's one handler.
    void CopyToClipboard(std::u16string_view text);
    // As the user's click: the element's click event.
    void Click(const Control& control);
    // Shown, enabled and in the browser's tab order.
    bool TakesFocus(const Control& control) const;
    // Focused, a field with its whole text selected.
    void FocusFromKeyboard(const Control& control);
    // The handlers of the elements' events, each in place of any before, and the button's key
    // hook.
    void OnClick(const Control& button, std::function<void()> handler);
    void OnChange(const Control& field, std::function<void()> handler);
    void OnButtonKey(const Control& button, std::function<bool(ButtonKey, KeyModifiers)> handler);

    // An event of the page for the form: a click, an input or a key on one of its controls, or the
    // page resized. Tab and Shift+Tab go round the form's controls, as in the window, rather than
    // on to the browser's own; a key that was the form's business goes no further.
    void HandleMessage(emscripten::val event);

    // Shows the form as the program starts on it: the focus on the first control unless the user
    // has put it in the form.
    void Show();

    const FormDefinition& Definition() const { return definition_; }

  protected:
    // Takes over the page's form of `definition` and its controls, laid out for the page's
    // density. Throws when the page's form differs from the definition.
    TForm(TApplication* owner, const FormDefinition& definition);

  private:
    // Whether the elements show the layout for the page's density and device pixel ratio
    // already, so that placing them writes nothing.
    bool ShowsLayout() const { return shownAt_ == std::pair{dpi_, ratio_}; }

    const FormDefinition& definition_;
    emscripten::val frame_, client_;
    std::vector<Control> controls_;  // those taken over
    // The page's device pixels per CSS pixel, and the density the form is laid out for there.
    double ratio_;
    int dpi_;
    // The density and ratio whose layout the elements show: at first the markup's.
    std::pair<int, double> shownAt_{DesignDpi, 1.0};
    Control firstFocus_;
    std::map<Control, std::function<void()>> clickHandlers_, changeHandlers_;
};

static_assert(FrontEndForm<TForm>);

}  // namespace pendulix
