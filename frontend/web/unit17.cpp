/*
 * Sets up the page's window in two steps: the constructor creates the elements and binds the
 * behaviour to them, then Show lays them out and reveals the frame. Later events arrive at
 * HandleEvent, which keeps resize for itself and passes the rest to the binding.
 */
#include "unit17.h"

#include "application.h"
#include "form.h"

namespace pendulix {

using emscripten::val;

TForm17* Form17 = nullptr;

TForm17::TForm17(TApplication* /*owner*/)
    : frame_(val::global("document").call<val>("getElementById", std::string(FormElementId))) {
    CreateControls(frame_, Form17Definition);
    TForm17Behaviour<FormBinding>& form = behaviour_.emplace(binding_);
    Label1 = form.Label1;
    Label2 = form.Label2;
    Label3 = form.Label3;
    Label4 = form.Label4;
    Edit1 = form.Edit1;
    Edit2 = form.Edit2;
    Edit3 = form.Edit3;
    Edit4 = form.Edit4;
    Button1 = form.Button1;
}

void TForm17::Button1Click(const std::string& /*sender*/) {
    behaviour_->Button1Click();
}

void TForm17::Show() {
    dpi_ = PageDpi();
    LayOutControls(frame_, Form17Definition, dpi_);
    frame_.set("hidden", false);
    // Forward from Button1 goes round to the first control. The frame is unhidden before this
    // because a browser does not focus an element inside a hidden one.
    binding_.MoveFocus(Button1, true);
}

void TForm17::HandleEvent(val event) {
    const std::string type = event["type"].as<std::string>();
    if (type == "resize") {
        // A zoom changes the page's density: laid out again as the window is on such a screen.
        if (const int dpi = PageDpi(); dpi != dpi_) {
            dpi_ = dpi;
            LayOutControls(frame_, Form17Definition, dpi_);
        }
        return;
    }
    binding_.HandleEvent(event);
}

}  // namespace pendulix
