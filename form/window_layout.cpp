// The main window's and the About window's tables.
#include "form/window_layout.h"

#include "form/form_texts.h"
#include "throw/frame.h"

#include <array>
#include <stdexcept>

namespace vrh {
namespace {

constexpr Rgb kBlue = 0xff0000ff;
constexpr Rgb kRed = 0xffff0000;
constexpr Rgb kSilver = 0xffc0c0c0;

using K = ControlKind;

// In the order a screen reader meets them on the page.
constexpr std::array<ControlLayout, 20> kMainControls = {{
    {"aboutMenuItem", K::MenuItem, 0, 0, 0, 0, "O programu", 0, false, kWindowText, kNoBackground, -1, "", false},
    {"titleLabel", K::Label, 224, 0, 0, 0, "Vrh svisle vzhůru bez odporu prostředí a s odporem prostředí", 19, false,
     kBlue, kSilver, -1, "", false},
    {"legendLabel", K::Label, 232, 24, 0, 0,
     "(v0 - počáteční rychlost, k - koeficient odporu prostředí, k = 0 - bez odporu prostředí)", 0, false, kWindowText,
     kNoBackground, -1, "", false},
    {"v0Caption", K::Label, 8, 67, 0, 0, "Zadejte v0", 16, false, kWindowText, kNoBackground, -1, "", true},
    {"v0Field", K::Entry, 88, 64, 41, 28, "10", 16, false, kWindowText, kNoBackground, 0, "Zadejte v0", false},
    {"v0Unit", K::Label, 136, 67, 0, 0, "m/s", 16, false, kWindowText, kNoBackground, -1, "", false},
    {"kCaption", K::Label, 8, 120, 0, 0, "Zadejte k", 16, false, kWindowText, kNoBackground, -1, "", true},
    {"kField", K::Entry, 88, 120, 57, 28, "0.008", 16, false, kWindowText, kNoBackground, 4, "Zadejte k", false},
    {"noResistanceHeading", K::Label, 32, 176, 0, 0, "Bez odporu prostředí:", 0, false, kBlue, kNoBackground, -1,
     "", false},
    {"timeToTopCaption", K::Label, 40, 202, 0, 0, "t_v =", 16, false, kWindowText, kNoBackground, -1, "", true},
    {"timeToTopResult", K::Label, 88, 203, 0, 0, "", 16, true, kRed, kNoBackground, -1, "", false},
    {"timeToTopUnit", K::Label, 136, 202, 0, 0, "s", 16, false, kWindowText, kNoBackground, -1, "", true},
    {"topHeightCaption", K::Label, 8, 232, 0, 0, " h_max =", 16, false, kWindowText, kNoBackground, -1, "", true},
    {"topHeightResult", K::Label, 88, 233, 0, 0, "", 16, true, kRed, kNoBackground, -1, "", false},
    {"topHeightUnit", K::Label, 136, 233, 0, 0, "m", 16, false, kWindowText, kNoBackground, -1, "", true},
    {"drawButton", K::Button, 8, 304, 73, 33, "Kreslení", 13, true, kWindowText, kNoBackground, 1, "", false},
    {"newInputButton", K::Button, 8, 360, 105, 33, "Nové zadání", 13, true, kWindowText, kNoBackground, 5, "", false},
    {"eraseButton", K::Button, 8, 416, 73, 33, "Mazání", 13, true, kWindowText, kNoBackground, 3, "", false},
    {"quitButton", K::Button, 8, 472, 65, 33, "Konec", 13, true, kWindowText, kNoBackground, 2, "", false},
    {"picture", K::Picture, 184, 64, kPictureWidth, kPictureHeight, "", 0, false, kWindowText, kNoBackground, 6,
     kPictureAccessibleName, false},
}};

constexpr std::array<ControlLayout, 2> kAboutControls = {{
    {"helpText", K::TextBox, 4, 8, 541, 225, kAboutText, 0, false, kWindowText, kNoBackground, 0, "O programu", false},
    {"closeButton", K::Button, 480, 248, 65, 25, "Konec", 0, false, kWindowText, kNoBackground, 1, "", false},
}};

// The page on a phone: the inputs and results in two columns, the buttons in
// one row, the picture below across the whole width.
constexpr std::int32_t kNarrowWidth = 400;
constexpr std::int32_t kNarrowPictureHeight = (kPictureHeight * kNarrowWidth + kPictureWidth / 2) / kPictureWidth;

constexpr std::array<NarrowPlace, 19> kMainNarrowPlaces = {{
    {"titleLabel", 8, 4, 384, 0},
    {"legendLabel", 8, 52, 384, 0},
    {"v0Caption", 8, 95, 0, 0},
    {"v0Field", 88, 92, 41, 28},
    {"v0Unit", 136, 95, 0, 0},
    {"kCaption", 208, 95, 0, 0},
    {"kField", 280, 92, 57, 28},
    {"noResistanceHeading", 8, 132, 0, 0},
    {"timeToTopCaption", 40, 154, 0, 0},
    {"timeToTopResult", 88, 155, 0, 0},
    {"timeToTopUnit", 136, 154, 0, 0},
    {"topHeightCaption", 200, 154, 0, 0},
    {"topHeightResult", 280, 155, 0, 0},
    {"topHeightUnit", 328, 154, 0, 0},
    {"drawButton", 8, 186, 73, 33},
    {"newInputButton", 89, 186, 105, 33},
    {"eraseButton", 202, 186, 73, 33},
    {"quitButton", 283, 186, 65, 33},
    {"picture", 0, 227, kNarrowWidth, kNarrowPictureHeight},
}};

constexpr std::array<NarrowPlace, 2> kAboutNarrowPlaces = {{
    {"helpText", 4, 8, 392, 330},
    {"closeButton", 331, 346, 65, 25},
}};

} // namespace

// The main window's controls reach to the picture's right and bottom edges.
const WindowLayout kMainWindowLayout = {
    "mainWindow", "Rovnoměrně zrychlený pohyb", 5, 3, 796, 567, 184 + kPictureWidth, 64 + kPictureHeight, 13,
    kMainControls, kNarrowWidth, 227 + kNarrowPictureHeight, kMainNarrowPlaces,
};

// The About window's reach to its button's right and bottom edges.
const WindowLayout kAboutWindowLayout = {
    "aboutWindow", "O programu", 234, 253, 566, 316, 480 + 65, 248 + 25, 11, kAboutControls, kNarrowWidth,
    346 + 25 + 8, kAboutNarrowPlaces,
};

const ControlLayout &ControlNamed(const WindowLayout &window, const std::string &name)
{
    for (const ControlLayout &control : window.controls)
        if (name == control.name)
            return control;
    throw std::out_of_range("no control named " + name + " in " + window.name);
}

const NarrowPlace &NarrowPlaceOf(const WindowLayout &window, const std::string &name)
{
    for (const NarrowPlace &place : window.narrowPlaces)
        if (name == place.name)
            return place;
    throw std::out_of_range("no narrow place for " + name + " in " + window.name);
}

std::string KebabCase(const std::string &name)
{
    std::string id;
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z') {
            id += '-';
            id += static_cast<char>(c - 'A' + 'a');
        } else {
            id += c;
        }
    }
    return id;
}

} // namespace vrh
