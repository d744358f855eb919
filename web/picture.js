// The picture on the page: puts the module's raster on the canvas, one raster
// pixel per device pixel, tells the module when the canvas's device size
// changes, and measures and rasterises the picture's texts with the page's
// font. A service of the browser for the C++ picture; it decides no pixel
// rule of its own (the module scales, boxes and blends).
"use strict";

const VrhPicture = (() => {
  const canvas = document.getElementById("picture");

  // ---- The picture -----------------------------------------------------

  // The module's picture as R, G, B, A bytes; the canvas's backing store
  // takes its size, which the module made its displayed size in device
  // pixels.
  function showPicture(pixels, width, height, visible) {
    const context = canvas.getContext("2d");
    if (pixels) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      // The raster's height is its width's scale times the picture's
      // height, rounded: shown at exactly that many device pixels (less than
      // one away from the layout's height), no pixel is stretched.
      canvas.style.height = `${height / (window.devicePixelRatio || 1)}px`;
      context.putImageData(new ImageData(pixels, width, height), 0, 0);
    } else {
      context.clearRect(0, 0, canvas.width, canvas.height);
    }
    canvas.style.visibility = visible ? "visible" : "hidden";
  }

  // ---- The display's size and density ----------------------------------

  let module = null;

  function display() {
    return { cssWidth: canvas.getBoundingClientRect().width, devicePixelRatio: window.devicePixelRatio || 1 };
  }

  // Tells the module the canvas's current displayed width and the screen's
  // density; it renders the picture again at that scale when it changed.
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
  // hears of every change, and gets the display as it is now.
  function watchDisplay(instance) {
    if (!module) {
      module = instance;
      watchDensity();
      window.addEventListener("resize", rescale);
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

  // One scratch canvas for the glyphs, grown as needed.
  let glyphCanvas = newCanvas(64, 32);
  let glyphContext = glyphCanvas.getContext("2d", { willReadFrequently: true });
  function glyphArea(width, height) {
    if (glyphCanvas.width < width || glyphCanvas.height < height) {
      glyphCanvas = newCanvas(Math.max(width, glyphCanvas.width), Math.max(height, glyphCanvas.height));
      glyphContext = glyphCanvas.getContext("2d", { willReadFrequently: true });
    }
    return glyphContext;
  }

  // The text's glyphs as the browser smooths them, the whole string at once
  // with the font's own advances and kerning, the pen at (0, baseline): the
  // coverage of each pixel of the width x height mask (0 … 255).
  function textCoverage(text, pixelSize, width, height, baseline, mask) {
    const context = glyphArea(width, height);
    context.clearRect(0, 0, width, height);
    context.font = `${pixelSize}px ${FONT_FAMILY}`;
    if ("fontKerning" in context) context.fontKerning = "normal";
    context.textBaseline = "alphabetic";
    context.textAlign = "left";
    context.fillStyle = "#000000";
    context.fillText(text, 0, baseline);
    const rgba = context.getImageData(0, 0, width, height).data;
    for (let i = 0; i < mask.length; i++) mask[i] = rgba[4 * i + 3];
  }

  return { showPicture, rescale, watchDisplay, measureText, textCoverage, measureFont, FONT_FAMILY };
})();
