// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Writes the page's controls and their places from the windows' layout
// tables (form/window_layout.h), when the page is built: the controls into
// the page's HTML, every position, size, font and colour into layout.css,
// and the tables themselves as JSON for the page's layout tests.
//
// Usage: page_layout TEMPLATE.html OUT.html OUT.css OUT.json
//
// The template's markers <!--main-window-controls-->, <!--menu-items--> and
// <!--about-window-controls--> become the controls, in their tab order;
// <!--main-window-caption--> and <!--about-window-caption--> the captions,
// <!--page-description--> the page's description for a search engine.
// <!--language-menu--> becomes the "Jazyk" menu's items, each language named
// in itself; every <!--text:ID--> and <!--label:ID--> the Czech text or
// accessible name of that element (web/page_texts.h).
//
// On the page every measure is a number of design pixels times --u, the
// CSS length of one design pixel. Fitted (the page's usual look), --u fits
// the whole window with its frame into the viewport; on a phone, a screen
// whose short side is under kPhoneMaxShortSide, the table's arrangement for
// a phone held upright or held sideways takes over; with ?scale=1 (class
// "classic" on <html>) --u is one CSS pixel, the desktop's size.
#include "form/form_texts.h"
#include "form/window_layout.h"
#include "i18n/language.h"
#include "web/page_texts.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace vrh {
namespace {

// Space kept around the window when it is fitted to the viewport.
constexpr int kFitMargin = 8;
// A viewport whose short side is under this is a phone's: it gets the
// arrangement for a phone held upright or held sideways.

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
    case ControlKind::Result:
        // Read out with its name and unit; a drawing tells the new results
        // at once itself, so the label is not a live region.
        return "<output id=\"" + id + "\" class=\"label result\" aria-live=\"off\">" + text + "</output>";
    case ControlKind::Label:
        return "<div id=\"" + id + "\" class=\"label\"" + (row.spokenByNeighbour ? " aria-hidden=\"true\"" : "") +
               ">" + text + "</div>";
    case ControlKind::Entry:
        return "<input id=\"" + id + "\" class=\"entry\" type=\"text\" value=\"" + text + "\" aria-label=\"" + name +
               "\" autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\">";
    case ControlKind::Button:
        return "<button type=\"button\" id=\"" + id + "\" class=\"push\">" + text + "</button>";
    case ControlKind::Picture:
        // The overlays (the probe's marker) have a canvas of their own right
        // above the picture's, at the same place, size and device pixels,
        // which the pointer passes through.
        return "<canvas id=\"" + id + "\" width=\"" + std::to_string(row.width) + "\" height=\"" +
               std::to_string(row.height) + "\" role=\"img\" aria-label=\"" + name + "\"" +
               (row.tabOrder >= 0 ? " tabindex=\"0\"" : "") + "></canvas><canvas id=\"" + id +
               "-overlay\" class=\"overlay\" width=\"" + std::to_string(row.width) + "\" height=\"" +
               std::to_string(row.height) + "\" aria-hidden=\"true\"></canvas>";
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

// A menu's item: a menu item, or one with a check mark (aria-checked,
// false until the page sets it) and the media that turn it on by itself.
std::string MenuEntryHtml(const ControlLayout &item)
{
    std::string html = "<button type=\"button\" id=\"" + Id(item) + "\" class=\"menu-entry\"";
    html += item.checkable ? " role=\"menuitemcheckbox\" aria-checked=\"false\"" : " role=\"menuitem\"";
    if (item.pageMedia[0] != '\0')
        html += " data-media=\"" + Escaped(item.pageMedia) + "\"";
    return html + " tabindex=\"-1\">" + Escaped(item.text) + "</button>";
}

// The menu bar's items; an item that opens a menu is a button that
// controls the menu below it (hidden until opened), with that menu's items.
std::string MenuHtml(const WindowLayout &window)
{
    std::string html;
    for (const ControlLayout &row : window.controls) {
        if (row.kind != ControlKind::MenuItem || row.menu[0] != '\0')
            continue;
        if (!OpensMenu(window, row)) {
            html += "    " + ControlHtml(row) + "\n";
            continue;
        }
        const std::string id = Id(row);
        html += "    <button type=\"button\" id=\"" + id + "\" class=\"menu-item\" aria-haspopup=\"menu\" "
                "aria-expanded=\"false\" aria-controls=\"" + id + "-items\">" + Escaped(row.text) + "</button>\n";
        html += "    <div id=\"" + id + "-items\" class=\"bar-menu\" role=\"menu\" aria-labelledby=\"" + id +
                "\" hidden>\n";
        for (const ControlLayout &item : window.controls)
            if (item.kind == ControlKind::MenuItem && std::string(item.menu) == row.name)
                html += "      " + MenuEntryHtml(item) + "\n";
        html += "    </div>\n";
    }
    // After the table's items, "Jazyk" and its menu.
    html += "    <button type=\"button\" id=\"language-menu-item\" class=\"menu-item\" aria-haspopup=\"menu\" "
            "aria-expanded=\"false\" aria-controls=\"language-menu\"><!--text:language-menu-item--></button>\n";
    return html;
}

// The languages' menu: each item names its language in itself, in its
// language, and carries its code; Czech is checked until another is chosen.
std::string LanguageMenuHtml()
{
    std::string html = "<div id=\"language-menu\" role=\"menu\" aria-labelledby=\"language-menu-item\" hidden>\n";
    for (const Language &language : kLanguages)
        html += std::string("  <button type=\"button\" class=\"menu-entry\" role=\"menuitemradio\" lang=\"") +
                language.code + "\" data-language=\"" + language.code + "\" aria-checked=\"" +
                (&language == &SourceLanguage() ? "true" : "false") + "\">" + Escaped(language.ownName) +
                "</button>\n";
    return html + "</div>\n";
}

bool Replace(std::string &text, const std::string &marker, const std::string &with);

// The page's texts at their markers, in Czech (web/page_texts.h).
void WriteTexts(std::string &html)
{
    for (const PageText &text : PageTexts(Catalogue())) {
        Replace(html, "<!--text:" + text.id + "-->", Escaped(text.text));
        Replace(html, "<!--label:" + text.id + "-->", Escaped(text.label));
    }
}

bool HasMenu(const WindowLayout &window)
{
    return std::any_of(window.controls.begin(), window.controls.end(),
                       [](const ControlLayout &row) { return row.kind == ControlKind::MenuItem; });
}

// The window's outer height on a phone: its frame and its client area.
int PhoneOuterHeight(const WindowLayout &window, Phone phone)
{
    return PhoneFrameHeight(HasMenu(window)) + ExtentOn(window, phone).height;
}

bool IsLabel(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Result;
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

// A control's CSS selector; a picture's names its overlay's canvas too,
// which lies at its very place.
std::string Selector(const ControlLayout &row, const std::string &within)
{
    const std::string id = within + "#" + Id(row);
    return row.kind == ControlKind::Picture ? id + ", " + id + "-overlay" : id;
}

std::string WindowCss(const WindowLayout &window)
{
    std::string css;
    const std::string windowId = "#" + KebabCase(window.name);
    css += windowId + " { width: " + U(window.outerWidth) + "; height: " + U(window.outerHeight) +
           "; font-size: " + U(window.fontPixels) + "; }\n";
    css += windowId + " .client { min-width: " + U(window.content.width) + "; min-height: " +
           U(window.content.height) + "; }\n";
    for (const ControlLayout &row : window.controls) {
        if (row.kind == ControlKind::MenuItem)
            continue;
        const bool sized = !IsLabel(row.kind);
        css += Selector(row, "") + " { " +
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

std::string PhoneCss(const WindowLayout &window, Phone phone)
{
    std::string css;
    // Only fitted: with ?scale=1 the window keeps the desktop's arrangement.
    const std::string windowId = "html.fitted #" + KebabCase(window.name);
    const Extent &client = ExtentOn(window, phone);
    css += "  " + windowId + " { width: " + U(client.width) + "; height: " + U(PhoneOuterHeight(window, phone)) +
           "; }\n";
    css += "  " + windowId + " .client { min-width: " + U(client.width) + "; min-height: " + U(client.height) +
           "; }\n";
    for (const ControlLayout &row : window.controls) {
        if (row.kind == ControlKind::MenuItem)
            continue;
        const PhonePlace &place = PlaceOn(row, phone);
        css += "  " + Selector(row, "html.fitted ") + " { " + Place(place.left, place.top, place.width, place.height);
        if (place.fontPixels > 0)
            css += " font-size: " + U(place.fontPixels) + ";";
        if (IsLabel(row.kind) && place.width > 0)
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

// The rule that fits one design pixel to the viewport, with the dynamic
// viewport height where the browser knows it (a phone's toolbars come and
// go), indented as it stands.
std::string FitRule(int width, int height, int margin, const std::string &indent)
{
    return indent + "html.fitted { --u: " + FitUnit(width, height, margin, "100vh") + "; }\n" + indent +
           "@supports (height: 100dvh) { html.fitted { --u: " + FitUnit(width, height, margin, "100dvh") +
           "; } }\n";
}

std::string LayoutCss()
{
    const WindowLayout &main = kMainWindowLayout;
    std::string css = "/* Generated from the windows' layout tables (web/page_layout.cpp). */\n";
    css += ":root { --u: 1px; --title-bar: " + U(kPageTitleBarHeight) + "; --menu-bar: " + U(kPageMenuBarHeight) +
           "; --border: " + U(kPageBorder) + "; --window-font: " + U(main.fontPixels) + "; }\n";
    css += FitRule(main.outerWidth, main.outerHeight, kFitMargin, "");
    css += WindowCss(main) + WindowCss(kAboutWindowLayout);
    const std::string shortSide = std::to_string(kPhoneMaxShortSide) + "px";
    // A phone held upright: the window across the whole width, at the top.
    const std::string phoneMenuBar = "  html.fitted { --menu-bar: " + U(kPagePhoneMenuBarHeight) + "; }\n";
    css += "@media (orientation: portrait) and (max-width: " + shortSide + ") {\n";
    css += phoneMenuBar;
    css += FitRule(main.upright.width, PhoneOuterHeight(main, Phone::Upright), 0, "  ");
    css += "  html.fitted body { align-items: flex-start; }\n";
    css += "  html.fitted .window { border-width: 0; }\n";
    css += PhoneCss(main, Phone::Upright) + PhoneCss(kAboutWindowLayout, Phone::Upright);
    css += "}\n";
    // A phone held sideways: the window across the whole height, and as
    // wide as the screen lets it be.
    css += "@media (orientation: landscape) and (max-height: " + shortSide + ") {\n";
    css += phoneMenuBar;
    css += FitRule(main.sideways.width, PhoneOuterHeight(main, Phone::Sideways), 0, "  ");
    css += "  html.fitted .window { border-width: 0; }\n";
    css += PhoneCss(main, Phone::Sideways) + PhoneCss(kAboutWindowLayout, Phone::Sideways);
    css += "}\n";
    return css;
}

std::string LayoutJson()
{
    std::ostringstream out;
    out << "{\n  \"frame\": {\"titleBar\": " << kPageTitleBarHeight << ", \"menuBar\": " << kPageMenuBarHeight
        << ", \"phoneMenuBar\": " << kPagePhoneMenuBarHeight << ", \"border\": " << kPageBorder
        << ", \"fitMargin\": " << kFitMargin << ", \"phoneMaxShortSide\": " << kPhoneMaxShortSide
        << "},\n  \"windows\": [";
    bool firstWindow = true;
    for (const WindowLayout *window : {&kMainWindowLayout, &kAboutWindowLayout}) {
        out << (firstWindow ? "\n" : ",\n") << "    {\"name\": " << JsonString(window->name)
            << ", \"id\": " << JsonString(KebabCase(window->name)) << ", \"caption\": " << JsonString(window->caption)
            << ", \"outerWidth\": " << window->outerWidth << ", \"outerHeight\": " << window->outerHeight
            << ", \"content\": [" << window->content.width << ", " << window->content.height << "]"
            << ", \"upright\": [" << window->upright.width << ", " << window->upright.height << "]"
            << ", \"sideways\": [" << window->sideways.width << ", " << window->sideways.height << "]"
            << ", \"fontPixels\": " << window->fontPixels << ", \"controls\": [";
        firstWindow = false;
        bool first = true;
        for (const ControlLayout &row : window->controls) {
            static const char *const kinds[] = {"label", "result", "entry", "button", "picture", "textBox", "menuItem"};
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
                for (const Phone phone : kPhones) {
                    const PhonePlace &place = PlaceOn(row, phone);
                    out << (phone == Phone::Upright ? ", \"upright\": [" : ", \"sideways\": [") << place.left
                        << ", " << place.top << ", " << place.width << ", " << place.height << ", "
                        << place.fontPixels << "]";
                }
            } else {
                out << ", \"menu\": " << JsonString(row.menu) << ", \"checkable\": "
                    << (row.checkable ? "true" : "false") << ", \"pageMedia\": " << JsonString(row.pageMedia);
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
        !Replace(html, "<!--about-window-caption-->", Escaped(kAboutWindowLayout.caption)) ||
        !Replace(html, "<!--page-description-->", Escaped(kPageDescription)) ||
        !Replace(html, "<!--language-menu-->\n", LanguageMenuHtml())) {
        std::cerr << "page_layout: " << argv[1] << " lacks a marker\n";
        return 1;
    }
    WriteTexts(html);
    if (!Write(argv[2], html) || !Write(argv[3], LayoutCss()) || !Write(argv[4], LayoutJson())) {
        std::cerr << "page_layout: cannot write the output\n";
        return 1;
    }
    return 0;
}
