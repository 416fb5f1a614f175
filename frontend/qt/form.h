// A top-level window built from its form definition: the frame and title-bar buttons, the
// controls that the form file's generated setup code makes, with their fonts and layout for the
// screen's density, self-sizing, the window icon, and its placement at the first show. A form
// class adds the fields that name its controls and its handlers.
#pragma once

#include <QByteArray>
#include <QWidget>
#include <functional>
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
    void SetWindowFont(const FontDefinition& font);
    void PlaceControl(QWidget* control, const ControlDefinition& definition,
                      const ControlLayout& placed);
    void SetClientSize(Size size);
    int SmallIconSize() const;
    void SetWindowIcon(const SmallIconImage& image);
    void CentreOnFirstShow();

  protected:
    // Builds the window, still hidden, for a screen of `dpi` logical pixels per inch: `setUpUi`,
    // the form file's generated setup code, makes the controls on it. As a top-level window it
    // has no parent widget. Throws when the definition names a control that setUpUi did not make.
    TForm(const FormDefinition& definition, const std::function<void(QWidget*)>& setUpUi,
          int dpi = ScreenDpi());

  private:
    QByteArray iconFile_;  // while the window is built: the icon's image lies in it
};

static_assert(FormWindowFrontEnd<TForm>);

}  // namespace pendulix
