#!/usr/bin/env python3
"""The page's figures beside their targets, printed and never asserted:

  - the site's bytes, each file and all of them, as they are and gzipped;
  - the time from navigation to the first painted form (minaris.ready) in
    headless Chromium, beside a static page that shows the same fonts;
  - the largest count (16,777,215: 問題作成 then 解答) in the page against the
    desktop's script driver, each less the same script with the count 6, as a
    ratio;
  - how long input waits during that count in the page (pointer events sent
    by Chromium's input, their handlers' delay after the event's time);
  - the peak size of the page's WebAssembly memory.

usage: page_bench.py --site build-web/site --driver build/minaris-script [--runs N]
"""
import argparse
import gzip
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                                "tests", "web"))
import site_test  # noqa: E402  (the tests' server, browser and driver)

LARGEST = 16777215


def report(what, value, unit, target="", within=True):
    print("%-58s %12.3f %-6s %-16s %s" % (what, value, unit, target, ("ok" if within else "OVER") if target else ""))


def site_bytes(site):
    print("\nThe site's files")
    total = packed = 0
    for folder, _, files in sorted(os.walk(site)):
        for name in sorted(files):
            path = os.path.join(folder, name)
            with open(path, "rb") as file:
                data = file.read()
            zipped = len(gzip.compress(data, 9))
            total += len(data)
            packed += zipped
            report(os.path.relpath(path, site) + " (gzipped %.1f kB)" % (zipped / 1024), len(data) / 1024, "kB")
    report("all files", total / 1024 / 1024, "MB")
    report("all files gzipped", packed / 1024 / 1024, "MB", "<= 2 MB", packed <= 2 * 1024 * 1024)


STATIC_PAGE = """<!doctype html><html lang="ja"><head><meta charset="utf-8">
<link rel="stylesheet" href="fonts/fonts.css"></head><body>
<p style="font-family: 'Minaris Gothic'">ミナリス　2003/02/10 問題作成 解答 やり直し Ｆ１ 1 2 3</p>
<p style="font-family: 'Minaris PGothic'">ミナリス　2003/02/10 問題作成 解答 やり直し Ｆ１ 1 2 3</p>
<script>
window.painted = document.fonts.ready.then(() => new Promise(r => requestAnimationFrame(() => r(performance.now()))));
</script></body></html>
"""

# The time since navigation once the form is painted: ready, then the next
# frame.
READY_TIME = """
const done = arguments[0];
const wait = () => window.minaris && window.minaris.ready
    ? window.minaris.ready.then(() => requestAnimationFrame(() => done(performance.now())), e => done(-1))
    : setTimeout(wait, 5);
wait();
"""


def first_paint(browser, address, runs):
    print("\nNavigation to the first painted form (median of %d, no cache)" % runs)
    browser.execute_cdp_cmd("Network.enable", {})
    browser.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    page, static = [], []
    for _ in range(runs):
        browser.get(address)
        page.append(browser.execute_async_script(READY_TIME))
        browser.get(address + "bench-static.html")
        static.append(browser.execute_async_script("window.painted.then(arguments[0])"))
    browser.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": False})
    report("the page: navigation to minaris.ready", statistics.median(page), "ms")
    report("a static page of the same fonts, to fonts painted", statistics.median(static), "ms")
    report("ratio", statistics.median(page) / statistics.median(static), "x")


def count_script(count):
    return "clear EDIT1\ntype EDIT1 %d\npress BUTTON6\npress BUTTON7\ndump\n" % count


def desktop_seconds(driver, count, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        site_test.run_driver(driver, [], count_script(count))
        times.append(time.perf_counter() - start)
    return min(times)


def page_seconds(browser, count, runs):
    times = []
    for _ in range(runs):
        times.append(browser.execute_async_script(
            "const [text, done] = arguments; const start = performance.now();"
            "minaris.runScript(text, {}).then(() => done((performance.now() - start) / 1000), e => done(-1));",
            count_script(count)))
    return min(times)


def largest_count(browser, address, driver, runs):
    print("\nThe largest count, %d passes (least of %d runs, less a count of 6)" % (LARGEST, runs))
    site_test.open_page(browser, address)
    largest, small = page_seconds(browser, LARGEST, runs), page_seconds(browser, 6, runs)
    if largest < 0 or small < 0:
        report("the page's runScript refused the script", 0, "", "<= 3", False)
        return
    page = largest - small
    desktop = desktop_seconds(driver, LARGEST, runs) - desktop_seconds(driver, 6, runs)
    report("the page (runScript)", page, "s")
    report("the desktop's driver", desktop, "s")
    report("ratio", page / desktop, "x", "<= 3", page / desktop <= 3)


# In the page as a player has it: the count set, 問題作成 clicked, and pointer
# moves sent while it works; each move's handler notes how long after the
# event's time it ran. Done when the history row shows the new problem.
WATCH_INPUT = """
window.benchDelays = [];
document.addEventListener('pointermove', e => benchDelays.push(performance.now() - e.timeStamp), true);
const box = document.querySelector('input');
box.focus();
box.select();
"""


def responsiveness(browser, address, runs):
    print("\nInput during the largest count in the page (%d counts)" % runs)
    delays, sent, seconds = [], 0, []
    for _ in range(runs):
        site_test.open_page(browser, address)
        browser.execute_script(WATCH_INPUT)
        browser.execute_cdp_cmd("Input.insertText", {"text": str(LARGEST)})  # typed as a player types it
        counted = browser.execute_script("return document.querySelector('input').value").strip()
        button = browser.execute_script(
            "const b = Array.from(document.querySelectorAll('button')).find(b => b.textContent.trim() === '問題作成'"
            " || b.textContent.trim() === 'New puzzle'); const r = b.getBoundingClientRect();"
            "return [r.left + r.width / 2, r.top + r.height / 2];")
        before = site_test.board_text(browser)
        for kind in ("mousePressed", "mouseReleased"):
            browser.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": kind, "x": button[0], "y": button[1],
                                                                 "button": "left", "clickCount": 1})
        # Moves one after another until the history row shows the new
        # problem (or half a minute has gone).
        start = time.perf_counter()
        while time.perf_counter() - start < 30:
            browser.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": 5 + sent % 50, "y": 5})
            sent += 1
            if sent % 5 == 0 and site_test.board_text(browser) != before:
                break
        seconds.append(time.perf_counter() - start)
        if counted != str(LARGEST):
            report("the count box took %r, not %d" % (counted, LARGEST), 0, "", "", False)
        delays += browser.execute_script("return benchDelays")
    report("the count in the page, as clicked (least)", min(seconds), "s")
    if delays:
        report("pointer moves handled (of %d sent)" % sent, len(delays), "")
        report("longest wait of a move for its handler", max(delays), "ms", "<= 50", max(delays) <= 50)
        report("median wait", statistics.median(delays), "ms")
    else:
        report("no pointer move was handled during the count", 0, "", "<= 50 ms", False)


# Installed before the page's own scripts: notes the size of every
# WebAssembly memory as an instance is made and after each growth, the largest
# kept as the peak.
WATCH_MEMORY = """
window.benchPeakMemory = 0;
const note = memory => { window.benchPeakMemory = Math.max(window.benchPeakMemory, memory.buffer.byteLength); };
const grow = WebAssembly.Memory.prototype.grow;
WebAssembly.Memory.prototype.grow = function (pages) { const r = grow.call(this, pages); note(this); return r; };
const noteExports = result => {
    const instance = result.instance || result;
    for (const value of Object.values(instance.exports || {}))
        if (value instanceof WebAssembly.Memory) note(value);
    return result;
};
for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    if (original) WebAssembly[name] = function (...args) { return original.apply(this, args).then(noteExports); };
}
"""


def peak_memory(browser, address):
    print("\nThe page's memory during the largest count")
    added = browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH_MEMORY})
    try:
        site_test.open_page(browser, address)
        started = browser.execute_script("return window.benchPeakMemory")
        page_seconds(browser, LARGEST, 1)
        peak = browser.execute_script("return window.benchPeakMemory")
        metrics = {m["name"]: m["value"] for m in browser.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}
    finally:
        browser.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": added["identifier"]})
    report("WebAssembly memory of the page as it starts", started / 1024 / 1024, "MB")
    report("peak WebAssembly memory of a run of the largest count", peak / 1024 / 1024, "MB")
    report("JavaScript heap in use after it", metrics.get("JSHeapUsedSize", 0) / 1024 / 1024, "MB")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--site", required=True)
    parser.add_argument("--driver", required=True)
    parser.add_argument("--runs", type=int, default=3)
    arguments = parser.parse_args()
    site_bytes(arguments.site)
    work = tempfile.mkdtemp(prefix="minaris-page-bench-")
    try:
        # The site and the static page beside it, served together.
        served = os.path.join(work, "site")
        shutil.copytree(arguments.site, served)
        with open(os.path.join(served, "bench-static.html"), "w", encoding="utf-8") as file:
            file.write(STATIC_PAGE)
        with site_test.served(served) as address, site_test.chromium(work) as browser:
            browser.execute_cdp_cmd("Performance.enable", {})
            first_paint(browser, address, arguments.runs * 2 + 1)
            largest_count(browser, address, arguments.driver, arguments.runs)
            responsiveness(browser, address, arguments.runs)
            peak_memory(browser, address)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
