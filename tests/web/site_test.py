#!/usr/bin/env python3
"""The site in headless Chromium, served from 127.0.0.1 by Python's http.server,
against the desktop's script driver:

  scripts      every shared script (tests/scripts) through minaris.runScript
               gives the desktop driver's lines, byte for byte;
  picture      the form's area against the driver's offscreen shot: each
               control at its place in the record, the diagrams' pixels the
               same, each control's text inside it, in the site's fonts;
  names        the accessibility tree: the buttons' names, the count box, the
               labels; and the live region's news after a move;
  addresses    ?problem= starts with that board (a board that is no problem: a
               message and no game), ?language= chooses the texts;
  phone        a phone's viewport with touch: the whole form fits without
               sideways scrolling, and a tap on Ｆ１ makes a move;
  exports      minaris.exports() is exactly the fourteen handlers.

Every check runs, and each failure is said with what was expected; the exit
code is 1 when any failed.

usage: site_test.py --site DIR --driver minaris-script --scripts DIR --work DIR
                    [--only CHECK,...]
"""
import argparse
import contextlib
import json
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request
import zlib

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# What the desktop's tests run the driver in (cmake/MinarisTests.cmake).
DRIVER_ENVIRONMENT = {"QT_QPA_PLATFORM": "offscreen", "LC_ALL": "C.UTF-8", "LANGUAGE": "", "LC_MESSAGES": "",
                      "LANG": "C.UTF-8"}

CHROMIUM_FLAGS = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync"]

# The names the game gives the controls for assistive technology
# (game/MainFormSpeech.cpp), in Japanese.
BUTTON_NAMES = ["Ｆ１", "Ｆ２", "Ｆ３", "Ｆ４", "Ｆ５", "問題作成", "解答", "やり直し"]
COUNT_BOX_NAME = "問題の手数"
LABEL_NAMES = ["位置", "変換回数", "操作順序"]
# The site's fonts, which the form's texts are shown in (runtime/web/Site.cmake).
SITE_FONTS = ["Minaris Gothic", "Minaris PGothic"]
# The elements that a screen reader reads out as they change.
LIVE_REGIONS = "[aria-live], [role=status], [role=log], [role=alert]"


class Failures:
    def __init__(self):
        self.count = 0
        self.check = ""

    def fail(self, message):
        self.count += 1
        print("FAIL [%s] %s" % (self.check, message), flush=True)

    def expect(self, condition, message):
        if not condition:
            self.fail(message)
        return condition


# --- the scripts and the desktop's driver -----------------------------------

def read_script(path):
    """The script's driver options and the lines the driver is given."""
    with open(path, encoding="utf-8") as file:
        lines = file.read().split("\n")
    options = []
    if lines and lines[0].startswith("# options:"):
        options = lines[0][len("# options:"):].split()
    text = "".join(line + "\n" for line in lines if line and not line.startswith("#"))
    return options, text


def page_options(options):
    """--language en --problem 218954367 as runScript's {language, problem}."""
    result = {}
    for name, value in zip(options[::2], options[1::2]):
        result[name.lstrip("-")] = value
    return result


def run_driver(driver, options, text):
    environment = dict(os.environ, **DRIVER_ENVIRONMENT)
    done = subprocess.run([driver] + options, input=text.encode("utf-8"), capture_output=True, env=environment,
                          timeout=120)
    if done.returncode != 0:
        raise RuntimeError("the desktop's driver ended with %d: %s" % (done.returncode, done.stderr.decode()))
    return done.stdout.decode("utf-8")


def first_difference(expected, got):
    a, b = expected.split("\n"), got.split("\n")
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return "line %d:\n    desktop: %s\n    page:    %s" % (i + 1, x[:400], y[:400])
    return "the desktop has %d lines, the page %d" % (len(a) - 1, len(b) - 1)


# --- PNG, read without any imaging package ----------------------------------

def read_png(data):
    """(width, height, rows of (r, g, b) tuples) of an 8-bit PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, chunks, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and interlace == 0 and colour in (2, 6), "an 8-bit RGB or RGBA PNG"
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 255
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + previous[i]) & 255
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = previous[i]
                c = previous[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


# --- the server and the browser ---------------------------------------------

def free_port():
    with contextlib.closing(socket.socket(socket.AF_INET, socket.SOCK_STREAM)) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


@contextlib.contextmanager
def served(site):
    port = free_port()
    server = subprocess.Popen([sys.executable, "-m", "http.server", "--bind", "127.0.0.1", "--directory", site,
                               str(port)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    address = "http://127.0.0.1:%d/" % port
    try:
        for _ in range(100):
            try:
                urllib.request.urlopen(address, timeout=1).close()
                break
            except OSError:
                time.sleep(0.1)
        yield address
    finally:
        server.terminate()
        server.wait(timeout=10)


@contextlib.contextmanager
def chromium(work):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    profile = tempfile.mkdtemp(prefix="profile-", dir=work)
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for flag in CHROMIUM_FLAGS + ["--user-data-dir=" + profile, "--window-size=1024,768",
                                  "--force-device-scale-factor=1"]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
    service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
    browser = webdriver.Chrome(service=service, options=options)
    browser.set_script_timeout(180)
    try:
        yield browser
    finally:
        browser.quit()
        shutil.rmtree(profile, ignore_errors=True)


def open_page(browser, address, query=""):
    browser.get(address + query)
    return browser.execute_async_script(
        "const done = arguments[0];"
        "const wait = () => window.minaris && window.minaris.ready"
        "  ? window.minaris.ready.then(() => done('ready'), e => done('failed: ' + e))"
        "  : setTimeout(wait, 20);"
        "wait();")


def run_in_page(browser, text, options):
    result = browser.execute_async_script(
        "const [text, options, done] = arguments;"
        "window.minaris.runScript(text, options).then(lines => done({lines}), e => done({error: String(e)}));",
        text, options)
    if "error" in result:
        raise RuntimeError("runScript refused the script: " + result["error"])
    return result["lines"]


# What the page shows of each control: its element's box in CSS pixels from
# the form's corner, its text's box, its role and accessible text. A control's
# element is the one that names it (data-control="BUTTON1"), or else the
# one that shows its text.
CONTROLS_SCRIPT = """
const [texts] = arguments;
const all = Array.from(document.querySelectorAll('body *'));
const form = all.find(e => { const r = e.getBoundingClientRect(); return r.width === 640 && r.height === 468; });
if (!form) {
    // Said with what the page shows instead: the form's element is the
    // smallest of the form's proportions that holds every button.
    const buttons = Array.from(document.querySelectorAll('button')).map(b => b.getBoundingClientRect());
    const holds = r => buttons.length && buttons.every(b => b.left >= r.left && b.right <= r.right
                                                        && b.top >= r.top && b.bottom <= r.bottom);
    const shaped = all.map(e => e.getBoundingClientRect())
        .filter(r => r.height > 0 && Math.abs(r.width / r.height - 640 / 468) < 0.01 && holds(r));
    const near = shaped.sort((a, b) => a.width - b.width)[0];
    return {error: 'no element of the form\\'s size, 640 x 468, at a device pixel ratio of 1 in a 1024 x 768 '
                   + 'viewport' + (near ? ' (the form is shown ' + near.width + ' x ' + near.height + ')' : '')};
}
const origin = form.getBoundingClientRect();
const box = r => [r.left - origin.left, r.top - origin.top, r.width, r.height];
const shown = e => (e.value !== undefined && e.tagName === 'INPUT') ? e.value : e.textContent;
const result = {form: box(origin), controls: {}};
for (const [name, text] of Object.entries(texts)) {
    let element = form.querySelector('[data-control="' + name + '"]');
    if (!element && text.trim() !== '') {
        const wanted = text.replace(/\\r/g, '').trim();
        const candidates = Array.from(form.querySelectorAll('*'))
            .filter(e => shown(e).replace(/\\r/g, '').trim() === wanted);
        // A button or the count box before any other element of that text;
        // else the innermost.
        const kind = name.startsWith('BUTTON') ? 'BUTTON' : name.startsWith('EDIT') ? 'INPUT' : null;
        const ofKind = candidates.filter(e => e.tagName === kind || (kind === 'BUTTON' && e.closest('button')));
        element = (ofKind.length ? ofKind : candidates)[(ofKind.length ? ofKind : candidates).length - 1];
        if (element && element.tagName !== 'BUTTON' && element.closest('button'))
            element = element.closest('button');
    }
    if (!element) continue;
    const range = document.createRange();
    range.selectNodeContents(element);
    let textBox = element.tagName === 'INPUT' ? null : range.getBoundingClientRect();
    const whole = textBox;
    // What a control clips of its text is not shown: the desktop clips a
    // label's text to it too.
    if (textBox && getComputedStyle(element).overflow !== 'visible') {
        const r = element.getBoundingClientRect();
        const left = Math.max(textBox.left, r.left), top = Math.max(textBox.top, r.top);
        textBox = {left, top, width: Math.min(textBox.right, r.right) - left, height: Math.min(textBox.bottom, r.bottom) - top};
    }
    result.controls[name] = {box: box(element.getBoundingClientRect()), tag: element.tagName,
                             text: textBox && textBox.width > 0 ? box(textBox) : null,
                             whole: whole && whole.width > 0 ? box(whole) : null};
}
return result;
"""


def record_bounds():
    """Each control's box in the form record (x, y, width, height)."""
    with open(os.path.join(SOURCE_DIR, "forms", "MAINFORM.json"), encoding="utf-8") as file:
        record = json.load(file)
    bounds = {}
    for item in record["items"]:
        if item[0] == "CHILDREN":
            for child in item[1]:
                fields = {entry[0]: entry[1:] for entry in child}
                if "NAME" in fields and "BOUNDS" in fields:
                    bounds[fields["NAME"][0]] = fields["BOUNDS"]
    return bounds


def dump_of(lines):
    dumps = [json.loads(line) for line in lines.split("\n") if line.startswith('{"beeps"')]
    return dumps[-1]["controls"]


# --- the checks ----------------------------------------------------------------

def check_scripts(failures, browser, address, arguments):
    scripts = sorted(f for f in os.listdir(arguments.scripts) if f.endswith(".script"))
    failures.expect(scripts, "no scripts in " + arguments.scripts)
    open_page(browser, address)
    for name in scripts:
        options, text = read_script(os.path.join(arguments.scripts, name))
        expected = run_driver(arguments.driver, options, text)
        try:
            got = run_in_page(browser, text, page_options(options))
        except Exception as error:  # the page's refusal, said as the failure
            failures.fail("%s: %s" % (name, error))
            continue
        if failures.expect(got == expected, "%s differs from the desktop's driver at %s"
                           % (name, first_difference(expected, got))):
            print("ok   [scripts] %s: %d lines as on the desktop" % (name, expected.count("\n")), flush=True)


def check_picture(failures, browser, address, arguments):
    shot = os.path.join(arguments.work, "desktop-shot.png")
    dump = dump_of(run_driver(arguments.driver, ["--problem", "218954367"], "dump\nshot %s\n" % shot))
    with open(shot, "rb") as file:
        width, height, desktop = read_png(file.read())
    failures.expect((width, height) == (640, 468), "the desktop's shot is %d x %d" % (width, height))

    # The page with the same problem, as it starts, its texts in the site's
    # own fonts.
    open_page(browser, address, "?problem=218954367&language=ja")
    faces = dict(browser.execute_script("return Array.from(document.fonts).map(f => [f.family, f.status])"))
    for family in SITE_FONTS:
        failures.expect(faces.get(family) == "loaded", "the site's font %s is %s (the page's faces: %s)"
                        % (family, faces.get(family, "not declared"), faces))
    shown = browser.execute_script(CONTROLS_SCRIPT, dump)
    if "error" in shown:
        failures.fail(shown["error"])
        return
    bounds = record_bounds()
    for name, (x, y, w, h) in bounds.items():
        if not dump.get(name, "").strip() and not name.startswith(("BUTTON", "EDIT")):
            continue  # an empty label shows nothing to find it by
        control = shown["controls"].get(name)
        if not failures.expect(control, "%s (%r) is not on the page" % (name, dump.get(name))):
            continue
        bx, by, bw, bh = control["box"]
        failures.expect(all(abs(a - b) <= 1 for a, b in zip((bx, by, bw, bh), (x, y, w, h))),
                        "%s is at %s on the page, at %s in the record" % (name, [round(v, 1) for v in control["box"]],
                                                                       [x, y, w, h]))
        if control["text"]:
            tx, ty, tw, th = control["text"]
            failures.expect(tx >= bx - 1 and ty >= by - 1 and tx + tw <= bx + bw + 1 and ty + th <= by + bh + 1,
                            "%s's text at %s runs out of its control at %s" % (
                                name, [round(v, 1) for v in control["text"]], [round(v, 1) for v in control["box"]]))

    # The contact line is wider than its label in the site's fonts: it is
    # condensed to fit whole, not cut at the label's right side.
    contact = shown["controls"].get("TEXT3")
    if failures.expect(contact and contact["whole"], "the contact line TEXT3 shows no text"):
        bx, _, bw, _ = contact["box"]
        tx, _, tw, _ = contact["whole"]
        if failures.expect(tx >= bx - 1 and tx + tw <= bx + bw + 0.5 and tw >= bw * 0.9,
                           "the contact line's text spans %s, its label %s" % (
                               [round(tx, 1), round(tx + tw, 1)], [bx, bx + bw])):
            print("ok   [picture] the contact line fits its label", flush=True)

    # The diagrams: every pixel outside the controls is the desktop's.
    png = browser.get_screenshot_as_png()
    _, _, page = read_png(png)
    origin = browser.execute_script(
        "const f = Array.from(document.querySelectorAll('body *')).find(e => {"
        " const r = e.getBoundingClientRect(); return r.width === 640 && r.height === 468; });"
        "const r = f.getBoundingClientRect(); return [r.left, r.top];")
    fx, fy = int(round(origin[0])), int(round(origin[1]))
    covered = [(x - 1, y - 1, x + w + 1, y + h + 1) for (x, y, w, h) in bounds.values()]
    differing, compared, first = 0, 0, None
    for y in range(min(height, len(page) - fy)):
        for x in range(min(width, len(page[0]) - fx)):
            if any(l <= x < r and t <= y < b for (l, t, r, b) in covered):
                continue
            compared += 1
            if desktop[y][x] != page[fy + y][fx + x]:
                differing += 1
                first = first or (x, y, desktop[y][x], page[fy + y][fx + x])
    with open(os.path.join(arguments.work, "page-shot.png"), "wb") as file:
        file.write(png)
    failures.expect(compared > width * height // 2, "only %d pixels outside the controls" % compared)
    if failures.expect(differing == 0, "%d pixels of the diagrams differ from the desktop's; the first at %s "
                    "(desktop %s, page %s); the page's picture: %s" % (
                        differing, first and first[:2], first and first[2], first and first[3],
                        os.path.join(arguments.work, "page-shot.png"))):
        print("ok   [picture] %d pixels outside the controls as on the desktop" % compared, flush=True)


def ax_nodes(browser):
    browser.execute_cdp_cmd("Accessibility.enable", {})
    tree = browser.execute_cdp_cmd("Accessibility.getFullAXTree", {})
    nodes = []
    for node in tree["nodes"]:
        if node.get("ignored"):
            continue
        role = node.get("role", {}).get("value", "")
        name = node.get("name", {}).get("value", "")
        nodes.append((role, name))
    return nodes


def check_names(failures, browser, address, arguments):
    open_page(browser, address, "?language=ja")
    nodes = ax_nodes(browser)
    buttons = [name for role, name in nodes if role == "button"]
    for name in BUTTON_NAMES:
        failures.expect(name in buttons, "no button named %s in the accessibility tree (buttons: %s)" % (name, buttons))
    boxes = [(role, name) for role, name in nodes if role in ("spinbutton", "textbox")]
    failures.expect(any(name == COUNT_BOX_NAME for _, name in boxes),
                    "no count box named %s (boxes: %s)" % (COUNT_BOX_NAME, boxes))
    names = [name.strip() for _, name in nodes]
    for label in LABEL_NAMES:
        failures.expect(any(n == label or n.startswith(label) for n in names),
                        "nothing is named %s in the accessibility tree" % label)

    # A move's news in the live region: it says the new board.
    region = browser.execute_script(
        "return Array.from(document.querySelectorAll(arguments[0])).map(e => e.tagName)", LIVE_REGIONS)
    if not failures.expect(region, "the page has no live region"):
        return
    board = browser.execute_script(
        "const t = Array.from(document.querySelectorAll('body *')).map(e => e.textContent)"
        ".filter(t => /^[1-9]( [1-9]){8}\\s*$/.test(t)); return t[t.length - 1] || '';")
    press_first_button(browser)
    news = ""
    for _ in range(100):
        news = browser.execute_script(
            "return Array.from(document.querySelectorAll(arguments[0])).map(e => e.textContent).join(' ')",
            LIVE_REGIONS).strip()
        if news:
            break
        time.sleep(0.05)
    if failures.expect(news, "no news in the live region after Ｆ１"):
        digits = [d for d in board if d.isdigit()]
        moved = "".join(digits[:4][::-1] + digits[4:])  # Ｆ１ reverses the first four
        failures.expect(moved in re.sub(r"\D", "", news),
                        "the news after Ｆ１ (%s) does not say the board %s" % (news, " ".join(moved)))


def press_first_button(browser):
    browser.execute_script(
        "const b = Array.from(document.querySelectorAll('button')).find(b => b.textContent.trim() === 'Ｆ１'"
        " || b.getAttribute('aria-label') === 'Ｆ１'); b.click();")


def board_text(browser):
    return browser.execute_script(
        "const t = Array.from(document.querySelectorAll('body *')).map(e => e.textContent)"
        ".filter(t => /^[1-9]( [1-9]){8}\\s*$/.test(t)); return (t[t.length - 1] || '').trim();")


def check_addresses(failures, browser, address, arguments):
    failures.expect(open_page(browser, address, "?problem=218954367") == "ready", "?problem=218954367 did not load")
    failures.expect(board_text(browser) == "2 1 8 9 5 4 3 6 7",
                    "?problem=218954367 shows the board %r" % board_text(browser))
    # A board that is no problem: a message says so, and there is no game.
    browser.get(address + "?problem=112345678")
    time.sleep(1.0)
    text = browser.execute_script("return document.body.innerText")
    failures.expect("112345678" in text, "?problem=112345678 shows no message that names the board (the page: %r)"
                    % text[:300])
    failures.expect(not board_text(browser), "?problem=112345678 shows a board")
    for language, caption in (("en", "New puzzle"), ("ja", "問題作成")):
        open_page(browser, address, "?language=" + language)
        captions = browser.execute_script("return Array.from(document.querySelectorAll('button')).map(b => b.textContent.trim())")
        failures.expect(caption in captions, "?language=%s: no button %s (buttons: %s)" % (language, caption, captions))


def check_phone(failures, browser, address, arguments):
    browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                            {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
    browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    try:
        failures.expect(open_page(browser, address, "?problem=218954367&language=ja") == "ready",
                        "the page did not load on a phone")
        fits = browser.execute_script(
            "const b = Array.from(document.querySelectorAll('button')).map(e => e.getBoundingClientRect());"
            "return {scroll: document.documentElement.scrollWidth, width: window.innerWidth,"
            " right: Math.max(...b.map(r => r.right)), left: Math.min(...b.map(r => r.left))};")
        failures.expect(fits["scroll"] <= fits["width"], "the page scrolls sideways on a phone: %s" % fits)
        failures.expect(fits["left"] >= 0 and fits["right"] <= fits["width"], "the form does not fit a phone: %s" % fits)
        where = browser.execute_script(
            "const b = Array.from(document.querySelectorAll('button')).find(b => b.textContent.trim() === 'Ｆ１');"
            "const r = b.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];")
        before = board_text(browser)
        for kind in ("touchStart", "touchEnd"):
            points = [{"x": where[0], "y": where[1]}] if kind == "touchStart" else []
            browser.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
        after = before
        for _ in range(60):
            after = board_text(browser)
            if after != before:
                break
            time.sleep(0.05)
        failures.expect(after == "9 8 1 2 5 4 3 6 7", "a tap on Ｆ１ turned %r into %r, not 9 8 1 2 5 4 3 6 7"
                        % (before, after))
    finally:
        browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def check_exports(failures, browser, address, arguments):
    open_page(browser, address)
    with open(os.path.join(SOURCE_DIR, "game", "exported_handlers.list"), encoding="utf-8") as file:
        fourteen = sorted(re.findall(r'"(FE\$[A-Z0-9_]+)"', file.read()))
    got = sorted(browser.execute_script("return minaris.exports()"))
    failures.expect(len(fourteen) == 14, "the list names %d handlers" % len(fourteen))
    failures.expect(got == fourteen, "the module exports %s, not the fourteen %s" % (got, fourteen))


CHECKS = [("scripts", check_scripts), ("picture", check_picture), ("names", check_names),
          ("addresses", check_addresses), ("phone", check_phone), ("exports", check_exports)]


def run_checks(failures, checks, run):
    """Runs each (name, check) by run(check), one line each: a check that
    cannot go on is one failure, and the next one runs."""
    for name, check in checks:
        failures.check = name
        before = failures.count
        try:
            run(check)
        except Exception as error:  # a check that cannot go on is one failure
            failures.fail("%s: %s" % (type(error).__name__, str(error).strip().split("\n")[0][:500]))
        print("%s [%s]" % ("ok  " if failures.count == before else "FAILED", name), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--site", required=True)
    parser.add_argument("--driver", required=True)
    parser.add_argument("--scripts", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--only", default="")
    arguments = parser.parse_args()
    os.makedirs(arguments.work, exist_ok=True)
    only = [name for name in arguments.only.split(",") if name]
    failures = Failures()
    with served(arguments.site) as address, chromium(arguments.work) as browser:
        run_checks(failures, [(name, check) for name, check in CHECKS if not only or name in only],
                   lambda check: check(failures, browser, address, arguments))
    print("%d failures" % failures.count)
    return 1 if failures.count else 0


if __name__ == "__main__":
    sys.exit(main())
