// The curves' sentences.
#include "form/picture_description.h"

#include "form/form_texts.h"
#include <array>

namespace vrh {

namespace {

// The names of CurveColorTable's colours, in its order.
constexpr std::array<const char *, CurveColorTable.size()> kColourNames = {
    "černá", "červená", "zelená", "modrá", "žlutá", "šedá", "fialová", "kaštanová", "purpurová",
};

// The names of ProjectorColorTable's colours, in its order: the usual
// hues' names, orange in yellow's place.
constexpr std::array<const char *, ProjectorColorTable.size()> kProjectorColourNames = {
    "černá", "červená", "zelená", "modrá", "oranžová", "šedá", "fialová", "kaštanová", "purpurová",
};

// A curve's sentence after its number and colour: "v0 = 10, k = 0.008; …".
std::string Account(const CurveAccount &c)
{
    const CurveSummary &s = c.summary;
    std::string line = "v0 = " + c.v0Text + ", k = " + c.kText;
    if (!c.errorText.empty() && s.steps == 0)
        return line + "; kreslení skončilo chybou dřív, než vznikl první bod: " + c.errorText;
    line += "; nejvyšší bod " + ShownNumber(s.topHeight) + " m v čase " + ShownNumber(s.topTime) + " s";
    if (s.topAbovePicture)
        line += " (nad horním okrajem obrázku)";
    if (!c.errorText.empty())
        return line + "; kreslení skončilo chybou: " + c.errorText;
    switch (s.end) {
    case TraceEnd::Landed:
        return line + "; dopad v čase " + ShownNumber(s.endTime) + " s.";
    case TraceEnd::Stopped:
        return line + "; v čase " + ShownNumber(s.endTime) + " s opouští obrázek pravým okrajem.";
    case TraceEnd::StepLimit:
        break;
    }
    return line + "; výpočet skončil po " + std::to_string(kMaxCurveSteps) + " krocích.";
}

} // namespace

std::string ColourName(std::int32_t curveIndex, Palette palette)
{
    const std::array<Rgb, 9> &table = CurveColors(palette);
    const auto &names = palette == Palette::Projector ? kProjectorColourNames : kColourNames;
    const Rgb colour = PenColorFor(palette, curveIndex);
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] == colour)
            return names[i];
    return names[0];
}

std::string CurveName(std::size_t number, std::int32_t curveIndex, Palette palette)
{
    return "Křivka " + std::to_string(number) + ", " + ColourName(curveIndex, palette);
}

std::vector<std::string> PictureDescription(const std::vector<CurveAccount> &curves)
{
    if (curves.empty())
        return {"Obrázek je prázdný."};
    // Curves drawn one after another with the same account lie on one
    // another: the picture shows one, in the colour of the last, and so one
    // sentence tells them, with how many times it was drawn.
    std::vector<std::string> lines;
    std::size_t first = 0;
    while (first < curves.size()) {
        const std::string account = Account(curves[first]);
        std::size_t last = first;
        while (last + 1 < curves.size() && Account(curves[last + 1]) == account)
            ++last;
        const std::string colour = ColourName(curves[last].colourIndex, curves[last].palette);
        const std::size_t count = last - first + 1;
        if (count == 1)
            lines.push_back(CurveName(first + 1, curves[last].colourIndex, curves[last].palette) + ": " + account);
        else
            lines.push_back("Křivka " + std::to_string(first + 1) + "–" + std::to_string(last + 1) + ", " + colour +
                            ", nakreslena " + std::to_string(count) + "×: " + account);
        first = last + 1;
    }
    return lines;
}

} // namespace vrh
