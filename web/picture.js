// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The picture on the page: puts the module's raster on the canvas, one raster
// pixel per device pixel, and its overlays on the canvas above it, tells the module when the canvas's device size
// changes, and measures and rasterises the picture's texts with the page's
// font. A service of the browser for the C++ picture; it decides no pixel
// rule of its own (the module scales, boxes and blends).
"use strict";

const VrhPicture = (() => {
  const canvas = document.getElementById("picture");
  const overlay = document.getElementById("picture-overlay");

  // ---- The picture -----------------------------------------------------

  // The module's picture as R, G, B, A bytes; the canvas's backing store
  // takes its size, which the module made its displayed size in device
  // pixels. Only the pixels inside the `changed` rectangles (left, top,
  // right, bottom) differ from those the canvas has, where it has this size
  // already.
  function showPicture(pixels, width, height, visible, changed) {
    if (pixels) {
      putPixels(pixels, width, height, changed);
    } else {
      canvas.getContext("2d").clearRect(0, 0, canvas.width, canvas.height);
    }
    canvas.style.visibility = visible ? "visible" : "hidden";
    overlay.style.visibility = canvas.style.visibility;
  }

  // The overlays' pixels (R, G, B, A, transparent where they show nothing)
  // on their canvas above the picture, of the picture's size; only the
  // `changed` rectangle differs from what it has, where it has this size.
  function showOverlay(pixels, width, height, changed) {
    let { left, top, right, bottom } = changed;
    if (overlay.width !== width || overlay.height !== height) {
      overlay.width = width;
      overlay.height = height;
      [left, top, right, bottom] = [0, 0, width, height];
    }
    if (overlay.style.height !== canvas.style.height) overlay.style.height = canvas.style.height;
    if (right > left && bottom > top) {
      overlay.getContext("2d").putImageData(new ImageData(pixels, width, height), 0, 0, left, top, right - left,
        bottom - top);
    }
  }

  function putPixels(pixels, width, height, changed = [{ left: 0, top: 0, right: width, bottom: height }]) {
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      changed = [{ left: 0, top: 0, right: width, bottom: height }];
    }
    // The raster's height is its width's scale times the picture's
    // height, rounded: shown at exactly that many device pixels (less than
    // one away from the layout's height), no pixel is stretched.
    if (shownWidth > 0) {
      const shownHeight = `${(height * shownWidth) / width}px`;
      if (canvas.style.height !== shownHeight) canvas.style.height = shownHeight;
      if (overlay.style.height !== shownHeight) overlay.style.height = shownHeight;
    }
    if (changed.length === 0) return;
    const image = new ImageData(pixels, width, height);
    const context = canvas.getContext("2d");
    for (const { left, top, right, bottom } of changed) {
      if (right > left && bottom > top) context.putImageData(image, 0, 0, left, top, right - left, bottom - top);
    }
  }

  // Before the first picture, while the page is idle: the canvas takes the
  // size of the rasters to come and the given pixels, all transparent, so
  // that the first picture finds its backing store there.
  function prepareCanvas(pixels, width, height) {
    putPixels(pixels, width, height);
  }

  // ---- The display's size and density ----------------------------------

  let module = null;
  // The canvas's displayed width in CSS pixels, as last told to the module.
  let shownWidth = 0;

  // Device pixels per CSS pixel as the screen shows the page now: the
  // density (a browser zoom changes it) times a pinch zoom's magnification.
  function deviceRatio() {
    const pinch = window.visualViewport ? window.visualViewport.scale : 1;
    return (window.devicePixelRatio || 1) * (pinch > 0 ? pinch : 1);
  }

  function display() {
    shownWidth = canvas.getBoundingClientRect().width;
    return { cssWidth: shownWidth, devicePixelRatio: deviceRatio() };
  }

  // Tells the module the canvas's current displayed width and the device
  // pixels per CSS pixel; it renders the picture again at that scale when it
  // changed.
  function rescale() {
    if (!module) return;
    const { cssWidth, devicePixelRatio } = display();
    module._vrh_set_scale(cssWidth, devicePixelRatio);
  }

  // A change of density (zoom, another screen) fires the media query of the
  // present ratio once; a new one is watched for the next.
  let densityQuery = null; // kept: a query nothing holds may be collected with its listener
  function watchDensity() {
    densityQuery = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    densityQuery.addEventListener("change", () => {
      rescale();
      watchDensity();
    }, { once: true });
  }

  // Called by the module when it first shows a picture: from then on it
  // hears of every change, a pinch zoom's too (the visual viewport's
  // resize), and gets the display as it is now.
  function watchDisplay(instance) {
    if (!module) {
      module = instance;
      watchDensity();
      window.addEventListener("resize", rescale);
      if (window.visualViewport) window.visualViewport.addEventListener("resize", rescale);
    }
    return display();
  }

  // ---- Texts on the picture --------------------------------------------

  const FONT_FAMILY = '"Liberation Sans"';
  // Measured at one pixel per font unit, the font's own numbers come out.
  const EM_SIZE = 2048;

  function newCanvas(width, height) {
    if (typeof OffscreenCanvas === "function") return new OffscreenCanvas(width, height);
    const scratch = document.createElement("canvas");
    scratch.width = width;
    scratch.height = height;
    return scratch;
  }

  const measure = newCanvas(8, 8).getContext("2d");
  const unitAdvances = new Map();
  let unitAscent = 0;
  let unitDescent = 0;
  function measureFont() {
    measure.font = `${EM_SIZE}px ${FONT_FAMILY}`;
    const metrics = measure.measureText("0");
    unitAscent = metrics.fontBoundingBoxAscent;
    unitDescent = metrics.fontBoundingBoxDescent;
    unitAdvances.clear();
  }
  function unitAdvance(character) {
    let advance = unitAdvances.get(character);
    if (advance === undefined) {
      advance = measure.measureText(character).width;
      unitAdvances.set(character, advance);
    }
    return advance;
  }

  // A text's measures at one pixel size, as the desktop measures them:
  // ascent and descent rounded to pixels, and the characters' advances in
  // 1/64 pixel (each cut down), summed and rounded to pixels.
  function measureText(text, pixelSize) {
    let advance64 = 0;
    for (const character of text) {
      advance64 += Math.floor((unitAdvance(character) * pixelSize * 64) / EM_SIZE);
    }
    const ascent = Math.round((unitAscent * pixelSize) / EM_SIZE);
    const descent = Math.round((unitDescent * pixelSize) / EM_SIZE);
    return { advance: Math.floor((advance64 + 32) / 64), ascent, height: ascent + descent };
  }

  // One scratch canvas for the glyphs, grown as needed: to hold both the
  // old and the new size where that stays within a pass's area, else (a
  // wide pass and a tall one) to the new size alone.
  let glyphCanvas = newCanvas(64, 32);
  let glyphContext = glyphCanvas.getContext("2d", { willReadFrequently: true });
  function glyphArea(width, height) {
    if (glyphCanvas.width < width || glyphCanvas.height < height) {
      const both = [Math.max(width, glyphCanvas.width), Math.max(height, glyphCanvas.height)];
      glyphCanvas = both[0] * both[1] <= PASS_AREA ? newCanvas(...both) : newCanvas(width, height);
      glyphContext = glyphCanvas.getContext("2d", { willReadFrequently: true });
    }
    const context = glyphContext;
    context.textBaseline = "alphabetic";
    context.textAlign = "left";
    context.fillStyle = "#000000";
    if ("fontKerning" in context) context.fontKerning = "normal";
    return context;
  }

  // Reading a canvas back costs far more than drawing on it, so the texts
  // are drawn one below the other on the scratch canvas and read back
  // together, in passes of at most this height and area (every browser
  // takes a canvas of that size) unless one text alone is larger.
  const PASS_HEIGHT = 16384;
  const PASS_AREA = 1 << 22;
  // Smoothing may darken a pixel or two beyond the glyphs' measured ink.
  const INK_MARGIN = 2;

  const inkMeasure = newCanvas(8, 8).getContext("2d");
  if ("fontKerning" in inkMeasure) inkMeasure.fontKerning = "normal";
  function fontOf(pixelSize) {
    return `${pixelSize}px ${FONT_FAMILY}`;
  }

  // Texts made of these characters alone (the picture's numbers) may be cut
  // short: none of them joins its neighbour into one glyph, as a ligature
  // or a combining mark would. Any other text is drawn whole.
  const CUTTABLE = /^[0-9.,+\-eE ]*$/;

  // The text's first characters, as many as can paint left of `right`: a
  // glyph whose pen, kerning included, starts half an em further right
  // paints nothing there (no glyph of the font reaches that far back), and
  // the characters before it are placed alike whatever follows them. The
  // advances are first summed without kerning, then the next character's
  // pen is measured with it, by `context` set to the font of `pixelSize`.
  function textReaching(context, text, right, pixelSize) {
    if (!CUTTABLE.test(text)) return text;
    const characters = [...text];
    const reach = right + pixelSize / 2;
    const advance = (character) => (unitAdvance(character) * pixelSize) / EM_SIZE;
    let length = 0;
    for (let pen = 0; length < characters.length && pen <= reach; length++) pen += advance(characters[length]);
    while (length < characters.length) {
      const through = characters.slice(0, length + 1).join("");
      if (context.measureText(through).width - advance(characters[length]) > reach) break;
      length++;
    }
    return length === characters.length ? text : characters.slice(0, length).join("");
  }

  // The glyphs of each text as the browser smooths them, the whole string at
  // once with the font's own advances and kerning, the pen at (0, baseline):
  // the coverage (0 … 255) of each pixel of its window (left, top, width,
  // height), row by row, into its mask. Each text gets a band of rows as high
  // as its window and its ink, shifted by whole pixels so that its window's
  // left edge is the canvas's: its pixels are those of the text drawn
  // whole, and what it paints left or right of its window stays out of the
  // canvas or in its own band.
  function textCoverages(texts) {
    const { bands, copies } = bandsOf(texts);
    // A pass is as wide as its widest window: the widest go first.
    bands.sort((a, b) => b.t.width - a.t.width);
    for (let first = 0; first < bands.length;) {
      const pass = passFrom(bands, first);
      drawPass(bands.slice(first, pass.last), pass.width, pass.height);
      first = pass.last;
    }
    for (const [from, to] of copies) to.mask.set(from.mask);
  }

  // The band each text needs, with what it draws; a text whose window is
  // beside its ink needs none (its mask stays empty), and one alike another
  // in all it draws is a copy of that one's mask.
  function bandsOf(texts) {
    const bands = [];
    const firstOf = new Map();
    const copies = [];
    let font = "";
    for (const t of texts) {
      if (fontOf(t.pixelSize) !== font) {
        font = fontOf(t.pixelSize);
        inkMeasure.font = font;
      }
      const drawn = textReaching(inkMeasure, t.text, t.left + t.width, t.pixelSize);
      // Texts that begin alike (a number on every column) often need the same
      // glyphs in the same window: drawn once.
      const key = [drawn, t.pixelSize, t.baseline, t.left, t.top, t.width, t.height].join("\u0000");
      const same = firstOf.get(key);
      if (same) {
        copies.push([same, t]);
        continue;
      }
      firstOf.set(key, t);
      const ink = inkMeasure.measureText(drawn);
      // (The ink as the browser measures it, else twice the pixel size above
      // and below the baseline.)
      const inkAscent = Number.isFinite(ink.actualBoundingBoxAscent) ? ink.actualBoundingBoxAscent : 2 * t.pixelSize;
      const inkDescent = Number.isFinite(ink.actualBoundingBoxDescent) ? ink.actualBoundingBoxDescent : 2 * t.pixelSize;
      const inkTop = t.baseline - Math.ceil(inkAscent) - INK_MARGIN;
      const inkBottom = t.baseline + Math.ceil(inkDescent) + INK_MARGIN;
      // A window beside the ink (left of a wide first glyph's bearing, say)
      // stays empty.
      if (Number.isFinite(ink.actualBoundingBoxLeft) && Number.isFinite(ink.actualBoundingBoxRight)) {
        const inkLeft = -Math.ceil(ink.actualBoundingBoxLeft) - INK_MARGIN;
        const inkRight = Math.ceil(ink.actualBoundingBoxRight) + INK_MARGIN;
        if (t.left + t.width <= inkLeft || t.left >= inkRight || t.top + t.height <= inkTop || t.top >= inkBottom) {
          continue;
        }
      }
      const top = Math.min(t.top, inkTop);
      const bottom = Math.max(t.top + t.height, inkBottom);
      bands.push({ t, drawn, top, height: bottom - top });
    }
    return { bands, copies };
  }

  // The bands of the pass that starts at `first` (the bands sorted widest
  // first): as many as fit a pass's height and area, none less than half as
  // wide as the first, and the pass's size.
  function passFrom(bands, first) {
    let last = first, width = 1, height = 0;
    const fits = (band) => height + band.height <= PASS_HEIGHT && width * (height + band.height) <= PASS_AREA &&
      2 * band.t.width >= width;
    while (last < bands.length && (last === first || fits(bands[last]))) {
      width = Math.max(width, bands[last].t.width);
      height += bands[last].height;
      last++;
    }
    return { last, width, height };
  }

  // The bands drawn one below the other, read back together, and each
  // window's coverage (the alpha) copied into its mask.
  function drawPass(bands, width, height) {
    const context = glyphArea(width, height);
    context.clearRect(0, 0, width, height);
    let font = "";
    let y = 0;
    for (const { t, drawn, top, height: bandHeight } of bands) {
      if (fontOf(t.pixelSize) !== font) {
        font = fontOf(t.pixelSize);
        context.font = font;
      }
      context.fillText(drawn, -t.left, y - top + t.baseline);
      y += bandHeight;
    }
    const rgba = context.getImageData(0, 0, width, height).data;
    y = 0;
    for (const { t, top, height: bandHeight } of bands) {
      for (let row = 0; row < t.height; row++) {
        const from = 4 * ((y + t.top - top + row) * width);
        const to = row * t.width;
        for (let x = 0; x < t.width; x++) t.mask[to + x] = rgba[from + 4 * x + 3];
      }
      y += bandHeight;
    }
  }

  return { showPicture, showOverlay, prepareCanvas, rescale, watchDisplay, measureText, textCoverages, measureFont, FONT_FAMILY };
})();
