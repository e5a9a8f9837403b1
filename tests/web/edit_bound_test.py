#!/usr/bin/env python3
"""The page's edit boxes hold at most 8,192 bytes, counted as the game keeps
the text (code page 932, a line's end as CR LF), however the text comes: real
key events, a real paste from the clipboard (Ctrl+V), Enter, an input
method's word, text set by the program. A two-byte character that does not fit
is left out whole. The game's count box types as it always has.

The count box is the game's own; the other boxes are made by the page's own
glue beside the form, as the runtime makes a box of a form, in the same
instance of the module.

usage: edit_bound_test.py --site DIR --work DIR
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import site_test  # noqa: E402  (the server, the browser, the page's start)

MOST = 8192
EDIT_LINE, EDIT_AREA = 7, 8  # the page's shapes (runtime/web/page/glue.js)

# Before the page's scripts: the module's instance kept for the test, as the
# page's start-up makes it.
KEEP_INSTANCE = """
(function () {
  var made;
  Object.defineProperty(window, 'createMinaris', {
    configurable: true,
    get: function () { return made; },
    set: function (create) {
      made = function (module) {
        module.preRun = [].concat(module.preRun || [], [function (m) { if (!module.scriptRun) window.testModule = m; }]);
        return create(module);
      };
    }
  });
})();
"""


def kept_bytes(text):
    return sum(2 if c == "\n" else len(c.encode("cp932", errors="replace")) if ord(c) < 0x10000 else 1
               for c in text)


class Page:
    def __init__(self, browser, address):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        self.browser, self.address = browser, address
        self.ActionChains, self.Keys = ActionChains, Keys

    def value(self, element):
        return self.browser.execute_script("return arguments[0].value", element)

    def clipboard(self, text):
        result = self.browser.execute_async_script(
            "const [text, done] = arguments;"
            "navigator.clipboard.writeText(text).then(() => done('ok'), e => done(String(e)));", text)
        if result != "ok":
            raise RuntimeError("the clipboard took no text: " + result)

    def chord(self, key):
        self.ActionChains(self.browser).key_down(self.Keys.CONTROL).send_keys(key).key_up(self.Keys.CONTROL).perform()

    def paste(self, element, text, replacing=True):
        element.click()
        if replacing:
            self.chord("a")
        self.clipboard(text)
        self.chord("v")

    def type(self, text):
        self.ActionChains(self.browser).send_keys(text).perform()

    def compose(self, text):
        self.browser.execute_cdp_cmd("Input.imeSetComposition",
                                     {"text": text, "selectionStart": len(text), "selectionEnd": len(text)})
        self.browser.execute_cdp_cmd("Input.insertText", {"text": text})

    def new_box(self, shape):
        return self.browser.execute_script(
            "const page = window.testModule.page;"
            "const id = page.createControl(arguments[0], 0, true, true, 0);"
            "page.setBounds(id, 0, 0, 200, 60);"
            "const element = page.element(id); element.dataset.testId = id; return element;", shape)


def check_count_box(failures, page):
    box = page.browser.find_element("css selector", "input.minaris-edit")
    first = page.value(box)
    failures.expect(first.strip().isdigit(), "the count box starts with %r, not a count" % first)
    box.click()
    page.chord("a")
    page.type("7x")
    failures.expect(page.value(box) == "7", "typing 7x over the count gives %r, not '7'" % page.value(box))
    page.paste(box, "1" * (MOST + 800))
    failures.expect(page.value(box) == "1" * MOST, "a paste past the bound left %d digits, not %d"
                    % (len(page.value(box)), MOST))
    page.type("2")
    failures.expect(page.value(box) == "1" * MOST, "a digit typed into a full count box went in")
    page.type(page.Keys.BACKSPACE + "23")
    failures.expect(page.value(box) == "1" * (MOST - 1) + "2", "after a backspace, 23 typed gave ...%r"
                    % page.value(box)[-4:])
    # As it was, for the game.
    page.chord("a")
    page.type(first.strip())
    failures.expect(page.value(box).strip() == first.strip(), "the count could not be typed back")


def check_line(failures, page):
    line = page.new_box(EDIT_LINE)
    cases = [  # pasted, what the box keeps
        ("a" * (MOST - 1) + "\u3042\u3044", "a" * (MOST - 1)),  # the two-byte あ left out whole
        ("\u3042" * 5000, "\u3042" * (MOST // 2)),
        ("\u00e9" * (MOST + 10), "\u00e9" * MOST),              # é is no two-byte character: '?' of one
        ("\uff71" * (MOST + 10), "\uff71" * MOST),              # half-width katakana: one byte each
    ]
    for pasted, kept in cases:
        page.paste(line, pasted)
        got = page.value(line)
        failures.expect(got == kept, "pasting %d of %r kept %d of %r, not %d (%d bytes)"
                        % (len(pasted), pasted[-1], len(got), got[-1:], len(kept), kept_bytes(got)))
    page.paste(line, "a" * (MOST - 2))
    page.type("\u3042\u3044b")
    got = page.value(line)
    failures.expect(got == "a" * (MOST - 2) + "\u3042", "typing あいb into a box of %d bytes ended ...%r"
                    % (MOST - 2, got[-3:]))


def check_area(failures, page):
    area = page.new_box(EDIT_AREA)
    page.paste(area, "x" * (MOST - 3))
    page.type(page.Keys.ENTER + page.Keys.ENTER + "yz")
    got = page.value(area)
    failures.expect(got == "x" * (MOST - 3) + "\ny", "Enter twice and yz after %d bytes gave ...%r"
                    % (MOST - 3, got[-4:]))
    page.paste(area, "\u3042\n" * 3000)
    got = page.value(area)
    failures.expect(got == "\u3042\n" * (MOST // 4), "lines of あ pasted kept %d bytes in %d characters"
                    % (kept_bytes(got), len(got)))
    # An input method's word goes in as far as there is room once chosen.
    page.paste(area, "z" * (MOST - 3))
    page.compose("\u3042\u3044")
    got = page.value(area)
    failures.expect(got == "z" * (MOST - 3) + "\u3042", "a word composed into 3 bytes' room left ...%r"
                    % got[-3:])
    # The program's text.
    kept = page.browser.execute_script(
        "const e = arguments[0]; window.testModule.page.setText(+e.dataset.testId, arguments[1]); return e.value;",
        area, "\u3044" * 5000)
    failures.expect(kept == "\u3044" * (MOST // 2), "a program's text of 10,000 bytes kept %d bytes"
                    % kept_bytes(kept))


CHECKS = [("count box", check_count_box), ("line", check_line), ("area", check_area)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--site", required=True)
    parser.add_argument("--work", required=True)
    arguments = parser.parse_args()
    os.makedirs(arguments.work, exist_ok=True)
    failures = site_test.Failures()
    with site_test.served(arguments.site) as address, site_test.chromium(arguments.work) as browser:
        browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": KEEP_INSTANCE})
        browser.execute_cdp_cmd("Browser.grantPermissions",
                                {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"],
                                 "origin": address.rstrip("/")})
        failures.check = "start"
        if not failures.expect(site_test.open_page(browser, address, "?language=ja") == "ready",
                               "the page did not start"):
            return 1
        page = Page(browser, address)
        site_test.run_checks(failures, CHECKS, lambda check: check(failures, page))
    print("%d failures" % failures.count)
    return 1 if failures.count else 0


if __name__ == "__main__":
    sys.exit(main())
