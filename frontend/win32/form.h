// A top-level window built from its form definition: the frame and title-bar buttons, the
// controls made as the form asks, with their fonts and layout for the screen's density and their
// names for screen readers, their colours for what the user asks of contrast, the window icon, the
// focus it remembers, and its placement at the first show. A form class adds the fields that name
// its controls and its handlers.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <optional>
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

    // What screen readers are told beyond what the controls tell them (accessibility.cpp). Gives
    // `control` the description `description`, or none for an empty one, and tells them that it
    // changed, even when the text is the one it had.
    void Describe(HWND control, std::u16string_view description);
    // Raises `text` for screen readers to speak now, as a UI Automation notification where the
    // system has one; an empty text raises nothing.
    void Announce(HWND control, std::u16string_view text);

    const FormDefinition& Definition() const { return definition_; }

    // Makes `handler` the click handler of `button`, in place of any before; it gets the button as
    // its sender.
    void SetOnClick(HWND button, std::function<void(HWND sender)> handler);

    // Makes `handler` what runs whenever the text of the entry field `field` changes.
    void SetOnChange(HWND field, std::function<void(HWND sender)> handler);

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
    std::map<HWND, std::function<void(HWND)>> clickHandlers_;
    std::map<HWND, std::function<void(HWND)>> changeHandlers_;
    std::map<HWND, std::u16string> descriptions_;  // the controls that have one
    bool annotated_ = false;
    HICON icon_ = nullptr;
    HWND lastFocus_ = nullptr;
    bool centreOnFirstShow_ = false;
    std::optional<Rect> centredAt_;  // where the window was made centred, frame included
};

static_assert(FormWindowFrontEnd<TForm>);

}  // namespace pendulix
