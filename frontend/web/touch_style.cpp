#include "touch_style.h"

#include <pendulix/rules/touch_layout.h>

#include "fonts.h"
#include "geometry_conversion.h"

namespace pendulix {

namespace {

// What the browser's layout counts a CSS pixel in: 1/64.
constexpr double LayoutUnit = 1.0 / 64;

}  // namespace

std::string TouchMediaQuery(const FormDefinition& form) {
    const int below = TouchLayoutBelowWidth(form, 2 * PageFrameBorder);
    // Two decimals, below the width by more than a layout unit, and no more.
    const double widest = static_cast<int>((below - LayoutUnit) * 100) / 100.0;
    return "(pointer: coarse), (max-width: " + CssPixels(widest) + ")";
}

std::string TouchLayoutStyle(const FormDefinition& form) {
    const TouchLayout layout = LayOutForTouch(form);
    const std::string margin = CssPixels(layout.Margin);
    const std::string target = CssPixels(TouchTargetHeight);
    const std::string text = CssPixels(TouchTextHeight);
    std::string style = "<style>\n@media " + TouchMediaQuery(form) + "{\n";
    // The frame is the page: the caption its top bar, the client area below it down to the foot of
    // the screen, the column at its centre.
    style += "body{display:block}\n";
    style +=
        ".frame{display:flex;flex-direction:column;min-height:100vh;margin:0;border:0;"
        "box-shadow:none}\n";
    style += ".caption{box-sizing:border-box;min-height:" + CssPixels(layout.Bar.Height) +
             ";padding:0 " + margin + ";gap:" + CssPixels(layout.Bar.TitleHeight / 2) +
             ";font-size:" + CssPixels(layout.Bar.TitleHeight) + "}\n";
    style += ".caption img{width:" + CssPixels(layout.Bar.IconSize) +
             ";height:" + CssPixels(layout.Bar.IconSize) + "}\n";
    style +=
        ".client{display:flex;flex-direction:column;box-sizing:border-box;"
        "align-self:center;width:100%!important;height:auto!important;max-width:" +
        CssPixels(layout.ColumnMaxWidth + 2 * layout.Margin) + ";padding:0 " + margin + " " +
        margin + ";overflow:visible}\n";
    // Each control the column's width, in its row; a label's caption at its foot, right above the
    // field it names, and wrapped rather than wider than the column.
    style += ".client>.control{position:static;flex:none;width:100%!important;margin:0}\n";
    style +=
        "label.control{display:flex;align-items:flex-end;padding-bottom:4px;"
        "white-space:pre-wrap;overflow-wrap:anywhere}\n";
    style += "input.control{padding:0 8px}\n";
    int order = 0;
    for (const TouchControl& control : layout.Controls) {
        style += "#" + control.Name + "{order:" + std::to_string(order++) +
                 ";font:" + CssFont(control.Font, control.Font.PixelHeight) + "!important;";
        // A label grows with a caption wrapped onto more lines; a field or a button is one line.
        style += control.Kind == ControlKind::Label
                     ? "height:auto!important;min-height:" + CssPixels(control.Height)
                     : "height:" + CssPixels(control.Height) + "!important";
        if (control.SpaceAbove > 0)
            style += ";margin-top:" + CssPixels(control.SpaceAbove);
        style += "}\n";
    }
    // The one box, read at the same size, its button a fingertip's target.
    style += "dialog{font-size:" + text + ";max-width:calc(100vw - " +
             CssPixels(2 * layout.Margin) + ")}\n";
    style += "dialog h2{padding:" + CssPixels(layout.Margin / 2) + " " + margin + "}\n";
    style += "dialog .buttons button{min-width:" + CssPixels(2 * TouchTargetHeight) +
             ";height:" + target + ";font-size:" + text + "}\n";
    return style + "}\n</style>";
}

}  // namespace pendulix
