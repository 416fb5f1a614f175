#!/usr/bin/env python3
"""The page's size and speed in Debian's headless Chromium, beside a floor: the same form as a
plain page that calculates with JavaScript's Number (bench/web/floor.html).

For each page, RUNS first visits, each in a browser context of its own (nothing cached):
  - the bytes transferred, as the browser counted them, and what the same files weigh gzipped
    (what a host that compresses sends; the goal is under 250 KB);
  - the time from the navigation's start to the first paint of content (the browser's
    first-contentful-paint), to a field that takes typing (Edit1 there, enabled, in a drawn
    frame), to a usable form (the page ready, the program's module loaded, and the form's first
    frame drawn) and to the first result (4, 1500 and 3000 entered and the button clicked as soon
    as the form is usable).
Medians are printed. Run `make web` first.   Usage: bench/web/run.py [RUNS]
"""
import functools
import gzip
import http.server
import pathlib
import statistics
import sys
import tempfile
import shutil
import threading
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "frontend" / "web"))
from cdp import Browser  # noqa: E402

WEB_DIR = ROOT / "build" / "web"

# Once the page says it is ready, waits for the form's first frame on the screen (usable), then
# enters the values, clicks and notes when the result shows; the same for both pages.
PROBE = """
(function watchTypable() {
  const field = document.getElementById('Edit1');
  if (field && !field.disabled) requestAnimationFrame(() => performance.mark('typable'));
  else requestAnimationFrame(watchTypable);
})();
new MutationObserver((changes, observer) => {
  if (document.documentElement.dataset.ready !== 'true') return;
  observer.disconnect();
  requestAnimationFrame(() => setTimeout(() => {
  performance.mark('usable');
  for (const [id, text] of [['Edit1', '4'], ['Edit2', '1500'], ['Edit3', '3000']]) {
    const field = document.getElementById(id);
    field.value = text;
    field.dispatchEvent(new Event('input', {bubbles: true}));
  }
  document.getElementById('Button1').click();
  if (document.getElementById('Edit4').value) performance.mark('first-result');
  }));
}).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-ready']});
"""


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm",
                             ".webmanifest": "application/manifest+json"})

    def log_message(self, *args):
        pass


def serve(directory):
    httpd = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Handler, directory=str(directory)))
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    return httpd, f"http://localhost:{httpd.server_address[1]}/"


def first_visit(browser, url):
    context = browser.send("Target.createBrowserContext")["browserContextId"]
    target = browser.send("Target.createTarget",
                          {"url": "about:blank", "browserContextId": context})["targetId"]
    session = browser.send("Target.attachToTarget", {"targetId": target, "flatten": True})
    session = session["sessionId"]
    browser.send("Network.enable", {}, session)
    browser.send("Page.enable", {}, session)
    browser.send("Page.addScriptToEvaluateOnNewDocument", {"source": PROBE}, session)
    browser.events.clear()
    browser.send("Page.navigate", {"url": url}, session)
    deadline = time.monotonic() + 30
    marks = None
    while time.monotonic() < deadline:
        result = browser.send("Runtime.evaluate", {
            "expression": "['first-contentful-paint', 'typable', 'usable', 'first-result']"
                          ".map((name) =>"
                          " (performance.getEntriesByName(name)[0] || {}).startTime)",
            "returnByValue": True}, session)["result"].get("value")
        if result and all(v is not None for v in result):
            marks = result
            break
        time.sleep(0.02)
    if marks is None:
        raise RuntimeError(f"{url}: no result within 30 s")
    # Everything the first visit loaded, the service worker's own copies left out.
    time.sleep(0.3)
    transferred = sum(event["params"]["encodedDataLength"] for event in browser.events
                      if event.get("method") == "Network.loadingFinished" and
                      event.get("sessionId") == session)
    browser.send("Target.disposeBrowserContext", {"browserContextId": context})
    return (transferred, *marks)


def gzipped_size(directory, names):
    return sum(len(gzip.compress((directory / name).read_bytes(), 9)) for name in names)


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 10
    if not (WEB_DIR / "Pendulix.wasm").exists():
        sys.exit("build/web has no page yet: run make web first")
    floor_dir = pathlib.Path(tempfile.mkdtemp(prefix="pendulix-floor-"))
    shutil.copy(ROOT / "bench" / "web" / "floor.html", floor_dir / "index.html")
    page_server, page_url = serve(WEB_DIR)
    floor_server, floor_url = serve(floor_dir)
    first_visit_files = ["index.html", "page.js", "Pendulix.js", "Pendulix.wasm",
                         "icon-48x48.png", "mainicon.svg", "manifest.webmanifest"]
    try:
        with Browser() as browser:
            first_visit(browser, page_url)  # the browser's own start-up, not counted
            results = {}
            for name, url in (("Pendulix", page_url), ("floor (Number)", floor_url)):
                results[name] = [first_visit(browser, url) for _ in range(runs)]
    finally:
        page_server.shutdown()
        floor_server.shutdown()
        shutil.rmtree(floor_dir, ignore_errors=True)

    print(f"first visits, medians of {runs} runs in headless Chromium")
    columns = ("transferred", "first paint", "typing", "usable form", "first result")
    print(f"{'page':<16}" + "".join(f"{column:>14}" for column in columns))
    medians = {}
    for name, rows in results.items():
        medians[name] = [statistics.median(r[i] for r in rows) for i in range(len(columns))]
        transferred, *times = medians[name]
        print(f"{name:<16}{transferred / 1000:>11.1f} kB" +
              "".join(f"{t:>11.1f} ms" for t in times))
    page, floor = medians["Pendulix"], medians["floor (Number)"]
    print(f"Pendulix against the floor: first paint {page[1] / floor[1]:.2f}x (goal: 1.1x at "
          f"most), first result {page[4] / floor[4]:.2f}x (goal: 1.5x at most)")
    size = gzipped_size(WEB_DIR, first_visit_files)
    print(f"Pendulix's first visit gzipped (level 9): {size / 1000:.1f} kB "
          f"(goal: under 250 kB); the service worker then fetches the rest once")
    for name in ("Pendulix.wasm", "Pendulix.js"):
        raw = (WEB_DIR / name).stat().st_size
        print(f"  {name}: {raw / 1000:.1f} kB, gzipped {gzipped_size(WEB_DIR, [name]) / 1000:.1f} kB")


if __name__ == "__main__":
    main()
