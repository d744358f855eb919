// The curves' sentences.
#include "form/picture_description.h"

#include "throw/format.h"
#include "plot/curve_colors.h"

#include <array>

namespace vrh {

namespace {

// A number as the red labels show it, without the exponent form's leading
// blank.
std::string Number(Real value)
{
    std::string text = FormatResult(value);
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text;
}

// The names of CurveColorTable's colours, in its order.
constexpr std::array<const char *, CurveColorTable.size()> kColourNames = {
    "černá", "červená", "zelená", "modrá", "žlutá", "šedá", "fialová", "kaštanová", "purpurová",
};

std::string Sentence(std::size_t number, const CurveAccount &c)
{
    const CurveSummary &s = c.summary;
    std::string line = "Křivka " + std::to_string(number) + ", " + ColourName(c.colourIndex) + ": v0 = " +
                       c.v0Text + ", k = " + c.kText;
    if (!c.errorText.empty() && s.steps == 0)
        return line + "; kreslení skončilo chybou dřív, než vznikl první bod: " + c.errorText;
    line += "; nejvyšší bod " + Number(s.topHeight) + " m v čase " + Number(s.topTime) + " s";
    if (s.topAbovePicture)
        line += " (nad horním okrajem obrázku)";
    if (!c.errorText.empty())
        return line + "; kreslení skončilo chybou: " + c.errorText;
    switch (s.end) {
    case TraceEnd::Landed:
        return line + "; dopad v čase " + Number(s.endTime) + " s.";
    case TraceEnd::Stopped:
        return line + "; v čase " + Number(s.endTime) + " s opouští obrázek pravým okrajem.";
    case TraceEnd::StepLimit:
        break;
    }
    return line + "; výpočet skončil po " + std::to_string(kMaxCurveSteps) + " krocích.";
}

} // namespace

std::string ColourName(std::int32_t curveIndex)
{
    const Rgb colour = PenColorFor(curveIndex);
    for (std::size_t i = 0; i < CurveColorTable.size(); ++i)
        if (CurveColorTable[i] == colour)
            return kColourNames[i];
    return kColourNames[0];
}

std::vector<std::string> PictureDescription(const std::vector<CurveAccount> &curves)
{
    if (curves.empty())
        return {"Obrázek je prázdný."};
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < curves.size(); ++i)
        lines.push_back(Sentence(i + 1, curves[i]));
    return lines;
}

} // namespace vrh
