// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Writing and reading the curves' link, and drawing the curves it asks for.
#include "form/curves_link.h"

#include "throw/reading.h"

#include <utility>

namespace vrh {
namespace {

// "+" is written as %2B too: some pages that take a link read it as a space.
bool PlainCharacter(char c)
{
    // The separators "," "&" "=" "#" and "%" itself are outside this set, so an encoded value
    // can't be taken for the link's structure.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

void AppendEncoded(std::string &link, const std::string &text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : text) {
        if (PlainCharacter(c)) {
            link += c;
        } else {
            // Where char is signed, a byte from 0x80 up would be negative and index before kHex.
            // Example: "č" in UTF-8 is C4 8D and becomes "%C4%8D".
            const auto byte = static_cast<unsigned char>(c);
            link += '%';
            link += kHex[byte >> 4];
            link += kHex[byte & 15];
        }
    }
}

// Lower-case digits are read too, although AppendEncoded writes capitals; -1 marks any other
// character.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The values of one part, comma-separated, each %-decoded.
std::optional<std::vector<std::string>> Values(std::string_view text)
{
    // Starts with one empty value, so an empty text gives one value and "0,,1" gives three, the
    // middle one empty. The result never has zero values.
    std::vector<std::string> values(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',') {
            values.emplace_back();
            if (values.size() > kMaxLinkedCurves)
                return std::nullopt;
            continue;
        }
        if (c == '%') {
            // Both digits must lie within this part: "%4" at its end is refused before text[i + 2]
            // is touched.
            if (i + 2 >= text.size())
                return std::nullopt;
            const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
            // Control characters have no place in a field.
            if (high < 0 || low < 0 || high < 2 || (high == 7 && low == 15))
                return std::nullopt;
            // Decoding comes after the split at commas, so "%2C" (2 * 16 + 12 = 44) adds a comma
            // to the value instead of starting another.
            values.back() += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return std::nullopt;
        } else {
            values.back() += c;
        }
        // Counts decoded bytes, not characters of the link: "%20" counts as one.
        if (values.back().size() > kMaxLinkedValueLength)
            return std::nullopt;
    }
    return values;
}

std::optional<std::int32_t> ColourIndex(const std::string &text)
{
    // Four digits hold the largest index allowed and keep n at 9999 or less, so the sum below
    // can't overflow.
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    std::int32_t n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n > kMaxLinkedColourIndex)
        return std::nullopt;
    return n;
}

// The colour of the i-th curve (from 0) with a "Nové zadání" before each
// further one.
std::int32_t UsualColour(std::size_t i)
{
    // CurvesLink leaves out "c" when all colours match this, and ReadLinkedPicture fills them in
    // from it, so both must use the same rule.
    return static_cast<std::int32_t>(2 * i);
}

} // namespace

std::string CurvesLink(const std::vector<CurveAccount> &curves, Palette palette)
{
    // The curves shown carry the palette they are drawn in, the form's.
    const bool projector =
        palette == Palette::Projector || (!curves.empty() && curves.back().palette == Palette::Projector);
    const std::string view = projector ? "p=1" : "";
    if (curves.empty())
        return view;
    bool oneV0 = true, usualColours = true;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        // Compared as typed, not as numbers: "10" and "10.0" count as different, so each curve
        // gets back its own text.
        oneV0 = oneV0 && curves[i].v0Text == curves[0].v0Text;
        usualColours = usualColours && curves[i].colourIndex == UsualColour(i);
    }
    std::string link = "v0=";
    for (std::size_t i = 0; i < (oneV0 ? 1 : curves.size()); ++i) {
        if (i > 0)
            link += ',';
        AppendEncoded(link, curves[i].v0Text);
    }
    link += "&k=";
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (i > 0)
            link += ',';
        AppendEncoded(link, curves[i].kText);
    }
    // One unusual colour lists them all, since the reader wants as many colours as k values.
    if (!usualColours) {
        link += "&c=";
        for (std::size_t i = 0; i < curves.size(); ++i) {
            if (i > 0)
                link += ',';
            link += std::to_string(curves[i].colourIndex);
        }
    }
    if (!view.empty())
        link += "&" + view;
    return link;
}

std::optional<std::vector<LinkedCurve>> ReadCurvesLink(std::string_view link)
{
    // For "p=1" alone this gives an empty list, not nothing; the palette is dropped.
    std::optional<LinkedPicture> picture = ReadLinkedPicture(link);
    if (!picture)
        return std::nullopt;
    return std::move(picture->curves);
}

std::optional<LinkedPicture> ReadLinkedPicture(std::string_view link)
{
    if (const std::size_t hash = link.find('#'); hash != std::string_view::npos)
        link.remove_prefix(hash + 1);
    // Measured after the address is cut off, so only the text behind "#" counts towards the limit.
    if (link.empty() || link.size() > kMaxLinkLength)
        return std::nullopt;
    // An unset optional means the part has not been seen, which is how a repeated key is told from
    // a first one.
    std::optional<std::vector<std::string>> v0s, ks, colours, view;
    while (true) {
        const std::size_t end = link.find('&');
        const std::string_view part = link.substr(0, end);
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string_view key = part.substr(0, equals);
        // Any other key gives null and damages the link. That includes "lang", so a link naming a
        // language must go through WithoutLanguage first.
        std::optional<std::vector<std::string>> *values = key == "v0" ? &v0s
                                                          : key == "k" ? &ks
                                                          : key == "c" ? &colours
                                                          : key == "p" ? &view
                                                                       : nullptr;
        if (!values || values->has_value())
            return std::nullopt;
        *values = Values(part.substr(equals + 1));
        if (!values->has_value())
            return std::nullopt;
        if (end == std::string_view::npos)
            break;
        // A closing "&" leaves an empty part for the next turn, which has no "=" and is refused.
        link.remove_prefix(end + 1);
    }
    LinkedPicture picture;
    if (view) {
        if (*view != std::vector<std::string>{"1"})
            return std::nullopt;
        picture.palette = Palette::Projector;
        if (!v0s && !ks && !colours)
            return picture;
    }
    if (!v0s || !ks)
        return std::nullopt;
    // The k list sets the number of curves; a single v0 is shared by all of them.
    const std::size_t count = ks->size();
    if (v0s->size() != 1 && v0s->size() != count)
        return std::nullopt;
    if (colours && colours->size() != count)
        return std::nullopt;
    std::vector<LinkedCurve> &curves = picture.curves;
    for (std::size_t i = 0; i < count; ++i) {
        std::int32_t colour = UsualColour(i);
        if (colours) {
            const std::optional<std::int32_t> c = ColourIndex((*colours)[i]);
            // Colours must rise because DrawLinkedCurves only moves the counter forward. For i > 0
            // the list already holds a curve, so back() is valid.
            if (!c || (i > 0 && *c <= curves.back().colourIndex))
                return std::nullopt;
            colour = *c;
        }
        curves.push_back({(*v0s)[v0s->size() == 1 ? 0 : i], (*ks)[i], colour});
    }
    return picture;
}

void DrawLinkedCurves(const std::vector<LinkedCurve> &curves, const LinkedDrawing &form)
{
    // All values are checked in a pass of their own, so a bad third curve is found before the
    // first is drawn.
    for (const LinkedCurve &curve : curves) {
        if (!ReadReal(curve.v0Text) || !ReadReal(curve.kText)) {
            form.setField(FormView::Field::V0, curve.v0Text);
            form.setField(FormView::Field::K, curve.kText);
            form.draw();
            return;
        }
    }
    for (const LinkedCurve &curve : curves) {
        // Relies on newInput raising the counter; a counter already at or above the colour is left
        // as it is.
        while (form.curveIndex() < curve.colourIndex)
            form.newInput();
        form.setField(FormView::Field::V0, curve.v0Text);
        form.setField(FormView::Field::K, curve.kText);
        try {
            form.draw();
        } catch (...) {
            // The exception is captured inside the handler, and the loop goes on with the next
            // curve.
            form.error(std::current_exception());
        }
    }
}

namespace {

// The link's part "lang=…": its place in the link, or npos.
struct LanguagePart {
    std::size_t begin = std::string_view::npos;
    std::size_t end = std::string_view::npos;
};

LanguagePart FindLanguagePart(std::string_view link)
{
    // Positions count from the start of the whole link, not from behind "#", so WithoutLanguage
    // can cut the part out and keep the address.
    const std::size_t hash = link.find('#');
    std::size_t at = hash == std::string_view::npos ? 0 : hash + 1;
    // at may equal the size, for an empty link or after a closing "&"; the part is then empty and
    // the next step ends the loop.
    while (at <= link.size()) {
        std::size_t end = link.find('&', at);
        if (end == std::string_view::npos)
            end = link.size();
        if (link.substr(at, end - at).starts_with("lang="))
            return {at, end};
        at = end + 1;
    }
    return {};
}

} // namespace

std::string LinkLanguage(std::string_view link)
{
    if (link.size() > kMaxLinkLength)
        return {};
    const LanguagePart part = FindLanguagePart(link);
    if (part.begin == std::string_view::npos)
        return {};
    // 5 is the length of "lang=". In "#lang=uk&v0=10" the part runs from 1 to 8, so two characters
    // from 6 are taken: "uk".
    return std::string(link.substr(part.begin + 5, part.end - part.begin - 5));
}

std::string WithoutLanguage(std::string_view link)
{
    const LanguagePart part = FindLanguagePart(link);
    if (part.begin == std::string_view::npos)
        return std::string(link);
    // The part and the "&" after it, or the one before it when it is last.
    std::size_t begin = part.begin, end = part.end;
    // Exactly one "&" goes with the part, as a spare one would make ReadLinkedPicture refuse the
    // rest. "#lang=uk&v0=10" becomes "#v0=10", and "v0=10&lang=uk" becomes "v0=10".
    if (end < link.size())
        ++end;
    else if (begin > 0 && link[begin - 1] == '&')
        --begin;
    return std::string(link.substr(0, begin)) + std::string(link.substr(end));
}

std::string CurvesLinkIn(const std::vector<CurveAccount> &curves, Palette palette, const Language &language)
{
    const std::string link = CurvesLink(curves, palette);
    // Compares addresses, not codes: language must be the very object SourceLanguage() returns to
    // count as the source language; a copy would get a "lang" part.
    if (&language == &SourceLanguage())
        return link;
    // Without curves in the usual palette the link is the language alone, "lang=uk", with no "&"
    // after it.
    return "lang=" + std::string(language.code) + (link.empty() ? "" : "&" + link);
}

} // namespace vrh
