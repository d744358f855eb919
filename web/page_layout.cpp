// Writes the page's controls and their places from the windows' layout
// tables (form/window_layout.h), when the page is built: the controls into
// the page's HTML, every position, size, font and colour into layout.css,
// and the tables themselves as JSON for the page's layout tests.
//
// Usage: page_layout TEMPLATE.html OUT.html OUT.css OUT.json
//
// The template's markers <!--main-window-controls-->, <!--menu-items--> and
// <!--about-window-controls--> become the controls, in their tab order;
// <!--main-window-caption--> and <!--about-window-caption--> the captions.
//
// On the page every measure is a number of design pixels times --u, the
// CSS length of one design pixel. Fitted (the page's usual look), --u fits
// the whole window with its frame into the viewport; on a narrow portrait
// screen the narrow arrangement takes over; with ?scale=1 (class "classic"
// on <html>) --u is one CSS pixel, the desktop's size.
#include "form/window_layout.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace vrh {
namespace {

// The page's window frame around a client area, in design pixels: the title
// bar, the menu bar below it and the border of the other three sides. The
// outer size of the table is the desktop's frame; the page draws its own.
constexpr int kTitleBarHeight = 22;
constexpr int kMenuBarHeight = 21;
constexpr int kBorder = 1;
// Space kept around the window when it is fitted to the viewport.
constexpr int kFitMargin = 8;
// Below this viewport width a portrait screen gets the narrow arrangement.
constexpr int kNarrowMaxWidth = 600;

std::string Escaped(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string JsonString(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Colour(Rgb colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour & 0xffffffu));
    return text;
}

// n design pixels.
std::string U(int n)
{
    return "calc(" + std::to_string(n) + " * var(--u))";
}

std::string Id(const ControlLayout &row)
{
    return KebabCase(row.name);
}

std::string ControlHtml(const ControlLayout &row)
{
    const std::string id = Id(row);
    const std::string text = Escaped(row.text);
    const std::string name = Escaped(row.accessibleName);
    switch (row.kind) {
    case ControlKind::Label:
        // A red result: read out with its name and unit; a drawing tells the
        // new results at once itself, so the label is not a live region.
        if (row.colour != kWindowText && row.bold)
            return "<output id=\"" + id + "\" class=\"label result\" aria-live=\"off\">" + text + "</output>";
        return "<div id=\"" + id + "\" class=\"label\"" + (row.spokenByNeighbour ? " aria-hidden=\"true\"" : "") +
               ">" + text + "</div>";
    case ControlKind::Entry:
        return "<input id=\"" + id + "\" class=\"entry\" type=\"text\" value=\"" + text + "\" aria-label=\"" + name +
               "\" autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\">";
    case ControlKind::Button:
        return "<button type=\"button\" id=\"" + id + "\" class=\"push\">" + text + "</button>";
    case ControlKind::Picture:
        return "<canvas id=\"" + id + "\" width=\"" + std::to_string(row.width) + "\" height=\"" +
               std::to_string(row.height) + "\" role=\"img\" aria-label=\"" + name + "\"" +
               (row.tabOrder >= 0 ? " tabindex=\"0\"" : "") + "></canvas>";
    case ControlKind::TextBox:
        return "<textarea id=\"" + id + "\" class=\"text-box\" aria-label=\"" + name + "\" spellcheck=\"false\">" +
               text + "</textarea>";
    case ControlKind::MenuItem:
        return "<button type=\"button\" id=\"" + id + "\" class=\"menu-item\" aria-haspopup=\"dialog\">" + text +
               "</button>";
    }
    return {};
}

// The client area's controls in the order of the page: each control of the
// tab order after the controls before it in the table, so that the page's
// own tab order (its element order) is the table's.
std::string ClientHtml(const WindowLayout &window)
{
    std::vector<const ControlLayout *> focusable;
    for (const ControlLayout &row : window.controls)
        if (row.tabOrder >= 0)
            focusable.push_back(&row);
    std::sort(focusable.begin(), focusable.end(), [](auto *a, auto *b) { return a->tabOrder < b->tabOrder; });
    std::vector<bool> done(window.controls.size(), false);
    std::string html;
    auto emit = [&](std::size_t i) {
        if (done[i] || window.controls[i].kind == ControlKind::MenuItem)
            return;
        done[i] = true;
        html += "    " + ControlHtml(window.controls[i]) + "\n";
    };
    for (const ControlLayout *next : focusable) {
        const auto at = static_cast<std::size_t>(next - window.controls.data());
        for (std::size_t i = 0; i < at; ++i)
            if (window.controls[i].tabOrder < 0)
                emit(i);
        emit(at);
    }
    for (std::size_t i = 0; i < window.controls.size(); ++i)
        emit(i);
    return html;
}

std::string MenuHtml(const WindowLayout &window)
{
    std::string html;
    for (const ControlLayout &row : window.controls)
        if (row.kind == ControlKind::MenuItem)
            html += "    " + ControlHtml(row) + "\n";
    return html;
}

// A window's outer size on the page, in design pixels.
int OuterWidth(const WindowLayout &window)
{
    return window.outerWidth;
}
int OuterHeight(const WindowLayout &window)
{
    return window.outerHeight;
}
bool HasMenu(const WindowLayout &window)
{
    return std::any_of(window.controls.begin(), window.controls.end(),
                       [](const ControlLayout &row) { return row.kind == ControlKind::MenuItem; });
}
int NarrowOuterHeight(const WindowLayout &window)
{
    return kTitleBarHeight + (HasMenu(window) ? kMenuBarHeight : 0) + window.narrowHeight;
}

std::string Place(int left, int top, int width, int height)
{
    std::string css = "left: " + U(left) + "; top: " + U(top) + ";";
    if (width > 0)
        css += " width: " + U(width) + ";";
    if (height > 0)
        css += " height: " + U(height) + ";";
    return css;
}

std::string WindowCss(const WindowLayout &window)
{
    std::string css;
    const std::string windowId = "#" + KebabCase(window.name);
    css += windowId + " { width: " + U(OuterWidth(window)) + "; height: " + U(OuterHeight(window)) +
           "; font-size: " + U(window.fontPixels) + "; }\n";
    css += windowId + " .client { min-width: " + U(window.contentWidth) + "; min-height: " +
           U(window.contentHeight) + "; }\n";
    for (const ControlLayout &row : window.controls) {
        if (row.kind == ControlKind::MenuItem)
            continue;
        const bool sized = row.kind != ControlKind::Label;
        css += "#" + Id(row) + " { " +
               Place(row.left, row.top, sized ? row.width : 0, sized ? row.height : 0) +
               " font-size: " + U(row.fontPixels > 0 ? row.fontPixels : window.fontPixels) + ";";
        if (row.bold)
            css += " font-weight: 700;";
        if (row.colour != kWindowText)
            css += " color: " + Colour(row.colour) + ";";
        if (row.background != kNoBackground)
            css += " background: " + Colour(row.background) + ";";
        css += " }\n";
    }
    return css;
}

std::string NarrowCss(const WindowLayout &window)
{
    std::string css;
    const std::string windowId = "#" + KebabCase(window.name);
    css += "  " + windowId + " { width: " + U(window.narrowWidth) + "; height: " + U(NarrowOuterHeight(window)) +
           "; }\n";
    css += "  " + windowId + " .client { min-width: " + U(window.narrowWidth) + "; min-height: " +
           U(window.narrowHeight) + "; }\n";
    for (const NarrowPlace &place : window.narrowPlaces) {
        const ControlLayout &row = ControlNamed(window, place.name);
        css += "  #" + Id(row) + " { " + Place(place.left, place.top, place.width, place.height);
        if (row.kind == ControlKind::Label && place.width > 0)
            css += " white-space: normal;";
        css += " }\n";
    }
    return css;
}

// One design pixel: the window with its margin fits the viewport.
std::string FitUnit(int width, int height, int margin, const char *viewportHeight)
{
    return "min(calc((100vw - " + std::to_string(2 * margin) + "px) / " + std::to_string(width) +
           "), calc((" + viewportHeight + " - " + std::to_string(2 * margin) + "px) / " + std::to_string(height) +
           "))";
}

std::string LayoutCss()
{
    const WindowLayout &main = kMainWindowLayout;
    std::string css = "/* Generated from the windows' layout tables (web/page_layout.cpp). */\n";
    css += ":root { --u: 1px; --title-bar: " + U(kTitleBarHeight) + "; --menu-bar: " + U(kMenuBarHeight) +
           "; --border: " + U(kBorder) + "; }\n";
    for (const char *height : {"100vh", "100dvh"}) {
        const std::string rule = "html.fitted { --u: " +
                                 FitUnit(OuterWidth(main), OuterHeight(main), kFitMargin, height) + "; }\n";
        css += std::string(height) == "100vh" ? rule : "@supports (height: 100dvh) {\n  " + rule + "}\n";
    }
    css += WindowCss(main) + WindowCss(kAboutWindowLayout);
    // A phone held upright: the narrow arrangement, as wide as the screen.
    css += "@media (orientation: portrait) and (max-width: " + std::to_string(kNarrowMaxWidth) + "px) {\n";
    for (const char *height : {"100vh", "100dvh"}) {
        const std::string rule = "html.fitted { --u: " +
                                 FitUnit(main.narrowWidth, NarrowOuterHeight(main), 0, height) + "; }\n";
        css += std::string(height) == "100vh" ? "  " + rule : "  @supports (height: 100dvh) { " + rule + "  }\n";
    }
    // Across the whole width: no side borders, and the window at the top.
    css += "  html.fitted body { align-items: flex-start; }\n";
    css += "  html.fitted .window { border-left-width: 0; border-right-width: 0; }\n";
    css += NarrowCss(main) + NarrowCss(kAboutWindowLayout);
    css += "}\n";
    return css;
}

std::string LayoutJson()
{
    std::ostringstream out;
    out << "{\n  \"frame\": {\"titleBar\": " << kTitleBarHeight << ", \"menuBar\": " << kMenuBarHeight
        << ", \"border\": " << kBorder << ", \"fitMargin\": " << kFitMargin << ", \"narrowMaxWidth\": "
        << kNarrowMaxWidth << "},\n  \"windows\": [";
    bool firstWindow = true;
    for (const WindowLayout *window : {&kMainWindowLayout, &kAboutWindowLayout}) {
        out << (firstWindow ? "\n" : ",\n") << "    {\"name\": " << JsonString(window->name)
            << ", \"id\": " << JsonString(KebabCase(window->name)) << ", \"caption\": " << JsonString(window->caption)
            << ", \"outerWidth\": " << window->outerWidth << ", \"outerHeight\": " << window->outerHeight
            << ", \"narrowWidth\": " << window->narrowWidth << ", \"narrowHeight\": " << window->narrowHeight
            << ", \"fontPixels\": " << window->fontPixels << ", \"controls\": [";
        firstWindow = false;
        bool first = true;
        for (const ControlLayout &row : window->controls) {
            static const char *const kinds[] = {"label", "entry", "button", "picture", "textBox", "menuItem"};
            out << (first ? "\n" : ",\n") << "      {\"name\": " << JsonString(row.name)
                << ", \"id\": " << JsonString(Id(row)) << ", \"kind\": \"" << kinds[static_cast<int>(row.kind)]
                << "\", \"left\": " << row.left << ", \"top\": " << row.top << ", \"width\": " << row.width
                << ", \"height\": " << row.height << ", \"text\": " << JsonString(row.text)
                << ", \"fontPixels\": " << (row.fontPixels > 0 ? row.fontPixels : window->fontPixels)
                << ", \"bold\": " << (row.bold ? "true" : "false") << ", \"colour\": "
                << (row.colour != kWindowText ? JsonString(Colour(row.colour)) : "null") << ", \"background\": "
                << (row.background != kNoBackground ? JsonString(Colour(row.background)) : "null")
                << ", \"tabOrder\": " << row.tabOrder << ", \"accessibleName\": " << JsonString(row.accessibleName);
            if (row.kind != ControlKind::MenuItem) {
                const NarrowPlace &place = NarrowPlaceOf(*window, row.name);
                out << ", \"narrow\": [" << place.left << ", " << place.top << ", " << place.width << ", "
                    << place.height << "]";
            }
            out << "}";
            first = false;
        }
        out << "\n    ]}";
    }
    out << "\n  ]\n}\n";
    return out.str();
}

// Replaces every occurrence of the marker; false when there is none.
bool Replace(std::string &text, const std::string &marker, const std::string &with)
{
    std::size_t at = text.find(marker);
    if (at == std::string::npos)
        return false;
    for (; at != std::string::npos; at = text.find(marker, at + with.size()))
        text.replace(at, marker.size(), with);
    return true;
}

bool Write(const char *path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

} // namespace
} // namespace vrh

int main(int argc, char **argv)
{
    using namespace vrh;
    if (argc != 5) {
        std::cerr << "usage: page_layout TEMPLATE.html OUT.html OUT.css OUT.json\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream page;
    page << in.rdbuf();
    std::string html = page.str();
    if (!in || !Replace(html, "<!--main-window-controls-->\n", ClientHtml(kMainWindowLayout)) ||
        !Replace(html, "<!--menu-items-->\n", MenuHtml(kMainWindowLayout)) ||
        !Replace(html, "<!--about-window-controls-->\n", ClientHtml(kAboutWindowLayout)) ||
        !Replace(html, "<!--main-window-caption-->", Escaped(kMainWindowLayout.caption)) ||
        !Replace(html, "<!--about-window-caption-->", Escaped(kAboutWindowLayout.caption))) {
        std::cerr << "page_layout: " << argv[1] << " lacks a marker\n";
        return 1;
    }
    if (!Write(argv[2], html) || !Write(argv[3], LayoutCss()) || !Write(argv[4], LayoutJson())) {
        std::cerr << "page_layout: cannot write the output\n";
        return 1;
    }
    return 0;
}
