#include "unit17.h"

#include <pendulix/rules/keyboard_rules.h>

#include "application.h"
#include "form.h"

namespace pendulix {

using emscripten::val;

TForm17* Form17 = nullptr;

namespace {

// The button's keys as the window rules name them, from the browser's key names.
ButtonKey ButtonKeyOf(const std::string& key) {
    if (key == "Enter")
        return ButtonKey::Enter;
    if (key == " ")
        return ButtonKey::Space;
    if (key == "ArrowLeft")
        return ButtonKey::Left;
    if (key == "ArrowUp")
        return ButtonKey::Up;
    if (key == "ArrowRight")
        return ButtonKey::Right;
    if (key == "ArrowDown")
        return ButtonKey::Down;
    if (key == "c" || key == "C")
        return ButtonKey::C;
    if (key == "Insert")
        return ButtonKey::Insert;
    return ButtonKey::Other;
}

}  // namespace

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
    const std::string target = event["target"]["id"].as<std::string>();
    if (type == "click" && target == Button1)
        Button1Click(target);
    else if (type == "input" && (target == Edit1 || target == Edit2 || target == Edit3))
        behaviour_->EntryChanged();
    else if (type == "keydown")
        KeyDown(event, target);
}

void TForm17::KeyDown(val event, const std::string& target) {
    const std::string key = event["key"].as<std::string>();
    const KeyModifiers modifiers{.Shift = event["shiftKey"].as<bool>(),
                                 // The Command key is a Mac's Ctrl.
                                 .Ctrl = event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>(),
                                 .Alt = event["altKey"].as<bool>()};
    bool handled = false;
    if (key == "Tab" && !modifiers.Ctrl && !modifiers.Alt) {
        // Tab and Shift+Tab go round the form's controls, as in the window, rather than on to the
        // browser's own.
        binding_.MoveFocus(target, !modifiers.Shift);
        handled = true;
    } else if (target == Button1) {
        handled = behaviour_->KeyOnButton1(ButtonKeyOf(key), modifiers);
    }
    if (handled)
        event.call<void>("preventDefault");
}

}  // namespace pendulix
