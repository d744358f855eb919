// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The page's small glue: it binds the controls to the program's actions in
// the WebAssembly module (vrh.js), shows what those actions ask for (field
// texts, red labels, messages, the picture), paints texts for the picture
// with the page's font, and runs the dialogs. No rule of the program lives
// here; the buttons' logic is the same C++ as on the desktop.
"use strict";

(() => {
  const byId = (id) => document.getElementById(id);

  // ?scale=1: the desktop's size in CSS pixels instead of fitting the screen.
  if (new URLSearchParams(location.search).get("scale") === "1") {
    document.documentElement.classList.replace("fitted", "classic");
  }

  const fields = [byId("v0-field"), byId("k-field")];
  const results = [byId("time-to-top-result"), byId("top-height-result")];
  const messageBox = byId("message-box");
  const messageText = byId("message-text");
  const picture = byId("picture");
  const messageNews = byId("message-news");
  const errorIcon = byId("error-icon");
  const confirmBox = byId("confirm-box");
  const aboutBox = byId("about-window");
  const helpText = byId("help-text");

  let vrh = null;            // the module, once it is ready
  let pictureShown = false;  // a picture is on the screen: leaving asks first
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

  // One modal dialog at a time; a further one waits for it. `opened` runs
  // once it is open.
  const waiting = [];
  function openDialog(dialog, prepare, opened) {
    if (document.querySelector("dialog[open]")) {
      waiting.push(() => openDialog(dialog, prepare, opened));
      return;
    }
    prepare();
    dialog.returnValue = "";
    dialog.showModal();
    if (opened) opened();
  }
  function nextDialog() {
    const next = waiting.shift();
    if (next) next();
  }

  // A message ("Chybně zadaný údaj v0") or the error box: one OK button;
  // after it the focus is back where the program put it.
  //
  // A screen reader hears the text from the box's own live region: while a
  // modal dialog opens, the page around it turns inert and the browsers
  // rebuild the tree under the focus, so that Orca reads only the focused OK
  // button (Firefox) or nothing (Chromium). The text goes into the region a
  // moment after the box is open, as a change that the region tells.
  let boxTelling = 0;
  function showBox(text, isError) {
    openDialog(messageBox, () => {
      messageText.textContent = text;
      messageNews.replaceChildren();
      errorIcon.toggleAttribute("hidden", !isError);
      messageBox.dataset.focusAfter = enteredField ? enteredField.id : "";
    }, () => {
      // What the action told just before (the results of a drawing that
      // stopped at an error) is lost in the page that turned inert: the box
      // tells it first.
      const told = actionAnnouncement ? `${actionAnnouncement} ${text}` : text;
      actionAnnouncement = null;
      boxTelling = setTimeout(() => announce(told, messageNews), BOX_SETTLING_MS);
    });
  }
  messageBox.addEventListener("close", () => {
    clearTimeout(boxTelling);
    const field = messageBox.dataset.focusAfter ? byId(messageBox.dataset.focusAfter) : null;
    if (field) enterField(field);
    nextDialog();
  });

  // "Konec": Yes ends the program, No (or Escape) goes back.
  //
  // Yes ends it in the very task of the key or the click that answers: the
  // dialog's close event comes only in a later task, and until then the
  // question would be gone with the main window still shown.
  function answerQuestion(answer) {
    confirmBox.close(answer);
    if (answer === "yes") endProgram();
  }
  confirmBox.addEventListener("keydown", (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const key = event.key.toLowerCase();
    if (key === "y" || key === "n") {
      event.preventDefault();
      answerQuestion(key === "y" ? "yes" : "no");
    }
  });
  // Its buttons (Enter presses the focused one) submit the form.
  confirmBox.querySelector("form").addEventListener("submit", (event) => {
    if (!event.submitter) return;
    event.preventDefault();
    answerQuestion(event.submitter.value);
  });
  confirmBox.addEventListener("close", () => {
    if (confirmBox.returnValue === "yes") endProgram();
    else nextDialog();
  });

  // The About window: Escape closes nothing, only its "Konec" does; the
  // focus comes back where it was left.
  let aboutFocus = helpText;
  aboutBox.addEventListener("keydown", (event) => {
    if (event.key === "Escape") event.preventDefault();
  });
  aboutBox.addEventListener("cancel", (event) => event.preventDefault());
  aboutBox.addEventListener("focusin", (event) => { aboutFocus = event.target; });
  aboutBox.addEventListener("close", nextDialog);
  byId("close-button").addEventListener("click", () => aboutBox.close());
  function openAbout() {
    const focus = aboutFocus; // (opening focuses the first control)
    openDialog(aboutBox, () => {});
    aboutFocus = focus;
    focus.focus();
    if (focus === helpText && !helpText.dataset.entered) {
      helpText.dataset.entered = "1";
      helpText.setSelectionRange(0, 0);
      helpText.scrollTop = 0;
    }
  }

  // ---- The menu bar's menus ("Zobrazení") ---------------------------------

  // A menu opens below its item (a click, Enter, Space or Down) with the
  // focus on its first entry; Up and Down move, Enter or Space chooses,
  // Escape closes it back to its item, Tab or a click elsewhere closes it.
  function bindBarMenu(opener) {
    const menu = byId(opener.getAttribute("aria-controls"));
    const entries = [...menu.querySelectorAll(".menu-entry")];
    const isOpen = () => !menu.hidden;
    function open() {
      menu.style.left = `${opener.offsetLeft}px`;
      menu.hidden = false;
      opener.setAttribute("aria-expanded", "true");
      entries[0].focus();
    }
    function close(focusOpener) {
      if (!isOpen()) return;
      menu.hidden = true;
      opener.setAttribute("aria-expanded", "false");
      if (focusOpener) opener.focus();
    }
    opener.addEventListener("click", () => (isOpen() ? close(true) : open()));
    opener.addEventListener("keydown", (event) => {
      if (event.key === "ArrowDown" && !isOpen()) {
        event.preventDefault();
        open();
      }
    });
    menu.addEventListener("keydown", (event) => {
      const at = entries.indexOf(document.activeElement);
      if (event.key === "Escape") {
        event.preventDefault();
        close(true);
      } else if ((event.key === "Enter" || event.key === " ") && at >= 0) {
        // On the key's press, as a menu of the system takes it.
        event.preventDefault();
        entries[at].click();
      } else if (event.key === "Tab") {
        close(false);
      } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
        event.preventDefault();
        const step = event.key === "ArrowDown" ? 1 : entries.length - 1;
        entries[(at + step) % entries.length].focus();
      }
    });
    entries.forEach((entry) => entry.addEventListener("click", () => close(true)));
    document.addEventListener("pointerdown", (event) => {
      if (isOpen() && !menu.contains(event.target) && event.target !== opener) close(false);
    }, true);
  }
  document.querySelectorAll('.menu-bar [aria-haspopup="menu"]').forEach(bindBarMenu);

  // "Pro projektor": the pupil's choice is kept in the browser's storage;
  // without one, the item's media (the system's high contrast) turn it on
  // by themselves, also when they change while the page is open. A link's
  // "p=1" turns it on for this page (the module reads the link).
  const projectorItem = byId("projector-menu-item");
  const projectorKey = "vrh.projector";
  function storedProjector() {
    try {
      return localStorage.getItem(projectorKey);
    } catch {
      return null; // storage refused (a private window, a page from a folder)
    }
  }
  const projectorMedia = projectorItem.dataset.media ? window.matchMedia(projectorItem.dataset.media) : null;
  function showProjector() {
    projectorItem.setAttribute("aria-checked", vrh._vrh_projector() ? "true" : "false");
  }
  function setProjector(on) {
    vrh._vrh_set_projector(on ? 1 : 0);
    showProjector();
  }
  function startProjector() {
    const stored = storedProjector();
    setProjector(stored !== null ? stored === "1" : Boolean(projectorMedia && projectorMedia.matches));
    if (projectorMedia) {
      projectorMedia.addEventListener("change", () => {
        if (!ended && storedProjector() === null) setProjector(projectorMedia.matches);
      });
    }
    projectorItem.addEventListener("click", () => {
      if (!vrh || ended) return;
      const on = !vrh._vrh_projector();
      try {
        localStorage.setItem(projectorKey, on ? "1" : "0");
      } catch {
        // Kept for this page only.
      }
      setProjector(on);
    });
  }

  function endProgram() {
    if (ended) return;
    ended = true;
    pictureShown = false;
    byId("main-window").hidden = true;
    const ending = byId("ended");
    ending.hidden = false;
    byId("restart").focus();
  }
  byId("restart").addEventListener("click", () => location.reload());

  // ---- Announcements -----------------------------------------------------

  // A polite live region tells a screen reader the text as it comes in (a
  // new node each time, so that the same text twice is told twice). It is
  // emptied a little later, so that reading the page in browse mode does not
  // find the words again beside the picture's description (or the box's
  // text); a screen reader has taken the words with the change by then.
  const announcement = byId("announcement");
  const ANNOUNCEMENT_KEPT_MS = 3000;
  // Long enough for the browsers to have the opened box in their trees.
  const BOX_SETTLING_MS = 300;
  const clearings = new Map();
  // What the running button's action told, if anything.
  let actionAnnouncement = null;
  function announce(text, region = announcement) {
    clearTimeout(clearings.get(region));
    region.replaceChildren(document.createTextNode(text));
    clearings.set(region, setTimeout(() => region.replaceChildren(), ANNOUNCEMENT_KEPT_MS));
  }

  // ---- What the program's actions call -----------------------------------

  const page = {
    fieldText: (field) => fields[field].value,
    clearField: (field) => { fields[field].value = ""; },
    setField: (field, text) => { fields[field].value = text; },
    setFieldReadOnly: (field, readOnly) => { fields[field].readOnly = readOnly; },
    enterField: (field) => enterField(fields[field]),
    showResult: (result, text, accessibleName) => {
      results[result].textContent = text;
      results[result].setAttribute("aria-label", accessibleName);
    },
    // The picture's own description: a description taken from another
    // element Chromium tells once more when the picture gets the focus.
    describePicture: (sentences) => { picture.setAttribute("aria-description", sentences.join(" ")); },
    announce: (text) => {
      actionAnnouncement = text;
      announce(text);
    },
    showMessage: (text) => showBox(text, false),
    showError: (text) => showBox(text, true),
    showPicture: (pixels, width, height, visible, changed) => {
      VrhPicture.showPicture(pixels, width, height, visible, changed);
      pictureShown = Boolean(pixels) && visible;
    },
    // Another language: each element's text and name as the module gives
    // them ("document" is the page's title), <html lang> for a screen
    // reader's voice, the context menu's items and the checked language.
    setTexts: (code, texts, places) => {
      document.documentElement.lang = code;
      let placesSheet = byId("language-places");
      if (!placesSheet) {
        placesSheet = document.createElement("style");
        placesSheet.id = "language-places";
        document.head.append(placesSheet);
      }
      placesSheet.textContent = places;
      for (const { id, text, label } of texts) {
        if (id === "document") {
          document.title = text;
          continue;
        }
        const element = byId(id);
        if (!element) continue;
        if (text) {
          if (element.tagName === "TEXTAREA") element.value = text;
          else element.textContent = text;
        }
        if (label) element.setAttribute("aria-label", label);
      }
      for (const item of languageItems) item.setAttribute("aria-checked", String(item.dataset.language === code));
    },
  };

  // ---- Languages -------------------------------------------------------

  // "Jazyk": a menu of the languages, each named in itself. The page is
  // Czech until one is chosen (in the menu, or by the link's lang=CODE);
  // the choice is remembered in the browser's local storage, and the
  // browser's own language is never followed. Each language's catalogue is
  // a script of its own (lang-CODE.js), loaded only when it is asked for.
  const languageButton = byId("language-menu-item");
  const languageMenu = byId("language-menu");
  const languageItems = [...languageMenu.querySelectorAll("[data-language]")];
  const STORED_LANGUAGE = "vrh-language";

  function storedLanguage() {
    try {
      return localStorage.getItem(STORED_LANGUAGE);
    } catch {
      return null;
    }
  }

  function loadCatalogue(code) {
    const loaded = () => (window.VrhCatalogues || {})[code];
    if (code === "cs" || loaded()) return Promise.resolve(loaded() || "");
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = `lang-${code}.js`;
      script.addEventListener("load", () => resolve(loaded() || ""));
      script.addEventListener("error", reject);
      document.head.append(script);
    });
  }

  // The module takes the catalogue's bytes; false for a language it lacks.
  function setLanguage(code) {
    if (!languageItems.some((item) => item.dataset.language === code)) return Promise.resolve(false);
    return loadCatalogue(code).then((base64) => {
      const text = atob(base64);
      const at = vrh._malloc(text.length + 1);
      for (let i = 0; i < text.length; i++) vrh.HEAPU8[at + i] = text.charCodeAt(i);
      const done = vrh.ccall("vrh_set_language", "number", ["string", "number", "number"], [code, at, text.length]);
      vrh._free(at);
      return done === 1;
    }).catch(() => false);
  }

  function openLanguageMenu() {
    const bar = languageButton.getBoundingClientRect();
    languageMenu.hidden = false;
    languageButton.setAttribute("aria-expanded", "true");
    languageMenu.style.left = `${Math.max(0, Math.min(bar.left, innerWidth - languageMenu.offsetWidth))}px`;
    languageMenu.style.top = `${bar.bottom}px`;
    (languageItems.find((item) => item.getAttribute("aria-checked") === "true") || languageItems[0]).focus();
  }
  function closeLanguageMenu(focusButton) {
    if (languageMenu.hidden) return;
    languageMenu.hidden = true;
    languageButton.setAttribute("aria-expanded", "false");
    if (focusButton) languageButton.focus();
  }
  languageMenu.addEventListener("keydown", (event) => {
    const at = languageItems.indexOf(document.activeElement);
    if (event.key === "Escape" || event.key === "Tab") {
      event.preventDefault();
      closeLanguageMenu(true);
    } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      event.preventDefault();
      const step = event.key === "ArrowDown" ? 1 : languageItems.length - 1;
      languageItems[(at + step) % languageItems.length].focus();
    }
  });
  document.addEventListener("pointerdown", (event) => {
    if (!languageMenu.contains(event.target) && event.target !== languageButton) closeLanguageMenu(false);
  });
  for (const item of languageItems) {
    item.addEventListener("click", () => {
      closeLanguageMenu(true);
      const code = item.dataset.language;
      setLanguage(code).then((done) => {
        if (!done) return;
        try {
          localStorage.setItem(STORED_LANGUAGE, code);
        } catch {
          // (A browser that keeps nothing forgets the choice.)
        }
      });
    });
  }

  // ---- Start -----------------------------------------------------------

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
      actionAnnouncement = null;
      action();
    });
  }

  const fontsLoaded = Promise.all([
    document.fonts.load(`16px ${VrhPicture.FONT_FAMILY}`),
    document.fonts.load(`bold 16px ${VrhPicture.FONT_FAMILY}`),
  ]).catch(() => {});

  // The module: over http(s) compiled while it streams in (vrh.wasm), from
  // while the page is read (index.html begins it). A server that does not
  // send it as application/wasm gets it read whole instead. A page opened
  // from a folder may fetch no file; there the module comes inside a script
  // (vrh-wasm.js) as base64.
  function instantiateCompiled(imports, receive) {
    window.VrhCompiledModule
      .then((compiled) => WebAssembly.instantiate(compiled, imports))
      .catch(() => fetch("vrh.wasm", { credentials: "same-origin" })
        .then((response) => response.arrayBuffer())
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then((result) => result.instance))
      .then((instance) => receive(instance));
    return {};
  }
  function loadModule() {
    if (location.protocol === "http:" || location.protocol === "https:") {
      return VrhModule(window.VrhCompiledModule ? { page, instantiateWasm: instantiateCompiled } : { page });
    }
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = "vrh-wasm.js";
      script.addEventListener("load", resolve);
      script.addEventListener("error", reject);
      document.head.append(script);
    }).then(() => {
      const text = atob(VrhWasmBase64);
      const wasmBinary = new Uint8Array(text.length);
      for (let i = 0; i < text.length; i++) wasmBinary[i] = text.charCodeAt(i);
      return VrhModule({ page, wasmBinary });
    });
  }

  // While the page is idle after it is ready, the module does step by step
  // what the first drawing would otherwise do for the first time.
  const whenIdle = window.requestIdleCallback || ((callback) => setTimeout(callback, 1));
  function warmUp() {
    if (!ended && vrh._vrh_warm_up()) whenIdle(warmUp);
  }

  // (The field is entered once the page has been laid out for its fonts,
  // not before its first paint.)
  Promise.all([loadModule(), fontsLoaded]).then(([module]) => {
    vrh = module;
    enterField(fields[0]);
    vrh._vrh_start();
    VrhPicture.measureFont();
    byId("confirm-text").textContent = vrh.UTF8ToString(vrh._vrh_quit_question());
    bind("draw-button", () => vrh._vrh_draw());
    bind("new-input-button", () => vrh._vrh_new_input());
    bind("erase-button", () => vrh._vrh_erase());
    bind("quit-button", () => openDialog(confirmBox, () => {}));
    bind("about-menu-item", openAbout);
    bind("language-menu-item", () => (languageMenu.hidden ? openLanguageMenu() : closeLanguageMenu(true)));
    startProjector();
    // The link's language, else the one chosen before, else Czech; the
    // curves of the link are drawn in it.
    const linked = vrh.UTF8ToString(vrh.ccall("vrh_link_language", "number", ["string"], [location.hash]));
    const code = linked || storedLanguage() || "cs";
    return (code === "cs" ? Promise.resolve() : setLanguage(code)).then(() => {
      VrhProbe.start(vrh);
      showProjector();
      document.documentElement.dataset.ready = "true";
      performance.mark("vrh-ready");
      keepOffline();
      whenIdle(warmUp);
    });
  });

  // Offline: the service worker keeps the site when it is served over
  // http(s); a page opened from a folder needs none. The manifest (for
  // installing the page) is fetched only where the browser may fetch it.
  // Both once the page is ready: what they fetch does not hold it up.
  function keepOffline() {
    if (location.protocol !== "http:" && location.protocol !== "https:") return;
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.append(manifest);
    if ("serviceWorker" in navigator) {
      navigator.serviceWorker.register("sw.js").catch(() => {});
    }
  }
})();
