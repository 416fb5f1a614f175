#!/usr/bin/env python3
"""The form table's generator takes every property of the form or refuses the form: one that the
table cannot hold stops it with a message naming the control and the property, and the table it
wrote before stays as it was.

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


# Each form the generator must refuse: what is changed, and what the message says.
REFUSED = [
    ("a property of a control that the table has no place for",
     lambda ui: add_property(ui, "Edit1", "toolTip", "string", "A"),
     "Edit1: the property toolTip has no place in the form's table"),
    ("a property of the window that the table has no place for",
     lambda ui: add_property(ui, "Form17", "windowOpacity", "double", "0.5"),
     "Form17: the property windowOpacity has no place in the form's table"),
    ("a property of another kind of control",
     lambda ui: add_property(ui, "Edit2", "autoDefault", "bool", "false"),
     "Edit2: the property autoDefault has no place in the form's table"),
    ("a property only Qt reads, with a value the Win32 window would not follow",
     lambda ui: set_property(ui, "Edit3", "maxLength", "10"),
     "Edit3: maxLength must be 2147483647, not 10"),
    ("a label naming a control the form does not have",
     lambda ui: set_property(ui, "Label2", "buddy", "Edit9"),
     "Label2: names Edit9, which the form does not have"),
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
        code, message, table = generate(generator, ui_path.read_bytes(), work)
        if code != 0 or 'u"Segundo  Valor", "Edit2"}' not in table:
            print(f"FAIL  the form itself: exit code {code}, {message}")
            failures += 1
        for what, change, expected in REFUSED:
            ui = ET.parse(ui_path).getroot()
            change(ui)
            code, message, table = generate(generator, ET.tostring(ui), work)
            passed = code != 0 and expected in message and table == PREVIOUS_TABLE
            print(("ok    " if passed else "FAIL  ") + f"{what}: exit code {code}, «{message}»"
                  + ("" if table == PREVIOUS_TABLE else ", the table was overwritten"))
            failures += not passed
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
