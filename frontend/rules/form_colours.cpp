/*
 * Chooses a control's text and background from the system's colours, the form's own text colour
 * and the user's contrast request. For a disabled edit, or when darker text is requested, the text
 * is moved step by step towards black or white until it contrasts enough with its background.
 */
#include <cmath>

#include <pendulix/rules/density_scaling.h>
#include <pendulix/rules/form_colours.h>

namespace pendulix {

namespace {

// The WCAG relative luminance: each sRGB channel is made linear before it is weighted, so black
// gives 0 and white gives 1.
double RelativeLuminance(Rgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.Red) + 0.7152 * linear(colour.Green) +
           0.0722 * linear(colour.Blue);
}

// `colour` moved `step` 255ths of the way to black, or to white.
Rgb Moved(Rgb colour, int step, bool towardsWhite) {
    const auto move = [&](int channel) {
        const int target = towardsWhite ? 255 : 0;
        // Towards black the difference is negative: channel 200 at step 51 becomes 200 + (-200 ×
        // 51) / 255 = 160.
        return static_cast<std::uint8_t>(channel + RoundedQuotient((target - channel) * step, 255));
    };
    return {move(colour.Red), move(colour.Green), move(colour.Blue)};
}

}  // namespace

double ContrastRatio(Rgb a, Rgb b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The lighter colour is the numerator, so the order of the arguments does not matter: black
    // and white give 1.05 / 0.05 = 21, equal colours give 1.
    return (std::fmax(la, lb) + 0.05) / (std::fmin(la, lb) + 0.05);
}

Rgb ReadableOn(Rgb text, Rgb background, double ratio) {
    // Towards whichever of black and white stands out more on the background.
    const bool towardsWhite =
        ContrastRatio({255, 255, 255}, background) > ContrastRatio({0, 0, 0}, background);
    // Step 0 is the colour itself, so text that already reaches `ratio` comes back unchanged;
    // otherwise the first step that reaches it is taken, to stay close to the original.
    for (int step = 0; step <= 255; ++step) {
        const Rgb moved = Moved(text, step, towardsWhite);
        if (ContrastRatio(moved, background) >= ratio)
            return moved;
    }
    // No step reached `ratio`, so the result is pure black or white.
    return Moved(text, 255, towardsWhite);
}

Rgb WindowColour(const SystemColours& system) {
    return system.Face;
}

ControlColours ColoursOf(const ControlDefinition& control, ContrastRequest request,
                         const SystemColours& system) {
    // A colour of the form's own gives way to the system's where the platform has colours for
    // the user's request.
    const auto own = [&](Rgb system) {
        return control.TextColor && request != ContrastRequest::SystemColours ? *control.TextColor
                                                                              : system;
    };
    ControlColours colours;
    switch (control.Kind) {
        case ControlKind::Label:
            colours = {own(system.WindowText), system.Face};
            break;
        case ControlKind::Edit:
            if (!control.Enabled)
                return {ReadableOn(system.GrayText, system.Face), system.Face};
            colours = {own(system.WindowText), system.Window};
            break;
        case ControlKind::Button:
            colours = {own(system.ButtonText), system.Face};
            break;
    }
    if (request == ContrastRequest::DarkerText)
        colours.Text = ReadableOn(colours.Text, colours.Background);
    return colours;
}

}  // namespace pendulix
