#!/usr/bin/env python3
"""The form table's generator takes every part of the form or refuses the form: one that the
table cannot hold (a property, a font's or a palette's part, a value, a layout) stops it with a
message naming the control, the property and the value, and the table it wrote before stays as it
was. A field is named by its label, or by a name of its own that the form gives it.

    generate_form_table_test.py GENERATOR Unit17.ui
"""
import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PREVIOUS_TABLE = "// the table of the last good build\n"


def add_property(ui: ET.Element, widget: str, name: str, value_tag: str, value: str) -> None:
    target = ui.find(f".//widget[@name='{widget}']")
    prop = ET.SubElement(target, "property", name=name)
    ET.SubElement(prop, value_tag).text = value


def set_property(ui: ET.Element, widget: str, name: str, value: str) -> None:
    prop = ui.find(f".//widget[@name='{widget}']/property[@name='{name}']")
    next(iter(prop)).text = value


def add_xml(ui: ET.Element, path: str, xml: str) -> None:
    ui.find(path).append(ET.fromstring(xml))


def set_text(ui: ET.Element, path: str, text: str) -> None:
    ui.find(path).text = text


def remove_property(ui: ET.Element, widget: str, name: str) -> None:
    target = ui.find(f".//widget[@name='{widget}']")
    target.remove(target.find(f"property[@name='{name}']"))


def remove_xml(ui: ET.Element, path: str) -> None:
    element = ui.find(path)
    parent = next(p for p in ui.iter() if element in list(p))
    parent.remove(element)


def set_attribute(ui: ET.Element, path: str, name: str, value: str | None) -> None:
    """Sets an element's attribute, or with None takes it away."""
    element = ui.find(path)
    if value is None:
        del element.attrib[name]
    else:
        element.set(name, value)


def set_tag(ui: ET.Element, path: str, tag: str) -> None:
    ui.find(path).tag = tag


def control(name: str) -> str:
    return f"widget/widget[@name='{name}']"


PALETTE = "widget[@name='Form17']/widget[@name='Label1']/property[@name='palette']/palette"
ACTIVE_ROLE = PALETTE + "/active/colorrole"
ACTIVE_COLOUR = ACTIVE_ROLE + "/brush/color"
EDIT1_RECT = control("Edit1") + "/property[@name='geometry']/rect"
WINDOW_RECT = "widget/property[@name='geometry']/rect"
BUTTON1_FONT = control("Button1") + "/property[@name='font']/font"
ANOTHER_COLOUR = "<color alpha='255'><red>0</red><green>0</green><blue>255</blue></color>"

# Each form the generator must refuse: what is changed, and what the message says.
REFUSED = [
    ("a property of a control that the table has no place for",
     lambda ui: add_property(ui, "Edit1", "toolTip", "string", "A"),
     "Edit1: the property toolTip (A) has no place in the form's table"),
    ("a property of the window that the table has no place for",
     lambda ui: add_property(ui, "Form17", "windowOpacity", "double", "0.5"),
     "Form17: the property windowOpacity (0.5) has no place in the form's table"),
    ("a property of another kind of control",
     lambda ui: add_property(ui, "Edit2", "autoDefault", "bool", "false"),
     "Edit2: the property autoDefault (false) has no place in the form's table"),
    ("a property only Qt reads, with a value the Win32 window would not follow",
     lambda ui: set_property(ui, "Edit3", "maxLength", "10"),
     "Edit3: maxLength must be 2147483647, not 10"),
    ("a property written in a type the table does not read",
     lambda ui: add_xml(ui, "widget/widget[@name='Edit1']",
                        "<property name='enabled'><string>no</string></property>"),
     "Edit1: enabled is written as <string>, where the table reads a <bool>"),
    ("a label naming a control the form does not have",
     lambda ui: set_property(ui, "Label2", "buddy", "Edit9"),
     "Label2: names Edit9, which the form does not have"),
    ("a font part other than the family and bold",
     lambda ui: add_xml(ui, "widget/widget[@name='Label1']/property[@name='font']/font",
                        "<underline>true</underline>"),
     "Label1: the font's underline (true) has no place in the form's table"),
    *((f"a font's {part}, which the table's font cannot carry",
       lambda ui, part=part, value=value: add_xml(ui, BUTTON1_FONT, f"<{part}>{value}</{part}>"),
       f"Button1: the font's {part} ({value}) has no place in the form's table, which takes only "
       "bold, family")
      # Every other part a form file's font can be written with, as Qt's form editor writes it.
      for part, value in (("pointsize", "12"), ("weight", "63"), ("fontweight", "DemiBold"),
                          ("italic", "true"), ("strikeout", "true"), ("kerning", "false"),
                          ("antialiasing", "false"), ("stylestrategy", "NoAntialias"),
                          ("hintingpreference", "PreferNoHinting"))),
    ("a font without its height in pixels",
     lambda ui: remove_property(ui, "Button1", "fontPixelHeight"),
     "Button1: font without fontPixelHeight"),
    ("a colour role other than the text's",
     lambda ui: add_xml(ui, PALETTE + "/active",
                        "<colorrole role='Base'><brush brushstyle='SolidPattern'>"
                        "<color alpha='255'><red>0</red><green>0</green><blue>255</blue></color>"
                        "</brush></colorrole>"),
     "Label1: the palette's active Base colour has no place in the form's table"),
    ("an inactive text colour other than the active one",
     lambda ui: setattr(ui.find(PALETTE + "/inactive/colorrole/brush/color/green"), "text", "9"),
     "Label1: the palette's inactive WindowText is Rgb(255, 9, 0), not the active Rgb(255, 0, 0)"),
    ("a placement other than the desktop's centre",
     lambda ui: set_property(ui, "Form17", "position", "poScreenCenter"),
     "Form17: position poScreenCenter has no place in the form's table"),
    ("a control inside a layout",
     lambda ui: add_xml(ui, "widget", "<layout class='QVBoxLayout' name='verticalLayout'><item>"
                        "<widget class='QLineEdit' name='Edit5'/></item></layout>"),
     "Form17: the layout (QVBoxLayout verticalLayout, holding Edit5) has no place in the form's "
     "table"),
    ("a control inside a control",
     lambda ui: add_xml(ui, "widget/widget[@name='Button1']",
                        "<widget class='QLabel' name='Label5'/>"),
     "Button1: the widget (QLabel Label5) has no place in the form's table"),
    ("a connection of a signal other than a button's click",
     lambda ui: set_text(ui, "connections/connection/signal", "pressed()"),
     "connections: Button1's pressed() has no place in the form's table, which binds a button's "
     "clicked() alone"),
    ("a connection from a control that is no button",
     lambda ui: set_text(ui, "connections/connection/sender", "Edit1"),
     "connections: Edit1's clicked() has no place in the form's table"),
    ("a click bound to another object than the form",
     lambda ui: set_text(ui, "connections/connection/receiver", "Edit1"),
     "connections: Button1's click goes to Edit1, not to the form Form17"),
    ("a click bound to a handler with parameters",
     lambda ui: set_text(ui, "connections/connection/slot", "Button1Click(bool)"),
     "connections: Button1's click goes to Button1Click(bool), not to a handler without "
     "parameters"),
    ("a click bound to a handler the form does not declare",
     lambda ui: set_text(ui, "connections/connection/slot", "Calculate()"),
     "connections: Button1's click goes to Calculate(), which the form's slots do not declare"),
    ("a click bound to two handlers",
     lambda ui: ui.find("connections").append(ui.find("connections/connection")),
     "connections: Button1's click goes to Button1Click() and to Button1Click()"),
    ("a handler that handles no click",
     lambda ui: add_xml(ui, "slots", "<slot>Edit1Change()</slot>"),
     "slots: Edit1Change() handles no click"),
    ("a label among the tab stops",
     lambda ui: add_xml(ui, "tabstops", "<tabstop>Label1</tabstop>"),
     "tabstops: Label1 is not a field or a button of the form"),
    ("a field's name written again beside its label's caption",
     lambda ui: add_property(ui, "Edit2", "accessibleName", "string", "Segundo  Valor"),
     "Edit2: accessibleName 'Segundo  Valor' repeats the caption of its label Label2"),
    ("a button's name written again beside its caption",
     lambda ui: add_property(ui, "Button1", "accessibleName", "string", "Calcular"),
     "Button1: accessibleName 'Calcular' repeats its own caption"),
    # The file as a whole, and the window.
    ("a root other than a form's",
     lambda ui: set_tag(ui, ".", "form"),
     "Unit17.ui: <form> is not a form file"),
    ("a part of the file the table has no place for",
     lambda ui: add_xml(ui, ".", "<customwidgets/>"),
     "Unit17.ui: the customwidgets (empty) has no place in the form's table"),
    ("resources that are not empty",
     lambda ui: add_xml(ui, "resources", "<include location='icons.qrc'/>"),
     "Unit17.ui: the resources ({include }) have no place in the form's table, which takes none"),
    ("no window",
     lambda ui: remove_xml(ui, "widget"),
     "Unit17.ui: 0 windows, where the table holds one"),
    ("two windows",
     lambda ui: add_xml(ui, ".", "<widget class='QWidget' name='Form18'/>"),
     "Unit17.ui: 2 windows, where the table holds one"),
    ("a window that is not a QWidget",
     lambda ui: set_attribute(ui, "widget", "class", "QMainWindow"),
     "Unit17.ui: the window Form17 of class QMainWindow; the table holds a named QWidget"),
    ("a window without a name",
     lambda ui: set_attribute(ui, "widget", "name", None),
     "Unit17.ui: the window None of class QWidget; the table holds a named QWidget"),
    ("a window without a font",
     lambda ui: [remove_property(ui, "Form17", p) for p in ("font", "fontPixelHeight")],
     "Form17: no font; the controls without their own take the window's"),
    ("a window without a geometry",
     lambda ui: remove_property(ui, "Form17", "geometry"),
     "Form17: no geometry; the table places each control by its own"),
    ("a window's property given twice",
     lambda ui: add_property(ui, "Form17", "windowTitle", "string", "B"),
     "Form17: windowTitle is given twice"),
    ("a border icon the table does not know",
     lambda ui: set_property(ui, "Form17", "borderIcons", "biSystemMenu,biClose"),
     "Form17: borderIcons biClose is not a border icon (biSystemMenu, biMinimize, biMaximize, "
     "biHelp)"),
    ("an icon outside the icons' folder",
     lambda ui: set_property(ui, "Form17", "iconData", ":/images/globe.ico"),
     "Form17: iconData :/images/globe.ico is not an icon of :/icons/"),
    ("an icon in a folder inside the icons' folder",
     lambda ui: set_property(ui, "Form17", "iconData", ":/icons/old/globe.ico"),
     "Form17: iconData :/icons/old/globe.ico is not an icon of :/icons/"),
    ("an icon from the disk rather than the resources",
     lambda ui: set_property(ui, "Form17", "iconData", "globe.ico"),
     "Form17: iconData globe.ico is not an icon of :/icons/"),
    # The controls.
    ("a control without a name",
     lambda ui: set_attribute(ui, control("Edit1"), "name", None),
     "Form17: a control of class QLineEdit has no name"),
    ("two controls of one name",
     lambda ui: set_attribute(ui, control("Edit2"), "name", "Edit1"),
     "Form17: two controls are named Edit1"),
    ("a control of a class the table has none of",
     lambda ui: set_attribute(ui, control("Edit1"), "class", "QSpinBox"),
     "Edit1: no control of class QSpinBox in the table"),
    ("a control's property given twice",
     lambda ui: add_property(ui, "Edit1", "maxLength", "number", "2147483647"),
     "Edit1: maxLength is given twice"),
    ("a property with no value",
     lambda ui: add_xml(ui, control("Edit1"), "<property name='accessibleName'/>"),
     "Edit1: accessibleName is written as nothing, where the table reads a <string>"),
    ("a label's text format other than plain text",
     lambda ui: set_property(ui, "Label1", "textFormat", "Qt::RichText"),
     "Label1: textFormat must be Qt::PlainText, not Qt::RichText"),
    ("a button that is a default button",
     lambda ui: set_property(ui, "Button1", "autoDefault", "true"),
     "Button1: autoDefault must be false, not true"),
    ("enabled neither true nor false",
     lambda ui: set_property(ui, "Edit4", "enabled", "maybe"),
     "Edit4: enabled is 'maybe', not true or false"),
    # Geometries.
    ("a control without a geometry",
     lambda ui: remove_property(ui, "Edit1", "geometry"),
     "Edit1: no geometry; the table places each control by its own"),
    ("a geometry part other than the position and size",
     lambda ui: add_xml(ui, EDIT1_RECT, "<depth>3</depth>"),
     "Edit1: the geometry's depth (3) has no place in the form's table, which takes only height, "
     "width, x, y"),
    ("a geometry value that is not a whole number",
     lambda ui: set_text(ui, EDIT1_RECT + "/width", "12.5"),
     "Edit1: the geometry's width is '12.5', not a whole number"),
    ("a geometry without one of its values",
     lambda ui: remove_xml(ui, EDIT1_RECT + "/x"),
     "Edit1: the geometry's x is '', not a whole number"),
    ("a window's geometry value that is not a number",
     lambda ui: set_text(ui, WINDOW_RECT + "/height", "tall"),
     "Form17: the geometry's height is 'tall', not a whole number"),
    # Fonts.
    ("a height in pixels without a font",
     lambda ui: remove_property(ui, "Button1", "font"),
     "Button1: fontPixelHeight without font; the table's font needs both"),
    ("a height in pixels of nought",
     lambda ui: set_property(ui, "Button1", "fontPixelHeight", "0"),
     "Button1: fontPixelHeight 0 is not a height in pixels"),
    ("a negative height in pixels",
     lambda ui: set_property(ui, "Label3", "fontPixelHeight", "-16"),
     "Label3: fontPixelHeight -16 is not a height in pixels"),
    ("a height in pixels that is not a whole number",
     lambda ui: set_property(ui, "Button1", "fontPixelHeight", "16px"),
     "Button1: fontPixelHeight is '16px', not a whole number"),
    ("a height in pixels written as a text",
     lambda ui: set_tag(ui, control("Button1") + "/property[@name='fontPixelHeight']/number",
                        "string"),
     "Button1: fontPixelHeight is written as <string>, where the table reads a <number>"),
    ("a window's height in pixels written as a fraction",
     lambda ui: set_tag(ui, "widget/property[@name='fontPixelHeight']/number", "double"),
     "Form17: fontPixelHeight is written as <double>, where the table reads a <number>"),
    ("a font without a family",
     lambda ui: remove_xml(ui, BUTTON1_FONT + "/family"),
     "Button1: the font names no family"),
    ("a window's font whose family is blank",
     lambda ui: set_text(ui, "widget/property[@name='font']/font/family", " "),
     "Form17: the font names no family"),
    ("a font's bold other than true or false",
     lambda ui: add_xml(ui, BUTTON1_FONT, "<bold>yes</bold>"),
     "Button1: the font's bold is 'yes', not true or false"),
    ("a font's bold written as a number",
     lambda ui: set_text(ui, control("Edit4") + "/property[@name='font']/font/bold", "1"),
     "Edit4: the font's bold is '1', not true or false"),
    # Text colours.
    ("a palette group other than active, inactive and disabled",
     lambda ui: add_xml(ui, PALETTE, "<normal/>"),
     "Label1: the palette's normal (empty) has no place in the form's table, which takes only "
     "active, disabled, inactive"),
    ("a palette without the active text colour",
     lambda ui: remove_xml(ui, PALETTE + "/active"),
     "Label1: the palette has no active WindowText colour"),
    ("a brush style other than solid",
     lambda ui: set_attribute(ui, ACTIVE_ROLE + "/brush", "brushstyle", "Dense4Pattern"),
     "Label1: the palette's active WindowText's brush style Dense4Pattern has no place in the "
     "form's table, which takes solid colours alone"),
    ("a colour that is not opaque",
     lambda ui: set_attribute(ui, ACTIVE_COLOUR, "alpha", "128"),
     "Label1: the palette's active WindowText's alpha 128 has no place in the form's table, "
     "which takes opaque colours alone"),
    ("a colour channel above 255",
     lambda ui: set_text(ui, ACTIVE_COLOUR + "/red", "256"),
     "Label1: the palette's active WindowText is Rgb(256, 0, 0), out of 0 to 255"),
    ("a negative colour channel",
     lambda ui: set_text(ui, ACTIVE_COLOUR + "/green", "-1"),
     "Label1: the palette's active WindowText is Rgb(255, -1, 0), out of 0 to 255"),
    ("a colour channel that is not a whole number",
     lambda ui: set_text(ui, ACTIVE_COLOUR + "/blue", "0x0"),
     "Label1: the palette's active WindowText's blue is '0x0', not a whole number"),
    ("a colour part other than red, green and blue",
     lambda ui: add_xml(ui, ACTIVE_COLOUR, "<hue>0</hue>"),
     "Label1: the palette's active WindowText's hue (0) has no place in the form's table, which "
     "takes only blue, green, red"),
    ("a brush of two colours",
     lambda ui: add_xml(ui, ACTIVE_ROLE + "/brush", ANOTHER_COLOUR),
     "Label1: the palette's active WindowText is not one brush of one colour"),
    ("a colour role of two brushes",
     lambda ui: add_xml(ui, ACTIVE_ROLE, f"<brush brushstyle='SolidPattern'>{ANOTHER_COLOUR}"
                        "</brush>"),
     "Label1: the palette's active WindowText is not one brush of one colour"),
    ("a colour role without a brush",
     lambda ui: remove_xml(ui, ACTIVE_ROLE + "/brush"),
     "Label1: the palette's active WindowText is not one brush of one colour"),
    # Tab stops, handlers and connections.
    ("a tab stop given twice",
     lambda ui: add_xml(ui, "tabstops", "<tabstop>Edit1</tabstop>"),
     "tabstops: Edit1 is given twice"),
    ("a slot part other than a slot",
     lambda ui: add_xml(ui, "slots", "<signal>valueChanged()</signal>"),
     "slots: the signal (valueChanged()) has no place in the form's table, which takes the form "
     "class's click handlers alone"),
    ("a part of the connections other than a connection",
     lambda ui: add_xml(ui, "connections", "<hints/>"),
     "connections: the hints (empty) has no place in the form's table"),
    ("a connection part other than sender, signal, receiver, slot and hints",
     lambda ui: add_xml(ui, "connections/connection", "<comment>x</comment>"),
     "connections: a connection's comment (x) has no place in the form's table, which takes only "
     "hints, receiver, sender, signal, slot"),
]

# Forms the generator takes, and a row each must give the table: a field is named by its label,
# unless the form names it otherwise.
ACCEPTED = [
    ("the form itself", lambda ui: None,
     '{"Edit2", ControlKind::Edit, {440, 24, 121, 22}, u"", std::nullopt, std::nullopt, true, 1, '
     'u"Segundo  Valor", "", ""},'),
    ("a field named otherwise than its label reads",
     lambda ui: add_property(ui, "Edit2", "accessibleName", "string", "B"),
     '{"Edit2", ControlKind::Edit, {440, 24, 121, 22}, u"", std::nullopt, std::nullopt, true, 1, '
     'u"B", "", ""},'),
    ("a button's click bound to the form class's handler by name", lambda ui: None,
     '{"Button1", ControlKind::Button, {471, 159, 90, 40}, u"Calcular", '
     'FontDefinition{u"Arial", 16, false}, std::nullopt, true, 4, u"Calcular", "", '
     '"Button1Click"},'),
]


def generate(generator: str, ui_text: bytes, work: pathlib.Path) -> tuple[int, str, str]:
    """Runs the generator on the form over a table from an earlier build; its exit code, its
    message and the table afterwards."""
    form, table = work / "Unit17.ui", work / "form17_definition.cpp"
    form.write_bytes(ui_text)
    table.write_text(PREVIOUS_TABLE)
    done = subprocess.run([sys.executable, generator, str(form), str(table)],
                          capture_output=True, text=True, timeout=30)
    return done.returncode, done.stderr.strip(), table.read_text()


def main() -> int:
    generator, ui_path = sys.argv[1], pathlib.Path(sys.argv[2])
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp)
        for what, change, row in ACCEPTED:
            ui = ET.parse(ui_path).getroot()
            change(ui)
            code, message, table = generate(generator, ET.tostring(ui), work)
            passed = code == 0 and row in table
            print(("ok    " if passed else "FAIL  ") + f"{what}: exit code {code} {message}"
                  + ("" if passed or code else f", no row {row}"))
            failures += not passed
        for what, change, expected in REFUSED:
            ui = ET.parse(ui_path).getroot()
            change(ui)
            code, message, table = generate(generator, ET.tostring(ui), work)
            passed = code != 0 and expected in message and table == PREVIOUS_TABLE
            print(("ok    " if passed else "FAIL  ") + f"{what}: exit code {code}, «{message}»"
                  + ("" if table == PREVIOUS_TABLE else ", the table was overwritten"))
            failures += not passed
        code, message, table = generate(generator, b"<ui><widget", work)
        passed = (code != 0 and "not a well-formed form file" in message
                  and table == PREVIOUS_TABLE)
        print(("ok    " if passed else "FAIL  ") + f"a cut-off file: exit code {code}, «{message}»")
        failures += not passed
        # Without the table's path there is nowhere to write: the usage, and no table.
        done = subprocess.run([sys.executable, generator, str(ui_path)],
                              capture_output=True, text=True, timeout=30)
        passed = (done.returncode != 0 and "usage: generate_form_table.py FORM.ui OUTPUT.cpp"
                  in done.stderr and not done.stdout)
        print(("ok    " if passed else "FAIL  ") + f"no table to write: exit code "
              f"{done.returncode}, «{done.stderr.strip()}»")
        failures += not passed
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
