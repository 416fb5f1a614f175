/*
 * Computes where a form's controls stand, and in which fonts, at a given dpi. LayOutWindow starts
 * from the design, scales the window font, derives the bounds from that font's measured height M,
 * and last lets labels and edits size themselves from their final fonts. Text sizes come from the
 * caller's TextMeasures, so the result follows that font engine.
 */
#include <pendulix/rules/density_scaling.h>
#include <pendulix/rules/window_layout.h>

namespace pendulix {

int SelfSizedFieldHeight(int lineHeight) {
    return lineHeight + FieldBorderAllowance;
}

Rect SelfSizedBounds(ControlKind kind, Rect bounds, const FontDefinition& font,
                     std::u16string_view text, const TextMeasures& measures) {
    switch (kind) {
        case ControlKind::Label: {
            const Size extent = measures.TextExtent(font, text);
            return {bounds.Left, bounds.Top, extent.Width, extent.Height};
        }
        case ControlKind::Edit:
            // Measured on a fixed "0", so an empty field is as tall as a filled one.
            return {bounds.Left, bounds.Top, bounds.Width,
                    SelfSizedFieldHeight(measures.TextExtent(font, u"0").Height)};
        case ControlKind::Button:
            break;
    }
    return bounds;
}

WindowLayout LayOutWindow(const FormDefinition& form, int dpi, const TextMeasures& measures) {
    WindowLayout layout{form.Font, form.ClientSize, DesignTextHeight, {}};
    for (const ControlDefinition& control : form.Controls)
        layout.Controls.push_back(
            {control.Name, control.Bounds, control.Font ? *control.Font : form.Font});
    // At the design dpi nothing is measured: bounds stay as designed, even for the labels and
    // edits that otherwise size themselves.
    if (dpi == DesignDpi)
        return layout;

    layout.Font.PixelHeight = ScaledWindowFontHeight(form.Font.PixelHeight, dpi);
    layout.M = measures.TextExtent(layout.Font, u"0").Height;
    for (std::size_t i = 0; i < form.Controls.size(); ++i) {
        const ControlDefinition& control = form.Controls[i];
        ControlLayout& placed = layout.Controls[i];
        if (!control.Font)
            placed.Font = layout.Font;
        // An unchanged M leaves bounds and own fonts as designed, while inherited fonts have
        // already taken the new window font.
        if (layout.M == DesignTextHeight)
            continue;
        placed.Bounds = ScaledControlRect(control.Bounds, layout.M);
        if (control.Kind == ControlKind::Edit)
            placed.Bounds.Height = control.Bounds.Height;
        if (control.Font)
            placed.Font.PixelHeight = ScaledOwnFontHeight(control.Font->PixelHeight, dpi, layout.M);
    }
    if (layout.M != DesignTextHeight)
        layout.ClientSize = ScaledClientSize(form.ClientSize, layout.M);

    for (std::size_t i = 0; i < form.Controls.size(); ++i) {
        const ControlDefinition& control = form.Controls[i];
        ControlLayout& placed = layout.Controls[i];
        placed.Bounds =
            SelfSizedBounds(control.Kind, placed.Bounds, placed.Font, control.Text, measures);
    }
    return layout;
}

}  // namespace pendulix
