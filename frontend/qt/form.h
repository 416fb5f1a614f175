// A top-level window built from its form definition: the frame and title-bar buttons, the
// controls made as the form asks, with their fonts and layout for the screen's density,
// self-sizing, their colours for what the user asks of contrast, the window icon, and its
// placement at the first show. A form class adds the fields that name its controls and its
// handlers.
#pragma once

#include <QByteArray>
#include <QWidget>
#include <string_view>

#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/front_end.h>

#include "fonts.h"

namespace pendulix {

class TForm : public QWidget {
  public:
    using Control = QWidget*;

    // The control of the definition named `name`; null when there is none.
    QWidget* ControlNamed(std::string_view name) const;

    // What building the window from its definition asks of it (FormWindowFrontEnd).
    QWidget* CreateControl(const NewControl& control, QWidget* label);
    void SetWindowFont(const FontDefinition& font);
    void PlaceControl(QWidget* control, const ControlDefinition& definition,
                      const ControlLayout& placed);
    void SetClientSize(Size size);
    void SetWindowColour(Rgb colour);
    void SetControlColours(QWidget* control, ControlColours colours);
    int SmallIconSize() const;
    void SetWindowIcon(const SmallIconImage& image);
    void CentreOnFirstShow();

    // What screen readers are told beyond what the widgets tell them (accessibility.cpp): the
    // description read when the focus comes to `control`, and a text spoken now.
    void Describe(QWidget* control, std::u16string_view text);
    void Announce(QWidget* control, std::u16string_view text);

    const FormDefinition& Definition() const { return definition_; }

  protected:
    // Builds the window, still hidden, for a screen of `dpi` logical pixels per inch, and colours
    // it as the user asks from now on. As a top-level window it has no parent widget.
    explicit TForm(const FormDefinition& definition, int dpi = ScreenDpi());

  private:
    void ColourFor(ContrastRequest request);

    const FormDefinition& definition_;
    QByteArray iconFile_;  // while the window is built: the icon's image lies in it
};

static_assert(FormWindowFrontEnd<TForm>);

}  // namespace pendulix
