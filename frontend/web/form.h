// A form on a page, which the page's markup draws before the program arrives: its controls
// taken over from the document as the form's table asks (each checked against it), laid out as
// the window is on a screen of the page's density where that is not the design's, and the events
// the page's script hands on. A form class adds the fields that name its controls and its
// handlers.
#pragma once

#include <emscripten/val.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/front_end.h>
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

    // The control of the definition named `name`: the element of that id inside the form; the
    // empty id when there is none, also where the page has an element of its own of that id.
    Control ControlNamed(std::string_view name) const;

    // What taking the window over from the page asks of it. The page drew each control already:
    // CreateControl takes it over as it is, with what the user typed into it, once it is found
    // to be the control the form asks for; throws naming what differs.
    Control CreateControl(const NewControl& control, const Control& label);
    void SetWindowFont(const FontDefinition& font);
    void PlaceControl(const Control& control, const ControlDefinition& definition,
                      const ControlLayout& placed);
    void SetClientSize(Size size);

    // What screen readers are told beyond what the elements tell them (accessibility.cpp): the
    // description read when the focus comes to `control`, and a text spoken now.
    void Describe(const Control& control, std::u16string_view text);
    void Announce(const Control& control, std::u16string_view text);

    // Makes `handler` what runs when `button` is clicked, or `field`'s text changes, in place of
    // any before; it gets the control as its sender.
    void SetOnClick(const Control& button, std::function<void(const Control& sender)> handler);
    void SetOnChange(const Control& field, std::function<void(const Control& sender)> handler);

    // An event of the page for the form: a click, an input or a key on one of its controls, or the
    // page resized. Tab and Shift+Tab go round the form's controls, as in the window, rather than
    // on to the browser's own; a key that was the form's business goes no further.
    void HandleMessage(emscripten::val event);

    // Shows the form as the program starts on it: laid out for the page's density where it is not
    // the design's, the focus on the first control unless the user has put it in the form.
    void Show();

    const FormDefinition& Definition() const { return definition_; }

  protected:
    // Takes over the page's form of `definition` and its controls. Throws when the page's form
    // differs from the definition.
    TForm(TApplication* owner, const FormDefinition& definition);

  private:
    const FormDefinition& definition_;
    emscripten::val frame_, client_;
    int dpi_;
    std::map<Control, std::function<void(const Control&)>> clickHandlers_, changeHandlers_;
};

static_assert(ControlMakingFrontEnd<TForm> && LaidOutFrontEnd<TForm>);

}  // namespace pendulix
