// The windows' measures, written once: each control's role, position, size,
// text, font, colours and place in the tab order, in pixels of a 96-dpi
// screen. The desktop builds its windows from these tables, the page's HTML
// and CSS are generated from them when the page is built, and both front
// ends' layout tests loop over them.
//
// Example: the row of the v0 field,
//   {"v0Field", ControlKind::Entry, 88, 64, 41, 28, "10", 16, false, kWindowText, kNoBackground, 0, ...}
// gives a 41 x 28 entry at (88, 64) of the client area, initial text "10" in
// 16-pixel Liberation Sans, first in the tab order. On the desktop it is the
// QLineEdit named "v0Field"; on the page the <input id="v0-field">.
#pragma once

#include "plot/raster.h"

#include <cstdint>
#include <span>
#include <string>

namespace vrh {

enum class ControlKind {
    Label,    // a text; its size follows the text
    Entry,    // a single-line entry field
    Button,   // a push button
    Picture,  // the image control with the picture
    TextBox,  // a multi-line text box
    MenuItem, // an item of the window's menu bar (no position)
};

// Colours of a control that takes the window's own.
inline constexpr Rgb kWindowText = 0;
inline constexpr Rgb kNoBackground = 0;

struct ControlLayout {
    // The control's role, in camelCase: the desktop's object name; the page's
    // element id is its kebab-case form ("v0Field" -> "v0-field").
    const char *name;
    ControlKind kind;
    // In the window's client area; a label's size is that of its text (0 x 0).
    std::int32_t left;
    std::int32_t top;
    std::int32_t width;
    std::int32_t height;
    // The caption or initial text; empty for none.
    const char *text;
    // Character height in pixels; 0 for the window's font.
    std::int32_t fontPixels;
    bool bold;
    Rgb colour;
    Rgb background;
    // Place in the tab order; -1 for none.
    std::int32_t tabOrder;
    // What a screen reader calls it, where the text alone does not say it;
    // empty for the text itself.
    const char *accessibleName;
    // A label that a screen reader skips: the control beside it says it
    // (a field's caption, a result's caption and unit).
    bool spokenByNeighbour;
};

// Where a control stands in the page's arrangement for a narrow portrait
// screen (a phone), where the window's own arrangement would be too small
// to read: the controls above the picture, the picture across the whole
// width. A label with a width wraps at it.
struct NarrowPlace {
    const char *name;
    std::int32_t left;
    std::int32_t top;
    std::int32_t width;
    std::int32_t height;
};

struct WindowLayout {
    const char *name;
    const char *caption;
    // The outer frame's top left on the screen and its outer size.
    std::int32_t left;
    std::int32_t top;
    std::int32_t outerWidth;
    std::int32_t outerHeight;
    // The extent of the controls in the client area: below this the client
    // area scrolls.
    std::int32_t contentWidth;
    std::int32_t contentHeight;
    std::int32_t fontPixels;
    std::span<const ControlLayout> controls;
    // The client area's size in the narrow arrangement, and every control's
    // place there (a menu item has none).
    std::int32_t narrowWidth;
    std::int32_t narrowHeight;
    std::span<const NarrowPlace> narrowPlaces;
};

extern const WindowLayout kMainWindowLayout;
extern const WindowLayout kAboutWindowLayout;

// The window's control of that name; throws std::out_of_range for none.
const ControlLayout &ControlNamed(const WindowLayout &window, const std::string &name);

// The control's place in the narrow arrangement; throws std::out_of_range
// for none.
const NarrowPlace &NarrowPlaceOf(const WindowLayout &window, const std::string &name);

// "v0Field" -> "v0-field": the page's element id of a control name.
std::string KebabCase(const std::string &name);

} // namespace vrh
