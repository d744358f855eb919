// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The curves' sentences: each a whole sentence of the catalogue, its
// numbers and names filled in.
#include "form/picture_description.h"

#include "form/form_texts.h"
#include "i18n/fill_in.h"

#include <array>

namespace vrh {

namespace {

// The names of CurveColorTable's colours, in its order.
constexpr std::array<Msg, CurveColorTable.size()> kColourNames = {
    // Translators: a curve's colour, as it follows the curve's name
    // ("Křivka 1, černá": "Curve 1, black"); in Czech feminine, agreeing
    // with "křivka": give the form that agrees with your word for the curve.
    NC_("barva křivky", "černá"),
    NC_("barva křivky", "červená"),
    NC_("barva křivky", "zelená"),
    NC_("barva křivky", "modrá"),
    NC_("barva křivky", "žlutá"),
    NC_("barva křivky", "šedá"),
    NC_("barva křivky", "fialová"),
    // Translators: chestnut brown (maroon).
    NC_("barva křivky", "kaštanová"),
    NC_("barva křivky", "purpurová"),
};

// The names of ProjectorColorTable's colours, in its order: the usual
// hues' names, orange in yellow's place.
constexpr std::array<Msg, ProjectorColorTable.size()> kProjectorColourNames = {
    NC_("barva křivky", "černá"),
    NC_("barva křivky", "červená"),
    NC_("barva křivky", "zelená"),
    NC_("barva křivky", "modrá"),
    // Translators: orange, the projector's colour in yellow's place.
    NC_("barva křivky", "oranžová"),
    NC_("barva křivky", "šedá"),
    NC_("barva křivky", "fialová"),
    NC_("barva křivky", "kaštanová"),
    NC_("barva křivky", "purpurová"),
};

// A curve's sentences, one for each way its drawing ends, whole: %1$s the
// curve's name, %2$s and %3$s v0 and k as typed, %4$s and %5$s the top's
// height and time, %6$s the end's time, the error's text or the steps.

// Translators: a curve whose drawing stopped at an error before its first
// point. %1$s the curve's name ("Křivka 1, černá"), %2$s and %3$s v0 and k
// as typed, %4$s the error box's text (a sentence with its full stop).
constexpr const char *kErrorAtStart =
    N_("%1$s: v0 = %2$s, k = %3$s; kreslení skončilo chybou dřív, než vznikl první bod: %4$s");
// Translators: a curve whose drawing stopped at an error. %1$s the curve's
// name, %2$s and %3$s v0 and k as typed, %4$s the height of the top in m,
// %5$s its time in s ("nejvyšší bod" the highest point), %6$s the error
// box's text (a sentence with its full stop).
constexpr const char *kError = N_("%1$s: v0 = %2$s, k = %3$s; nejvyšší bod %4$s m v čase %5$s s; kreslení skončilo chybou: %6$s");
// Translators: as the one without the note: the top lies above the
// picture's top edge.
constexpr const char *kErrorAbove = N_("%1$s: v0 = %2$s, k = %3$s; nejvyšší bod %4$s m v čase %5$s s (nad horním okrajem obrázku); kreslení skončilo chybou: %6$s");
// Translators: a curve that landed back at height 0. %1$s the curve's name,
// %2$s and %3$s v0 and k as typed, %4$s the height of the top in m, %5$s its
// time in s, %6$s the time of landing in s ("dopad" the landing).
constexpr const char *kLanded = N_("%1$s: v0 = %2$s, k = %3$s; nejvyšší bod %4$s m v čase %5$s s; dopad v čase %6$s s.");
// Translators: as the one without the note: the top lies above the
// picture's top edge.
constexpr const char *kLandedAbove = N_("%1$s: v0 = %2$s, k = %3$s; nejvyšší bod %4$s m v čase %5$s s (nad horním okrajem obrázku); dopad v čase %6$s s.");
// Translators: a curve that leaves the picture over its right edge at the
// time %6$s (in s); %1$s … %5$s as in the landing's sentence.
constexpr const char *kStopped = N_("%1$s: v0 = %2$s, k = %3$s; nejvyšší bod %4$s m v čase %5$s s; v čase %6$s s opouští obrázek pravým okrajem.");
// Translators: as the one without the note: the top lies above the
// picture's top edge.
constexpr const char *kStoppedAbove = N_("%1$s: v0 = %2$s, k = %3$s; nejvyšší bod %4$s m v čase %5$s s (nad horním okrajem obrázku); v čase %6$s s opouští obrázek pravým okrajem.");

// A curve's sentence, its name given: "Křivka 1, černá: v0 = 10, k = 0.008; …".
std::string Account(const std::string &name, const CurveAccount &c, const Catalogue &texts)
{
    const CurveSummary &s = c.summary;
    if (!c.errorText.empty() && s.steps == 0)
        return FillIn(texts.Tr(kErrorAtStart), {name, c.v0Text, c.kText, c.errorText});
    const std::string top = ShownNumber(s.topHeight), topTime = ShownNumber(s.topTime);
    const bool above = s.topAbovePicture;
    if (!c.errorText.empty())
        return FillIn(texts.Tr(above ? kErrorAbove : kError), {name, c.v0Text, c.kText, top, topTime, c.errorText});
    const std::string end = ShownNumber(s.endTime);
    switch (s.end) {
    case TraceEnd::Landed:
        return FillIn(texts.Tr(above ? kLandedAbove : kLanded), {name, c.v0Text, c.kText, top, topTime, end});
    case TraceEnd::Stopped:
        return FillIn(texts.Tr(above ? kStoppedAbove : kStopped), {name, c.v0Text, c.kText, top, topTime, end});
    case TraceEnd::StepLimit:
        break;
    }
    const std::string steps = std::to_string(kMaxCurveSteps);
    if (above)
        // Translators: a curve the computation stopped after its limit of
        // steps, %6$s (1000000), its top above the picture's top edge; %1$s …
        // %5$s as in the landing's sentence.
        return FillIn(texts.TrN("%1$s: v0 = %2$s, k = %3$s; nejvyšší bod %4$s m v čase %5$s s (nad horním okrajem "
                                "obrázku); výpočet skončil po %6$s kroku.",
                                "%1$s: v0 = %2$s, k = %3$s; nejvyšší bod %4$s m v čase %5$s s (nad horním okrajem "
                                "obrázku); výpočet skončil po %6$s krocích.",
                                kMaxCurveSteps),
                      {name, c.v0Text, c.kText, top, topTime, steps});
    // Translators: a curve the computation stopped after its limit of steps,
    // %6$s (1000000); %1$s … %5$s as in the landing's sentence.
    return FillIn(texts.TrN("%1$s: v0 = %2$s, k = %3$s; nejvyšší bod %4$s m v čase %5$s s; výpočet skončil po %6$s "
                            "kroku.",
                            "%1$s: v0 = %2$s, k = %3$s; nejvyšší bod %4$s m v čase %5$s s; výpočet skončil po %6$s "
                            "krocích.",
                            kMaxCurveSteps),
                  {name, c.v0Text, c.kText, top, topTime, steps});
}

} // namespace

std::string ColourName(std::int32_t curveIndex, Palette palette, const Catalogue &texts)
{
    const std::array<Rgb, 9> &table = CurveColors(palette);
    const auto &names = palette == Palette::Projector ? kProjectorColourNames : kColourNames;
    const Rgb colour = PenColorFor(palette, curveIndex);
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] == colour)
            return texts.Tr(names[i]);
    return texts.Tr(names[0]);
}

std::string CurveName(std::size_t number, std::int32_t curveIndex, Palette palette, const Catalogue &texts)
{
    // Translators: a curve's name: its number in the order drawn (%1$s) and
    // its colour (%2$s).
    return FillIn(texts.Tr("Křivka %1$s, %2$s"), {std::to_string(number), ColourName(curveIndex, palette, texts)});
}

std::vector<std::string> PictureDescription(const std::vector<CurveAccount> &curves, const Catalogue &texts)
{
    if (curves.empty())
        // Translators: what a screen reader says of the picture with no curve.
        return {texts.Tr("Obrázek je prázdný.")};
    // Curves drawn one after another with the same account lie on one
    // another: the picture shows one, in the colour of the last, and so one
    // sentence tells them, with how many times it was drawn. The accounts
    // are compared without their names.
    std::vector<std::string> lines;
    std::size_t first = 0;
    while (first < curves.size()) {
        const std::string account = Account({}, curves[first], texts);
        std::size_t last = first;
        while (last + 1 < curves.size() && Account({}, curves[last + 1], texts) == account)
            ++last;
        const std::size_t count = last - first + 1;
        std::string name;
        if (count == 1)
            name = CurveName(first + 1, curves[last].colourIndex, curves[last].palette, texts);
        else
            // Translators: the name of curves drawn alike one after another,
            // which lie on one another: the first's number (%1$s), the
            // last's (%2$s), the last one's colour (%3$s) and how many times
            // it was drawn (%4$s): "Křivka 1–200, černá, nakreslena 200×".
            name = FillIn(texts.TrN("Křivka %1$s–%2$s, %3$s, nakreslena %4$s×",
                                    "Křivka %1$s–%2$s, %3$s, nakreslena %4$s×", count),
                          {std::to_string(first + 1), std::to_string(last + 1),
                           ColourName(curves[last].colourIndex, curves[last].palette, texts), std::to_string(count)});
        lines.push_back(Account(name, curves[first], texts));
        first = last + 1;
    }
    return lines;
}

} // namespace vrh
