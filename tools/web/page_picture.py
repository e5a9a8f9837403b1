#!/usr/bin/env python3
"""Takes the README's picture of the page (docs/page.png): the built site
served on 127.0.0.1, opened in headless Chromium with the given address and
viewport, and the viewport's picture once the form is painted.

usage: page_picture.py --site build-web/site --output docs/page.png
                       [--query '?problem=218954367'] [--size 720x540]
"""
import argparse
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                                "tests", "web"))
import site_test  # noqa: E402  (the tests' server and browser)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--site", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--query", default="?problem=218954367&language=ja")
    parser.add_argument("--size", default="720x540")
    arguments = parser.parse_args()
    width, height = (int(v) for v in arguments.size.split("x"))
    with tempfile.TemporaryDirectory() as work, site_test.served(arguments.site) as address, \
            site_test.chromium(work) as browser:
        browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        if site_test.open_page(browser, address, arguments.query) != "ready":
            print("the page did not become ready", file=sys.stderr)
            return 1
        browser.execute_async_script("requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")
        with open(arguments.output, "wb") as file:
            file.write(browser.get_screenshot_as_png())
    return 0


if __name__ == "__main__":
    sys.exit(main())
