// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Debian's firefox-esr, headless, driven over WebDriver BiDi by puppeteer-core,
// for the Python harness (engines.py): one request per line on standard
// input, one answer per line on standard output, both JSON.
//
//   {"op": "launch", "width": 390, "height": 844, "scale": 3, "touch": true}
//   → {"ok": {"version": "firefox/153.9.0"}}
//   {"op": "run", "script": "return arguments[0] + 1;", "args": [1]}  → {"ok": 2}
//   anything that fails                                                → {"error": "…"}
//
// The operations are the harness's primitives; what a test does with them
// lives in engines.py, once for every engine.
import { createRequire } from "node:module";
import readline from "node:readline";

// puppeteer-core from the folder install-node-modules filled (VRH_NODE_DIR,
// in the build tree), not from beside this file.
const required = createRequire(`${process.env.VRH_NODE_DIR}/`)("puppeteer-core");
const puppeteer = required.default ?? required;

const FIREFOX = "/usr/bin/firefox-esr";

// Firefox has no touch emulation over BiDi (emulation.setTouchOverride is an
// unknown command in ESR 153): these preferences make the whole browser a
// touch screen with a coarse pointer.
const TOUCH_PREFERENCES = {
  "dom.w3c_touch_events.enabled": 1,
  "dom.w3c_touch_events.legacy_apis.enabled": true,
  "dom.maxtouchpoints.testing.value": 5,
  "ui.primaryPointerCapabilities": 1,
  "ui.allPointerCapabilities": 1,
};

let browser = null;
let page = null;

async function elementAt(selector, index) {
  const elements = await page.$$(selector);
  if (index >= elements.length) throw new Error(`no element ${index} of '${selector}'`);
  return elements[index];
}

// The promise, or a rejection once `seconds` have passed.
function withinSeconds(seconds, promise) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`no answer in ${seconds} s`)), seconds * 1000);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

const operations = {
  // `prefs`: further preferences (a system's high contrast, for instance).
  async launch({ width, height, scale, touch, prefs }) {
    browser = await puppeteer.launch({
      browser: "firefox",
      executablePath: FIREFOX,
      headless: true,
      protocolTimeout: 60000,
      extraPrefsFirefox: { ...(touch ? TOUCH_PREFERENCES : {}), ...(prefs ?? {}) },
    });
    page = (await browser.pages())[0] ?? (await browser.newPage());
    // A picture on the page makes leaving it ask first; opening another page accepts.
    page.on("dialog", (dialog) => {
      if (dialog.type() === "beforeunload") dialog.accept().catch(() => {});
    });
    await page.setViewport({ width, height, deviceScaleFactor: scale });
    return { version: await browser.version() };
  },
  // A browser zoom as the page sees one: the viewport `factor` times
  // smaller in CSS pixels, each of them `factor` times as many device pixels.
  async zoom({ factor }) {
    const { width, height, deviceScaleFactor } = page.viewport();
    await page.setViewport({ width: Math.round(width / factor), height: Math.round(height / factor),
                             deviceScaleFactor: deviceScaleFactor * factor });
  },
  // A navigation that failed may still be pending in the browser: it is
  // ended by a page that the browser answers itself, so that the next case
  // starts from a settled page; what the page was (its address, its state,
  // its service worker's) goes with the error.
  async open({ url }) {
    try {
      await page.goto(url);
    } catch (error) {
      const state = await withinSeconds(5, page.evaluate(() => ({
        address: location.href, readyState: document.readyState,
        worker: navigator.serviceWorker?.controller?.state ?? null,
      }))).catch((reason) => String(reason));
      await withinSeconds(10, page.goto("about:blank")).catch(() => {});
      throw new Error(`${error.message} (the page then: ${JSON.stringify(state)})`, { cause: error });
    }
  },
  async run({ script, args }) {
    return page.evaluate((body, values) => new Function(body).apply(null, values), script, args);
  },
  async click({ selector, index }) {
    await (await elementAt(selector, index)).click();
  },
  // The field's text is selected first (engines.py), so the keys replace it.
  async type({ text }) {
    await page.keyboard.press("Backspace");
    await page.keyboard.type(text);
  },
  // A key pressed on whatever has the focus ("ArrowDown", "Enter", "Escape").
  async press({ key }) {
    await page.keyboard.press(key);
  },
  async screenshot({ path }) {
    await page.screenshot({ path });
  },
  async close() {
    if (browser) await browser.close();
    browser = null;
  },
};

const lines = readline.createInterface({ input: process.stdin });
for await (const line of lines) {
  const request = JSON.parse(line);
  let answer;
  try {
    const result = await operations[request.op](request);
    answer = { ok: result === undefined ? null : result };
  } catch (error) {
    answer = { error: String(error && error.stack ? error.stack : error) };
  }
  process.stdout.write(JSON.stringify(answer) + "\n");
  if (request.op === "close") break;
}
if (browser) await browser.close();
