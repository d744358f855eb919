// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The main window's and the About window's tables.
#include "form/window_layout.h"

#include "form/form_texts.h"
#include "i18n/marker.h"
#include "throw/frame.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace vrh {
namespace {

constexpr Rgb kBlue = 0xff0000ff;
constexpr Rgb kRed = 0xffff0000;
constexpr Rgb kSilver = 0xffc0c0c0;

using K = ControlKind;

// Upright the client area is as wide as a phone arrangement's short side;
// sideways the window with the page's frame is that high, and the picture
// fills the rest of the height.
constexpr std::int32_t kUprightWidth = kPhoneShortSide;
constexpr std::int32_t kSidewaysPictureHeight = kPhoneShortSide - PhoneFrameHeight(true);
// The picture across the upright width, and as tall as the sideways client
// area; each at the picture's proportions. Sideways the picture stands
// right of the controls' column. The canvas keeps the picture's own
// proportions, so its place is rounded to hold it whole: upright its height
// up, sideways its width down (a canvas a fraction of a pixel past its
// client area would let that area scroll).
constexpr std::int32_t kSidewaysColumnWidth = 341;
constexpr std::int32_t kUprightPictureHeight = (kPictureHeight * kUprightWidth + kPictureWidth - 1) / kPictureWidth;
constexpr std::int32_t kSidewaysPictureWidth = kPictureWidth * kSidewaysPictureHeight / kPictureHeight;
constexpr std::int32_t kSidewaysWidth = kSidewaysColumnWidth + kSidewaysPictureWidth;
// Phone buttons: two rows of two, as wide as a finger wants them.
constexpr std::int32_t kPhoneButtonWidth = 152;
constexpr std::int32_t kPhoneButtonHeight = 40;

// In the order a screen reader meets them on the page. Upright: the title,
// the legend, the fields one below the other, the results, the buttons in
// two rows, the picture below across the width. Sideways: the same in a
// column left of the picture, the fields and the results side by side.
constexpr std::array<ControlLayout, 22> kMainControls = {{
    // Translators: the menu bar's item that opens the About window, and that
    // window's title ("About the program").
    {.name = "aboutMenuItem", .kind = K::MenuItem, .text = N_("O programu")},
    // After "O programu", which keeps its place in the bar.
    // Translators: the menu bar's menu of views ("View").
    {.name = "viewMenu", .kind = K::MenuItem, .text = N_("Zobrazení")},
    // On by itself where the system asks for strong contrast: the Windows
    // high-contrast colours (forced colours) or a contrast setting.
    // Translators: the checkable item of the view menu that shows the
    // picture in a projector's colours of high contrast ("For a projector").
    {.name = "projectorMenuItem", .kind = K::MenuItem, .text = N_("Pro projektor"), .menu = "viewMenu",
     .checkable = true, .pageMedia = "(forced-colors: active), (prefers-contrast: more)"},
    {.name = "titleLabel", .kind = K::Label, .left = 224, .top = 0,
     // Translators: the main window's heading, 19-pixel blue on silver
     // ("Vertical upward throw without and with air resistance").
     .text = N_("Vrh svisle vzhůru bez odporu prostředí a s odporem prostředí"), .fontPixels = 19, .colour = kBlue,
     .background = kSilver, .upright = {.left = 8, .top = 6, .width = kUprightWidth - 16},
     .sideways = {.left = 8, .top = 4, .width = 325}},
    {.name = "legendLabel", .kind = K::Label, .left = 232, .top = 24,
     // Translators: the legend under the heading: v0 the initial speed, k
     // the coefficient of air resistance, k = 0 no air resistance.
     .text = N_("(v0 - počáteční rychlost, k - koeficient odporu prostředí, k = 0 - bez odporu prostředí)"),
     .upright = {.left = 8, .top = 58, .width = kUprightWidth - 16}, .sideways = {.left = 8, .top = 52, .width = 325}},
    {.name = "v0Caption", .kind = K::Label, .left = 8, .top = 67,
     // Translators: the caption left of the v0 field, 16 pixels, in 80
     // pixels ("Enter v0"); also the field's name for a screen reader.
     .text = N_("Zadejte v0"), .fontPixels = 16,
     .spokenByNeighbour = true, .upright = {.left = 8, .top = 125}, .sideways = {.left = 8, .top = 101}},
    {.name = "v0Field", .kind = K::Entry, .left = 88, .top = 64, .width = 41, .height = 28, .text = "10",
     .fontPixels = 16, .tabOrder = 0, .accessibleName = N_("Zadejte v0"),
     .upright = {.left = 88, .top = 122, .width = 41, .height = 28},
     .sideways = {.left = 88, .top = 98, .width = 41, .height = 28}},
    {.name = "v0Unit", .kind = K::Label, .left = 136, .top = 67,
     // Translators: the unit right of the v0 field (metres per second), as
     // your physics lessons write it.
     .text = N_("m/s"), .fontPixels = 16,
     .upright = {.left = 136, .top = 125}, .sideways = {.left = 136, .top = 101}},
    {.name = "kCaption", .kind = K::Label, .left = 8, .top = 120,
     // Translators: the caption left of the k field, as "Zadejte v0".
     .text = N_("Zadejte k"), .fontPixels = 16,
     .spokenByNeighbour = true, .upright = {.left = 8, .top = 169}, .sideways = {.left = 180, .top = 101}},
    {.name = "kField", .kind = K::Entry, .left = 88, .top = 120, .width = 57, .height = 28, .text = "0.008",
     .fontPixels = 16, .tabOrder = 4, .accessibleName = N_("Zadejte k"),
     .upright = {.left = 88, .top = 166, .width = 57, .height = 28},
     .sideways = {.left = 256, .top = 98, .width = 57, .height = 28}},
    {.name = "noResistanceHeading", .kind = K::Label, .left = 32, .top = 176,
     // Translators: the blue heading of the two red results ("Without air
     // resistance:").
     .text = N_("Bez odporu prostředí:"),
     .colour = kBlue, .upright = {.left = 8, .top = 212}, .sideways = {.left = 8, .top = 136}},
    {.name = "timeToTopCaption", .kind = K::Label, .left = 40, .top = 202,
     // Translators: the caption of the red result "time to the top"; t_v is
     // the symbol (t with index v, "výstup").
     .text = N_("t_v ="), .fontPixels = 16,
     .spokenByNeighbour = true, .upright = {.left = 40, .top = 236}, .sideways = {.left = 40, .top = 156}},
    {.name = "timeToTopResult", .kind = K::Result, .left = 88, .top = 203, .fontPixels = 16, .bold = true,
     .colour = kRed, .upright = {.left = 88, .top = 237}, .sideways = {.left = 88, .top = 157}},
    {.name = "timeToTopUnit", .kind = K::Label, .left = 136, .top = 202,
     // Translators: the unit of that result (seconds).
     .text = N_("s"), .fontPixels = 16,
     .spokenByNeighbour = true, .upright = {.left = 136, .top = 236}, .sideways = {.left = 136, .top = 156}},
    {.name = "topHeightCaption", .kind = K::Label, .left = 8, .top = 232,
     // Translators: the caption of the red result "height of the top"; the
     // leading space is part of its place.
     .text = N_(" h_max ="), .fontPixels = 16,
     .spokenByNeighbour = true, .upright = {.left = 8, .top = 262}, .sideways = {.left = 184, .top = 156}},
    {.name = "topHeightResult", .kind = K::Result, .left = 88, .top = 233, .fontPixels = 16, .bold = true,
     .colour = kRed, .upright = {.left = 88, .top = 263}, .sideways = {.left = 256, .top = 157}},
    {.name = "topHeightUnit", .kind = K::Label, .left = 136, .top = 233,
     // Translators: the unit of that result (metres).
     .text = N_("m"), .fontPixels = 16,
     .spokenByNeighbour = true, .upright = {.left = 136, .top = 262}, .sideways = {.left = 304, .top = 156}},
    {.name = "drawButton", .kind = K::Button, .left = 8, .top = 304, .width = 73, .height = 33,
     // Translators: the four buttons, bold 13 pixels in buttons 73, 105, 73
     // and 65 pixels wide: "Draw", "New input" (draws the next curve into
     // the same picture), "Erase" (starts afresh), "Quit".
     .text = N_("Kreslení"),
     .fontPixels = 13, .bold = true, .tabOrder = 1,
     .upright = {.left = 8, .top = 304, .width = kPhoneButtonWidth, .height = kPhoneButtonHeight},
     .sideways = {.left = 8, .top = 188, .width = kPhoneButtonWidth, .height = kPhoneButtonHeight}},
    {.name = "newInputButton", .kind = K::Button, .left = 8, .top = 360, .width = 105, .height = 33,
     .text = N_("Nové zadání"), .fontPixels = 13, .bold = true, .tabOrder = 5,
     .upright = {.left = kUprightWidth - 8 - kPhoneButtonWidth, .top = 304, .width = kPhoneButtonWidth, .height = kPhoneButtonHeight},
     .sideways = {.left = 172, .top = 188, .width = kPhoneButtonWidth, .height = kPhoneButtonHeight}},
    {.name = "eraseButton", .kind = K::Button, .left = 8, .top = 416, .width = 73, .height = 33, .text = N_("Mazání"),
     .fontPixels = 13, .bold = true, .tabOrder = 3,
     .upright = {.left = 8, .top = 356, .width = kPhoneButtonWidth, .height = kPhoneButtonHeight},
     .sideways = {.left = 8, .top = 234, .width = kPhoneButtonWidth, .height = kPhoneButtonHeight}},
    {.name = "quitButton", .kind = K::Button, .left = 8, .top = 472, .width = 65, .height = 33, .text = N_("Konec"),
     .fontPixels = 13, .bold = true, .tabOrder = 2,
     .upright = {.left = kUprightWidth - 8 - kPhoneButtonWidth, .top = 356, .width = kPhoneButtonWidth, .height = kPhoneButtonHeight},
     .sideways = {.left = 172, .top = 234, .width = kPhoneButtonWidth, .height = kPhoneButtonHeight}},
    {.name = "picture", .kind = K::Picture, .left = 184, .top = 64, .width = kPictureWidth,
     .height = kPictureHeight, .tabOrder = 6, .accessibleName = kPictureAccessibleName,
     .upright = {.left = 0, .top = 416, .width = kUprightWidth, .height = kUprightPictureHeight},
     .sideways = {.left = kSidewaysColumnWidth, .top = 0, .width = kSidewaysPictureWidth,
                  .height = kSidewaysPictureHeight}},
}};

// On a phone the About window's text is as high as the main window's, not
// the desktop's 11 pixels.
constexpr std::int32_t kPhoneAboutPixels = kMainFontPixels;

// Translators: the About window's button that closes it, 65 pixels wide
// (11 pixels); in Czech the same word as the main window's "Konec".
constexpr Msg kAboutCloseText = NC_("zavírá okno O programu", "Konec");

constexpr std::array<ControlLayout, 2> kAboutControls = {{
    {.name = "helpText", .kind = K::TextBox, .left = 4, .top = 8, .width = 541, .height = 225, .text = kAboutText,
     .tabOrder = 0, .accessibleName = N_("O programu"),
     .upright = {.left = 4, .top = 8, .width = kUprightWidth - 8, .height = 380, .fontPixels = kPhoneAboutPixels},
     .sideways = {.left = 4, .top = 6, .width = kSidewaysWidth - 8, .height = 256,
                  .fontPixels = kPhoneAboutPixels}},
    {.name = "closeButton", .kind = K::Button, .left = 480, .top = 248, .width = 65, .height = 25,
     .text = kAboutCloseText.id, .textContext = kAboutCloseText.context,
     .tabOrder = 1,
     .upright = {.left = kUprightWidth - 8 - 81, .top = 396, .width = 81, .height = 36,
                 .fontPixels = kPhoneAboutPixels},
     .sideways = {.left = kSidewaysWidth - 8 - 81, .top = 266, .width = 81, .height = 36,
                  .fontPixels = kPhoneAboutPixels}},
}};

// Below the lowest control of a phone arrangement: nothing under the main
// window's picture, a margin under the About window's button.
constexpr std::int32_t kAboutPhoneMargin = 8;

} // namespace

const WindowLayout kMainWindowLayout = {
    .name = "mainWindow",
    // Translators: the main window's title ("Uniformly accelerated motion").
    .caption = N_("Rovnoměrně zrychlený pohyb"),
    .left = 5,
    .top = 3,
    .outerWidth = 796,
    .outerHeight = 567,
    .fontPixels = kMainFontPixels,
    .controls = kMainControls,
    .content = Reach(kMainControls),
    .upright = Reach(kMainControls, Phone::Upright),
    .sideways = Reach(kMainControls, Phone::Sideways),
};

const WindowLayout kAboutWindowLayout = {
    .name = "aboutWindow",
    .caption = N_("O programu"),
    .left = 234,
    .top = 253,
    .outerWidth = 566,
    .outerHeight = 316,
    .fontPixels = 11,
    .controls = kAboutControls,
    .content = Reach(kAboutControls),
    .upright = {kUprightWidth, Reach(kAboutControls, Phone::Upright).height + kAboutPhoneMargin},
    .sideways = {kSidewaysWidth, Reach(kAboutControls, Phone::Sideways).height + kAboutPhoneMargin},
};

const ControlLayout &ControlNamed(const WindowLayout &window, const std::string &name)
{
    for (const ControlLayout &control : window.controls)
        if (name == control.name)
            return control;
    throw std::out_of_range("no control named " + name + " in " + window.name);
}

bool OpensMenu(const WindowLayout &window, const ControlLayout &row)
{
    if (row.kind != ControlKind::MenuItem || row.menu[0] != '\0')
        return false;
    return std::any_of(window.controls.begin(), window.controls.end(), [&row](const ControlLayout &item) {
        return item.kind == ControlKind::MenuItem && std::string_view(item.menu) == row.name;
    });
}

double WindowScaleFor(std::int32_t availableWidth, std::int32_t availableHeight)
{
    double scale = 1;
    for (const WindowLayout *window : {&kMainWindowLayout, &kAboutWindowLayout}) {
        scale = std::min(scale, static_cast<double>(availableWidth) / window->outerWidth);
        scale = std::min(scale, static_cast<double>(availableHeight) / window->outerHeight);
    }
    // A screen with no room left still shows something.
    return std::max(scale, 0.25);
}

std::string TextOf(const ControlLayout &row, const Catalogue &texts)
{
    // A field's initial text is a number, the same in every language.
    if (row.kind == ControlKind::Entry)
        return row.text;
    return texts.TrC(row.textContext, row.text);
}

std::string AccessibleNameOf(const ControlLayout &row, const Catalogue &texts)
{
    return texts.Tr(row.accessibleName);
}

std::string CaptionOf(const WindowLayout &window, const Catalogue &texts)
{
    return texts.Tr(window.caption);
}

namespace {

// A row's place in one arrangement: the desktop's or a phone's.
struct Spot {
    std::int32_t *left;
    std::int32_t top;
    std::int32_t width;
    std::int32_t height;
    std::int32_t fontPixels;
};

Spot SpotOf(ControlLayout &row, const WindowLayout &window, int arrangement)
{
    const std::int32_t font = row.fontPixels > 0 ? row.fontPixels : window.fontPixels;
    if (arrangement == 0)
        return {&row.left, row.top, row.width, row.height, font};
    PhonePlace &p = arrangement == 1 ? row.upright : row.sideways;
    return {&p.left, p.top, p.width, p.height, p.fontPixels > 0 ? p.fontPixels : font};
}

} // namespace

std::vector<ControlLayout> ControlsWithRoom(const WindowLayout &window, const Catalogue &texts,
                                            const std::function<int(const std::string &, int)> &advance)
{
    std::vector<ControlLayout> rows(window.controls.begin(), window.controls.end());
    for (int arrangement = 0; arrangement < 3; ++arrangement) {
        for (ControlLayout &label : rows) {
            if (label.kind != ControlKind::Label || label.bold)
                continue;
            const Spot caption = SpotOf(label, window, arrangement);
            if (caption.width > 0)
                continue;
            // The line: what lies right of the caption and beside it.
            const std::int32_t lineHeight = caption.fontPixels * 5 / 4;
            ControlLayout *nearest = nullptr;
            for (ControlLayout &other : rows) {
                // The picture keeps its place whatever the captions need.
                if (&other == &label || other.kind == ControlKind::MenuItem || other.kind == ControlKind::Picture)
                    continue;
                const Spot spot = SpotOf(other, window, arrangement);
                const std::int32_t height = spot.height > 0 ? spot.height : lineHeight;
                if (*spot.left > *caption.left && spot.top < caption.top + lineHeight &&
                    spot.top + height > caption.top &&
                    (!nearest || *spot.left < *SpotOf(*nearest, window, arrangement).left))
                    nearest = &other;
            }
            if (!nearest)
                continue;
            const std::int32_t room = *SpotOf(*nearest, window, arrangement).left - *caption.left;
            const std::int32_t lacking = advance(TextOf(label, texts), caption.fontPixels) + kCaptionGap - room;
            if (lacking <= 0)
                continue;
            const std::int32_t from = *SpotOf(*nearest, window, arrangement).left;
            for (ControlLayout &other : rows) {
                if (other.kind == ControlKind::MenuItem || other.kind == ControlKind::Picture)
                    continue;
                const Spot spot = SpotOf(other, window, arrangement);
                const std::int32_t height = spot.height > 0 ? spot.height : lineHeight;
                if (*spot.left >= from && spot.top < caption.top + lineHeight && spot.top + height > caption.top)
                    *spot.left += lacking;
            }
        }
    }
    return rows;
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
