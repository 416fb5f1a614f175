#!/usr/bin/env python3
"""Turns the main window's form file (Qt Designer's .ui format) into the C++ table that the
window's shared rules and both front ends read, so that no second copy of the layout exists.

    generate_form_table.py Unit17.ui OUTPUT.cpp

Only what the window is made of is taken: the window's caption, client size, font, border icons,
placement and icon, and for each control its kind, geometry, text, own font, text colour, enabled
state, tab order, accessible name and, for a label, the control it names. A few properties only
Qt reads are known with the one value that gives what the table's other readers do anyway. Any
other property, or a known one with another value, is an error naming it: dropped silently, it
would make the two windows differ. Nothing is written then.
"""
import sys
import xml.etree.ElementTree as ET

KINDS = {"QLabel": "Label", "QLineEdit": "Edit", "QPushButton": "Button"}
BORDER_ICONS = {"biSystemMenu": "BorderIconSystemMenu", "biMinimize": "BorderIconMinimize",
                "biMaximize": "BorderIconMaximize", "biHelp": "BorderIconHelp"}

# The properties the table holds, for the window and for each kind of control.
WINDOW_PROPERTIES = {"geometry", "windowTitle", "font", "fontPixelHeight", "borderIcons",
                     "position", "iconData"}
CONTROL_PROPERTIES = {"geometry", "font", "fontPixelHeight", "palette", "text", "enabled",
                      "accessibleName"}
KIND_PROPERTIES = {"Label": CONTROL_PROPERTIES | {"buddy"}, "Edit": CONTROL_PROPERTIES,
                   "Button": CONTROL_PROPERTIES}
# Read by Qt alone, each with the value that makes Qt's control do what the Win32 one does without
# it: captions shown as typed, fields without a length limit of their own, no default button.
QT_ONLY_PROPERTIES = {
    "Label": {"textFormat": "Qt::PlainText"},
    "Edit": {"maxLength": "2147483647"},
    "Button": {"autoDefault": "false"},
}


def fail(message: str) -> None:
    sys.exit(f"generate_form_table.py: {message}")


def value_text(prop: ET.Element) -> str:
    """A property's value as written, whatever its type: "Qt::PlainText", "false", "10"."""
    value = next(iter(prop), None)
    return (value.text or "").strip() if value is not None else ""


def check_properties(name: str, props: dict[str, ET.Element], known: set[str],
                     qt_only: dict[str, str]) -> None:
    for prop_name, prop in props.items():
        if prop_name in known:
            continue
        if prop_name not in qt_only:
            fail(f"{name}: the property {prop_name} has no place in the form's table")
        if value_text(prop) != qt_only[prop_name]:
            fail(f"{name}: {prop_name} must be {qt_only[prop_name]}, not {value_text(prop)}, "
                 "or the Win32 window would differ from the Qt window")


def u16(text: str) -> str:
    """A char16_t literal; anything outside printable ASCII as a \\x escape of one code unit,
    with the literal split after it so that a following hex digit is not read into it."""
    parts = []
    units = text.encode("utf-16-le")
    for i in range(0, len(units), 2):
        code = units[i] | units[i + 1] << 8
        ch = chr(code)
        if 0x20 <= code < 0x7F and ch not in '"\\':
            if parts and parts[-1].startswith("\\x") and ch in "0123456789abcdefABCDEF":
                parts.append('" u"')
            parts.append(ch)
        else:
            parts.append(f"\\x{code:04X}")
    return 'u"' + "".join(parts) + '"'


def properties(widget: ET.Element) -> dict[str, ET.Element]:
    return {p.get("name"): p for p in widget.findall("property")}


def text_of(prop: ET.Element | None) -> str:
    if prop is None:
        return ""
    value = prop.find("string")
    return value.text or "" if value is not None else ""


def cstring_of(prop: ET.Element | None) -> str:
    if prop is None:
        return ""
    value = prop.find("cstring")
    return value.text or "" if value is not None else ""


def number_of(prop: ET.Element | None) -> int | None:
    if prop is None:
        return None
    return int(prop.find("number").text)


def rect_of(prop: ET.Element) -> str:
    rect = prop.find("rect")
    x, y, w, h = (int(rect.find(k).text) for k in ("x", "y", "width", "height"))
    return f"{{{x}, {y}, {w}, {h}}}"


def font_of(props: dict[str, ET.Element], name: str) -> str | None:
    height = number_of(props.get("fontPixelHeight"))
    if height is None:
        return None
    font = props["font"].find("font")
    family = font.find("family").text
    bold = font.find("bold") is not None and font.find("bold").text == "true"
    if font.find("pointsize") is not None or font.find("italic") is not None:
        fail(f"{name}: the font must be given by family, bold and fontPixelHeight only")
    return f"FontDefinition{{{u16(family)}, {height}, {'true' if bold else 'false'}}}"


def colour_of(props: dict[str, ET.Element]) -> str:
    palette = props.get("palette")
    if palette is None:
        return "std::nullopt"
    role = palette.find("palette/active/colorrole[@role='WindowText']/brush/color")
    red, green, blue = (int(role.find(c).text) for c in ("red", "green", "blue"))
    return f"Rgb{{{red}, {green}, {blue}}}"


def main() -> None:
    source, output = sys.argv[1], sys.argv[2]
    root = ET.parse(source).getroot()
    form = root.find("widget")
    props = properties(form)
    check_properties(form.get("name"), props, WINDOW_PROPERTIES, {})
    tab_order = [t.text for t in root.findall("tabstops/tabstop")]
    geometry = props["geometry"].find("rect")
    icons = [i for i in text_of(props.get("borderIcons")).split(",") if i]
    for icon in icons:
        if icon not in BORDER_ICONS:
            fail(f"unknown border icon {icon}")
    widgets = form.findall("widget")
    names = [w.get("name") for w in widgets]
    # A label names the control it is the buddy of; a control without a name of its own is named
    # by its label, and a label or a button by its caption.
    labelled_by = {}
    for widget in widgets:
        buddy = cstring_of(properties(widget).get("buddy"))
        if buddy:
            if buddy not in names:
                fail(f"{widget.get('name')}: names {buddy}, which the form does not have")
            labelled_by.setdefault(buddy, widget)
    controls = []
    for widget in widgets:
        name, kind = widget.get("name"), KINDS.get(widget.get("class"))
        if kind is None:
            fail(f"{name}: no control of class {widget.get('class')} in the table")
        wp = properties(widget)
        check_properties(name, wp, KIND_PROPERTIES[kind], QT_ONLY_PROPERTIES[kind])
        enabled = wp.get("enabled")
        enabled = "false" if enabled is not None and enabled.find("bool").text == "false" else "true"
        font = font_of(wp, name) or "std::nullopt"
        order = tab_order.index(name) if kind != "Label" and name in tab_order else -1
        accessible_name = text_of(wp.get("accessibleName"))
        if not accessible_name and name in labelled_by:
            accessible_name = text_of(properties(labelled_by[name]).get("text"))
        if not accessible_name:
            accessible_name = text_of(wp.get("text"))
        controls.append(
            f"        {{\"{name}\", ControlKind::{kind}, {rect_of(wp['geometry'])}, "
            f"{u16(text_of(wp.get('text')))}, {font}, {colour_of(wp)}, {enabled}, {order}, "
            f"{u16(accessible_name)}, \"{cstring_of(wp.get('buddy'))}\"}},")

    icon_file = text_of(props.get("iconData")).rsplit("/", 1)[-1]
    flags = " | ".join(BORDER_ICONS[i] for i in icons) or "0"
    lines = [
        f"// Generated by scripts/generate_form_table.py from {source.rsplit('/', 1)[-1]}; "
        "do not edit.",
        "#include <pendulix/rules/form_definition.h>",
        "",
        "namespace pendulix {",
        "",
        "const FormDefinition Form17Definition = {",
        f"    \"{form.get('name')}\",",
        f"    {u16(text_of(props.get('windowTitle')))},",
        f"    {{{int(geometry.find('width').text)}, {int(geometry.find('height').text)}}},",
        f"    {font_of(props, form.get('name'))},",
        f"    {flags},",
        f"    {'true' if text_of(props.get('position')) == 'poDesktopCenter' else 'false'},",
        f"    \"{icon_file}\",",
        "    {",
        *controls,
        "    },",
        "};",
        "",
        "}  // namespace pendulix",
        "",
    ]
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
