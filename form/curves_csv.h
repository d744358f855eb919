// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The data of the picture for a spreadsheet ("Uložit data (CSV)…",
// "Kopírovat data"): every curve shown, in the order drawn, one block each.
#pragma once

#include "form/picture_description.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vrh {

// Each block is a header line naming the curve, its colour and its inputs
// as typed, in quotes so that a spreadsheet keeps it in one cell, then
// exactly what vrh-data writes for those inputs on a picture of the given
// size (the red labels' texts and the exact top, an empty line, the step
// rows as far as the picture shows the curve); a curve whose stepping
// ended at an arithmetic error ends with the error's text on a line of its
// own, as vrh-data says it. Blocks are parted by an empty line; lines end
// in "\n". No curve: an empty text.
//
// Example, the initial inputs drawn once:
//   "Křivka 1, černá: v0 = 10, k = 0.008"
//   t_v,h_max,t_top,h_top
//   1.02,5.10,0.81586032219254724649,3.6736666556382438012
//
//   step,t,v,h,x,y
//   0,0,10,0,40,382
//   …
std::string CurvesCsv(const std::vector<CurveAccount> &curves, std::int32_t pictureWidth,
                      std::int32_t pictureHeight, const Catalogue &texts = Catalogue());

// The line that names a curve and its inputs as typed, without quotes; the
// CSV's block and the workbook's charts begin with it. Example: "Křivka 1,
// černá: v0 = 10, k = 0.008".
std::string CurveHeaderLine(std::size_t number, const CurveAccount &curve, const Catalogue &texts = Catalogue());

// The saved file: the same text after a UTF-8 byte order mark, by which
// spreadsheets on Windows know the header's letters.
std::string CurvesCsvFile(const std::vector<CurveAccount> &curves, std::int32_t pictureWidth,
                          std::int32_t pictureHeight, const Catalogue &texts = Catalogue());

} // namespace vrh
