// The page's small glue: it binds the controls to the program's actions in
// the WebAssembly module (vrh.js), shows what those actions ask for (field
// texts, red labels, messages, the picture), paints texts for the picture
// with the page's font, and runs the dialogs. No rule of the program lives
// here; the buttons' logic is the same C++ as on the desktop.
"use strict";

(() => {
  const byId = (id) => document.getElementById(id);

  const fields = [byId("Edit1"), byId("Edit2")];
  const results = [byId("Label2"), byId("Label3")];
  const canvas = byId("obrazek");
  const messageBox = byId("messageBox");
  const messageText = byId("messageText");
  const errorIcon = byId("errorIcon");
  const confirmBox = byId("confirmBox");
  const aboutBox = byId("aboutBox");
  const memo = byId("Memo1");

  // The picture's size in pixels (the canvas's size in CSS pixels).
  const PICTURE_WIDTH = canvas.width;
  const PICTURE_HEIGHT = canvas.height;

  let vrh = null;            // the module, once it is ready
  let pictureShown = false;  // a picture is on the screen: leaving asks first
  let lastPicture = null;    // its pixels as ImageData, for a change of screen density
  let ended = false;

  // ---- Fields ----------------------------------------------------------

  // The program moves the focus into a field: the whole text is selected,
  // as when the keyboard enters it (the browser's own behaviour for Tab).
  let enteredField = null;
  function enterField(field) {
    enteredField = field;
    field.focus();
    field.select();
  }

  // ---- Dialogs ---------------------------------------------------------

  // One modal dialog at a time; a further one waits for it.
  const waiting = [];
  function openDialog(dialog, prepare) {
    if (document.querySelector("dialog[open]")) {
      waiting.push(() => openDialog(dialog, prepare));
      return;
    }
    prepare();
    dialog.returnValue = "";
    dialog.showModal();
  }
  function nextDialog() {
    const next = waiting.shift();
    if (next) next();
  }

  // A message ("Chybně zadaný údaj v0") or the error box: one OK button;
  // after it the focus is back where the program put it.
  function showBox(text, isError) {
    openDialog(messageBox, () => {
      messageText.textContent = text;
      errorIcon.toggleAttribute("hidden", !isError);
      messageBox.dataset.focusAfter = enteredField ? enteredField.id : "";
    });
  }
  messageBox.addEventListener("close", () => {
    const field = messageBox.dataset.focusAfter ? byId(messageBox.dataset.focusAfter) : null;
    if (field) enterField(field);
    nextDialog();
  });

  // "Konec": Yes ends the program, No (or Escape) goes back.
  confirmBox.addEventListener("keydown", (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const key = event.key.toLowerCase();
    if (key === "y" || key === "n") {
      event.preventDefault();
      confirmBox.close(key === "y" ? "yes" : "no");
    }
  });
  confirmBox.addEventListener("close", () => {
    if (confirmBox.returnValue === "yes") endProgram();
    else nextDialog();
  });

  // The About window: Escape closes nothing, only its "Konec" does; the
  // focus comes back where it was left.
  let aboutFocus = memo;
  aboutBox.addEventListener("keydown", (event) => {
    if (event.key === "Escape") event.preventDefault();
  });
  aboutBox.addEventListener("cancel", (event) => event.preventDefault());
  aboutBox.addEventListener("focusin", (event) => { aboutFocus = event.target; });
  aboutBox.addEventListener("close", nextDialog);
  function openAbout() {
    const focus = aboutFocus; // (opening focuses the first control)
    openDialog(aboutBox, () => {});
    aboutFocus = focus;
    focus.focus();
    if (focus === memo && !memo.dataset.entered) {
      memo.dataset.entered = "1";
      memo.setSelectionRange(0, 0);
      memo.scrollTop = 0;
    }
  }

  function endProgram() {
    ended = true;
    pictureShown = false;
    byId("window").hidden = true;
    byId("caption").hidden = true;
    const ending = byId("ended");
    ending.hidden = false;
    byId("restart").focus();
  }
  byId("restart").addEventListener("click", () => location.reload());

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
    pictureShown = Boolean(pixels) && visible;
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

  // ---- What the program's actions call -----------------------------------

  const page = {
    fieldText: (field) => fields[field].value,
    clearField: (field) => { fields[field].value = ""; },
    setFieldReadOnly: (field, readOnly) => { fields[field].readOnly = readOnly; },
    enterField: (field) => enterField(fields[field]),
    showResult: (result, text, accessibleName) => {
      results[result].textContent = text;
      results[result].setAttribute("aria-label", accessibleName);
    },
    showMessage: (text) => showBox(text, false),
    showError: (text) => showBox(text, true),
    showPicture,
    paintText,
  };

  // ---- Start -----------------------------------------------------------

  enterField(fields[0]);

  // Leaving or reloading the page while a picture is shown asks first.
  window.addEventListener("beforeunload", (event) => {
    if (pictureShown && !ended) {
      event.preventDefault();
      event.returnValue = "";
    }
  });

  // A button's action; a message it shows sends the focus back to the field
  // that the action entered.
  function bind(id, action) {
    byId(id).addEventListener("click", () => {
      if (!vrh || ended) return;
      enteredField = null;
      action();
    });
  }

  const fontsLoaded = Promise.all([
    document.fonts.load(`16px ${FONT_FAMILY}`),
    document.fonts.load(`bold 16px ${FONT_FAMILY}`),
  ]).catch(() => {});

  Promise.all([VrhModule({ page }), fontsLoaded]).then(([module]) => {
    vrh = module;
    measureFont();
    memo.value = vrh.UTF8ToString(vrh._vrh_about_text());
    byId("confirmText").textContent = vrh.UTF8ToString(vrh._vrh_quit_question());
    bind("Button1", () => vrh._vrh_draw());
    bind("Button2", () => vrh._vrh_new_input());
    bind("Button4", () => vrh._vrh_erase());
    bind("Button3", () => openDialog(confirmBox, () => {}));
    bind("Oprogramu1", openAbout);
    document.documentElement.dataset.ready = "true";
    performance.mark("vrh-ready");
  });

  // Offline: the service worker keeps the site when it is served over
  // http(s); a page opened from a folder needs none. The manifest (for
  // installing the page) is fetched only where the browser may fetch it.
  if (location.protocol === "http:" || location.protocol === "https:") {
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.append(manifest);
    if ("serviceWorker" in navigator) {
      navigator.serviceWorker.register("sw.js").catch(() => {});
    }
  }
})();
