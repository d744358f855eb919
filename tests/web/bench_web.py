#!/usr/bin/env python3
"""Benchmark of the web page in headless Chromium (not a test): the time from
navigation to a page ready for input, opened from the site's folder; the
time of "Kreslení" from the click to the painted canvas for every input of
the desktop's sweep of extreme inputs (bench/click_bench.cpp), on a
3840 x 2160 screen with the page fitted to it; a change of size that draws
three piled curves again at 1920 x 1080; and the size of the whole site.

Usage: /usr/bin/python3 tests/web/bench_web.py [SITE_DIR]   (default build/web/site)"""

import gzip
import os
import pathlib
import statistics
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
if len(sys.argv) > 1:
    os.environ["VRH_SITE"] = sys.argv[1]

from page_driver import Browser, site_dir  # noqa: E402

LOADS = 15
CLICKS = 30

# The desktop's sweep: every input of it that draws.
SWEEP = [
    ("10", "0.008"), ("0", "0.008"), ("-0", "0.008"), ("1e-4950", "0.008"), ("1e4932", "0.008"),
    ("-1e300", "0.008"), ("123456789012345678901234567890", "0.008"), ("1e19", "0"),
    ("2.2e19", "1e-40"), ("2", "-0.25"), ("10", "-1e-300"), ("10", "-0"), ("10", "1e-4950"),
    ("10", "1e300"), ("10", "1e4932"), ("10", "-0.02"), ("5", "-0.01"),
]

# Inside the page: the click's whole work (the action in the module, the
# texts painted, the picture put into the canvas) happens in the click's
# handler; the error box a click opens is closed before the next one.
CLICK_SCRIPT = """
const [v0, k, count] = arguments;
const edit1 = document.getElementById('v0-field'), edit2 = document.getElementById('k-field');
const button = document.getElementById('draw-button');
const times = [];
for (let i = 0; i < count; i++) {
  edit1.value = v0; edit2.value = k;
  const start = performance.now();
  button.click();
  times.push(performance.now() - start);
  const dialog = document.querySelector('dialog[open]');
  if (dialog) dialog.close();
}
return times;
"""

# From the click to the frame that shows the new canvas.
FRAME_SCRIPT = """
const done = arguments[arguments.length - 1];
const start = performance.now();
document.getElementById('draw-button').click();
requestAnimationFrame(() => done(performance.now() - start));
"""


# Inside the page, with three curves shown: the canvas is made another size
# and drawn at it, then given back its own size on the screen and drawn
# again at that scale; the second drawing is timed.
RESCALE_SCRIPT = """
const c = document.getElementById('picture');
c.style.width = '500px';
VrhPicture.rescale();
c.style.width = '';
const start = performance.now();
VrhPicture.rescale();
return [performance.now() - start, c.width, c.height];
"""

THREE_CURVES = ["v0=10", "k=0.008", "draw", "new", "k=0", "draw", "new", "k=0.1", "draw"]


def main():
    site = site_dir()
    url = (site / "index.html").as_uri()
    browser = Browser()
    browser.emulate(3840, 2160, 1, False)
    try:
        browser.open(url)  # first start of the profile, not counted
        ready = []
        for _ in range(LOADS):
            browser.open(url)
            ready.append(browser.js("return performance.getEntriesByName('vrh-ready')[0].startTime;"))
        print(f"navigation to ready for input (file://, {LOADS} loads): median {statistics.median(ready):.1f} ms, "
              f"max {max(ready):.1f} ms (goal < 200 ms)")

        print(f"\nKreslení on a 3840 x 2160 screen, click to painted canvas (median / max of {CLICKS} clicks; "
              "goal < 16 ms for the reference input, < 33 ms for the slowest):")
        worst = 0.0
        for v0, k in SWEEP:
            browser.open(url)
            browser.js(CLICK_SCRIPT, v0, k, 3)  # warm-up
            times = browser.js(CLICK_SCRIPT, v0, k, CLICKS)
            worst = max(worst, statistics.median(times))
            print(f"  v0 {v0:>32}, k {k:>8}: {statistics.median(times):6.2f} / {max(times):6.2f} ms")
        print(f"  slowest median: {worst:.2f} ms")
        browser.open(url)
        frames = [browser.driver.execute_async_script(FRAME_SCRIPT) for _ in range(10)]
        print(f"  reference input, click to the next frame on screen: median {statistics.median(frames):.1f} ms")

        browser.emulate(1920, 1080, 1, False)
        browser.open(url)
        browser.run_steps(THREE_CURVES)
        resizes = [browser.js(RESCALE_SCRIPT) for _ in range(20)]
        times = [r[0] for r in resizes]
        print(f"\nthree piled curves drawn again at a new size on a 1920 x 1080 screen (canvas "
              f"{resizes[0][1]} x {resizes[0][2]}): median {statistics.median(times):.1f} ms, "
              f"max {max(times):.1f} ms (goal < 16 ms)")
    finally:
        browser.quit()

    files = [p for p in site.rglob("*") if p.is_file()]
    total = sum(p.stat().st_size for p in files)
    zipped = sum(len(gzip.compress(p.read_bytes(), 9)) for p in files)
    print(f"\nsite: {len(files)} files, {total / 1024:.1f} KiB ({zipped / 1024:.1f} KiB gzip-compressed) "
          f"(goal < 500 KB)")
    for p in sorted(files, key=lambda p: -p.stat().st_size):
        print(f"  {p.relative_to(site).as_posix():40} {p.stat().st_size / 1024:7.1f} KiB")


if __name__ == "__main__":
    main()
