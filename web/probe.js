// The probe on the page's picture, its context menu and the page's link: the
// pointer (a mouse hovering, a finger dragging) and, with the picture
// focused, the arrow keys go to the module, which picks the step, draws the
// marker over the picture and says where the readout goes; the menu's items
// and what each does come from the module too. Here only the browser's
// parts: events, the readout's box, the menu's buttons, downloads, the
// clipboard and the address.
"use strict";

const VrhProbe = (() => {
  const canvas = document.getElementById("picture");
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
  canvas.after(readout);

  // Shows the text (or hides the box for none) and gives the box's size.
  // A hidden box has none, and is not measured: measuring lays the page out
  // in the middle of a drawing.
  function showReadout(text) {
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
    const jump = event.ctrlKey || event.altKey || event.shiftKey || event.metaKey ? 1 : 0;
    if (module.ccall("vrh_probe_key", "number", ["string", "number"], [event.key, jump])) {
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

  function openMenu(x, y) {
    const state = module._vrh_menu_state();
    const curves = (state & 1) !== 0;
    const picture = (state & 2) !== 0;
    // Save data, save picture, copy picture, copy data, copy link.
    const can = [curves, picture, picture && clipboardPicture(), curves && clipboardText(),
      curves && clipboardText()];
    menuItems.forEach((item, i) => { item.disabled = !can[i]; });
    returnFocus = document.activeElement;
    menu.hidden = false;
    const width = menu.offsetWidth, height = menu.offsetHeight;
    menu.style.left = `${Math.max(0, Math.min(x, innerWidth - width))}px`;
    menu.style.top = `${Math.max(0, Math.min(y, innerHeight - height))}px`;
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

  // The module's bytes as they are (a byte order mark included).
  function downloadText(name, bytes) {
    download(name, new Blob([bytes], { type: "text/csv;charset=utf-8" }));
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

  // The module is ready: the menu's items, the picture's keys, and the
  // curves of the address's link.
  function start(instance) {
    module = instance;
    const texts = module.UTF8ToString(module._vrh_menu_texts()).split("\n");
    menuItems = texts.map((text, i) => {
      const item = document.createElement("button");
      item.type = "button";
      item.className = "menu-entry";
      item.setAttribute("role", "menuitem");
      item.textContent = text;
      item.addEventListener("click", () => {
        closeMenu();
        module._vrh_menu_action(i);
      });
      menu.append(item);
      return item;
    });
    if (openingLink.length > 1) module.ccall("vrh_open_link", null, ["string"], [openingLink]);
  }

  // Another language's items.
  function setMenuTexts(texts) {
    menuItems.forEach((item, i) => { item.textContent = texts[i]; });
  }

  return { showReadout, placeReadout, setLink, downloadText, givePicture, copyText, copyLink, setMenuTexts, start };
})();
