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

// The text without the "&" that marks a desktop button's accelerator:
// "&Yes" -> "Yes", "A && B" -> "A & B".
std::string WithoutAccelerator(const std::string &text);

} // namespace vrh
