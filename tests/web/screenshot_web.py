#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
"""Makes the README's pictures of the page: docs/screenshot-web-projector.png
(a 1920 x 1080 projector), docs/screenshot-web-phone.png and
docs/screenshot-web-phone-sideways.png (a 390 x 844 phone at device pixel
ratio 2, upright and held sideways), each with the three curves of
docs/screenshot.png (v0 10; k 0.008 black, then "Nové zadání" with k 0
green, then "Nové zadání" with k 0.1 yellow), the whole screen as the
browser shows it.

Usage: /usr/bin/python3 tests/web/screenshot_web.py [SITE_DIR] [FOLDER]   (default docs)"""

import base64
import os
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
if len(sys.argv) > 1:
    os.environ["VRH_SITE"] = sys.argv[1]

from page_driver import Browser, SiteServer, site_dir  # noqa: E402

THREE_CURVES = ["v0=10", "k=0.008", "draw", "new", "k=0", "draw", "new", "k=0.1", "draw"]
# name: CSS width, height, device pixel ratio, touch
SCREENS = {
    "screenshot-web-projector.png": (1920, 1080, 1, False),
    "screenshot-web-phone.png": (390, 844, 2, True),
    "screenshot-web-phone-sideways.png": (844, 390, 2, True),
}

folder = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else "docs")
server = SiteServer(site_dir())
browser = Browser()
try:
    for name, (width, height, ratio, touch) in SCREENS.items():
        browser.emulate(width, height, ratio, touch)
        browser.open(server.url + "index.html")
        browser.run_steps(THREE_CURVES)
        # The picture is drawn; the frame that shows it is painted by the
        # time the screenshot is taken, which waits for a frame of its own.
        shot = browser.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
        (folder / name).write_bytes(base64.b64decode(shot["data"]))
        print(folder / name)
finally:
    browser.quit()
    server.stop()
