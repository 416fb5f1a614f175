#!/usr/bin/env python3
"""The page's size and speed in Debian's headless Chromium, side by side with two floors:
  - the plain page (bench/web/floor.html): the same form, calculating with JavaScript's Number;
  - the empty module's page: the page's own markup and first script, loading a module linked with
    the page's flags around an empty program (bench/web/empty_module.cpp), then calculating with
    Number (bench/web/empty_page.js): what any page that needs its module pays.

Each page is served gzipped by bench/web/serve.py, on two links: as fast as this machine serves,
and slow 4G (1.6 Mbps, 150 ms before each response), throttled at the server, so that what the
service worker fetches is throttled too. In each round every page has one first visit on each
link, in a browser context of its own (nothing cached), the pages interleaved, so that the
machine's drift reaches them alike. For each visit:
  - the bytes the server sent up to the first result, gzipped as they went, and the whole first
    visit's once the service worker has kept the page's files (what the link carried);
  - the time from the navigation's start to the first paint of content (first-contentful-paint),
    to a field that takes typing (Edit1 there, enabled, in a drawn frame), to a usable form (the
    page ready and its next frame drawn) and to the first result (4, 1500 and 3000 entered and
    the button clicked as soon as the form is usable).
Medians are printed, with the goals. Builds the page and the empty module in build/web (the web
preset) first.      Usage: bench/web/run.py [ROUNDS]
"""
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "frontend" / "web"))
from cdp import Browser  # noqa: E402
from serve import SLOW_4G, Link, serve  # noqa: E402

WEB_DIR = ROOT / "build" / "web"
EMPTY_MODULE = WEB_DIR / "bench" / "web" / "empty-module"

# Once the page says it is ready, waits for its next frame on the screen (usable), then enters
# the values, clicks and notes when the result shows; the same for every page.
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
MARKS = ("first-contentful-paint", "typable", "usable", "first-result")


def first_visit(browser, link, url, has_worker):
    """One first visit: (bytes to the first result, bytes of the whole visit, *times)."""
    context = browser.send("Target.createBrowserContext")["browserContextId"]
    target = browser.send("Target.createTarget",
                          {"url": "about:blank", "browserContextId": context})["targetId"]
    session = browser.send("Target.attachToTarget", {"targetId": target, "flatten": True})
    session = session["sessionId"]
    browser.send("Page.enable", {}, session)
    browser.send("Page.addScriptToEvaluateOnNewDocument", {"source": PROBE}, session)
    link.reset()
    browser.send("Page.navigate", {"url": url}, session)
    marks = wait_for(browser, session, "[" + ", ".join(
        f"(performance.getEntriesByName('{name}')[0] || {{}}).startTime" for name in MARKS) + "]",
        lambda value: value and all(v is not None for v in value), f"{url}: no result")
    to_result = link.sent
    if has_worker:
        wait_for(browser, session, """navigator.serviceWorker.getRegistration().then((r) =>
                 !!r && !!r.active && !r.installing && !r.waiting)""", bool,
                 f"{url}: the service worker never kept the page")
    # Whatever is still on its way arrives.
    time.sleep(0.3)
    whole = link.sent
    browser.send("Target.disposeBrowserContext", {"browserContextId": context})
    return (to_result, whole, *marks)


def wait_for(browser, session, expression, done, failure, timeout=60):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = browser.send("Runtime.evaluate", {"expression": expression, "awaitPromise": True,
                                                  "returnByValue": True},
                             session)["result"].get("value")
        if done(value):
            return value
        time.sleep(0.01)
    raise RuntimeError(f"{failure} within {timeout} s")


def empty_module_page(directory):
    """The empty module's page in `directory`: the page's markup, its first script and the files
    it links to, the empty module in place of the program's, and the floor's script in place of
    page.js."""
    page = (WEB_DIR / "index.html").read_text()
    if '<script src="page.js" async></script>' not in page:
        sys.exit("build/web/index.html does not load page.js as the benchmark expects")
    (directory / "index.html").write_text(page.replace('src="page.js"', 'src="empty_page.js"'))
    shutil.copy(ROOT / "bench" / "web" / "empty_page.js", directory)
    for name in ("manifest.webmanifest", "mainicon.svg", "icon-48x48.png", "icon-128x128.png"):
        shutil.copy(WEB_DIR / name, directory)
    for name in ("Pendulix.js", "Pendulix.wasm"):
        shutil.copy(EMPTY_MODULE / name, directory)


def main():
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 10
    if not (WEB_DIR / "build.ninja").exists():
        sys.exit("build/web is not configured: run cmake --preset web first")
    subprocess.run(["cmake", "--build", str(WEB_DIR), "--target", "pendulix_web",
                    "pendulix_web_empty"], check=True, stdout=subprocess.DEVNULL)
    work = pathlib.Path(tempfile.mkdtemp(prefix="pendulix-bench-"))
    (work / "plain").mkdir()
    shutil.copy(ROOT / "bench" / "web" / "floor.html", work / "plain" / "index.html")
    (work / "empty").mkdir()
    empty_module_page(work / "empty")
    pages = {"Pendulix": (WEB_DIR, True), "empty module": (work / "empty", False),
             "plain page": (work / "plain", False)}
    links = {"fast": {}, "slow 4G": SLOW_4G}
    servers, results = [], {}
    try:
        with Browser() as browser:
            # Every page and link served once before, for the browser's own start-up.
            addresses = {}
            for link_name, throttle in links.items():
                for page, (directory, has_worker) in pages.items():
                    link = Link(**throttle)
                    httpd, url = serve(directory, link)
                    servers.append(httpd)
                    addresses[link_name, page] = (link, url, has_worker)
                    first_visit(browser, link, url, has_worker)
            for round_number in range(rounds):
                # Each round in another order, so that no page always follows the same one.
                order = list(addresses)
                shift = round_number % len(order)
                for key in order[shift:] + order[:shift]:
                    results.setdefault(key, []).append(first_visit(browser, *addresses[key]))
    finally:
        for httpd in servers:
            httpd.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    report(results, rounds)


def report(results, rounds):
    print(f"first visits in headless Chromium, medians of {rounds} interleaved rounds; bytes as "
          f"the server sent them, gzipped")
    columns = ("to result", "whole visit", "first paint", "typing", "usable", "first result")
    medians = {key: [statistics.median(row[i] for row in rows) for i in range(len(columns))]
               for key, rows in results.items()}
    for link in dict.fromkeys(link for link, _ in results):
        print(f"\n{link}:")
        print(f"{'page':<14}" + "".join(f"{column:>14}" for column in columns))
        for (row_link, page), (to_result, whole, *times) in medians.items():
            if row_link == link:
                print(f"{page:<14}{to_result / 1000:>11.1f} kB{whole / 1000:>11.1f} kB" +
                      "".join(f"{t:>11.1f} ms" for t in times))
        page, empty, plain = (medians[link, name] for name in
                              ("Pendulix", "empty module", "plain page"))
        for name, index in (("first paint", 2), ("first result", 5)):
            print(f"  {name}: Pendulix {page[index] / plain[index]:.2f}x the plain page, "
                  f"{page[index] / empty[index]:.2f}x the empty module's; the empty module "
                  f"{empty[index] / plain[index]:.2f}x the plain page")
    fast, slow = medians["fast", "Pendulix"], medians["slow 4G", "Pendulix"]
    plain_fast = medians["fast", "plain page"]
    print("\ngoals:")
    goal("first visit, gzipped, up to the first result", slow[0] / 1000, 60, "kB")
    goal("first visit, gzipped, with the service worker's copies", slow[1] / 1000, 60, "kB")
    goal("first result on slow 4G", slow[5], 650, "ms")
    goal("first result on this machine, against the plain page", fast[5] / plain_fast[5], 1.5,
         "x")


def goal(what, value, limit, unit):
    print(f"  {what}: {value:.2f} {unit} (at most {limit} {unit}): "
          f"{'met' if value <= limit else 'NOT met'}")


if __name__ == "__main__":
    main()
