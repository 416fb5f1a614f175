// A top-level window built from its form definition: the frame and title-bar buttons, the
// controls made as the form asks, with their fonts and layout for the screen's density and their
// names for screen readers, their colours for what the user asks of contrast, the window icon, the
// focus it remembers, and its placement at the first show; and the bindings of a form's behaviour
// to its controls. A form class adds the fields that name its controls and its handlers.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/front_end.h>

#include "accessibility.h"
#include "colours.h"
#include "fonts.h"

namespace pendulix {

class TApplication;

class TForm {
  public:
    using Control = HWND;

    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    virtual ~TForm();

    HWND Handle() const { return handle_; }

    // Shows the window by the ShowWindow command `showCommand`. A form defined to open at the
    // desktop's centre is moved there just before it is first shown, and never again.
    void Show(int showCommand);

    // The control of the definition named `name`; null when there is none.
    HWND ControlNamed(std::string_view name) const;

    // What building the window from its definition asks of it (FormWindowFrontEnd). A window has
    // no font of its own to set: every control gets its font as it is placed.
    HWND CreateControl(const NewControl& control, HWND label);
    void SetWindowFont(const FontDefinition&) {}
    void PlaceControl(HWND control, const ControlDefinition& definition,
                      const ControlLayout& placed);
    void SetClientSize(Size size);
    void SetWindowColour(Rgb colour) { windowColour_ = colour; }
    void SetControlColours(HWND control, ControlColours colours) { colours_[control] = colours; }
    int SmallIconSize() const;
    void SetWindowIcon(const SmallIconImage& image);
    void CentreOnFirstShow() { centreOnFirstShow_ = true; }
    // The control the focus goes to at the first activation (RestoreFocus).
    void FocusOnFirstShow(HWND control) { firstFocus_ = control; }

    // What the form's behaviour asks of a control (FormFrontEnd), answered by the child window
    // (form_binding.cpp). The whole window text, of any length: an edit control's, a static's or
    // a button's caption.
    std::u16string ControlText(HWND control) const;
    // Replaces it, also while the control is disabled; an entry field shows its new text from the
    // first character, however wide it is.
    void SetControlText(HWND control, std::u16string_view text);
    // What screen readers are told beyond what the controls tell them (accessibility.cpp). Gives
    // `control` the description `description`, or none for an empty one, and tells them that it
    // changed, even when the text is the one it had.
    void Describe(HWND control, std::u16string_view description);
    // Raises `text` for screen readers to speak now, as a UI Automation notification where the
    // system has one; an empty text raises nothing.
    void Announce(HWND control, std::u16string_view text);
    // On behalf of the form's window; throws with the system's words when the clipboard cannot be
    // had.
    void CopyToClipboard(std::u16string_view text);
    // As the button itself tells its parent of a click.
    void Click(HWND control);
    // Shown, enabled and a tab stop.
    bool TakesFocus(HWND control) const;
    // As the dialog manager gives it for Tab: an entry field selects its whole text.
    void FocusFromKeyboard(HWND control);
    // The handlers of the controls' notifications, each in place of any before, and the button's
    // key hook; the window procedures guard them.
    void OnClick(HWND button, std::function<void()> handler);
    void OnChange(HWND field, std::function<void()> handler);
    void OnButtonKey(HWND button, std::function<bool(ButtonKey, KeyModifiers)> handler);

    const FormDefinition& Definition() const { return definition_; }

  protected:
    // Builds the window, still hidden, with its controls, coloured as the user asks of contrast
    // from now on. The main form of an application that puts it on the taskbar has a taskbar
    // button of its own; any other form is owned by the application's window. Throws when a window
    // cannot be created.
    TForm(TApplication* owner, const FormDefinition& definition);

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR subclassId, DWORD_PTR form);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HFONT FontFor(const FontDefinition& font);
    // The request of the user now, as the application answers it.
    ContrastRequest RequestedContrast() const;
    // Colours the window anew for the user's request and the system's colours, and repaints it.
    void Recolour();
    // What a control's WM_CTLCOLOR* message answers: its colours on `dc`, and its background's
    // brush; null for a control without colours of the form's.
    HBRUSH PaintColours(HWND control, HDC dc);
    // Paints `control` when it is a disabled entry field with colours of the form's; false for
    // any other, which paints itself.
    bool PaintDisabledField(HWND control);
    void RestoreFocus();
    // The services for assistive technology of the application, or of a system without any.
    AccessibilityServices& Accessibility() const;
    // Sets the names and descriptions on the services, the first time a screen reader asks for
    // one of the form's windows.
    void Annotate();

    TApplication* owner_;
    const FormDefinition& definition_;
    HWND handle_ = nullptr;
    std::vector<HWND> controls_;  // in definition order
    std::vector<std::pair<FontDefinition, UniqueFont>> fonts_;
    Rgb windowColour_;
    std::map<HWND, ControlColours> colours_;
    std::set<HWND> labels_;
    SolidBrushes brushes_;
    std::map<HWND, std::function<void()>> clickHandlers_;
    std::map<HWND, std::function<void()>> changeHandlers_;
    std::map<HWND, std::u16string> descriptions_;  // the controls that have one
    bool annotated_ = false;
    HICON icon_ = nullptr;
    HWND firstFocus_ = nullptr;
    HWND lastFocus_ = nullptr;
    bool centreOnFirstShow_ = false;
};

static_assert(FrontEndForm<TForm>);

}  // namespace pendulix
