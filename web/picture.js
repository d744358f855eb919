// The picture on the page: puts the module's raster on the canvas and paints
// the picture's texts with the page's font for the module. A service of the
// browser for the C++ picture; it decides no pixel rule of its own.
"use strict";

const VrhPicture = (() => {
  const canvas = document.getElementById("picture");
  // The picture's size in pixels (the canvas's size in CSS pixels).
  const PICTURE_WIDTH = canvas.width;
  const PICTURE_HEIGHT = canvas.height;

  let lastPicture = null;    // its pixels as ImageData, for a change of screen density

  // ---- The picture -----------------------------------------------------

  // Small canvases for the work behind the picture, one per size.
  const scratches = new Map();
  function scratchCanvas(width, height) {
    const key = `${width}x${height}`;
    let scratch = scratches.get(key);
    if (!scratch) {
      if (typeof OffscreenCanvas === "function") {
        scratch = new OffscreenCanvas(width, height);
      } else {
        scratch = document.createElement("canvas");
        scratch.width = width;
        scratch.height = height;
      }
      if (scratches.size > 16) scratches.clear();
      scratches.set(key, scratch);
    }
    return scratch;
  }

  // Whole device pixels per picture pixel, so that no pixel is blurred.
  function pixelScale() {
    return Math.max(1, Math.round(window.devicePixelRatio || 1));
  }

  function paintPicture() {
    const scale = pixelScale();
    if (canvas.width !== PICTURE_WIDTH * scale) {
      canvas.width = PICTURE_WIDTH * scale;
      canvas.height = PICTURE_HEIGHT * scale;
    }
    const context = canvas.getContext("2d");
    if (!lastPicture) {
      context.clearRect(0, 0, canvas.width, canvas.height);
      return;
    }
    if (scale === 1) {
      context.putImageData(lastPicture, 0, 0);
      return;
    }
    const source = scratchCanvas(PICTURE_WIDTH, PICTURE_HEIGHT);
    source.getContext("2d").putImageData(lastPicture, 0, 0);
    context.imageSmoothingEnabled = false;
    context.drawImage(source, 0, 0, canvas.width, canvas.height);
  }

  // The raster's 0xffRRGGBB words become the canvas's R, G, B, A bytes.
  function showPicture(pixels, width, height, visible) {
    if (pixels) {
      const image = new ImageData(width, height);
      const out = new Uint32Array(image.data.buffer);
      for (let i = 0; i < pixels.length; i++) {
        const p = pixels[i];
        out[i] = (p & 0xff00ff00) | ((p >>> 16) & 0xff) | ((p & 0xff) << 16);
      }
      lastPicture = image;
    } else {
      lastPicture = null;
    }
    paintPicture();
    canvas.style.visibility = visible ? "visible" : "hidden";
  }

  window.addEventListener("resize", () => {
    if (canvas.width !== PICTURE_WIDTH * pixelScale()) paintPicture();
  });

  // ---- Texts on the picture --------------------------------------------

  const FONT_FAMILY = '"Liberation Sans"';
  // A pixel belongs to a glyph when the browser covers more than this much
  // of it (of 255): close to the desktop's unsmoothed strokes.
  const GLYPH_THRESHOLD = 160;
  // Measured at one pixel per font unit, the font's own numbers come out.
  const EM_SIZE = 2048;
  const measure = scratchCanvas(8, 8).getContext("2d");
  measure.font = `${EM_SIZE}px ${FONT_FAMILY}`;
  const unitAdvances = new Map();
  let unitAscent = 0;
  let unitDescent = 0;
  function measureFont() {
    measure.font = `${EM_SIZE}px ${FONT_FAMILY}`;
    const metrics = measure.measureText("0");
    unitAscent = metrics.fontBoundingBoxAscent;
    unitDescent = metrics.fontBoundingBoxDescent;
    unitAdvances.clear();
    sizes.clear();
  }
  function unitAdvance(character) {
    let advance = unitAdvances.get(character);
    if (advance === undefined) {
      advance = measure.measureText(character).width;
      unitAdvances.set(character, advance);
    }
    return advance;
  }

  // The font at one pixel size, as the desktop measures it: ascent and
  // descent rounded to pixels, and per character its advance in 1/64 pixel
  // (cut down) and its hard pixels, drawn once by the browser.
  const sizes = new Map();
  function fontAt(pixelSize) {
    let font = sizes.get(pixelSize);
    if (!font) {
      const ascent = Math.round((unitAscent * pixelSize) / EM_SIZE);
      const descent = Math.round((unitDescent * pixelSize) / EM_SIZE);
      font = { pixelSize, ascent, height: ascent + descent, glyphs: new Map() };
      sizes.set(pixelSize, font);
    }
    return font;
  }

  // A character's advance and its pixels as offsets from the pen position at
  // the top of the text's box. Glyphs may reach a little past their box, as
  // on the desktop.
  function glyphOf(font, character) {
    let glyph = font.glyphs.get(character);
    if (glyph) return glyph;
    const { pixelSize, ascent, height } = font;
    const advance64 = Math.floor((unitAdvance(character) * pixelSize * 64) / EM_SIZE);
    const margin = pixelSize;
    const scratchWidth = Math.ceil(advance64 / 64) + 2 * margin;
    const scratchHeight = height + 2 * margin;
    const context = scratchCanvas(scratchWidth, scratchHeight).getContext("2d", { willReadFrequently: true });
    context.clearRect(0, 0, scratchWidth, scratchHeight);
    context.font = `${pixelSize}px ${FONT_FAMILY}`;
    context.textBaseline = "alphabetic";
    context.fillStyle = "#000000";
    context.fillText(character, margin, margin + ascent);
    const alpha = context.getImageData(0, 0, scratchWidth, scratchHeight).data;
    const offsets = [];
    for (let sy = 0; sy < scratchHeight; sy++) {
      for (let sx = 0; sx < scratchWidth; sx++) {
        if (alpha[(sy * scratchWidth + sx) * 4 + 3] >= GLYPH_THRESHOLD) offsets.push(sx - margin, sy - margin);
      }
    }
    glyph = { advance64, offsets: Int32Array.from(offsets) };
    font.glyphs.set(character, glyph);
    return glyph;
  }

  // Paints the text into the raster: the opaque box of the brush (the
  // advances summed and rounded to pixels, the font's full height), then
  // each character's pixels at its pen position as the desktop places it.
  // Returns the advance.
  function paintText(pixels, width, height, x, y, text, pixelSize, colour, brush) {
    const font = fontAt(pixelSize);
    const glyphs = [];
    let advance64 = 0;
    for (const character of text) {
      const glyph = glyphOf(font, character);
      glyphs.push(glyph);
      advance64 += glyph.advance64;
    }
    const advance = Math.floor((advance64 + 32) / 64);
    const right = Math.min(width, x + advance);
    const bottom = Math.min(height, y + font.height);
    for (let row = Math.max(0, y); row < bottom; row++) {
      pixels.fill(brush, row * width + Math.max(0, x), row * width + Math.max(0, right));
    }
    let pen64 = 0;
    for (const glyph of glyphs) {
      const left = x + Math.round(pen64 / 64);
      const offsets = glyph.offsets;
      for (let i = 0; i < offsets.length; i += 2) {
        const px = left + offsets[i];
        const py = y + offsets[i + 1];
        if (px >= 0 && px < width && py >= 0 && py < height) pixels[py * width + px] = colour;
      }
      pen64 += glyph.advance64;
    }
    return advance;
  }

  return { showPicture, paintText, measureFont, FONT_FAMILY };
})();
