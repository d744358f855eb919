// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The browser's part of the picture's session, its context menu and the
// page's link: the pointer (a mouse hovering, a finger dragging) and, with
// the picture focused, the keys go to the module's session, which picks the
// step, draws the marker on the overlay's canvas and says where the readout
// goes; the menu's items, their order and what each does come from the
// module too. Here only the browser's parts: events, the readout's box, the
// menu's buttons, animation frames, sound, downloads, the clipboard and the
// address.
"use strict";

const VrhProbe = (() => {
  const canvas = document.getElementById("picture");
  const overlay = document.getElementById("picture-overlay");
  let module = null;
  // The link the page was opened at, before the address follows the curves.
  const openingLink = location.hash;

  // ---- The readout -----------------------------------------------------

  // Beside the marker, over the picture; told politely to a screen reader.
  const readout = document.createElement("div");
  readout.id = "probe-readout";
  readout.setAttribute("role", "status");
  readout.setAttribute("aria-live", "polite");
  readout.hidden = true;
  overlay.after(readout);

  // Shows the text (or hides the box for none) and gives the box's size.
  // A hidden box has none, and is not measured: measuring lays the page out
  // in the middle of a drawing.
  // A text not `spoken` (the flight's on every frame) changes while the
  // region is not live, so a screen reader is not told it.
  function showReadout(text, spoken = true) {
    readout.setAttribute("aria-live", spoken ? "polite" : "off");
    readout.hidden = text === "";
    if (readout.textContent !== text) readout.textContent = text;
    if (readout.hidden) return { width: 0, height: 0 };
    return { width: readout.offsetWidth, height: readout.offsetHeight };
  }

  // At (left, top) CSS pixels from the canvas's top left corner.
  function placeReadout(left, top) {
    readout.style.left = `${canvas.offsetLeft + left}px`;
    readout.style.top = `${canvas.offsetTop + top}px`;
  }

  // ---- Pointer and keys ------------------------------------------------

  function pointAt(event) {
    const box = canvas.getBoundingClientRect();
    module._vrh_probe_point(event.clientX - box.left, event.clientY - box.top);
  }

  // A mouse hovers; a finger or a pen drags while it touches.
  canvas.addEventListener("pointermove", (event) => {
    if (!module || (event.pointerType !== "mouse" && event.buttons === 0)) return;
    pointAt(event);
  });
  canvas.addEventListener("pointerdown", (event) => {
    if (module && event.pointerType !== "mouse") pointAt(event);
  });
  canvas.addEventListener("pointerleave", () => {
    if (module && !menu.contains(document.activeElement)) module._vrh_probe_leave();
  });
  canvas.addEventListener("keydown", (event) => {
    if (!module || menuOpen()) return;
    const held = [event.ctrlKey, event.altKey, event.shiftKey, event.metaKey].map((down) => (down ? 1 : 0));
    if (module.ccall("vrh_picture_key", "number", ["string", "number", "number", "number", "number"],
      [event.key, ...held])) {
      event.preventDefault();
    }
  });
  canvas.addEventListener("blur", () => {
    if (module && !menuOpen()) module._vrh_probe_leave();
  });

  // ---- The context menu ------------------------------------------------

  const menu = document.createElement("div");
  menu.id = "picture-menu";
  menu.setAttribute("role", "menu");
  menu.hidden = true;
  document.body.append(menu);
  let menuItems = [];
  let returnFocus = null;

  function menuOpen() {
    return !menu.hidden;
  }

  const clipboardText = () => Boolean(navigator.clipboard && navigator.clipboard.writeText);
  const clipboardPicture = () => Boolean(navigator.clipboard && navigator.clipboard.write && window.ClipboardItem);

  // Where the menu asked for opens.
  let menuAt = { x: 0, y: 0 };
  function openMenu(x, y) {
    menuAt = { x, y };
    module._vrh_menu_request(clipboardText() ? 1 : 0, clipboardPicture() ? 1 : 0);
  }

  // The module's items for the menu asked for (id, text, enabled, checked,
  // checkable, separator before), in its order: the menu opens with them.
  function showMenu(items) {
    menu.replaceChildren();
    menuItems = [];
    for (const { id, text, enabled, checked, checkable, separator } of items) {
      if (separator) {
        const line = document.createElement("div");
        line.setAttribute("role", "separator");
        menu.append(line);
      }
      const item = document.createElement("button");
      item.type = "button";
      item.className = "menu-entry";
      item.setAttribute("role", checkable ? "menuitemcheckbox" : "menuitem");
      if (checkable) item.setAttribute("aria-checked", checked ? "true" : "false");
      item.textContent = text;
      item.disabled = !enabled;
      item.addEventListener("click", () => {
        closeMenu();
        module._vrh_menu_choose(id);
      });
      menu.append(item);
      menuItems.push(item);
    }
    returnFocus = document.activeElement;
    menu.hidden = false;
    const width = menu.offsetWidth, height = menu.offsetHeight;
    menu.style.left = `${Math.max(0, Math.min(menuAt.x, innerWidth - width))}px`;
    menu.style.top = `${Math.max(0, Math.min(menuAt.y, innerHeight - height))}px`;
    const first = menuItems.find((item) => !item.disabled);
    (first || menu).focus();
  }

  function closeMenu() {
    if (!menuOpen()) return;
    menu.hidden = true;
    if (returnFocus && returnFocus.isConnected) returnFocus.focus();
  }

  // Right click, the Menu key on the focused picture, a long press.
  canvas.addEventListener("contextmenu", (event) => {
    if (!module) return;
    event.preventDefault();
    let { clientX: x, clientY: y } = event;
    if (event.button !== 2 && x === 0 && y === 0) {
      const box = canvas.getBoundingClientRect();
      x = box.left;
      y = box.top;
    }
    openMenu(x, y);
  });

  menu.addEventListener("keydown", (event) => {
    const enabled = menuItems.filter((item) => !item.disabled);
    const at = enabled.indexOf(document.activeElement);
    if (event.key === "Escape" || event.key === "Tab") {
      event.preventDefault();
      closeMenu();
    } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      event.preventDefault();
      const step = event.key === "ArrowDown" ? 1 : enabled.length - 1;
      if (enabled.length) enabled[(at + step) % enabled.length].focus();
    }
  });
  document.addEventListener("pointerdown", (event) => {
    if (menuOpen() && !menu.contains(event.target)) closeMenu();
  }, true);

  // ---- The session's clock and sound -------------------------------------

  // While the session asks for frames, it is told each one, at the page's
  // monotonic clock in seconds.
  let framesWanted = false;
  let frameAsked = false;
  function frame(now) {
    frameAsked = false;
    if (!framesWanted) return;
    module._vrh_tick(now / 1000);
    if (framesWanted) askFrame();
  }
  function askFrame() {
    if (frameAsked) return;
    frameAsked = true;
    requestAnimationFrame(frame);
  }
  function wantFrames(wanted) {
    framesWanted = wanted;
    if (wanted) askFrame();
  }

  // Interleaved 16-bit samples played at once; the one before stops. The
  // audio context, slow to make, is made silent when the picture first
  // gets the focus or a touch, so that the first sound asked for starts as
  // soon as later ones; the key that asks lets it sound.
  let audio = null;
  let playing = null;
  const AudioContextKind = window.AudioContext || window.webkitAudioContext;
  function prepareAudio() {
    if (!audio && AudioContextKind) audio = new AudioContextKind();
  }
  canvas.addEventListener("focus", prepareAudio);
  canvas.addEventListener("pointerdown", prepareAudio);
  function playSound(samples, sampleRate, channels) {
    stopSound();
    if (!AudioContextKind || channels < 1) return;
    prepareAudio();
    if (audio.state === "suspended") audio.resume();
    const frames = Math.floor(samples.length / channels);
    if (frames < 1) return;
    const buffer = audio.createBuffer(channels, frames, sampleRate);
    for (let c = 0; c < channels; c++) {
      const data = buffer.getChannelData(c);
      for (let i = 0; i < frames; i++) data[i] = samples[i * channels + c] / 32768;
    }
    playing = audio.createBufferSource();
    playing.buffer = buffer;
    playing.connect(audio.destination);
    playing.start();
  }
  function stopSound() {
    if (playing) {
      playing.stop();
      playing = null;
    }
  }

  // ---- What the items do -----------------------------------------------

  function download(name, blob) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // The module's bytes as they are (a byte order mark included), of the
  // media type the module names.
  function downloadFile(name, type, bytes) {
    download(name, new Blob([bytes], { type }));
  }

  // The picture's bytes as PNG: downloaded under the name, or copied.
  function givePicture(name, bytes, width, height) {
    const scratch = document.createElement("canvas");
    scratch.width = width;
    scratch.height = height;
    scratch.getContext("2d").putImageData(new ImageData(bytes, width, height), 0, 0);
    if (name) {
      scratch.toBlob((blob) => { if (blob) download(name, blob); }, "image/png");
    } else if (clipboardPicture()) {
      const blob = new Promise((resolve) => scratch.toBlob(resolve, "image/png"));
      navigator.clipboard.write([new ClipboardItem({ "image/png": blob })]).catch(() => {});
    }
  }

  function copyText(text) {
    if (clipboardText()) navigator.clipboard.writeText(text).catch(() => {});
  }

  function addressWith(link) {
    return location.href.split("#")[0] + (link ? `#${link}` : "");
  }

  function copyLink(link) {
    copyText(addressWith(link));
  }

  // The address follows the curves shown, without a new history entry,
  // once the frame that shows them has been painted: a pupil waits for the
  // picture, not for the address bar. Links that come before then leave the
  // last one.
  let pendingLink = null;
  function setLink(link) {
    const waiting = pendingLink !== null;
    pendingLink = link;
    if (waiting) return;
    requestAnimationFrame(() => setTimeout(() => {
      const address = addressWith(pendingLink);
      pendingLink = null;
      if (address !== location.href) history.replaceState(history.state, "", address);
    }));
  }

  // ---- Start -----------------------------------------------------------

  // The module is ready: the picture's pointer, keys and menu, and the
  // curves of the address's link.
  function start(instance) {
    module = instance;
    if (openingLink.length > 1) module.ccall("vrh_open_link", null, ["string"], [openingLink]);
  }

  // New curves' steps made once the page is idle (the module's).
  const whenIdle = window.requestIdleCallback || ((callback) => setTimeout(callback, 1));
  let preparing = false;
  function prepareWhenIdle() {
    if (preparing) return;
    preparing = true;
    whenIdle(() => {
      preparing = false;
      if (module) module._vrh_prepare_steps();
    });
  }

  return { showReadout, placeReadout, showMenu, wantFrames, playSound, stopSound, prepareWhenIdle, setLink,
    downloadFile, givePicture, copyText, copyLink, start };
})();
