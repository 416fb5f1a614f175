#!/usr/bin/env python3
"""Turns the main window's form file (Qt Designer's .ui format) into the C++ table that the
window's shared rules and every front end read, so that no second copy of the layout exists.

    generate_form_table.py Unit17.ui OUTPUT.cpp

Only what the window is made of is taken: the window's caption, client size, font, border icons,
placement and icon, and for each control its kind, geometry, text, own font, text colour, enabled
state, tab order, accessible name, for a label the control it names, and for a button the form
class's handler of its click, by name. A few properties only
Qt reads are known with the one value that gives what the table's other readers do anyway.

What the table cannot carry is an error naming the control, the property and the value, at every
level: an element, a property, a font's or a palette's part, a value. Dropped silently, it would
make the front ends differ from each other or from the form. Nothing is written then, so the
table of the last good build stays.

A field is named by its label (the label whose buddy it is): an accessibleName that only repeats
the name the control gets anyway is refused, so that a caption is written once.
"""
import os
import sys
import tempfile
import xml.etree.ElementTree as ET
from typing import NoReturn

KINDS = {"QLabel": "Label", "QLineEdit": "Edit", "QPushButton": "Button"}
BORDER_ICONS = {"biSystemMenu": "BorderIconSystemMenu", "biMinimize": "BorderIconMinimize",
                "biMaximize": "BorderIconMaximize", "biHelp": "BorderIconHelp"}
# The one placement the table holds besides the system's own (no position at all).
DESKTOP_CENTRE = "poDesktopCenter"
ICON_FOLDER = ":/icons/"

# The properties the table holds, for the window and for each kind of control, with the element
# each one's value is written in.
WINDOW_PROPERTIES = {"geometry": "rect", "windowTitle": "string", "font": "font",
                     "fontPixelHeight": "number", "borderIcons": "string", "position": "string",
                     "iconData": "string"}
CONTROL_PROPERTIES = {"geometry": "rect", "font": "font", "fontPixelHeight": "number",
                      "palette": "palette", "text": "string", "enabled": "bool",
                      "accessibleName": "string"}
KIND_PROPERTIES = {"Label": CONTROL_PROPERTIES | {"buddy": "cstring"}, "Edit": CONTROL_PROPERTIES,
                   "Button": CONTROL_PROPERTIES}
# Read by Qt's form editor alone, each with the value that makes its preview behave as every
# window's control does (the Qt window sets the same when it makes its controls): captions shown
# as typed, fields without a length limit of their own, no default button.
QT_ONLY_PROPERTIES = {
    "Label": {"textFormat": "Qt::PlainText"},
    "Edit": {"maxLength": "2147483647"},
    "Button": {"autoDefault": "false"},
}
# A font is its family and weight; its size is fontPixelHeight, in pixels as the Win32 window
# gives it. Underline, italic, point size and the like would be lost.
FONT_PARTS = {"family", "bold"}
# The one colour a control has of its own: the text's. Designer writes it for the inactive and
# disabled groups too; those must say the same, since the table has one colour.
TEXT_COLOUR_ROLE = "WindowText"
PALETTE_GROUPS = ("active", "inactive", "disabled")
# What the file holds beside the window: its class (uic's name for it), the tab order, the
# buttons' clicks bound to the form class's handlers and those handlers, and resources, which
# must be empty.
FILE_PARTS = {"class", "widget", "tabstops", "resources", "connections", "slots"}
# The one event the table binds: a button's click, to a handler of the form class without
# parameters. A connection's hints are where Designer draws its arrow, which no window shows.
CLICK_SIGNAL = "clicked()"
CONNECTION_PARTS = {"sender", "signal", "receiver", "slot", "hints"}


class Refused(Exception):
    pass


def refuse(message: str) -> NoReturn:
    raise Refused(message)


def value_of(where: str, name: str, prop: ET.Element, kind: str) -> ET.Element:
    """The element that holds a property's value, which must be of the kind the table reads."""
    values = list(prop)
    if len(values) != 1 or values[0].tag != kind:
        written = ", ".join(f"<{v.tag}>" for v in values) or "nothing"
        refuse(f"{where}: {name} is written as {written}, where the table reads a <{kind}>")
    return values[0]


def value_text(prop: ET.Element) -> str:
    """A property's value as written, whatever its type: "Qt::PlainText", "false", "10", and
    a compound one part by part: "{family Arial, underline true}"."""
    value = next(iter(prop), None)
    return shown(value) if value is not None else ""


def shown(element: ET.Element) -> str:
    if len(element) == 0:
        return (element.text or "").strip()
    return "{" + ", ".join(f"{part.tag} {shown(part)}" for part in element) + "}"


def only_parts(where: str, element: ET.Element, allowed: set[str], what: str) -> None:
    for part in element:
        if part.tag not in allowed:
            refuse(f"{where}: {what}'s {part.tag} ({describe(part)}) has no place in the form's "
                   f"table, which takes only {', '.join(sorted(allowed))}")


def describe(element: ET.Element) -> str:
    """An element as a message names it: a widget or layout by its class, its name and the
    controls it holds; anything else by its value."""
    label = " ".join(filter(None, (element.get("class"), element.get("name"))))
    if not label:
        return shown(element) or "empty"
    held = [e.get("name") or "an unnamed " + (e.get("class") or "widget")
            for e in element.iter("widget") if e is not element]
    return f"{label}, holding {', '.join(held)}" if held else label


def integer(where: str, element: ET.Element | None, what: str) -> int:
    text = (element.text or "").strip() if element is not None else ""
    try:
        return int(text)
    except ValueError:
        refuse(f"{where}: {what} is {text!r}, not a whole number")


def text_of(prop: ET.Element | None) -> str:
    if prop is None:
        return ""
    value = prop.find("string")
    return value.text or "" if value is not None else ""


def rect_of(where: str, prop: ET.Element | None) -> tuple[int, int, int, int]:
    if prop is None:
        refuse(f"{where}: no geometry; the table places each control by its own")
    rect = value_of(where, "geometry", prop, "rect")
    only_parts(where, rect, {"x", "y", "width", "height"}, "the geometry")
    return tuple(integer(where, rect.find(k), f"the geometry's {k}")
                 for k in ("x", "y", "width", "height"))


def font_of(where: str, props: dict[str, ET.Element]) -> str | None:
    """The control's own font, from its font and fontPixelHeight, which come together."""
    if "font" not in props and "fontPixelHeight" not in props:
        return None
    if "font" not in props or "fontPixelHeight" not in props:
        given, missing = ("font", "fontPixelHeight") if "font" in props else (
            "fontPixelHeight", "font")
        refuse(f"{where}: {given} without {missing}; the table's font needs both")
    height = integer(where, value_of(where, "fontPixelHeight", props["fontPixelHeight"], "number"),
                     "fontPixelHeight")
    if height <= 0:
        refuse(f"{where}: fontPixelHeight {height} is not a height in pixels")
    font = value_of(where, "font", props["font"], "font")
    only_parts(where, font, FONT_PARTS, "the font")
    family = (font.findtext("family") or "").strip()
    if not family:
        refuse(f"{where}: the font names no family")
    bold = (font.findtext("bold") or "false").strip()
    if bold not in ("true", "false"):
        refuse(f"{where}: the font's bold is {bold!r}, not true or false")
    return f"FontDefinition{{{u16(family)}, {height}, {bold}}}"


def colour_of(where: str, props: dict[str, ET.Element]) -> str:
    """The control's text colour: the active group's WindowText, which the other groups repeat."""
    if "palette" not in props:
        return "std::nullopt"
    palette = value_of(where, "palette", props["palette"], "palette")
    only_parts(where, palette, set(PALETTE_GROUPS), "the palette")
    colours = {}
    for group in palette:
        for role in group:
            name = role.get("role")
            if role.tag != "colorrole" or name != TEXT_COLOUR_ROLE:
                refuse(f"{where}: the palette's {group.tag} {name or role.tag} colour has no place "
                       f"in the form's table, which takes the text colour ({TEXT_COLOUR_ROLE}) "
                       "alone")
            colours[group.tag] = solid_colour(where, f"the palette's {group.tag} {name}", role)
    if "active" not in colours:
        refuse(f"{where}: the palette has no active {TEXT_COLOUR_ROLE} colour")
    for group, colour in colours.items():
        if colour != colours["active"]:
            refuse(f"{where}: the palette's {group} {TEXT_COLOUR_ROLE} is Rgb{colour}, not the "
                   f"active Rgb{colours['active']}; the table has one text colour")
    return "Rgb{%d, %d, %d}" % colours["active"]


def solid_colour(where: str, what: str, role: ET.Element) -> tuple[int, int, int]:
    brush = role.find("brush")
    colour = brush.find("color") if brush is not None else None
    if colour is None or len(role) != 1 or len(brush) != 1:
        refuse(f"{where}: {what} is not one brush of one colour")
    style = brush.get("brushstyle", "SolidPattern")
    if style != "SolidPattern":
        refuse(f"{where}: {what}'s brush style {style} has no place in the form's table, which "
               "takes solid colours alone")
    alpha = colour.get("alpha", "255")
    if alpha != "255":
        refuse(f"{where}: {what}'s alpha {alpha} has no place in the form's table, which takes "
               "opaque colours alone")
    only_parts(where, colour, {"red", "green", "blue"}, what)
    rgb = tuple(integer(where, colour.find(c), f"{what}'s {c}") for c in ("red", "green", "blue"))
    if any(not 0 <= c <= 255 for c in rgb):
        refuse(f"{where}: {what} is Rgb{rgb}, out of 0 to 255")
    return rgb


def bool_of(where: str, name: str, prop: ET.Element | None, default: str) -> str:
    if prop is None:
        return default
    value = (prop[0].text or "").strip()
    if value not in ("true", "false"):
        refuse(f"{where}: {name} is {value!r}, not true or false")
    return value


def check_properties(where: str, props: dict[str, ET.Element], known: dict[str, str],
                     qt_only: dict[str, str]) -> None:
    for prop_name, prop in props.items():
        if prop_name in known:
            value_of(where, prop_name, prop, known[prop_name])
            continue
        if prop_name not in qt_only:
            refuse(f"{where}: the property {prop_name} ({value_text(prop)}) has no place in the "
                   "form's table")
        if value_text(prop) != qt_only[prop_name]:
            refuse(f"{where}: {prop_name} must be {qt_only[prop_name]}, not {value_text(prop)}, "
                   "as every window has it")


def properties(where: str, widget: ET.Element, allowed_parts: set[str]) -> dict[str, ET.Element]:
    """A widget's properties; any other part of it (a layout, a widget inside a control, ...)
    is refused, since the table holds a flat window of controls placed by their geometry."""
    props = {}
    for part in widget:
        if part.tag not in allowed_parts:
            refuse(f"{where}: the {part.tag} ({describe(part)}) has no place in the form's "
                   "table, which holds the window's controls alone, each placed by its geometry")
        if part.tag == "property":
            if part.get("name") in props:
                refuse(f"{where}: {part.get('name')} is given twice")
            props[part.get("name")] = part
    return props


def click_handlers(root: ET.Element, form_name: str, kinds: dict[str, str]) -> dict[str, str]:
    """The handler of each button's click, by the button's name: a connection of the button's
    clicked() to a slot of the form that the file declares, without parameters."""
    declared = []
    for part in root.findall("slots/*"):
        if part.tag != "slot":
            refuse(f"slots: the {part.tag} ({describe(part)}) has no place in the form's table, "
                   "which takes the form class's click handlers alone")
        declared.append((part.text or "").strip())
    handlers = {}
    for connection in root.findall("connections/*"):
        if connection.tag != "connection":
            refuse(f"connections: the {connection.tag} ({describe(connection)}) has no place in "
                   "the form's table")
        only_parts("connections", connection, CONNECTION_PARTS, "a connection")
        sender, signal, receiver, slot = ((connection.findtext(p) or "").strip()
                                          for p in ("sender", "signal", "receiver", "slot"))
        if kinds.get(sender) != "Button" or signal != CLICK_SIGNAL:
            refuse(f"connections: {sender or 'no sender'}'s {signal or 'no signal'} has no place "
                   f"in the form's table, which binds a button's {CLICK_SIGNAL} alone")
        if receiver != form_name:
            refuse(f"connections: {sender}'s click goes to {receiver or 'no receiver'}, not to "
                   f"the form {form_name}, whose handlers the table names")
        handler = slot[:-2] if slot.endswith("()") else ""
        if not handler.isidentifier():
            refuse(f"connections: {sender}'s click goes to {slot or 'no slot'}, not to a handler "
                   "without parameters")
        if slot not in declared:
            refuse(f"connections: {sender}'s click goes to {slot}, which the form's slots do not "
                   "declare")
        if sender in handlers:
            refuse(f"connections: {sender}'s click goes to {handlers[sender]}() and to {slot}; "
                   "the table binds it to one handler")
        handlers[sender] = handler
    for slot in declared:
        if slot[:-2] not in handlers.values():
            refuse(f"slots: {slot} handles no click; the table names a handler by the click it "
                   "handles")
    return handlers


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


def table_of(root: ET.Element, source_name: str) -> str:
    if root.tag != "ui":
        refuse(f"{source_name}: <{root.tag}> is not a form file")
    for part in root:
        if part.tag not in FILE_PARTS:
            refuse(f"{source_name}: the {part.tag} ({describe(part)}) has no place in the "
                   "form's table")
        if part.tag == "resources" and len(part):
            refuse(f"{source_name}: the {part.tag} ({describe(part)}) have no place in the "
                   "form's table, which takes none")
    windows = root.findall("widget")
    if len(windows) != 1:
        refuse(f"{source_name}: {len(windows)} windows, where the table holds one")
    form = windows[0]
    form_name = form.get("name")
    if not form_name or form.get("class") != "QWidget":
        refuse(f"{source_name}: the window {form_name} of class {form.get('class')}; the table "
               "holds a named QWidget, which every front end builds alike")
    props = properties(form_name, form, {"property", "widget"})
    check_properties(form_name, props, WINDOW_PROPERTIES, {})
    width, height = rect_of(form_name, props.get("geometry"))[2:]
    window_font = font_of(form_name, props)
    if window_font is None:
        refuse(f"{form_name}: no font; the controls without their own take the window's")

    icons = [i for i in text_of(props.get("borderIcons")).split(",") if i]
    for icon in icons:
        if icon not in BORDER_ICONS:
            refuse(f"{form_name}: borderIcons {icon} is not a border icon "
                   f"({', '.join(BORDER_ICONS)})")
    position = text_of(props.get("position"))
    if position not in ("", DESKTOP_CENTRE):
        refuse(f"{form_name}: position {position} has no place in the form's table, which "
               f"places the window where the system does or, with {DESKTOP_CENTRE}, at the "
               "desktop's centre")
    icon_path = text_of(props.get("iconData"))
    if icon_path and (not icon_path.startswith(ICON_FOLDER) or "/" in icon_path[len(ICON_FOLDER):]):
        refuse(f"{form_name}: iconData {icon_path} is not an icon of {ICON_FOLDER}, where every "
               "front end looks for it by its file name")

    widgets = form.findall("widget")
    names = [w.get("name") for w in widgets]
    if None in names:
        refuse(f"{form_name}: a control of class {widgets[names.index(None)].get('class')} has "
               "no name, by which every front end finds it")
    for name in names:
        if names.count(name) > 1:
            refuse(f"{form_name}: two controls are named {name}")
    kinds, props_of = {}, {}
    for widget in widgets:
        name = widget.get("name")
        kinds[name] = KINDS.get(widget.get("class"))
        if kinds[name] is None:
            refuse(f"{name}: no control of class {widget.get('class')} in the table")
        props_of[name] = properties(name, widget, {"property"})
        check_properties(name, props_of[name], KIND_PROPERTIES[kinds[name]],
                         QT_ONLY_PROPERTIES[kinds[name]])

    tab_order = [t.text for t in root.findall("tabstops/tabstop")]
    for name in tab_order:
        if kinds.get(name) not in ("Edit", "Button"):
            refuse(f"tabstops: {name} is not a field or a button of the form, which alone take "
                   "the focus")
        if tab_order.count(name) > 1:
            refuse(f"tabstops: {name} is given twice")

    click_handler = click_handlers(root, form_name, kinds)

    # A label names the control it is the buddy of; a control is named by its label, and a label
    # or a button by its caption, unless the form names it otherwise.
    labelled_by = {}
    for name in names:
        buddy = props_of[name].get("buddy")
        if buddy is not None:
            target = (buddy[0].text or "").strip()
            if target not in names:
                refuse(f"{name}: names {target}, which the form does not have")
            labelled_by.setdefault(target, name)

    controls = []
    for widget in widgets:
        name, kind, wp = widget.get("name"), kinds[widget.get("name")], props_of[widget.get("name")]
        x, y, w, h = rect_of(name, wp.get("geometry"))
        text = text_of(wp.get("text"))
        font = font_of(name, wp) or "std::nullopt"
        enabled = bool_of(name, "enabled", wp.get("enabled"), "true")
        order = tab_order.index(name) if name in tab_order else -1
        given_name = text_of(wp.get("accessibleName"))
        if name in labelled_by:
            own_name, source = text_of(props_of[labelled_by[name]].get("text")), \
                f"the caption of its label {labelled_by[name]}"
        else:
            own_name, source = text, "its own caption"
        if given_name and given_name == own_name:
            refuse(f"{name}: accessibleName {given_name!r} repeats {source}, which names it "
                   "already; leave it out")
        label_for = (wp["buddy"][0].text or "").strip() if "buddy" in wp else ""
        controls.append(
            f"        {{\"{name}\", ControlKind::{kind}, {{{x}, {y}, {w}, {h}}}, "
            f"{u16(text)}, {font}, {colour_of(name, wp)}, {enabled}, {order}, "
            f"{u16(given_name or own_name)}, \"{label_for}\", \"{click_handler.get(name, '')}\"}},")

    flags = " | ".join(BORDER_ICONS[i] for i in icons) or "0"
    lines = [
        f"// Generated by scripts/generate_form_table.py from {source_name}; do not edit.",
        "#include <pendulix/rules/form_definition.h>",
        "",
        "namespace pendulix {",
        "",
        "const FormDefinition Form17Definition = {",
        f"    \"{form_name}\",",
        f"    {u16(text_of(props.get('windowTitle')))},",
        f"    {{{width}, {height}}},",
        f"    {window_font},",
        f"    {flags},",
        f"    {'true' if position == DESKTOP_CENTRE else 'false'},",
        f"    \"{icon_path[len(ICON_FOLDER):]}\",",
        "    {",
        *controls,
        "    },",
        "};",
        "",
        "}  // namespace pendulix",
        "",
    ]
    return "\n".join(lines)


def write_whole(path: str, text: str) -> None:
    """Replaces the file at once, so that an interrupted run leaves the previous table."""
    folder = os.path.dirname(os.path.abspath(path))
    fd, temporary = tempfile.mkstemp(dir=folder, prefix=".form_table.")
    try:
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def main() -> int:
    if len(sys.argv) != 3:
        sys.exit("usage: generate_form_table.py FORM.ui OUTPUT.cpp")
    source, output = sys.argv[1], sys.argv[2]
    source_name = os.path.basename(source)
    try:
        table = table_of(ET.parse(source).getroot(), source_name)
    except ET.ParseError as e:
        sys.exit(f"generate_form_table.py: {source_name}: not a well-formed form file: {e}")
    except Refused as e:
        sys.exit(f"generate_form_table.py: {e}")
    write_whole(output, table)
    return 0


if __name__ == "__main__":
    sys.exit(main())
