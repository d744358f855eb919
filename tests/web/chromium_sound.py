# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
"""Chromium plays the curve's sound: the page in headless Chromium, the
green curve drawn, the picture focused and H pressed as a keyboard presses
it (WebDriver's actions, so that Web Audio may sound); what came out of the
PulseAudio server of run_chromium_sound.sh is recorded by it and measured.

    chromium_sound.py SITE_DIR     (PULSE_SERVER set by the caller)
Prints "pressed" once H went in, then waits for the sound to end."""

import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

from page_driver import SiteServer, chromium_driver


def main():
    server = SiteServer(sys.argv[1])
    driver, profile = chromium_driver()
    try:
        driver.get(f"http://127.0.0.1:{server.httpd.server_address[1]}/#v0=10&k=0")
        deadline = time.monotonic() + 30
        while not driver.execute_script("return (document.querySelector('#picture')"
                                        " .getAttribute('aria-description') || '').includes('Křivka 1');"):
            if time.monotonic() > deadline:
                raise SystemExit("the linked curve was not drawn")
            time.sleep(0.1)
        picture = driver.find_element(By.CSS_SELECTOR, "#picture")
        driver.execute_script("arguments[0].focus();", picture)
        ActionChains(driver).send_keys("h").perform()
        print("pressed", flush=True)
        time.sleep(4.5)
    finally:
        driver.quit()
        server.stop()


if __name__ == "__main__":
    main()
