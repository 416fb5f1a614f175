"""The main window's form table as the build wrote it for these tests (form_table_json.cpp), from
the file PENDULIX_FORM_TABLE names: what the tests of the real program expect of its window is
read from here, the one definition the window is built from and what the rules make of it."""
import json
import os
import pathlib

_path = os.environ.get("PENDULIX_FORM_TABLE")
if not _path:
    raise SystemExit("PENDULIX_FORM_TABLE names no form table: run the test through CTest")
TABLE = json.loads(pathlib.Path(_path).read_text(encoding="utf-8"))

CAPTION: str = TABLE["caption"]
CLIENT_SIZE: tuple[int, int] = tuple(TABLE["clientSize"])
CONTROLS: dict[str, dict] = {control["name"]: control for control in TABLE["controls"]}


def of_kind(kind: str) -> list[dict]:
    """The controls of a kind ("label", "edit", "button"), in the table's order."""
    return [control for control in TABLE["controls"] if control["kind"] == kind]


def labels_for(name: str) -> list[dict]:
    """The labels that name the control."""
    return [label for label in of_kind("label") if label["labelFor"] == name]


# The control the focus starts in.
FIRST_FOCUS: str = TABLE["firstFocus"]


def tab_cycle() -> list[str]:
    """The controls Tab goes round from the first focus, as the key rules walk the tab stops."""
    return TABLE["tabCycle"]


def tab_stop_after(start: str, steps: int = 1) -> str:
    """The control that steps presses of Tab reach from start (Shift+Tab for a negative count)."""
    cycle = tab_cycle()
    return cycle[(cycle.index(start) + steps) % len(cycle)]


def tabs_from(start: str, to: str) -> int:
    """How many presses of Tab go from one control of the cycle to another."""
    cycle = tab_cycle()
    return (cycle.index(to) - cycle.index(start)) % len(cycle)


def announced(result: str) -> str:
    """What a screen reader is told of a calculation that gave result."""
    return TABLE["resultAnnounced"].replace("{result}", result)
