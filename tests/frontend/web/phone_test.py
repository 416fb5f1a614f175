"""The page (build/web) on phones and at a desktop's large zooms, in Debian's headless Chromium
with the device's viewport, density and touch emulated, measured in what the eye gets: the
page's CSS pixels times the scale the viewport is shown at (visualViewport.scale). On each screen
the whole form is there to see and reach without sideways scrolling, every control a fingertip's
target with text read without zooming where it is laid out for touch; taps and the on-screen
keyboard's Enter calculate; the fields ask for the keyboard of numbers; the touch form is the
first paint, before any script, and nothing moves when the program arrives; a rotation keeps what
was typed; the box of a failure reads at the phone's size; the installed app has its icons and
opens offline; axe-core finds nothing of the WCAG 2.2 AA rules but the form's own red.

What the page is held to comes from the form's table as the program's module has it, and from the
screens listed here. Environment as for page_test.py.
"""
import base64
import dataclasses
import json
import struct
import time
import unittest

import page_test
from page_test import (FORM_TABLE, RESULT, SCREENSHOTS, announced, axe_violations, failure_cases,
                       serve_to_a_browser)


@dataclasses.dataclass(frozen=True)
class Screen:
    name: str
    width: int  # CSS pixels of the viewport
    height: int
    ratio: float  # device pixels per CSS pixel
    mobile: bool = True  # a phone's browser, which honours the page's viewport
    touch: bool = True  # a touch screen: the primary pointer is coarse
    touch_layout: bool = True  # the form laid out for touch, rather than the designed window

    def landscape(self):
        return dataclasses.replace(self, name=self.name + " turned", width=self.height,
                                   height=self.width)


PHONES = [
    Screen("390x844 at 3x", 390, 844, 3),
    Screen("360x800 at 3x", 360, 800, 3),
    Screen("320x568 at 2x", 320, 568, 2),
    Screen("844x390 at 3x, landscape", 844, 390, 3),
]


def desktop_zoom(percent, window_fits):
    """A desktop browser's window of 1280 x 800 zoomed in: a viewport as many times smaller, as
    many device pixels to a CSS pixel, and a mouse."""
    ratio = percent / 100
    return Screen(f"1280x800 at {percent} %", round(1280 / ratio), round(800 / ratio), ratio,
                  mobile=False, touch=False, touch_layout=not window_fits)


# At 200 % the viewport is 640 wide, and the window, 586 wide, fits; at 300 % it is 427 wide.
ZOOMS = [desktop_zoom(200, True), desktop_zoom(300, False), desktop_zoom(400, False)]

WCAG_22_AA = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa"]

# Each control's box and text in what the eye gets, where it is in the page (document
# coordinates, CSS pixels), whether its own text overflows it, and the page's scroll extent.
MEASURE = """(() => {
    const scale = visualViewport.scale;
    const box = (e) => { const r = e.getBoundingClientRect();
        return {left: r.left + scrollX, top: r.top + scrollY, right: r.right + scrollX,
                bottom: r.bottom + scrollY, width: r.width * scale, height: r.height * scale,
                text: parseFloat(getComputedStyle(e).fontSize) * scale,
                overflows: e.scrollWidth > e.clientWidth + 1}; };
    const controls = {};
    for (const e of document.querySelectorAll('.client > .control'))
        controls[e.id] = box(e);
    return {scale, controls, caption: box(document.querySelector('.caption')),
            icon: box(document.querySelector('.caption img')),
            pageWidth: document.scrollingElement.scrollWidth,
            viewportWidth: document.documentElement.clientWidth,
            coarse: matchMedia('(pointer: coarse)').matches};
})()"""


def layout_of(measured, table):
    """'touch' when the controls stand in one column, one under the other; 'designed' when A and
    B share the first row, as the proportion A : B = C : X is written."""
    boxes = measured["controls"]
    lefts = {round(b["left"]) for b in boxes.values()}
    widths = {round(b["width"]) for b in boxes.values()}
    ordered = [boxes[name] for name in column_order(table)]
    stacked = all(a["bottom"] <= b["top"] + 0.5 for a, b in zip(ordered, ordered[1:]))
    if len(lefts) == 1 and len(widths) == 1 and stacked:
        return "touch"
    if abs(boxes["Edit1"]["top"] - boxes["Edit2"]["top"]) < 1:
        return "designed"
    return "neither"


def column_order(table):
    """The column as the table orders it: the tab stops in tab order, each under the labels that
    name it."""
    order = []
    for name in table["tabOrder"]:
        order += [c["name"] for c in table["controls"] if c["labelFor"] == name]
        order.append(name)
    return order


class PhoneCase(unittest.TestCase):
    language = "en-US"
    screen = PHONES[0]

    @classmethod
    def setUpClass(cls):
        serve_to_a_browser(cls)
        cls.table = FORM_TABLE
        cls.emulate(cls.screen)
        cls.open()

    @classmethod
    def open(cls):
        cls.page.navigate(cls.server.url)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.stop()

    @classmethod
    def emulate(cls, screen):
        turned = screen.width > screen.height
        cls.page.send("Emulation.setDeviceMetricsOverride", {
            "width": screen.width, "height": screen.height, "deviceScaleFactor": screen.ratio,
            "mobile": screen.mobile,
            "screenOrientation": {"type": "landscapePrimary" if turned else "portraitPrimary",
                                  "angle": 90 if turned else 0}})
        cls.page.send("Emulation.setTouchEmulationEnabled",
                      {"enabled": screen.touch, "maxTouchPoints": 5 if screen.touch else 1})

    def js(self, expression):
        return self.page.evaluate(expression)

    def value(self, name):
        return self.js(f"document.getElementById({json.dumps(name)}).value")

    def values(self):
        return [self.value(name) for name in ("Edit1", "Edit2", "Edit3", "Edit4")]

    def focused(self):
        return self.js("document.activeElement.id")

    def measure(self):
        return self.js(MEASURE)

    def tap(self, element_id):
        """A finger's tap at the middle of the element, scrolled to first, as a user would."""
        x, y = self.js(f"""(() => {{ const e = document.getElementById({json.dumps(element_id)});
            e.scrollIntoView({{block: 'center'}}); const r = e.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2]; }})()""")
        self.page.send("Input.dispatchTouchEvent",
                       {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.page.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def tap_and_type(self, name, text):
        self.tap(name)
        self.page.wait_for(f"document.activeElement.id === {json.dumps(name)}", timeout=5)
        self.js(f"document.getElementById({json.dumps(name)}).select()")
        self.page.type_text(text)

    def box_open(self):
        return self.js("document.getElementById('ErrorBox').open")

    def violations(self):
        """What axe-core finds of the WCAG 2.2 AA rules, rule by rule, with the elements."""
        return axe_violations(self, WCAG_22_AA)

    def assert_only_the_forms_red(self, found):
        """The form's red labels, below 4.5:1 on its button face, are its look, as on the
        desktop: the one finding accepted."""
        labels = {"#" + c["name"] for c in self.table["controls"] if c["kind"] == "label"}
        self.assertLessEqual(set(found), {"color-contrast"}, found)
        self.assertLessEqual(set(found.get("color-contrast", [])), labels, found)

    def assert_all_of_it_in_reach(self, measured):
        """Nothing wider than the viewport, so no sideways scroll, and every control and the
        caption wholly inside the page, none of its own text cut off."""
        self.assertLessEqual(measured["pageWidth"], measured["viewportWidth"], "sideways scroll")
        for name, box in [("caption", measured["caption"]), *measured["controls"].items()]:
            self.assertGreaterEqual(box["left"], -0.5, name)
            self.assertGreaterEqual(box["top"], -0.5, name)
            self.assertLessEqual(box["right"], measured["viewportWidth"] + 0.5, name)
            self.assertFalse(box["overflows"], f"{name}'s text is cut off")

    def assert_for_a_finger(self, measured):
        """Each control at least 44 x 44 and its text at least 16 px, as the eye gets them; the
        controls in one column in the table's tab order, each label right above its field, the
        fields and the button as wide as one another; the caption as the top bar."""
        for name, box in measured["controls"].items():
            self.assertGreaterEqual(box["width"], 44, name)
            self.assertGreaterEqual(box["height"], 44, name)
            self.assertGreaterEqual(box["text"], 16, name)
        boxes = measured["controls"]
        tops = sorted(boxes, key=lambda name: boxes[name]["top"])
        self.assertEqual(tops, column_order(self.table))
        for control in self.table["controls"]:
            if control["labelFor"]:
                gap = boxes[control["labelFor"]]["top"] - boxes[control["name"]]["bottom"]
                self.assertTrue(0 <= gap < 8, f"{control['name']} right above its field")
        self.assertEqual(len({round(b["width"]) for b in boxes.values()}), 1)
        caption = measured["caption"]
        self.assertLess(abs(caption["top"]), 0.5, "the caption is the page's top bar")
        self.assertAlmostEqual(caption["right"] - caption["left"], measured["viewportWidth"],
                               delta=0.5)
        self.assertGreaterEqual(caption["height"], 44)
        self.assertGreaterEqual(caption["text"], 16)


class Screens(PhoneCase):
    def test_each_screen_shows_all_of_the_form_in_reach_and_at_a_size_to_read_and_tap(self):
        """Every phone, and a desktop's window zoomed to 200, 300 and 400 %: the touch form where
        the pointer is a finger or the window does not fit, the designed one where it fits."""
        for screen in PHONES + ZOOMS:
            with self.subTest(screen=screen.name):
                self.emulate(screen)
                self.open()
                measured = self.measure()
                self.assertEqual(measured["coarse"], screen.touch, "the pointer is a finger")
                self.assertEqual(layout_of(measured, self.table),
                                 "touch" if screen.touch_layout else "designed")
                if screen.mobile:
                    self.assertAlmostEqual(measured["scale"], 1, delta=0.01,
                                           msg="shown at the device's width, not shrunk")
                self.assert_all_of_it_in_reach(measured)
                if screen.touch_layout:
                    self.assert_for_a_finger(measured)
                slug = screen.name.split(",")[0].replace(" ", "-").replace("%", "percent")
                self.page.screenshot(str(SCREENSHOTS / f"screen-{slug}.png"))
                self.assert_only_the_forms_red(self.violations())
        # More contrast asked for on a phone: the red darkened, and nothing found at all.
        self.emulate(PHONES[0])
        self.open()
        try:
            self.page.send("Emulation.setEmulatedMedia",
                           {"features": [{"name": "prefers-contrast", "value": "more"}]})
            self.assertEqual(self.violations(), {})
        finally:
            self.page.send("Emulation.setEmulatedMedia", {"features": []})

    def test_the_touch_layout_begins_where_the_designed_window_no_longer_fits(self):
        """With a mouse, at widths down to 320: the designed window wherever it fits, as wide as
        it is drawn at 100 %, the touch form one pixel narrower, never a sideways scroll, and the
        designed window in a low one scrolled to rather than cut off."""
        self.emulate(Screen("desktop", 1000, 700, 1, mobile=False, touch=False))
        self.open()
        window_width = self.js("document.querySelector('.frame').getBoundingClientRect().width")
        self.assertEqual(layout_of(self.measure(), self.table), "designed")
        for width in (320, 375, 480, round(window_width) - 1, round(window_width), 700):
            with self.subTest(width=width):
                self.emulate(Screen("desktop", width, 700, 1, mobile=False, touch=False))
                self.page.wait_for(f"innerWidth === {width}", timeout=5)
                measured = self.measure()
                self.assertEqual(layout_of(measured, self.table),
                                 "touch" if width < window_width else "designed")
                self.assert_all_of_it_in_reach(measured)
        # A window lower than the form: the designed window from the top, to scroll down to,
        # rather than cut off above.
        self.emulate(Screen("desktop", 1000, 160, 1, mobile=False, touch=False))
        self.page.wait_for("innerHeight === 160", timeout=5)
        measured = self.measure()
        self.assertEqual(layout_of(measured, self.table), "designed")
        self.assert_all_of_it_in_reach(measured)


class Taps(PhoneCase):
    marks = (("4", "1500", "3000.5"), "1,125,187.50")

    def test_taps_and_the_phones_keyboard_calculate(self):
        """Each field tapped and typed into, then the button tapped: the result in the language's
        marks, with the focus on the button."""
        (a, b, c), result = self.marks
        for name, text in zip(("Edit1", "Edit2", "Edit3"), (a, b, c)):
            self.tap_and_type(name, text)
        self.tap("Button1")
        self.page.wait_for(f"document.getElementById('Edit4').value === {json.dumps(result)}",
                           timeout=5)
        self.assertEqual(self.focused(), "Button1")
        self.assertEqual(self.values(), [a, b, c, result])
        self.page.screenshot(str(SCREENSHOTS / f"phone-tapped-{self.language}.png"))


class BrazilianTaps(Taps):
    language = "pt-BR"
    marks = (("4", "1500", "3000,5"), "1.125.187,50")


class PhoneKeyboard(PhoneCase):
    def test_the_fields_ask_for_the_keyboard_of_decimal_numbers(self):
        """A, B and C: the decimal keypad, no corrections, capitals or spelling, and Enter named
        "next" but in the last, where it is "go"; the result, which takes no typing, none."""
        attributes = ("inputmode", "enterkeyhint", "autocapitalize", "autocorrect", "spellcheck")
        read = lambda name: self.js(f"""(() => {{ const e = document.getElementById('{name}');
            return [e.type, ...{json.dumps(attributes)}.map((a) => e.getAttribute(a))]; }})()""")
        for name, enter in (("Edit1", "next"), ("Edit2", "next"), ("Edit3", "go")):
            self.assertEqual(read(name), ["text", "decimal", enter, "off", "off", "false"], name)
        self.assertEqual(read("Edit4")[1:3], [None, None])
        # The keypad changes only the on-screen keyboard: whatever is typed stays, even what is no
        # number, for the calculation to refuse.
        typed = "-1,5E+3 x"
        self.tap_and_type("Edit2", typed)
        self.assertEqual(self.value("Edit2"), typed)

    def test_enter_on_the_phones_keyboard_goes_through_the_fields_to_the_button(self):
        self.tap_and_type("Edit1", "4")
        self.page.press("Enter")
        self.assertEqual(self.focused(), "Edit2")
        self.page.type_text("1500")
        self.page.press("Enter")
        self.assertEqual(self.focused(), "Edit3")
        self.page.type_text("3000")
        self.assertEqual(self.value("Edit4"), "", "nothing calculated before the last Enter")
        self.page.press("Enter")  # "go": the button is pressed
        self.page.wait_for(f"document.getElementById('Edit4').value === '{RESULT}'", timeout=5)
        self.assertEqual(self.focused(), "Button1", "the focus on the button closes the keyboard")
        self.assertEqual(self.values(), ["4", "1500", "3000", RESULT])
        # A field entered so has its text selected, so that typing replaces it.
        self.tap_and_type("Edit1", "4")
        self.page.press("Enter")
        self.assertEqual(self.js("(() => { const f = document.activeElement;"
                                 " return [f.id, f.selectionStart, f.selectionEnd]; })()"),
                         ["Edit2", 0, 4])

    def test_with_a_mouse_enter_in_a_field_does_nothing(self):
        """The desktop's rule, also where the form is laid out for a narrow window."""
        self.emulate(dataclasses.replace(PHONES[0], touch=False))
        try:
            self.open()
            self.assertEqual(layout_of(self.measure(), self.table), "touch")
            for name, text in zip(("Edit1", "Edit2", "Edit3"), ("4", "1500", "3000")):
                self.js(f"document.getElementById('{name}').focus()")
                self.page.type_text(text)
                self.page.press("Enter")
                self.assertEqual(self.focused(), name)
            time.sleep(0.1)
            self.assertEqual(self.value("Edit4"), "")
        finally:
            self.emulate(self.screen)

    def test_tab_names_and_the_announcement_are_the_windows(self):
        """With a keyboard on a phone: Tab round the fields and the button, each field named by its
        label, and the result announced once a press."""
        self.tap("Edit1")
        cycle = []
        for _ in range(len(self.table["tabOrder"])):
            self.page.press("Tab")
            cycle.append(self.focused())
        stops = [name for name in self.table["tabOrder"]
                 if next(c for c in self.table["controls"] if c["name"] == name)["enabled"]]
        self.assertEqual(cycle, stops[1:] + stops[:2])
        self.page.send("Accessibility.enable")
        names = {node.get("name", {}).get("value") for node in
                 self.page.send("Accessibility.getFullAXTree")["nodes"]
                 if node.get("role", {}).get("value") == "textbox"}
        self.assertEqual(names, {" ".join(c["accessibleName"].split())
                                 for c in self.table["controls"] if c["kind"] == "edit"})
        self.js("""window.heard = [];
            new MutationObserver(() => heard.push(document.getElementById('Announcement')
                                                  .textContent))
                .observe(document.getElementById('Announcement'),
                         {childList: true, characterData: true, subtree: true});""")
        for name, text in zip(("Edit1", "Edit2", "Edit3"), ("4", "1500", "3000")):
            self.tap_and_type(name, text)
        self.tap("Button1")
        self.page.wait_for(f"heard.includes({json.dumps(announced(RESULT))})", timeout=5)
        self.assertEqual(self.js("document.getElementById('Announcement')"
                                 ".getAttribute('aria-live')"), "polite")

    def test_a_failure_shows_the_desktops_box_read_at_the_phones_size(self):
        entries, message = failure_cases()["EConvertError"]
        shown = self.value("Edit4")
        for name, text in zip(("Edit1", "Edit2", "Edit3"), entries):
            self.tap_and_type(name, text)
        self.tap("Button1")
        self.page.wait_for("document.getElementById('ErrorBox').open", timeout=5)
        self.assertEqual(self.js("document.querySelectorAll('dialog[open]').length"), 1)
        self.assertEqual(self.js("document.getElementById('ErrorText').textContent"),
                         page_test.from_test_exports(
                             self.page, f"ErrorBoxText({json.dumps(message)})"))
        box = self.js("""(() => { const scale = visualViewport.scale;
            const size = (e) => { const r = e.getBoundingClientRect();
                return [r.left, r.right, r.width * scale, r.height * scale,
                        parseFloat(getComputedStyle(e).fontSize) * scale]; };
            return {box: size(document.getElementById('ErrorBox')),
                    text: size(document.getElementById('ErrorText')),
                    title: size(document.getElementById('ErrorTitle')),
                    ok: size(document.getElementById('ErrorOk')), width: innerWidth}; })()""")
        self.assertGreaterEqual(box["box"][0], 0)
        self.assertLessEqual(box["box"][1], box["width"], "the box within the screen")
        for part in ("text", "title", "ok"):
            self.assertGreaterEqual(box[part][4], 16, part)
        self.assertGreaterEqual(box["ok"][2], 44)
        self.assertGreaterEqual(box["ok"][3], 44)
        self.page.screenshot(str(SCREENSHOTS / "phone-error-box.png"))
        self.tap("ErrorOk")
        self.page.wait_for("!document.getElementById('ErrorBox').open", timeout=5)
        self.assertEqual(self.focused(), "Button1")
        self.assertEqual(self.values(), [*entries, shown], "the fields kept")


class Rotation(PhoneCase):
    def test_turning_the_screen_switches_the_layout_and_keeps_what_was_typed(self):
        """With a mouse the designed window comes back where it fits, and the touch form where it
        does not; with a finger it stays the touch form both ways; what was typed and the result
        stay, and so does the focus."""
        for touch in (False, True):
            phone = dataclasses.replace(PHONES[0], touch=touch)
            with self.subTest(touch=touch):
                self.emulate(phone)
                self.open()
                for name, text in zip(("Edit1", "Edit2", "Edit3"), ("4", "1500", "3000")):
                    self.js(f"document.getElementById('{name}').value = '{text}'")
                self.js("document.getElementById('Button1').focus()")
                self.page.press("Enter")
                self.assertEqual(layout_of(self.measure(), self.table), "touch")
                for screen, layout in ((phone.landscape(), "touch" if touch else "designed"),
                                       (phone, "touch")):
                    self.emulate(screen)
                    self.page.wait_for(f"innerWidth === {screen.width}", timeout=5)
                    time.sleep(0.1)
                    measured = self.measure()
                    self.assertEqual(layout_of(measured, self.table), layout, screen.name)
                    self.assert_all_of_it_in_reach(measured)
                    self.assertEqual(self.values(), ["4", "1500", "3000", RESULT], screen.name)
                    self.assertEqual(self.focused(), "Button1", screen.name)
                    if not touch and layout == "designed":
                        self.page.screenshot(str(SCREENSHOTS / "phone-turned-designed.png"))


class FirstPaint(PhoneCase):
    """The phone's first paint while the page's script and the program are held back."""

    # The page test's own holding back of the scripts, and letting them through.
    hold_scripts = vars(page_test.EarlyPage)["hold_scripts"]
    release_scripts = page_test.EarlyPage.release_scripts

    @classmethod
    def open(cls):
        cls.hold_scripts()
        cls.page.navigate(cls.server.url, ready="document.getElementById('Button1') !== null")

    def test_the_touch_form_is_the_first_paint_and_nothing_moves_when_the_program_arrives(self):
        self.assertIsNone(self.js("document.documentElement.dataset.ready ?? null"))
        before = self.measure()
        self.assertEqual(layout_of(before, self.table), "touch")
        self.assert_for_a_finger(before)
        self.page.screenshot(str(SCREENSHOTS / "phone-before-the-module.png"))
        inline_before = self.js("document.getElementById('Edit1').style.cssText")
        self.release_scripts()
        self.page.wait_for("document.documentElement.dataset.ready === 'true'")
        time.sleep(0.2)
        # The program laid the designed window out for the phone's density underneath...
        self.assertNotEqual(self.js("document.getElementById('Edit1').style.cssText"),
                            inline_before)
        # ...and nothing of the touch form moved, nor does it at a resize.
        self.assertEqual(self.measure(), before)
        self.js("dispatchEvent(new Event('resize'))")
        self.assertEqual(self.measure(), before)


class InstalledOffline(PhoneCase):
    """The page installed on a phone's home screen: its icons, and the app opened with no
    network, served by the service worker."""

    def png_size(self, url):
        data = base64.b64decode(self.js(f"""fetch({json.dumps(url)}).then((r) => r.arrayBuffer())
            .then((b) => btoa(String.fromCharCode(...new Uint8Array(b).slice(0, 32))))"""))
        self.assertEqual(data[:8], b"\x89PNG\r\n\x1a\n", url)
        return list(struct.unpack(">II", data[16:24]))

    def opacity_and_safe_zone(self, url):
        """Of the image drawn at its own size: its least opacity, and how many of its pixels
        outside the circle of 80 % of its side at its centre differ from its corner's."""
        return self.js(f"""new Promise((done) => {{ const image = new Image();
            image.onload = () => {{ const size = image.naturalWidth;
                const canvas = document.createElement('canvas');
                canvas.width = canvas.height = size;
                const context = canvas.getContext('2d');
                context.drawImage(image, 0, 0);
                const d = context.getImageData(0, 0, size, size).data;
                let leastAlpha = 255, differing = 0;
                for (let y = 0; y < size; ++y)
                  for (let x = 0; x < size; ++x) {{
                    const i = 4 * (y * size + x);
                    leastAlpha = Math.min(leastAlpha, d[i + 3]);
                    const outside = (x + 0.5 - size / 2) ** 2 + (y + 0.5 - size / 2) ** 2 >
                                    (0.4 * size) ** 2;
                    if (outside && [0, 1, 2, 3].some((c) => d[i + c] !== d[c]))
                      ++differing;
                  }}
                done([leastAlpha, differing]); }};
            image.src = {json.dumps(url)}; }})""")

    def test_the_installed_app_has_its_icons_and_opens_offline_as_the_touch_form(self):
        # The icons as a browser installs them, from the server, as it fetches them then.
        manifest = json.loads(self.js("fetch('manifest.webmanifest').then((r) => r.text())"))
        icons = {(icon["sizes"], icon.get("purpose", "any")): icon["src"]
                 for icon in manifest["icons"]}
        for wanted in (("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")):
            with self.subTest(icon=wanted):
                self.assertIn(wanted, icons)
                width, height = (int(n) for n in wanted[0].split("x"))
                self.assertEqual(self.png_size(icons[wanted]), [width, height])
        apple = self.js("document.querySelector('link[rel=apple-touch-icon]').href")
        self.assertEqual(self.png_size(apple), [180, 180])
        # A home screen crops a maskable icon to any shape that holds the circle of 80 % of its
        # side: outside it nothing but the one background, opaque to the corners. The
        # apple-touch-icon is opaque throughout, as a home screen that fills in black wants.
        self.assertEqual(self.opacity_and_safe_zone(icons[("512x512", "maskable")]), [255, 0])
        self.assertEqual(self.opacity_and_safe_zone(apple)[0], 255)

        # The app opened from the home screen with no network: at once the touch form, before the
        # program has taken it over, then calculating.
        self.page.wait_for("navigator.serviceWorker.controller !== null || "
                           "(navigator.serviceWorker.ready.then(() => location.reload()), false)",
                           timeout=20)
        self.page.wait_for("document.documentElement.dataset.ready === 'true' && "
                           "navigator.serviceWorker.controller !== null", timeout=20)
        self.page.wait_for("caches.keys().then((k) => k.length === 1)", timeout=10)
        self.server.stop()
        self.page.send("Network.enable")
        self.page.send("Network.setCacheDisabled", {"cacheDisabled": True})
        self.page.navigate(self.server.url, ready="document.getElementById('Button1') !== null")
        self.assertEqual(layout_of(self.measure(), self.table), "touch")
        self.page.wait_for("document.documentElement.dataset.ready === 'true'")
        for name, text in zip(("Edit1", "Edit2", "Edit3"), ("4", "1500", "3000")):
            self.tap_and_type(name, text)
        self.tap("Button1")
        self.assertEqual(self.value("Edit4"), RESULT)
        self.page.screenshot(str(SCREENSHOTS / "phone-offline.png"))

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
