// Texts that both front ends show: the help text of the About window and the
// rule that finishes an error's text for the error box.
#pragma once

#include <array>
#include <string>

namespace vrh {

// The About window's help text, line by line; leading and trailing spaces
// belong to the lines.
inline constexpr std::array<const char *, 14> kAboutLines = {
    "     Program vykresluje grafy vrhu svisle vzhůru s odporem prostředí.. ",
    "Zadává se: počáteční rychlost v m/s, koeficient odporu prostředí, je-li k = 0, pak se jedná o pohyb bez odporu ",
    "prostředí. ",
    "",
    "Volby:",
    "",
    "Kreslení - po zadání všech údajů se vykreslí graf.",
    "Nové zadání - možno zadat nové k, vykreslí se další graf do téhož obrázku, jinou barvou ",
    "                        (možno až 10 barev, pak už se vše vykresluje stejnou barvou).",
    "Mazání - možno začít vše od začátku včetně jiné rychlosti, po zadání údajů stiskněte ",
    "              tlačítko Kreslení.",
    "Konec - ukončení aplikace.",
    "",
    "",
};

// The lines joined with "\n".
std::string AboutText();

// The error's text with a final "." when its last character's code is greater
// than that of ".": "Floating point overflow" -> "Floating point overflow.".
std::string WithFinalStop(const std::string &text);

} // namespace vrh
