// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The page's texts beside its controls': every text of the page's HTML by
// element id, in a catalogue's language. The page's build writes them into
// index.html in Czech (page_layout.cpp, at its <!--text:ID--> and
// <!--label:ID--> markers, with the tables' controls), and the module hands
// them to the page when another language is chosen (glue.cpp), so that no
// text lives in the page's HTML or script.
//
// Example, in Czech: {"confirm-yes", "Yes", ""} (the desktop's "&Yes"
// without its accelerator), {"draw-button", "Kreslení", ""},
// {"v0-field", "", "Zadejte v0"} (a field keeps its value: only its name),
// {"document", "Rovnoměrně zrychlený pohyb", ""} (the page's <title>).
#pragma once

#include "i18n/catalogue.h"

#include <functional>
#include <string>
#include <vector>

namespace vrh {

struct PageText {
    std::string id;    // the element's id; "document" is the page's <title>
    std::string text;  // its text content (a text box's value); empty: kept
    std::string label; // its aria-label; empty: none
};

std::vector<PageText> PageTexts(const Catalogue &texts);

// The same as a JSON array of {"id", "text", "label"} objects, for the page.
std::string PageTextsJson(const Catalogue &texts);

// The page's arrangement for a phone is that of a screen whose short side is
// under this many CSS pixels.
inline constexpr int kPhoneMaxShortSide = 600;

// The places the language's captions need where they differ from the
// table's (ControlsWithRoom, form/window_layout.h), as CSS rules over the
// page's layout.css, in each arrangement; empty for a language whose texts
// fit (Czech). `advance` measures a text with the page's font.
// Example, German: "#v0-field { left: calc(100 * var(--u)); }" and the
// like, and the same under the phones' media queries.
std::string LanguagePlacesCss(const Catalogue &texts, const std::function<int(const std::string &, int)> &advance);

// The text without the "&" that marks a desktop button's accelerator:
// "&Yes" -> "Yes", "A && B" -> "A & B".
std::string WithoutAccelerator(const std::string &text);

} // namespace vrh
