"""A small client of Chromium's DevTools protocol over --remote-debugging-pipe: the browser is
driven as the protocol's documentation describes, with no driver of its own to install.

Debian's chromium (the one on PATH, or the one PENDULIX_CHROMIUM names) runs headless; it takes
its language from LANGUAGE.
"""
import json
import os
import shutil
import subprocess
import tempfile
import time


class BrowserError(RuntimeError):
    pass


class Browser:
    def __init__(self, language="en-US", timeout=60):
        executable = os.environ.get("PENDULIX_CHROMIUM") or shutil.which("chromium")
        if not executable:
            raise BrowserError("no chromium on PATH (PENDULIX_CHROMIUM names another browser)")
        self.timeout = timeout
        self.profile = tempfile.mkdtemp(prefix="pendulix-chromium-")
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()
        env = dict(os.environ, LANGUAGE=language.replace("-", "_"), LANG="C.UTF-8")
        env.pop("LC_ALL", None)
        self.process = subprocess.Popen(
            [executable, "--headless=new", "--remote-debugging-pipe", "--no-first-run",
             "--no-default-browser-check", "--disable-gpu",
             *(["--no-sandbox"] if os.geteuid() == 0 else []),  # it refuses to start as root
             "--disable-dev-shm-usage", "--disable-extensions", "--hide-scrollbars",
             "--disable-background-networking", "--disable-component-update",
             f"--user-data-dir={self.profile}", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
            env=env, close_fds=False,
            preexec_fn=lambda: self._pipes_at_3_and_4(to_browser_read, from_browser_write))
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._buffer = b""
        self._next_id = 0
        self.events = []

    @staticmethod
    def _pipes_at_3_and_4(read_end, write_end):
        # The browser reads commands from descriptor 3 and writes to 4; copies first, so that
        # neither end is overwritten by the other.
        read_copy, write_copy = os.dup(read_end), os.dup(write_end)
        os.dup2(read_copy, 3, inheritable=True)
        os.dup2(write_copy, 4, inheritable=True)

    def close(self):
        try:
            self.send("Browser.close")
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        for fd in (self._to_browser, self._from_browser):
            try:
                os.close(fd)
            except OSError:
                pass
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _read_message(self, deadline):
        import select
        while b"\0" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise BrowserError("the browser did not answer in time")
            ready, _, _ = select.select([self._from_browser], [], [], left)
            if not ready:
                continue
            chunk = os.read(self._from_browser, 1 << 20)
            if not chunk:
                raise BrowserError("the browser went away: " +
                                   self.process.stderr.read().decode(errors="replace")[-2000:])
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, params=None, session=None):
        self._next_id += 1
        request = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            request["sessionId"] = session
        os.write(self._to_browser, json.dumps(request).encode() + b"\0")
        deadline = time.monotonic() + self.timeout
        while True:
            message = self._read_message(deadline)
            if message.get("id") == self._next_id:
                if "error" in message:
                    raise BrowserError(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)

    def wait_event(self, method, session=None, timeout=None, predicate=lambda params: True):
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            for index, event in enumerate(self.events):
                if (event.get("method") == method and
                        (session is None or event.get("sessionId") == session) and
                        predicate(event.get("params", {}))):
                    del self.events[index]
                    return event["params"]
            self.events.append(self._read_message(deadline))

    def new_page(self):
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget",
                            {"targetId": target, "flatten": True})["sessionId"]
        return Page(self, session)


class Page:
    def __init__(self, browser, session):
        self.browser = browser
        self.session = session
        self.send("Page.enable")
        self.send("Runtime.enable")

    def send(self, method, params=None):
        return self.browser.send(method, params, self.session)

    def navigate(self, url, ready="document.documentElement.dataset.ready === 'true'"):
        self.browser.events.clear()
        self.send("Page.navigate", {"url": url})
        self.wait_for(ready)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", {"expression": expression, "awaitPromise": True,
                                                "returnByValue": True, "userGesture": True})
        if "exceptionDetails" in result:
            raise BrowserError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                if self.evaluate(f"!!({expression})"):
                    return
            except BrowserError:
                pass
            time.sleep(0.05)
        raise BrowserError(f"still not true after {timeout} s: {expression}")

    # Keys as a keyboard sends them: virtual key codes as Windows numbers them.
    KEYS = {
        "Enter": ("Enter", "Enter", 13, "\r"), "KeypadEnter": ("Enter", "NumpadEnter", 13, "\r"),
        "Space": (" ", "Space", 32, " "), "Escape": ("Escape", "Escape", 27, ""),
        "Tab": ("Tab", "Tab", 9, ""), "Up": ("ArrowUp", "ArrowUp", 38, ""),
        "Down": ("ArrowDown", "ArrowDown", 40, ""), "Left": ("ArrowLeft", "ArrowLeft", 37, ""),
        "Right": ("ArrowRight", "ArrowRight", 39, ""), "C": ("c", "KeyC", 67, "c"),
        "Insert": ("Insert", "Insert", 45, ""),
    }

    def press(self, name, shift=False, ctrl=False, alt=False, meta=False, caps_lock=False):
        """A key with the modifiers held; with Caps Lock on, a letter is typed in capitals."""
        key, code, vk, text = self.KEYS[name]
        modifiers = (1 if alt else 0) | (2 if ctrl else 0) | (4 if meta else 0) | (8 if shift else 0)
        if name == "C" and shift != caps_lock:
            key, text = "C", "C"
        if ctrl or alt or meta:
            text = ""
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk, "modifiers": modifiers}
        if text:
            down.update(text=text, unmodifiedText=text)
        self.send("Input.dispatchKeyEvent", down)
        self.send("Input.dispatchKeyEvent",
                  {"type": "keyUp", "key": key, "code": code, "windowsVirtualKeyCode": vk,
                   "nativeVirtualKeyCode": vk, "modifiers": modifiers})

    def type_text(self, text):
        self.send("Input.insertText", {"text": text})

    def click(self, x, y):
        """A click of the mouse's left button at a point of the page, in CSS pixels."""
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent",
                      {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})

    def screenshot(self, path):
        import base64
        data = self.send("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as file:
            file.write(base64.b64decode(data))
