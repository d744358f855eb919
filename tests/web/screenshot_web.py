#!/usr/bin/env python3
"""Makes docs/screenshot-web.png: the page with the three curves of
docs/screenshot.png (v0 10; k 0.008 black, then "Nové zadání" with k 0
green, then "Nové zadání" with k 0.1 yellow), the
caption and the window's area as they stand on the page.

Usage: /usr/bin/python3 tests/web/screenshot_web.py [SITE_DIR] [OUTPUT]"""

import os
import pathlib
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
if len(sys.argv) > 1:
    os.environ["VRH_SITE"] = sys.argv[1]

from page_driver import Browser, site_dir  # noqa: E402

output = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else "docs/screenshot-web.png")
browser = Browser(width=1000, height=800)
try:
    browser.open((site_dir() / "index.html").as_uri())
    browser.run_steps(["v0=10", "k=0.008", "draw", "new", "k=0", "draw", "new", "k=0.1", "draw"])
    box = browser.js("const a = document.getElementById('caption').getBoundingClientRect();"
                     "const b = document.getElementById('window').getBoundingClientRect();"
                     "return [a.left, a.top, b.right - a.left, b.bottom - a.top].map(Math.round);")
    with tempfile.TemporaryDirectory() as folder:
        whole = pathlib.Path(folder) / "page.png"
        browser.driver.save_screenshot(str(whole))
        left, top, width, height = box
        subprocess.run(["convert", str(whole), "-crop", f"{width}x{height}+{left}+{top}", "+repage", str(output)],
                       check=True)
finally:
    browser.quit()
print(output)
