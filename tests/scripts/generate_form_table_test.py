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


PALETTE = "widget[@name='Form17']/widget[@name='Label1']/property[@name='palette']/palette"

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
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
