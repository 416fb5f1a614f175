"""The page (build/web) in Debian's headless Chromium, driven through the DevTools protocol as a
user drives it: the form drawn before the program arrives and a press made then, the look, the
keys, the boxes, the layout at every density the front ends are held to, the marks of two
languages and a change of language while open, the colours when more contrast is asked for, what
screen readers are given, a reload with no server and no HTTP cache behind it, and the page opened
from its folder. What the page is held to is read from its sources: the form's table, what the
rules make of it and the cases every front end is held to from their JSON, the layout as the
browser measures text and the error box's text from the module of the tests' exports (built from
the page's sources, loaded beside the page's own), the failures from the conformance cases.

Environment: PENDULIX_WEB_DIR (the folder), PENDULIX_TEST_EXPORTS (the module of the tests'
exports, inside that folder), PENDULIX_FORM_TABLE (the form's table and the cases as JSON),
PENDULIX_AXE (axe-core), PENDULIX_CONFORMANCE_DIR and PENDULIX_SCREENSHOT_DIR (where the
screenshots are kept).
"""
import functools
import http.server
import json
import os
import pathlib
import threading
import time
import unittest

from cdp import Browser

WEB_DIR = os.environ["PENDULIX_WEB_DIR"]
TEST_EXPORTS = pathlib.Path(os.environ["PENDULIX_TEST_EXPORTS"])
SCREENSHOTS = pathlib.Path(os.environ["PENDULIX_SCREENSHOT_DIR"])
SCREENSHOTS.mkdir(parents=True, exist_ok=True)
RESULT = "1,125,000.00"


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm",
                             ".webmanifest": "application/manifest+json"})

    def __init__(self, *args, fetched, pages, **kwargs):
        self.fetched = fetched
        self.pages = pages
        super().__init__(*args, **kwargs)

    def do_GET(self):
        self.fetched.append(self.path)
        if self.path in self.pages:
            page = self.pages[self.path].encode()
            self.send_response(200)
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Length", str(len(page)))
            self.end_headers()
            self.wfile.write(page)
            return
        super().do_GET()

    # Every file is to be asked for again before it is used from a cache, so that nothing the
    # page fetches twice goes unseen.
    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass


class Server:
    """build/web served on this machine's loopback only, on a port of the system's choice; it
    notes the path of every request, in order, and serves the pages `pages` holds (by path) in
    place of its files."""

    def __init__(self):
        self.fetched = []
        self.pages = {}
        self.httpd = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Handler, directory=WEB_DIR, fetched=self.fetched,
                                                pages=self.pages))
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        # localhost is a secure origin: the clipboard and the service worker are offered there.
        self.url = f"http://localhost:{self.httpd.server_address[1]}/"

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


# The form's table, what the rules make of it, and the cases every front end is held to (the keys
# on the button, the densities), as the build wrote them.
FORM_TABLE = json.loads(pathlib.Path(os.environ["PENDULIX_FORM_TABLE"]).read_text(encoding="utf-8"))


def announced(result):
    """What a screen reader is told of a calculation that gave result."""
    return FORM_TABLE["resultAnnounced"].replace("{result}", result)


def failure_cases():
    """From the conformance cases, one calculation of each failure class with the default marks
    and entries that can be typed, with its message; the box's text is the program's."""
    cases = {}
    path = pathlib.Path(os.environ["PENDULIX_CONFORMANCE_DIR"]) / "calc.jsonl"
    for line in path.read_text().splitlines():
        entry = json.loads(line)
        request, expect = entry["request"], entry["expect"]
        entries = [request["a"], request["b"], request["c"]]
        if (expect["ok"] or expect["error"] in cases or
                (request.get("decimal"), request.get("grouping")) != (".", ",") or
                not all(text.isprintable() and 0 < len(text) < 60 for text in entries)):
            continue
        cases[expect["error"]] = (entries, expect["message"])
    return cases


def css_rgb(colour):
    """A colour of the form's table, [red, green, blue], as the browser computes it."""
    return "rgb({}, {}, {})".format(*colour)


def drawn_over(pixel, text, background):
    """Whether a pixel of text, smoothed at its edges, is `text` over `background`: nine tenths of
    the way from the background to the text at least, on the line between the two."""
    span = max(range(3), key=lambda i: abs(text[i] - background[i]))
    if text[span] == background[span]:
        return pixel == background
    cover = (pixel[span] - background[span]) / (text[span] - background[span])
    return 0.9 <= cover <= 1 and all(
        abs(background[i] + cover * (text[i] - background[i]) - pixel[i]) <= 2 for i in range(3))


def from_test_exports(page, call):
    """`call` answered by the module of the tests' exports, loaded into `page` beside the
    program's own (as pendulixModule) the first time the page needs it."""
    url = TEST_EXPORTS.resolve().relative_to(pathlib.Path(WEB_DIR).resolve()).as_posix()
    page.evaluate(f"""window.pendulixModule ? true : new Promise((resolve, reject) => {{
        const script = document.createElement('script');
        script.src = new URL({json.dumps(url)}, document.baseURI).href;
        script.onload = () => PendulixTestExports().then((module) => {{
          window.pendulixModule = module;
          resolve(true);
        }}, reject);
        script.onerror = () => reject(new Error(`${{script.src}} could not be loaded`));
        document.head.append(script);
    }})""")
    return page.evaluate(f"pendulixModule.{call}")


def axe_violations(case, tags=None):
    """What axe-core finds on `case`'s page, rule by rule, with the elements it names: of every
    rule, or of the rules with one of `tags`. Without axe-core the test fails: the build installs
    it."""
    axe = pathlib.Path(os.environ.get("PENDULIX_AXE", ""))
    if not axe.is_file():
        case.fail(f"axe-core is not installed ({axe}): the build installs it with npm")
    if not case.js("typeof axe !== 'undefined'"):
        case.js(axe.read_text() + ";0")
    options = json.dumps({"runOnly": {"type": "tag", "values": tags}} if tags else {})
    return {v["id"]: sorted(n["target"][0] for n in v["nodes"]) for v in
            case.js(f"axe.run(document, {options}).then((r) => r.violations)")}


def serve_to_a_browser(case_class):
    """`case_class`'s server of the page and its browser in the class's language, with a page
    that keeps the focus as a window in front does."""
    case_class.server = Server()
    case_class.browser = Browser(language=case_class.language)
    case_class.page = case_class.browser.new_page()
    case_class.page.send("Emulation.setFocusEmulationEnabled", {"enabled": True})


class PageCase(unittest.TestCase):
    language = "en-US"
    before_load = None  # a script run in the page before its own

    @classmethod
    def setUpClass(cls):
        serve_to_a_browser(cls)
        cls.browser.send("Browser.grantPermissions",
                         {"origin": cls.server.url.rstrip("/"),
                          "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        cls.zoom(1)
        if cls.before_load:
            cls.page.send("Page.addScriptToEvaluateOnNewDocument", {"source": cls.before_load})
        cls.page.navigate(cls.start_url(), ready=cls.ready)

    # What shows the page has started: its module has taken the form over.
    ready = "document.documentElement.dataset.ready === 'true'"

    @classmethod
    def start_url(cls):
        return cls.server.url

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.stop()

    @classmethod
    def zoom(cls, ratio):
        # A zoomed page: as many device pixels to a CSS pixel as the zoom says, and a viewport
        # that changes its size, as a browser's zoom does, in a desktop's window of 1280 x 800,
        # where the designed window fits at every zoom the front ends are held to.
        cls.page.send("Emulation.setDeviceMetricsOverride",
                      {"width": round(1280 / ratio), "height": round(800 / ratio),
                       "deviceScaleFactor": ratio, "mobile": False})

    def js(self, expression):
        return self.page.evaluate(expression)

    def exports(self, call):
        """`call` answered by the module of the tests' exports (from_test_exports)."""
        return from_test_exports(self.page, call)

    def value(self, name):
        return self.js(f"document.getElementById({json.dumps(name)}).value")

    def focused(self):
        return self.js("document.activeElement.id")

    def focus(self, name):
        self.js(f"document.getElementById({json.dumps(name)}).focus()")

    def type_into(self, name, text):
        self.focus(name)
        self.js(f"document.getElementById({json.dumps(name)}).select()")
        self.page.type_text(text)

    def enter_values(self, a, b, c):
        for name, text in zip(("Edit1", "Edit2", "Edit3"), (a, b, c)):
            self.type_into(name, text)

    def calculate(self, a="4", b="1500", c="3000"):
        self.enter_values(a, b, c)
        self.focus("Button1")
        self.page.press("Enter")

    def module_message(self, a, b, c):
        """The message the program's engine gives for a calculation that fails."""
        request = json.dumps({"op": "calc", "a": a, "b": b, "c": c})
        return json.loads(self.exports(f"answerJsonLine({json.dumps(request)})"))["message"]

    def hear_announcements(self):
        """From now on, `heard` in the page lists each text the live region is given."""
        self.js("""window.heard = [];
            new MutationObserver(() => heard.push(document.getElementById('Announcement')
                                                  .textContent))
                .observe(document.getElementById('Announcement'),
                         {childList: true, characterData: true, subtree: true});""")

    def box_text(self, message):
        """What the error box shows for a failure's message, as the program's rules give it."""
        return self.exports(f"ErrorBoxText({json.dumps(message)})")

    def close_box(self, key="Enter"):
        self.page.press(key)
        self.page.wait_for("!document.getElementById('ErrorBox').open", timeout=5)


class EnglishPage(PageCase):
    def test_the_keyboard_alone_calculates(self):
        self.assertEqual(self.js("document.title"), "Pendulix")
        self.enter_values("", "", "")
        self.type_into("Edit1", "4")
        self.page.press("Tab")  # a field entered from the keyboard has its text selected
        self.page.type_text("1500")
        self.page.press("Tab")
        self.page.type_text("3000")
        self.page.press("Tab")  # past the result, which never takes the focus
        self.assertEqual(self.focused(), "Button1")
        self.page.press("Enter")
        self.assertEqual(self.value("Edit4"), RESULT)
        self.page.press("Tab")  # and round again
        self.assertEqual(self.focused(), "Edit1")
        self.page.press("Tab", shift=True)
        self.assertEqual(self.focused(), "Button1")
        self.page.screenshot(str(SCREENSHOTS / "page.png"))

    def test_each_failure_shows_one_box_and_keeps_the_entries(self):
        cases = failure_cases()
        self.assertGreaterEqual(set(cases), {"EConvertError", "EZeroDivide", "EOverflow",
                                             "EInvalidOp"})
        # A pasted entry far too long to show is shown shortened, and kept whole.
        long_entry = "7" * 1500 + "x"
        cases["a long entry"] = ([long_entry, "1", "1"], None)
        self.calculate()
        for number, (error, (entries, message)) in enumerate(cases.items()):
            # Closed by OK, by Enter on it, and by Escape, as a box with one button closes.
            closed_by = ("Enter", "Escape")[number % 2]
            with self.subTest(error=error, closed_by=closed_by):
                self.calculate(*entries)
                self.page.wait_for("document.getElementById('ErrorBox').open", timeout=5)
                self.assertEqual(self.js("document.querySelectorAll('dialog[open]').length"), 1)
                shown = self.js("document.getElementById('ErrorText').textContent")
                if message is None:
                    message = self.module_message(*entries)
                    self.assertLess(len(shown), len(long_entry), "shown shortened")
                self.assertEqual(shown, self.box_text(message))
                self.assertEqual(self.js("document.getElementById('ErrorTitle').textContent"),
                                 "Pendulix")
                self.assertEqual(self.focused(), "ErrorOk")
                self.close_box(closed_by)
                self.assertEqual(self.focused(), "Button1")
                self.assertEqual([self.value(n) for n in ("Edit1", "Edit2", "Edit3")], entries)
                self.assertEqual(self.value("Edit4"), RESULT)
                if error == "EZeroDivide":
                    self.calculate(*entries)
                    self.page.wait_for("document.getElementById('ErrorBox').open", timeout=5)
                    self.page.screenshot(str(SCREENSHOTS / "error-box.png"))
                    self.close_box()

    def rectangles(self):
        """Each control's rectangle in device pixels, from the client area's corner."""
        return self.js("""(() => {
            const ratio = devicePixelRatio;
            const client = document.querySelector('.client').getBoundingClientRect();
            const rects = {};
            for (const element of document.querySelectorAll('.client > .control')) {
              const r = element.getBoundingClientRect();
              rects[element.id] = [r.left - client.left, r.top - client.top, r.width, r.height]
                                      .map((v) => Math.round(v * ratio));
            }
            rects[''] = [Math.round(client.width * ratio), Math.round(client.height * ratio)];
            return rects;
        })()""")

    def table(self):
        """The form's table."""
        return FORM_TABLE

    def test_the_layout_is_the_form_table_scaled_as_the_zoom_asks(self):
        table = {c["name"]: c["bounds"] for c in self.table()["controls"]}
        try:
            # Each density, and the design's again once the page has left the layout its markup
            # was written with.
            for step, dpi in enumerate([*FORM_TABLE["layoutDensities"], 96]):
                # The zoom, in whole percent, whose density the page rounds to `dpi`.
                ratio = round(dpi / 96, 2)
                with self.subTest(zoom=ratio, step=step):
                    self.zoom(ratio)
                    # The browser holds the ratio in single precision.
                    self.page.wait_for(f"Math.abs(devicePixelRatio - {ratio}) < 1e-6", timeout=5)
                    layout = self.exports(f"WindowLayoutAt({dpi})")
                    expected = {c["name"]: [c["left"], c["top"], c["width"], c["height"]]
                                for c in layout["controls"]}
                    expected[""] = [layout["clientWidth"], layout["clientHeight"]]
                    # The page lays itself out again once it sees the new density.
                    deadline = time.monotonic() + 5
                    while (rects := self.rectangles()) != expected and time.monotonic() < deadline:
                        time.sleep(0.05)
                    self.assertEqual(rects, expected)
                    # Each font at its pixel height in device pixels.
                    sizes = self.js("""Object.fromEntries([...document.querySelectorAll(
                        '.client > .control')].map((e) => [e.id,
                        parseFloat(getComputedStyle(e).fontSize) * devicePixelRatio]))""")
                    for control in layout["controls"]:
                        self.assertAlmostEqual(sizes[control["name"]],
                                               float(control["font"].split("px")[0].split()[-1]),
                                               delta=0.01, msg=control["name"])
                    if dpi == 96:
                        self.assertEqual({k: v for k, v in rects.items() if k}, table)
                        self.assertEqual(rects[""], [584, 214])
                    else:
                        self.page.screenshot(str(SCREENSHOTS / f"zoom-{dpi}dpi.png"))
        finally:
            self.zoom(1)
            self.page.wait_for("devicePixelRatio === 1", timeout=5)
            # Back at the design's density, laid out as the design, for the tests that follow.
            deadline = time.monotonic() + 5
            while ({k: v for k, v in self.rectangles().items() if k} != table and
                   time.monotonic() < deadline):
                time.sleep(0.05)

    def computed(self, name, *properties):
        return self.js(f"""(() => {{
            const style = getComputedStyle(document.getElementById({json.dumps(name)}));
            return {json.dumps(properties)}.map((p) => style.getPropertyValue(p));
        }})()""")

    def test_the_look_is_the_form_tables(self):
        """Each control's colours, font and weight as the form's table and the rules give them,
        the result field's greyed look and the button's face among them, and the caption with the
        window's icon, in the window font's families as the box is."""
        table = self.table()
        layout = {c["name"]: c for c in self.exports("WindowLayoutAt(96)")["controls"]}
        self.assertEqual(self.js("document.querySelector('.caption').textContent"), table["caption"])
        self.assertEqual(self.js("document.querySelector('h1').textContent"), table["caption"])
        self.assertEqual(self.js("(() => { const i = document.querySelector('.caption img');"
                                 " return [i.naturalWidth, i.src.split(',')[0]]; })()"),
                         [16, "data:image/x-icon;base64"])
        self.assertEqual(self.computed("Form17", "background-color"),
                         [css_rgb(table["windowColour"])])
        families = self.js("getComputedStyle(document.querySelector('.client')).fontFamily")
        self.assertTrue(families.startswith('Arial'), families)
        self.assertEqual(self.js("[getComputedStyle(document.querySelector('.caption')).fontFamily,"
                                 " getComputedStyle(document.getElementById('ErrorBox')).fontFamily]"),
                         [families, families])
        for control in table["controls"]:
            with self.subTest(control=control["name"]):
                colour, background, family, size, weight = self.computed(
                    control["name"], "color", "background-color", "font-family", "font-size",
                    "font-weight")
                self.assertEqual(colour, css_rgb(control["colours"]["text"]))
                # A label draws no background of its own.
                if control["kind"] != "label":
                    self.assertEqual(background, css_rgb(control["colours"]["background"]))
                font = layout[control["name"]]["font"]
                self.assertEqual(weight, "700" if font.startswith("bold") else "400")
                self.assertEqual(size, font.split("px")[0].split()[-1] + "px")
                self.assertTrue(family.startswith('Arial'), family)
                self.assertEqual(self.js(f"document.getElementById({json.dumps(control['name'])})"
                                         ".disabled ?? false"),
                                 control["kind"] != "label" and not control["enabled"])

    def drawn_colours(self):
        """Each control as a screenshot shows it, inside its border: the colour most of it is
        drawn in, its background, and the one farthest from that, its text."""
        shot = self.page.send("Page.captureScreenshot", {"format": "png"})["data"]
        return self.js("""(async () => {
            const image = new Image();
            image.src = 'data:image/png;base64,""" + shot + """';
            await image.decode();
            const canvas = Object.assign(document.createElement('canvas'),
                                         {width: image.width, height: image.height});
            const context = canvas.getContext('2d', {willReadFrequently: true});
            context.drawImage(image, 0, 0);
            const rgb = (c) => [c >> 16, (c >> 8) & 255, c & 255];
            const distance = (a, b) => Math.abs((a >> 16) - (b >> 16)) +
                Math.abs(((a >> 8) & 255) - ((b >> 8) & 255)) + Math.abs((a & 255) - (b & 255));
            const drawn = {};
            for (const element of document.querySelectorAll('.client > .control')) {
              const box = element.getBoundingClientRect(), style = getComputedStyle(element);
              const left = parseFloat(style.borderLeftWidth), top = parseFloat(style.borderTopWidth);
              const data = context.getImageData(
                  Math.round(box.left + left), Math.round(box.top + top),
                  Math.round(box.width - left - parseFloat(style.borderRightWidth)),
                  Math.round(box.height - top - parseFloat(style.borderBottomWidth))).data;
              const counts = new Map();
              for (let i = 0; i < data.length; i += 4) {
                const colour = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
                counts.set(colour, (counts.get(colour) ?? 0) + 1);
              }
              const background = [...counts].reduce((a, b) => (b[1] > a[1] ? b : a))[0];
              const text = [...counts.keys()].reduce(
                  (a, b) => (distance(b, background) > distance(a, background) ? b : a));
              drawn[element.id] = {background: rgb(background), text: rgb(text)};
            }
            return drawn;
        })()""")

    def test_each_control_is_drawn_in_the_tables_colours(self):
        """What the screen shows of every control, its text and its background, the button's face
        and the result's greyed text among them, in the form's look and when more contrast is
        asked for."""
        self.calculate()  # every field with text in it, the result's too
        try:
            for contrast, colours in ((None, "colours"), ("more", "darkerColours")):
                self.page.send("Emulation.setEmulatedMedia", {"features": [
                    {"name": "prefers-contrast", "value": contrast}] if contrast else []})
                drawn = self.drawn_colours()
                for control in self.table()["controls"]:
                    with self.subTest(contrast=contrast, control=control["name"]):
                        background, text = (control[colours][part]
                                            for part in ("background", "text"))
                        shown = drawn[control["name"]]
                        self.assertEqual(shown["background"], background, "the background")
                        self.assertTrue(drawn_over(shown["text"], text, background),
                                        f"the text's pixel {shown['text']} is not {text}")
        finally:
            self.page.send("Emulation.setEmulatedMedia", {"features": []})

    def clipboard(self):
        return self.js("navigator.clipboard.readText()")

    def test_keys_on_the_button_follow_the_window_rules(self):
        """The rows every front end is held to, and what each leaves behind: the focus, a field
        the focus lands on wholly selected, and the clipboard."""
        for case in FORM_TABLE["buttonKeys"]:
            with self.subTest(key=case["name"]):
                self.enter_values("4", "1500", "3000")
                self.js("document.getElementById('Edit4').value = ''")
                if case["copies"]:
                    self.calculate()
                self.js("navigator.clipboard.writeText('as it was')")
                self.focus("Button1")
                self.page.press(case["key"], shift=case["shift"], ctrl=case["ctrl"],
                                alt=case["alt"], meta=case["meta"], caps_lock=case["capsLock"])
                time.sleep(0.05)
                self.assertEqual(self.value("Edit4") == RESULT,
                                 case["calculates"] or case["copies"])
                self.assertEqual(self.focused(), case["focusAfter"])
                if self.js("document.activeElement.tagName") == "INPUT":
                    self.assertEqual(self.js("(() => { const f = document.activeElement;"
                                             " return [f.selectionStart, f.selectionEnd]; })()"),
                                     [0, len(self.value(self.focused()))])
                self.assertEqual(self.clipboard(), RESULT if case["copies"] else "as it was")
        # Before the first result there is nothing to copy.
        self.js("document.getElementById('Edit4').value = ''")
        self.focus("Button1")
        self.page.press("C", ctrl=True)
        self.assertEqual(self.clipboard(), "as it was")

    def test_a_copy_the_browser_refuses_is_shown_in_one_box(self):
        """Ctrl+C on the button where the browser refuses the copy: its clipboard interface
        refusing later, or, without one, the copy of a selection refusing at once. Either is shown
        as every failure is, with the browser's words where it gives any, and the clipboard keeps
        what it held."""
        refusals = {
            "the clipboard interface refuses": (
                "navigator.clipboard.writeText = () => Promise.reject("
                "new DOMException('Write permission denied.', 'NotAllowedError'))",
                "delete navigator.clipboard.writeText",
                "Write permission denied."),
            "the copy of a selection refuses": (
                "Object.defineProperty(navigator, 'clipboard', {value: undefined,"
                " configurable: true}); document.execCommand = () => false",
                "delete navigator.clipboard; delete document.execCommand",
                "The text could not be put on the clipboard."),
        }
        for refusal, (refuse, restore, shown) in refusals.items():
            with self.subTest(refusal=refusal):
                self.calculate()
                self.js("navigator.clipboard.writeText('as it was')")
                self.js(refuse)
                try:
                    self.page.press("C", ctrl=True)
                    self.page.wait_for("document.getElementById('ErrorBox').open", timeout=5)
                    time.sleep(0.1)
                    self.assertEqual(self.js("document.querySelectorAll('dialog[open]').length"), 1)
                    self.assertEqual(self.js("document.getElementById('ErrorText').textContent"),
                                     shown)
                    self.close_box()
                finally:
                    self.js(restore)
                self.assertEqual(self.focused(), "Button1")
                self.assertEqual(self.clipboard(), "as it was")
                self.assertEqual(self.value("Edit4"), RESULT)

    def test_a_new_language_brings_its_marks_at_once(self):
        """The browser's language changed while the page is open, as its settings change it: the
        next calculation has the new marks, and back again."""
        try:
            for language, result in (("pt-BR", "1.125.000,00"), ("en-US", RESULT)):
                with self.subTest(language=language):
                    self.page.send("Emulation.setUserAgentOverride",
                                   {"userAgent": self.js("navigator.userAgent"),
                                    "acceptLanguage": language})
                    self.js("dispatchEvent(new Event('languagechange'))")
                    self.calculate()
                    self.assertEqual(self.value("Edit4"), result)
        finally:
            self.page.send("Emulation.setUserAgentOverride",
                           {"userAgent": self.js("navigator.userAgent"), "acceptLanguage": "en-US"})
            self.js("dispatchEvent(new Event('languagechange'))")

    def test_screen_readers_read_each_field_by_its_label_and_hear_each_result(self):
        self.hear_announcements()
        self.calculate()
        self.page.wait_for("heard.length >= 1 && heard[heard.length - 1] !== ''", timeout=5)
        self.page.press("Enter")  # the same result, announced again
        self.page.wait_for(f"heard.filter((t) => t === {json.dumps(announced(RESULT))}).length === 2",
                           timeout=5)
        heard = self.js("heard")
        self.assertEqual(heard[-2:], ["", announced(RESULT)])
        self.assertEqual(self.js("document.getElementById('Announcement')"
                                 ".getAttribute('aria-live')"), "polite")

        self.page.send("Accessibility.enable")
        nodes = self.page.send("Accessibility.getFullAXTree")["nodes"]
        named = {}
        for node in nodes:
            role = node.get("role", {}).get("value")
            name = node.get("name", {}).get("value")
            if role in ("textbox", "button"):
                named[name] = (role, node.get("description", {}).get("value"))
        # Each field by the caption of its label, the button by its own, which carries the result;
        # the browser reads a name with its blanks run together.
        controls = self.table()["controls"]
        expected = {}
        for control in controls:
            if control["kind"] == "label" and control["labelFor"]:
                expected[control["text"]] = ("textbox", None)
            elif control["kind"] == "button":
                expected[control["text"]] = ("button", announced(RESULT))
        self.assertEqual(named, {" ".join(name.split()): told for name, told in expected.items()})

        # An entry changed: the result no longer answers the entries, and is no longer told.
        self.type_into("Edit1", "5")
        self.assertIsNone(self.js("document.getElementById('Button1')"
                                  ".getAttribute('aria-description')"))
        self.assertEqual(self.js("document.getElementById('Announcement').textContent"), "")


class BrazilianPage(PageCase):
    language = "pt-BR"

    def test_the_marks_are_the_browser_languages(self):
        self.assertEqual(self.js("navigator.language"), "pt-BR")
        self.calculate()
        self.assertEqual(self.value("Edit4"), "1.125.000,00")
        self.assertEqual(json.loads(self.exports("answerJsonLine('{\"op\":\"separators\"}')")),
                         {"ok": True, "decimal": ",", "grouping": "."})
        # A dot is a grouping mark here, and one in the wrong place is no number.
        self.calculate("1", "1.000", "1")
        self.page.wait_for("document.getElementById('ErrorBox').open", timeout=5)
        self.assertEqual(self.js("document.getElementById('ErrorText').textContent"),
                         "'1.000' is not a valid floating point value.")
        self.close_box()
        self.page.screenshot(str(SCREENSHOTS / "pt-BR.png"))


class MarksOfAnyLength(PageCase):
    # A language whose number shows a decimal mark of one unit and a grouping mark of two (a
    # surrogate pair): the grouping mark is then the default, as on the desktop.
    before_load = """
        const formatToParts = Intl.NumberFormat.prototype.formatToParts;
        Intl.NumberFormat.prototype.formatToParts = function (value) {
          return formatToParts.call(this, value).map((part) =>
              part.type === 'decimal' ? {type: 'decimal', value: '\\u00B7'} :
              part.type === 'group' ? {type: 'group', value: '\\uD800\\uDF00'} : part);
        };"""

    def test_a_mark_longer_than_one_unit_gives_the_default(self):
        self.assertEqual(json.loads(self.exports("answerJsonLine('{\"op\":\"separators\"}')")),
                         {"ok": True, "decimal": "\u00B7", "grouping": ","})
        self.calculate()
        self.assertEqual(self.value("Edit4"), "1,125,000\u00B700")


class MarksReadWhenFirstNeeded(PageCase):
    # Counts the readings of the browser's number formats, which the marks come from.
    before_load = """
        window.numberReadings = 0;
        const formatToParts = Intl.NumberFormat.prototype.formatToParts;
        Intl.NumberFormat.prototype.formatToParts = function (value) {
          ++numberReadings;
          return formatToParts.call(this, value);
        };"""

    def test_the_marks_are_read_by_the_first_calculation_not_as_the_page_starts(self):
        self.assertEqual(self.js("numberReadings"), 0)
        self.calculate()
        self.assertEqual(self.value("Edit4"), RESULT)
        readings = self.js("numberReadings")
        self.assertGreater(readings, 0)
        self.calculate()
        self.assertEqual(self.js("numberReadings"), readings, "read once, and kept")


class PageFromADisk(PageCase):
    @classmethod
    def start_url(cls):
        return pathlib.Path(WEB_DIR, "index.html").resolve().as_uri()

    def test_the_page_opened_from_its_folder_calculates(self):
        self.assertEqual(self.js("document.title"), "Pendulix")
        self.calculate()
        self.assertEqual(self.value("Edit4"), RESULT)


class OfflinePage(PageCase):
    # Fetched by a browser only as it installs the page as an app.
    APP_ICONS = ("/icon-128x128.png", "/icon-192x192.png", "/icon-512x512.png",
                 "/maskable-512x512.png", "/apple-touch-icon.png")

    def test_a_reload_without_the_server_is_served_by_the_service_worker(self):
        # The service worker keeps the files the first visit loaded as they came: the page, its
        # script and the module are each fetched once, the page kept under its file name from the
        # same answer; the installed app's icons are not fetched for it.
        self.assertTrue(self.js("navigator.serviceWorker.ready.then(() => true)"))
        self.page.wait_for("caches.keys().then((k) => k.length === 1)", timeout=10)
        fetched = list(self.server.fetched)
        self.assertIn("/service-worker.js", fetched)
        self.assertEqual({path: fetched.count(path)
                          for path in ("/", "/index.html", "/page.js", "/Pendulix.js",
                                       "/Pendulix.wasm", *self.APP_ICONS)},
                         {"/": 1, "/index.html": 0, "/page.js": 1, "/Pendulix.js": 1,
                          "/Pendulix.wasm": 1, **dict.fromkeys(self.APP_ICONS, 0)}, fetched)
        self.page.wait_for("navigator.serviceWorker.controller !== null || "
                           "(navigator.serviceWorker.ready.then(() => location.reload()), false)",
                           timeout=20)
        self.page.wait_for("document.documentElement.dataset.ready === 'true' && "
                           "navigator.serviceWorker.controller !== null", timeout=20)
        self.server.stop()
        # With the browser's own HTTP cache out of play, only the service worker can answer: the
        # page by its address and by its file name.
        self.page.send("Network.enable")
        self.page.send("Network.setCacheDisabled", {"cacheDisabled": True})
        for address in (self.server.url, self.server.url + "index.html"):
            with self.subTest(address=address):
                self.page.navigate(address)
                self.assertIsNotNone(self.js("navigator.serviceWorker.controller"))
                self.calculate()
                self.assertEqual(self.value("Edit4"), RESULT)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()


class ContrastPage(PageCase):
    """The page when the user asks for more contrast, as a browser tells it (prefers-contrast), and
    with the system's forced colours."""

    def colours(self, name):
        return self.js(f"getComputedStyle(document.getElementById({json.dumps(name)})).color")

    def violations(self):
        return axe_violations(self)

    def emulate(self, feature=None, value=None):
        self.page.send("Emulation.setEmulatedMedia",
                       {"features": [{"name": feature, "value": value}] if feature else []})

    def test_more_contrast_darkens_the_forms_colours_to_read(self):
        labels = [c for c in FORM_TABLE["controls"] if c["kind"] == "label"]
        try:
            # The form's own look: its red, below 4.5:1, is the one finding accepted.
            self.emulate()
            for label in labels:
                self.assertEqual(self.colours(label["name"]), css_rgb(label["colours"]["text"]))
            found = self.violations()
            self.assertEqual(set(found), {"color-contrast"}, found)
            self.assertTrue(set(found["color-contrast"]) <= {"#" + c["name"] for c in labels})
            # More contrast asked for: the colours darkened to read, and nothing found.
            self.emulate("prefers-contrast", "more")
            for label in labels:
                self.assertEqual(self.colours(label["name"]),
                                 css_rgb(label["darkerColours"]["text"]))
            self.assertEqual(self.violations(), {})
            self.page.screenshot(str(SCREENSHOTS / "more-contrast.png"))
            # Forced colours: the system's, which nothing of the page overrides.
            self.emulate("forced-colors", "active")
            system = self.js("""(() => { const probe = document.createElement('span');
                probe.style.color = 'CanvasText'; document.body.append(probe);
                const colour = getComputedStyle(probe).color; probe.remove(); return colour;
            })()""")
            for label in labels:
                self.assertEqual(self.colours(label["name"]), system)
        finally:
            self.emulate()


class PageOfAnotherForm(PageCase):
    """Pages whose form is not the program's, as a page of another version may be, each served in
    place of the page: the program takes none of them over, and its box says which control
    differs, and how."""

    def open_page(self, markup):
        self.server.pages["/"] = markup
        self.page.navigate(self.server.url)

    def test_each_difference_from_the_form_is_named(self):
        table = FORM_TABLE
        controls = table["controls"]
        field = next(c for c in controls if c["kind"] == "edit" and c["enabled"])
        result = next(c for c in controls if c["kind"] == "edit" and not c["enabled"])
        named = next(c for c in controls if c["kind"] == "edit" and c is not field)
        button = next(c for c in controls if c["kind"] == "button")
        label = next(c for c in controls if c["labelFor"] == result["name"])
        frame = self.js("document.querySelector('.frame').id")
        differs = "The page's {} is not the form's: {}."
        # What is changed in the page, and the box's text.
        cases = {
            "a control missing": ((f'id="{field["name"]}"', 'id="Elsewhere"'),
                                  f"Control {field['name']} not found in the form definition."),
            "another kind of control": ((f'<button ', '<span '), differs.format(
                button["name"], "it is another kind of control")),
            "another caption": ((f'>{button["text"]}</button>', '>Go</button>'),
                                differs.format(button["name"], "its caption differs")),
            "enabled": ((f' disabled id="{result["name"]}"', f' id="{result["name"]}"'),
                        differs.format(result["name"], "it is enabled where the form's is "
                                       "not, or the other way")),
            "out of the tab order": ((f'id="{field["name"]}"', f'id="{field["name"]}" '
                                      'tabindex="-1"'), differs.format(
                field["name"], "its place among the tab stops differs")),
            "another name": ((f'aria-label="{named["accessibleName"]}"', 'aria-label="Other"'),
                             differs.format(named["name"], "its name for screen readers "
                                            "differs")),
            "a label for another control": ((f'for="{result["name"]}"', f'for="{field["name"]}"'),
                                            differs.format(result["name"],
                                                           "its label names another control")),
            "another caption of the window": ((f'aria-label="{table["caption"]}"',
                                               'aria-label="Other"'),
                                              differs.format(frame, "its caption differs")),
        }
        page = pathlib.Path(WEB_DIR, "index.html").read_text()
        for why, ((old, new), text) in cases.items():
            with self.subTest(why):
                self.assertIn(old, page)
                self.open_page(page.replace(old, new, 1))
                self.page.wait_for("document.getElementById('ErrorBox').open", timeout=5)
                self.assertEqual(self.js("document.getElementById('ErrorText').textContent"), text)
        # The page itself is taken over.
        self.open_page(page)
        self.assertFalse(self.js("document.getElementById('ErrorBox').open"))
        self.calculate()
        self.assertEqual(self.value("Edit4"), RESULT)


class EarlyPage(PageCase):
    """The page while its scripts are on their way: the page's own and the module, held back
    until the test lets them through."""
    ready = "document.getElementById('Button1') !== null"

    @classmethod
    def start_url(cls):
        cls.hold_scripts()
        return cls.server.url

    @classmethod
    def hold_scripts(cls):
        # Past the service worker a test before may have left, to the requests held here.
        cls.page.send("Network.enable")
        cls.page.send("Network.setBypassServiceWorker", {"bypass": True})
        cls.page.send("Fetch.enable", {"patterns": [{"urlPattern": "*page.js*"},
                                                    {"urlPattern": "*Pendulix.js*"},
                                                    {"urlPattern": "*Pendulix.wasm*"}]})

    def reload_held(self):
        self.hold_scripts()
        self.page.navigate(self.server.url, ready=self.ready)
        self.page.wait_for("true")
        self.assertIsNone(self.js("document.documentElement.dataset.ready ?? null"))

    def release_scripts(self):
        """Lets every request held so far, and any that follows, through."""
        self.page.send("Fetch.disable")
        for event in list(self.browser.events):
            if event.get("method") == "Fetch.requestPaused":
                try:
                    self.page.send("Fetch.continueRequest",
                                   {"requestId": event["params"]["requestId"]})
                except Exception:
                    pass
        self.browser.events = [e for e in self.browser.events
                               if e.get("method") != "Fetch.requestPaused"]

    def press_early(self, a, b, c):
        """The entries typed and the button pressed twice, before any script has arrived."""
        self.enter_values(a, b, c)
        self.focus("Button1")
        self.page.press("Enter")
        self.page.press("Space")  # pressed twice: answered once all the same
        self.assertEqual(self.value("Edit4"), "")

    def test_the_form_is_drawn_and_takes_a_press_before_the_module_arrives(self):
        self.reload_held()
        # Drawn at the table's places, each field named by its label, taking typing.
        table = FORM_TABLE
        rects = self.js("""(() => {
            const client = document.querySelector('.client').getBoundingClientRect();
            return Object.fromEntries([...document.querySelectorAll('.client > .control')].map(
                (e) => { const r = e.getBoundingClientRect();
                         return [e.id, [r.left - client.left, r.top - client.top, r.width,
                                        r.height].map(Math.round)]; }));
        })()""")
        self.assertEqual(rects, {c["name"]: c["bounds"] for c in table["controls"]})
        self.page.send("Accessibility.enable")
        names = {node.get("name", {}).get("value") for node in
                 self.page.send("Accessibility.getFullAXTree")["nodes"]
                 if node.get("role", {}).get("value") == "textbox"}
        # The browser reads a name with its blanks run together.
        self.assertEqual(names, {" ".join(c["accessibleName"].split()) for c in table["controls"]
                                 if c["kind"] == "edit"})
        self.page.screenshot(str(SCREENSHOTS / "before-the-module.png"))
        self.press_early("4", "1500", "3000")
        self.hear_announcements()
        self.release_scripts()
        self.page.wait_for("document.documentElement.dataset.ready === 'true'")
        self.page.wait_for(f"heard.includes({json.dumps(announced(RESULT))})", timeout=5)
        time.sleep(0.3)
        self.assertEqual(self.value("Edit4"), RESULT)
        self.assertEqual([self.value(n) for n in ("Edit1", "Edit2", "Edit3")],
                         ["4", "1500", "3000"], "what was typed is kept")
        self.assertEqual(self.js("heard.filter((t) => t !== '').length"), 1, "answered once")

    def click(self, name):
        """A click of the mouse on a control, towards its right end: in a field, past its text."""
        self.page.click(*self.js(f"""(() => {{
            const box = document.getElementById({json.dumps(name)}).getBoundingClientRect();
            return [box.right - 4, box.top + box.height / 2]; }})()"""))

    def selection(self):
        return self.js("[document.activeElement.selectionStart, document.activeElement.selectionEnd]")

    def test_the_focus_is_where_the_window_starts_it_and_then_where_the_user_put_it(self):
        table = FORM_TABLE
        enabled = {c["name"]: c["enabled"] for c in table["controls"]}
        first = next(name for name in table["tabOrder"] if enabled[name])
        # As the page appears, before any script has arrived: typing goes into the first control
        # of the tab order, and stays there once the program has taken the form over.
        self.reload_held()
        self.assertEqual(self.focused(), first)
        self.page.type_text("4")
        self.release_scripts()
        self.page.wait_for("document.documentElement.dataset.ready === 'true'")
        self.assertEqual(self.focused(), first)
        self.assertEqual((self.value(first), self.selection()), ("4", [1, 1]))
        # The user clicks into another field and selects part of what they typed there before the
        # program arrives: the focus and the selection stay theirs.
        self.reload_held()
        self.click("Edit3")
        self.page.type_text("3000")
        self.page.press("Left")
        self.page.press("Left", shift=True)
        self.page.press("Left", shift=True)
        self.assertEqual(self.selection(), [1, 3])
        self.release_scripts()
        self.page.wait_for("document.documentElement.dataset.ready === 'true'")
        time.sleep(0.1)
        self.assertEqual(self.focused(), "Edit3")
        self.assertEqual((self.value("Edit3"), self.selection()), ("3000", [1, 3]))

    def test_a_press_followed_by_clicks_and_typing_is_answered_with_the_entries_at_the_press(self):
        self.reload_held()
        self.press_early("4", "1500", "3000")
        # Before the program arrives the user goes on: clicks into a field and types on, then
        # into another, types on and selects part of it.
        self.click("Edit1")
        self.page.type_text("0")
        self.click("Edit3")
        self.page.type_text("0")
        self.page.press("Left", shift=True)
        later = [self.value(n) for n in ("Edit1", "Edit2", "Edit3")]
        self.assertEqual(later, ["40", "1500", "30000"])
        self.hear_announcements()
        self.release_scripts()
        self.page.wait_for("document.documentElement.dataset.ready === 'true'")
        self.page.wait_for("document.getElementById('Edit4').value !== ''", timeout=5)
        time.sleep(0.3)
        # Answered once, as the entries were at the press; what was typed after it is kept, and
        # the result, which no longer answers the entries, is no longer told on the button.
        self.assertEqual(self.value("Edit4"), RESULT)
        self.assertEqual(self.js("heard.filter((t) => t !== '')"), [announced(RESULT)],
                         "answered once")
        self.assertEqual([self.value(n) for n in ("Edit1", "Edit2", "Edit3")], later)
        self.assertEqual((self.focused(), self.selection()), ("Edit3", [4, 5]))
        self.assertIsNone(self.js("document.getElementById('Button1')"
                                  ".getAttribute('aria-description')"))

    def test_a_failing_press_before_the_module_arrives_shows_one_box(self):
        entries, message = failure_cases()["EConvertError"]
        self.reload_held()
        self.press_early(*entries)
        self.release_scripts()
        self.page.wait_for("document.documentElement.dataset.ready === 'true'")
        self.page.wait_for("document.getElementById('ErrorBox').open", timeout=5)
        time.sleep(0.3)
        self.assertEqual(self.js("document.querySelectorAll('dialog[open]').length"), 1)
        self.assertEqual(self.js("document.getElementById('ErrorText').textContent"),
                         self.box_text(message))
        self.close_box()
        self.assertFalse(self.js("document.getElementById('ErrorBox').open"), "shown once")
        self.assertEqual([self.value(n) for n in ("Edit1", "Edit2", "Edit3")], entries)
        self.assertEqual(self.value("Edit4"), "")


if __name__ == "__main__":
    unittest.main(verbosity=2)
