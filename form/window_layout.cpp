// The main window's and the About window's tables.
#include "form/window_layout.h"

#include "form/form_texts.h"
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
    {.name = "aboutMenuItem", .kind = K::MenuItem, .text = "O programu"},
    // After "O programu", which keeps its place in the bar.
    {.name = "viewMenu", .kind = K::MenuItem, .text = "Zobrazení"},
    // On by itself where the system asks for strong contrast: the Windows
    // high-contrast colours (forced colours) or a contrast setting.
    {.name = "projectorMenuItem", .kind = K::MenuItem, .text = "Pro projektor", .menu = "viewMenu",
     .checkable = true, .pageMedia = "(forced-colors: active), (prefers-contrast: more)"},
    {.name = "titleLabel", .kind = K::Label, .left = 224, .top = 0,
     .text = "Vrh svisle vzhůru bez odporu prostředí a s odporem prostředí", .fontPixels = 19, .colour = kBlue,
     .background = kSilver, .upright = {.left = 8, .top = 6, .width = kUprightWidth - 16},
     .sideways = {.left = 8, .top = 4, .width = 325}},
    {.name = "legendLabel", .kind = K::Label, .left = 232, .top = 24,
     .text = "(v0 - počáteční rychlost, k - koeficient odporu prostředí, k = 0 - bez odporu prostředí)",
     .upright = {.left = 8, .top = 58, .width = kUprightWidth - 16}, .sideways = {.left = 8, .top = 52, .width = 325}},
    {.name = "v0Caption", .kind = K::Label, .left = 8, .top = 67, .text = "Zadejte v0", .fontPixels = 16,
     .spokenByNeighbour = true, .upright = {.left = 8, .top = 125}, .sideways = {.left = 8, .top = 101}},
    {.name = "v0Field", .kind = K::Entry, .left = 88, .top = 64, .width = 41, .height = 28, .text = "10",
     .fontPixels = 16, .tabOrder = 0, .accessibleName = "Zadejte v0",
     .upright = {.left = 88, .top = 122, .width = 41, .height = 28},
     .sideways = {.left = 88, .top = 98, .width = 41, .height = 28}},
    {.name = "v0Unit", .kind = K::Label, .left = 136, .top = 67, .text = "m/s", .fontPixels = 16,
     .upright = {.left = 136, .top = 125}, .sideways = {.left = 136, .top = 101}},
    {.name = "kCaption", .kind = K::Label, .left = 8, .top = 120, .text = "Zadejte k", .fontPixels = 16,
     .spokenByNeighbour = true, .upright = {.left = 8, .top = 169}, .sideways = {.left = 180, .top = 101}},
    {.name = "kField", .kind = K::Entry, .left = 88, .top = 120, .width = 57, .height = 28, .text = "0.008",
     .fontPixels = 16, .tabOrder = 4, .accessibleName = "Zadejte k",
     .upright = {.left = 88, .top = 166, .width = 57, .height = 28},
     .sideways = {.left = 256, .top = 98, .width = 57, .height = 28}},
    {.name = "noResistanceHeading", .kind = K::Label, .left = 32, .top = 176, .text = "Bez odporu prostředí:",
     .colour = kBlue, .upright = {.left = 8, .top = 212}, .sideways = {.left = 8, .top = 136}},
    {.name = "timeToTopCaption", .kind = K::Label, .left = 40, .top = 202, .text = "t_v =", .fontPixels = 16,
     .spokenByNeighbour = true, .upright = {.left = 40, .top = 236}, .sideways = {.left = 40, .top = 156}},
    {.name = "timeToTopResult", .kind = K::Result, .left = 88, .top = 203, .fontPixels = 16, .bold = true,
     .colour = kRed, .upright = {.left = 88, .top = 237}, .sideways = {.left = 88, .top = 157}},
    {.name = "timeToTopUnit", .kind = K::Label, .left = 136, .top = 202, .text = "s", .fontPixels = 16,
     .spokenByNeighbour = true, .upright = {.left = 136, .top = 236}, .sideways = {.left = 136, .top = 156}},
    {.name = "topHeightCaption", .kind = K::Label, .left = 8, .top = 232, .text = " h_max =", .fontPixels = 16,
     .spokenByNeighbour = true, .upright = {.left = 8, .top = 262}, .sideways = {.left = 184, .top = 156}},
    {.name = "topHeightResult", .kind = K::Result, .left = 88, .top = 233, .fontPixels = 16, .bold = true,
     .colour = kRed, .upright = {.left = 88, .top = 263}, .sideways = {.left = 256, .top = 157}},
    {.name = "topHeightUnit", .kind = K::Label, .left = 136, .top = 233, .text = "m", .fontPixels = 16,
     .spokenByNeighbour = true, .upright = {.left = 136, .top = 262}, .sideways = {.left = 304, .top = 156}},
    {.name = "drawButton", .kind = K::Button, .left = 8, .top = 304, .width = 73, .height = 33, .text = "Kreslení",
     .fontPixels = 13, .bold = true, .tabOrder = 1,
     .upright = {.left = 8, .top = 304, .width = kPhoneButtonWidth, .height = kPhoneButtonHeight},
     .sideways = {.left = 8, .top = 188, .width = kPhoneButtonWidth, .height = kPhoneButtonHeight}},
    {.name = "newInputButton", .kind = K::Button, .left = 8, .top = 360, .width = 105, .height = 33,
     .text = "Nové zadání", .fontPixels = 13, .bold = true, .tabOrder = 5,
     .upright = {.left = kUprightWidth - 8 - kPhoneButtonWidth, .top = 304, .width = kPhoneButtonWidth, .height = kPhoneButtonHeight},
     .sideways = {.left = 172, .top = 188, .width = kPhoneButtonWidth, .height = kPhoneButtonHeight}},
    {.name = "eraseButton", .kind = K::Button, .left = 8, .top = 416, .width = 73, .height = 33, .text = "Mazání",
     .fontPixels = 13, .bold = true, .tabOrder = 3,
     .upright = {.left = 8, .top = 356, .width = kPhoneButtonWidth, .height = kPhoneButtonHeight},
     .sideways = {.left = 8, .top = 234, .width = kPhoneButtonWidth, .height = kPhoneButtonHeight}},
    {.name = "quitButton", .kind = K::Button, .left = 8, .top = 472, .width = 65, .height = 33, .text = "Konec",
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

constexpr std::array<ControlLayout, 2> kAboutControls = {{
    {.name = "helpText", .kind = K::TextBox, .left = 4, .top = 8, .width = 541, .height = 225, .text = kAboutText,
     .tabOrder = 0, .accessibleName = "O programu",
     .upright = {.left = 4, .top = 8, .width = kUprightWidth - 8, .height = 380, .fontPixels = kPhoneAboutPixels},
     .sideways = {.left = 4, .top = 6, .width = kSidewaysWidth - 8, .height = 256,
                  .fontPixels = kPhoneAboutPixels}},
    {.name = "closeButton", .kind = K::Button, .left = 480, .top = 248, .width = 65, .height = 25, .text = "Konec",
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
    .caption = "Rovnoměrně zrychlený pohyb",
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
    .caption = "O programu",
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
