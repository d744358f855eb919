// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The picture's context menu as one table, from which both front ends build
// their menus: each row an item's id, its text, what it needs to be enabled
// and where it is offered. A checkable item, or one that needs a curve, is
// just another row.
//
// Example: on the desktop, before any drawing, PictureMenuEntries gives the
// five items "Uložit data (CSV)…", "Uložit tabulku (XLSX)…" … "Kopírovat
// data", all disabled; after a drawing all five are enabled. The page adds "Kopírovat odkaz", enabled
// with a curve where the browser lets a page write text to the clipboard.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace vrh {

// An item's id, the same on every front end (the page hands it back as a
// number): a new item takes the next number, whatever its place in the menu.
enum class PictureMenuId : std::int32_t {
    SaveData,
    SavePicture,
    CopyPicture,
    CopyData,
    CopyLink,
    SaveWorkbook,
    PlayFlight,
    SlowMotion,
    HearCurve,
};

// What an item needs to be enabled, together (a bit set).
enum PictureMenuNeed : std::uint32_t {
    kNeedsNothing = 0,
    kNeedsCurves = 1,           // a curve drawn since the last erase
    kNeedsPicture = 2,          // a picture (after the first drawing or erase)
    kNeedsTextClipboard = 4,    // the front end can put text on the clipboard
    kNeedsPictureClipboard = 8, // … and a picture
};

// Where an item is offered (a bit set).
enum PictureMenuPlace : std::uint32_t {
    kOnDesktop = 1,
    kOnPage = 2,
    kEverywhere = kOnDesktop | kOnPage,
};

struct PictureMenuRow {
    PictureMenuId id;
    const char *text;
    std::uint32_t needs;  // PictureMenuNeed
    std::uint32_t places; // PictureMenuPlace
    bool separatorBefore = false;
    bool checkable = false;
};

// The rows in the menu's order.
std::span<const PictureMenuRow> PictureMenuRows();
const PictureMenuRow &PictureMenuRowOf(PictureMenuId id);

// What the front end offers now, and the state of the picture.
struct PictureMenuState {
    PictureMenuPlace place;
    bool textClipboard = true;
    bool pictureClipboard = true;
    bool curves = false;
    bool picture = false;
};

// One item of a menu about to open: its row, whether it can be chosen now
// and, for a checkable one, whether it is checked.
struct PictureMenuEntry {
    const PictureMenuRow *row;
    bool enabled;
    bool checked;
};

// The items of the menu for `state.place`, in the table's order. A
// checkable item's check comes from `checked`, asked with its id.
std::vector<PictureMenuEntry> PictureMenuEntries(const PictureMenuState &state,
                                                 const std::function<bool(PictureMenuId)> &checked = {});

} // namespace vrh
