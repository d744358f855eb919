// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The page's texts by element id.
#include "web/page_texts.h"

#include "form/form_texts.h"
#include "form/window_layout.h"

#include <cstdio>

namespace vrh {

std::string WithoutAccelerator(const std::string &text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An "&" is skipped and the character after it is taken as it stands, even another "&". At
        // i = 2 of "A && B" the second "&" is added and the third step goes on from the space. An
        // "&" at the very end has nothing to mark and stays.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

// Texts outside the layout tables are listed by hand; the controls' entries follow from the tables
// of both windows, so a control added to a table gets its entry here by itself.
std::vector<PageText> PageTexts(const Catalogue &texts)
{
    std::vector<PageText> all = {
        {"document", CaptionOf(kMainWindowLayout, texts), ""},
        {"main-window-title", CaptionOf(kMainWindowLayout, texts), ""},
        {"about-window-title", CaptionOf(kAboutWindowLayout, texts), ""},
        {"menu-bar", "", texts.Tr(kMenuBarName)},
        {"language-menu-item", texts.Tr(kLanguageMenu), ""},
        {"message-title", texts.Tr(kMessageTitle), ""},
        {"message-ok", WithoutAccelerator(texts.Tr(kOkButton)), ""},
        {"confirm-title", texts.Tr(kQuitTitle), ""},
        {"confirm-text", texts.Tr(kQuitQuestion), ""},
        {"confirm-yes", WithoutAccelerator(texts.Tr(kYesButton)), ""},
        {"confirm-no", WithoutAccelerator(texts.Tr(kNoButton)), ""},
        {"ended-text", texts.Tr(kEndedText), ""},
        {"restart", texts.Tr(kRestartButton), ""},
    };
    for (const WindowLayout *window : {&kMainWindowLayout, &kAboutWindowLayout})
        for (const ControlLayout &row : window->controls) {
            // A field keeps its value and a result its number; the picture
            // is drawn by the module.
            const bool keepsText = row.kind == ControlKind::Entry || row.kind == ControlKind::Result ||
                                   row.kind == ControlKind::Picture;
            // A row that keeps its text is still listed, because its accessible name changes with
            // the language.
            all.push_back({KebabCase(row.name), keepsText ? std::string() : TextOf(row, texts),
                           AccessibleNameOf(row, texts)});
        }
    return all;
}

namespace {

// The text as a quoted JSON string. JSON.parse refuses raw control characters, so those become
// escapes; UTF-8 bytes from 0x80 up pass unchanged. The cast to unsigned char matters for them:
// where char is signed they would be negative and count as under 0x20.
std::string JsonString(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace

std::string LanguagePlacesCss(const Catalogue &texts, const std::function<int(const std::string &, int)> &advance)
{
    const WindowLayout &table = kMainWindowLayout;
    // The rows are paired with the table's controls by index below, so they must keep the table's
    // order and count.
    const std::vector<ControlLayout> rows = ControlsWithRoom(table, texts, advance);
    const auto left = [](const std::string &selector, std::int32_t units) {
        return selector + " { left: calc(" + std::to_string(units) + " * var(--u)); }\n";
    };
    std::string desktop, upright, sideways;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string id = "#" + KebabCase(rows[i].name);
        const ControlLayout &was = table.controls[i];
        if (rows[i].left != was.left)
            desktop += left(id, rows[i].left);
        // With "html.fitted" the selector outranks the plain "#id" of the desktop rules, which
        // stand outside the media queries and so match on a phone too.
        if (rows[i].upright.left != was.upright.left)
            upright += left("  html.fitted " + id, rows[i].upright.left);
        if (rows[i].sideways.left != was.sideways.left)
            sideways += left("  html.fitted " + id, rows[i].sideways.left);
    }
    const std::string side = std::to_string(kPhoneMaxShortSide) + "px";
    std::string css = desktop;
    if (!upright.empty())
        css += "@media (orientation: portrait) and (max-width: " + side + ") {\n" + upright + "}\n";
    if (!sideways.empty())
        css += "@media (orientation: landscape) and (max-height: " + side + ") {\n" + sideways + "}\n";
    return css;
}

std::string PageTextsJson(const Catalogue &texts)
{
    std::string json = "[";
    // While json is only "[" its size is 1, so the first object gets no comma and each later one
    // does.
    for (const PageText &text : PageTexts(texts))
        json += std::string(json.size() > 1 ? "," : "") + "{\"id\":" + JsonString(text.id) + ",\"text\":" +
                JsonString(text.text) + ",\"label\":" + JsonString(text.label) + "}";
    return json + "]";
}

} // namespace vrh
