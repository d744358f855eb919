// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The curves' blocks, each written by the model's own vrh-data writer.
#include "form/curves_csv.h"

#include "form/form_texts.h"
#include "i18n/fill_in.h"
#include "numbers/arithmetic.h"
#include "throw/curve_data.h"
#include "throw/reading.h"

#include <exception>
#include <optional>
#include <string_view>

namespace vrh {

std::string CurveHeaderLine(std::size_t number, const CurveAccount &curve, const Catalogue &texts)
{
    // Translators: the line that names a curve in the saved data: its
    // name (%1$s, "Křivka 1, černá") and v0 and k as typed.
    return FillIn(texts.Tr("%1$s: v0 = %2$s, k = %3$s"),
                  {CurveName(number, curve.colourIndex, curve.palette, texts), curve.v0Text, curve.kText});
}

std::string CurvesCsv(const std::vector<CurveAccount> &curves, std::int32_t pictureWidth,
                      std::int32_t pictureHeight, const Catalogue &texts)
{
    std::string out;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const CurveAccount &c = curves[i];
        if (i > 0)
            out += '\n';
        // The inputs read as numbers, so they hold no quote.
        out += '"' + CurveHeaderLine(i + 1, c, texts) + "\"\n";
        const std::optional<Real> v0 = ReadReal(c.v0Text);
        const std::optional<Real> k = ReadReal(c.kText);
        if (!v0 || !k)
            continue;
        try {
            WriteCurveData([&out](std::string_view text) { out += text; }, *v0, *k, pictureWidth, pictureHeight,
                           false);
        } catch (const ArithmeticError &) {
            out += ErrorBoxText(std::current_exception(), texts) + '\n';
        }
    }
    return out;
}

std::string CurvesCsvFile(const std::vector<CurveAccount> &curves, std::int32_t pictureWidth,
                          std::int32_t pictureHeight, const Catalogue &texts)
{
    return "\xEF\xBB\xBF" + CurvesCsv(curves, pictureWidth, pictureHeight, texts);
}

} // namespace vrh
