// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The windows' measures, written once: each control's role, position, size,
// text, font, colours and place in the tab order, in pixels of a 96-dpi
// screen, and its places in the page's two arrangements for a phone. The
// desktop builds its windows from these tables, the page's HTML and CSS are
// generated from them when the page is built, and both front ends' layout
// tests loop over them.
//
// Example: the row of the v0 field,
//   {.name = "v0Field", .kind = ControlKind::Entry, .left = 88, .top = 64, .width = 41, .height = 28,
//    .text = "10", .fontPixels = 16, .tabOrder = 0, .accessibleName = "Zadejte v0", ...}
// gives a 41 x 28 entry at (88, 64) of the client area, initial text "10" in
// 16-pixel Liberation Sans, first in the tab order. On the desktop it is the
// QLineEdit named "v0Field"; on the page the <input id="v0-field">.
#pragma once

#include "i18n/catalogue.h"
#include "plot/raster.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace vrh {

enum class ControlKind {
    Label,    // a text; its size follows the text
    Result,   // a red result: a label that a drawing fills, read out with its name and unit
    Entry,    // a single-line entry field
    Button,   // a push button
    Picture,  // the image control with the picture
    TextBox,  // a multi-line text box
    MenuItem, // an item of the window's menu bar or of one of its menus (no position)
};

// Colours of a control that takes the window's own.
inline constexpr Rgb kWindowText = 0;
inline constexpr Rgb kNoBackground = 0;

// A control's place in one of the page's arrangements for a phone, in
// design pixels of that arrangement's client area. A label with a width
// wraps at it; a font size replaces the control's own there.
struct PhonePlace {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t fontPixels = 0;
};

struct ControlLayout {
    // The control's role, in camelCase: the desktop's object name; the page's
    // element id is its kebab-case form ("v0Field" -> "v0-field").
    const char *name;
    ControlKind kind;
    // In the window's client area; a label's size is that of its text (0 x 0);
    // a menu item has none.
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // The caption or initial text, the catalogue's Czech msgid; empty for
    // none. TextOf gives it in a language.
    const char *text = "";
    // Its msgctxt where the same Czech text has another role elsewhere.
    const char *textContext = "";
    // Character height in pixels; 0 for the window's font.
    std::int32_t fontPixels = 0;
    bool bold = false;
    Rgb colour = kWindowText;
    Rgb background = kNoBackground;
    // Place in the tab order; -1 for none.
    std::int32_t tabOrder = -1;
    // What a screen reader calls it, where the text alone does not say it;
    // empty for the text itself.
    const char *accessibleName = "";
    // A label that a screen reader skips: the control beside it says it
    // (a field's caption, a result's caption and unit).
    bool spokenByNeighbour = false;
    // A menu item's menu: the name of the menu bar's item that opens it
    // (that item is then a menu, not an action); empty for an item of the
    // bar itself.
    const char *menu = "";
    // A menu item that is on or off, shown with a check mark.
    bool checkable = false;
    // A checkable item the page turns on by itself where the browser
    // matches this media query (as the pupil's system asks for), unless the
    // pupil has chosen in the menu; empty for none. The desktop has none.
    const char *pageMedia = "";
    // On a phone held upright (the controls above the picture, the picture
    // across the whole width) and held sideways (the picture as tall as the
    // screen, the controls beside it); a menu item has no place.
    PhonePlace upright = {};
    PhonePlace sideways = {};
};

// The page's window frame around a client area, in design pixels: the title
// bar, the menu bar below it and the border of the other three sides. The
// outer size of a table is the desktop's frame; the page draws its own. On
// a phone the menu bar's item is a touch target: 24 pixels inside the bar's
// border.
inline constexpr std::int32_t kPageTitleBarHeight = 22;
inline constexpr std::int32_t kPageMenuBarHeight = 21;
inline constexpr std::int32_t kPagePhoneMenuBarHeight = 25;
inline constexpr std::int32_t kPageBorder = 1;

// A window's page frame on a phone, across its height: the title bar and
// the menu bar where it has one. A phone's window has no border: it meets
// the screen's edges.
constexpr std::int32_t PhoneFrameHeight(bool hasMenuBar)
{
    return kPageTitleBarHeight + (hasMenuBar ? kPagePhoneMenuBarHeight : 0);
}

// The main window's font, the smallest text of a phone arrangement.
inline constexpr std::int32_t kMainFontPixels = 13;

// The page's arrangements for a phone are made for the smallest common
// phone, 360 CSS pixels across its short side, where a pupil reads text 14
// CSS pixels high without zooming. An engine may keep a length in steps of
// 1/60 of a CSS pixel, rounded down (Firefox does), so one design pixel
// there must be at least 65 steps for the 13-pixel text to come out at 14:
// the arrangements' short side is 332 design pixels, one design pixel is
// then 1.084 CSS pixels, and the phone's menu bar and every control is a
// touch target of 24 or more; a larger phone shows all of it larger.
inline constexpr std::int32_t kSmallestPhoneSide = 360;
inline constexpr std::int32_t kLeastPhoneText = 14;
inline constexpr std::int32_t kLengthSteps = 60;
inline constexpr std::int32_t kPhoneShortSide =
    kSmallestPhoneSide * kLengthSteps / ((kLeastPhoneText * kLengthSteps + kMainFontPixels - 1) / kMainFontPixels);

// The page's arrangements for a phone, where the window's own arrangement
// would be too small to read and to touch.
enum class Phone { Upright, Sideways };
inline constexpr Phone kPhones[] = {Phone::Upright, Phone::Sideways};

// The control's place on that phone.
constexpr const PhonePlace &PlaceOn(const ControlLayout &row, Phone phone)
{
    return phone == Phone::Upright ? row.upright : row.sideways;
}

// A size in design pixels.
struct Extent {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

struct WindowLayout {
    const char *name;
    const char *caption;
    // The outer frame's top left on the screen and its outer size.
    std::int32_t left;
    std::int32_t top;
    std::int32_t outerWidth;
    std::int32_t outerHeight;
    std::int32_t fontPixels;
    std::span<const ControlLayout> controls;
    // The extent of the controls in the client area: below this the client
    // area scrolls.
    Extent content;
    // The client area's size on a phone held upright and held sideways.
    Extent upright;
    Extent sideways;
};

// The client area's size on that phone.
constexpr const Extent &ExtentOn(const WindowLayout &window, Phone phone)
{
    return phone == Phone::Upright ? window.upright : window.sideways;
}

// How far the controls reach to the right and down: on the desktop, or on
// a phone. Example: the About window's button at (480, 248), 65 x 25, gives
// {545, 273}.
constexpr Extent Reach(std::span<const ControlLayout> controls)
{
    Extent reach;
    for (const ControlLayout &row : controls) {
        reach.width = std::max(reach.width, row.left + row.width);
        reach.height = std::max(reach.height, row.top + row.height);
    }
    return reach;
}
constexpr Extent Reach(std::span<const ControlLayout> controls, Phone phone)
{
    Extent reach;
    for (const ControlLayout &row : controls) {
        const PhonePlace &place = PlaceOn(row, phone);
        reach.width = std::max(reach.width, place.left + place.width);
        reach.height = std::max(reach.height, place.top + place.height);
    }
    return reach;
}

extern const WindowLayout kMainWindowLayout;
extern const WindowLayout kAboutWindowLayout;

// The window's control of that name; throws std::out_of_range for none.
const ControlLayout &ControlNamed(const WindowLayout &window, const std::string &name);

// Whether a menu bar's item opens a menu: some item of the window names it
// as its menu. Example: "viewMenu" ("Zobrazení") does, "aboutMenuItem" does
// not (it is an action of the bar itself).
bool OpensMenu(const WindowLayout &window, const ControlLayout &row);

// The one factor by which the desktop scales its windows, frame measures,
// controls, fonts and picture alike, so that each window's outer size fits
// a screen's available area of that many logical pixels: 1 where both
// windows fit, else the smaller ratio of the available to the outer size.
// Example: 1280 x 800 pixels at 150 % leave 853 x 533, and the main
// window's 796 x 567 becomes 0.94 times as large (533 / 567).
double WindowScaleFor(std::int32_t availableWidth, std::int32_t availableHeight);

// A control's text, accessible name and a window's caption in the
// catalogue's language: for Czech the table's own texts.
// Example: TextOf(ControlNamed(kMainWindowLayout, "drawButton"), english) -> "Draw".
std::string TextOf(const ControlLayout &row, const Catalogue &texts);
std::string AccessibleNameOf(const ControlLayout &row, const Catalogue &texts);
std::string CaptionOf(const WindowLayout &window, const Catalogue &texts);

// The table's rows with the room a language's captions need: where a
// label's text, measured, would reach the control beside it on its line
// (in the desktop's arrangement or a phone's; a label that wraps at its
// width excepted), that control and everything after it on the line (the
// picture excepted) move right by what the text lacks, leaving kCaptionGap pixels. Every other
// place, and every place of a language whose texts fit (Czech), stays the
// table's. `advance` measures a text at a pixel size in the window's font.
// Example: "v0 eingeben" measures 88 pixels at 16, and the v0 field at 88
// beside the caption at 8 moves to 100, its unit to 148.
inline constexpr std::int32_t kCaptionGap = 4;
std::vector<ControlLayout> ControlsWithRoom(const WindowLayout &window, const Catalogue &texts,
                                            const std::function<int(const std::string &, int)> &advance);

// "v0Field" -> "v0-field": the page's element id of a control name.
std::string KebabCase(const std::string &name);

} // namespace vrh
