// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The data of the picture as a spreadsheet workbook ("Uložit tabulku
// (XLSX)…"): an Office Open XML package (ISO/IEC 29500, the .xlsx that
// LibreOffice, Excel, Google Sheets and Numbers open) whose every number is
// a number cell, so a spreadsheet in any locale computes with them and plots
// them. The CSV (form/curves_csv.h) keeps the model's 21 digits for
// programs; here each value is the double nearest to the model's value.
//
// Written whole by the program (the XML parts and a stored zip,
// form/zip_store.h), from integers alone: the same bytes on every processor,
// on the desktop and in the page.
#pragma once

#include "form/picture_description.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vrh {

// A curve's sheet: its number in the order drawn and its colour's name in
// the palette it is shown in, in the catalogue's language: "Křivka 1
// (černá)", "Curve 1 (black)". A spreadsheet takes 31 characters at most
// (UTF-16 units): where the name with its colour would be longer (German
// "Kurve 4294967295 (kastanienbraun)"), the colour is left out ("Kurve
// 4294967295"). Unique by the number, and free of the characters a sheet's
// name may not hold ([]:*?/\ and the apostrophe), which are dropped from a
// translation that has them.
std::string WorkbookSheetName(std::size_t number, std::int32_t curveIndex, Palette palette = Palette::Usual,
                              const Catalogue &texts = Catalogue());

// The workbook of the curves shown, in the order drawn, on a picture of the
// given size: the same curves and steps as the CSV, from StepsOfCurves.
//
// Every text is in the catalogue's language (Czech by default): the sheets'
// names, the series' names and the charts' titles and axis titles; the
// header cells are vrh-data's column names in every language, as in the CSV.
//
// First the sheet "Přehled": one scatter chart (lines, no markers) of h
// against t holding every curve in its pen colour (in its palette), drawn in order (the
// last on top, as in the picture), each series named as the CSV's header
// line names the curve ("Křivka 1, černá: v0 = 10, k = 0.008"); with no
// curve, an empty sheet. Then a sheet per curve (WorkbookSheetName):
//   row 1  v0, k, t_v, h_max, t_top, h_top            (bold)
//   row 2  the inputs as read, ComputeThrow's t_v and h_max (shown with two
//          decimals, as the red labels show them), the exact top
//          (throw/exact_top.h; empty cells when the body never turns)
//   row 4  step, t, v, h, x, y                          (bold)
//   row 5… a row per step, as vrh-data lists them
//   then   the error's text in column A, when the stepping ended at one
// and beside them, from column H, its own chart of h against t in the
// curve's colour, titled with the header line. Every number is a number
// cell holding the double nearest to the model's value, written in its
// shortest text that reads back as that double (numbers/shortest_double.h);
// a value beyond the doubles' range leaves its cell empty, as an infinity
// or NaN does in the CSV. Texts are shared strings.
//
// Example, the initial inputs drawn once (585 x 441): sheets "Přehled" and
// "Křivka 1 (černá)"; A2 = 10, B2 = 0.008, C2 = 1.019367991845056 (shown
// "1.02"), E2 = 0.8158603221925472; B5 = 0, D5 = 0, the last step row 360
// with E360 = 395. The parts: [Content_Types].xml, _rels/.rels,
// xl/workbook.xml, xl/_rels/workbook.xml.rels, xl/styles.xml,
// xl/sharedStrings.xml, xl/worksheets/sheet1.xml … with their _rels,
// xl/drawings/drawing1.xml … and xl/charts/chart1.xml ….
std::string CurvesWorkbook(const std::vector<CurveAccount> &curves, std::int32_t pictureWidth,
                           std::int32_t pictureHeight, const Catalogue &texts = Catalogue());

} // namespace vrh
