// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The saved workbook in plain C++: the zip read back by a reader of its own
// here (records, CRCs, offsets), the sheets' names, and every cell against
// the curves' steps as the probe and the CSV have them, read back as the
// doubles they hold; the charts' series, colours and ranges; the same bytes
// for the same curves. Real spreadsheets read it in tests/workbook/.
#include "form/curve_steps.h"
#include "form/curves_workbook.h"
#include "form/zip_store.h"
#include "i18n/embedded_catalogues.h"
#include "i18n/language.h"
#include "numbers/nearest_double.h"
#include "plot/curve_colors.h"
#include "throw/exact_top.h"
#include "throw/frame.h"
#include "throw/reading.h"
#include "throw/throw.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cctype>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <vector>

namespace vrh {
namespace {

std::uint32_t Read16(const std::string &z, std::size_t at)
{
    return static_cast<unsigned char>(z.at(at)) | static_cast<unsigned char>(z.at(at + 1)) << 8;
}

std::uint32_t Read32(const std::string &z, std::size_t at) { return Read16(z, at) | Read16(z, at + 2) << 16; }

struct Entry {
    std::string name;
    std::string bytes;
};

// The archive as a reader finds it: from the end record through the
// central directory to each local header. Every field the two headers
// share must agree, the CRC must be the bytes', and nothing may lie
// between or after the records.
std::vector<Entry> ReadZip(const std::string &z)
{
    std::vector<Entry> entries;
    const std::size_t end = z.size() - 22;
    EXPECT_EQ(Read32(z, end), 0x06054B50u) << "end record";
    const std::uint32_t count = Read16(z, end + 10);
    EXPECT_EQ(Read16(z, end + 8), count);
    const std::uint32_t directorySize = Read32(z, end + 12);
    std::size_t at = Read32(z, end + 16);
    EXPECT_EQ(at + directorySize, end) << "the directory ends where the end record begins";
    EXPECT_EQ(Read16(z, end + 20), 0u) << "no comment";
    std::size_t nextLocal = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        EXPECT_EQ(Read32(z, at), 0x02014B50u) << "directory entry " << i;
        const std::uint32_t nameLength = Read16(z, at + 28);
        const std::string name = z.substr(at + 46, nameLength);
        const std::size_t local = Read32(z, at + 42);
        EXPECT_EQ(local, nextLocal) << name << ": the files follow one another";
        EXPECT_EQ(Read32(z, local), 0x04034B50u) << name;
        // version needed, flags, method, time, date, CRC, sizes, name length, extra length
        EXPECT_EQ(z.substr(local + 4, 26), z.substr(at + 6, 26)) << name << ": local header as in the directory";
        EXPECT_EQ(Read16(z, local + 8), 0u) << name << ": stored";
        EXPECT_EQ(Read16(z, local + 10), 0u) << name << ": 00:00";
        EXPECT_EQ(Read16(z, local + 12), 0x21u) << name << ": 1980-01-01";
        EXPECT_EQ(Read16(z, local + 28), 0u) << name << ": no extra field";
        EXPECT_EQ(z.substr(local + 30, nameLength), name);
        const std::uint32_t size = Read32(z, local + 22);
        EXPECT_EQ(Read32(z, local + 18), size) << name << ": stored as it is";
        const std::string bytes = z.substr(local + 30 + nameLength, size);
        EXPECT_EQ(Read32(z, local + 14), Crc32(bytes)) << name;
        entries.push_back({name, bytes});
        nextLocal = local + 30 + nameLength + size;
        at += 46 + nameLength;
    }
    EXPECT_EQ(nextLocal, z.size() - 22 - directorySize) << "the directory follows the last file";
    return entries;
}

TEST(Crc32, KnownValues)
{
    struct Case {
        const char *scenario;
        std::string bytes;
        std::uint32_t crc;
    };
    const Case cases[] = {
        {"Nothing", "", 0x00000000u},
        {"OneLetter", "a", 0xE8B7BE43u},
        {"TheCheckValue", "123456789", 0xCBF43926u},
        {"AllOnes", std::string(4, '\xFF'), 0xFFFFFFFFu},
        {"AZeroByte", std::string(1, '\0'), 0xD202EF8Du},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Crc32(c.bytes), c.crc) << c.scenario;
}

TEST(ZipStore, ReadsBackFileByFile)
{
    struct Case {
        const char *scenario;
        std::vector<Entry> files;
    };
    const Case cases[] = {
        {"NoFile", {}},
        {"OneFile", {{"a.txt", "hi"}}},
        {"AnEmptyFileAmongOthers", {{"[Content_Types].xml", "<Types/>"}, {"empty", ""}, {"x/y/z.xml", "\0\1\2"}}},
        {"ALargeFile", {{"big", std::string(200000, 'q')}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scenario);
        ZipStore zip;
        std::size_t expectedSize = 22;
        for (const Entry &e : c.files) {
            zip.Add(e.name, e.bytes);
            expectedSize += 30 + 46 + 2 * e.name.size() + e.bytes.size();
        }
        const std::string z = zip.Bytes();
        EXPECT_EQ(z.size(), expectedSize);
        const std::vector<Entry> read = ReadZip(z);
        ASSERT_EQ(read.size(), c.files.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i].name, c.files[i].name);
            EXPECT_EQ(read[i].bytes, c.files[i].bytes);
        }
    }
}

// The characters of a UTF-8 text (a spreadsheet counts a sheet's name in
// them; the Czech letters are each one).
std::size_t Characters(const std::string &text)
{
    std::size_t n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

TEST(WorkbookSheetName, NamedAfterTheCurveWithinTheLimits)
{
    struct Case {
        const char *scenario;
        std::size_t number;
        std::int32_t curveIndex;
        const char *name;
        Palette palette = Palette::Usual;
    };
    const Case cases[] = {
        {"FirstCurveBlack", 1, 0, "Křivka 1 (černá)"},
        {"YellowInTheUsualPalette", 3, 4, "Křivka 3 (žlutá)"},
        {"OrangeOnAProjector", 3, 4, "Křivka 3 (oranžová)", Palette::Projector},
        {"TenthCurveFuchsia", 10, 8, "Křivka 10 (purpurová)"},
        {"TheCounterPastTheColoursIsBlack", 11, 9, "Křivka 11 (černá)"},
        {"ALongName", 123, 7, "Křivka 123 (kaštanová)"},
        {"TheLargest32BitCount", 4'294'967'295u, 8, "Křivka 4294967295 (purpurová)"},
    };
    for (const Case &c : cases) {
        const std::string name = WorkbookSheetName(c.number, c.curveIndex, c.palette);
        EXPECT_EQ(name, c.name) << c.scenario;
        EXPECT_LE(Characters(name), 31u) << c.scenario;
        EXPECT_EQ(name.find_first_of("[]:*?/\\'"), std::string::npos) << c.scenario;
    }
    EXPECT_NE(WorkbookSheetName(1, 0), WorkbookSheetName(2, 0)) << "one colour, two curves";
}

// A spreadsheet's count of a name: UTF-16 units.
std::size_t Utf16Units(const std::string &text)
{
    std::size_t n = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            n += byte >= 0xF0 ? 2 : 1;
    }
    return n;
}

std::string Lower(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// In every language, every curve's sheet keeps a spreadsheet's rules: at
// most 31 characters up to the largest count, no character a sheet's name
// may not hold, and unlike the overview and every other curve's sheet
// (spreadsheets compare them ignoring case).
TEST(WorkbookSheetName, EveryLanguageKeepsTheSpreadsheetsRules)
{
    // Up to the largest count of a 32-bit processor's curve counter.
    const std::size_t numbers[] = {1, 2, 10, 999, 65'536, 4'294'967'295u};
    for (const Language &language : kLanguages) {
        SCOPED_TRACE(language.code);
        const Catalogue texts = CatalogueFor(language);
        const std::string overview = Lower(texts.Tr("Přehled"));
        std::set<std::string> names;
        for (const Palette palette : {Palette::Usual, Palette::Projector}) {
            for (const std::size_t number : numbers) {
                for (std::int32_t colour = 0; colour < 10; ++colour) {
                    const std::string name = WorkbookSheetName(number, colour, palette, texts);
                    SCOPED_TRACE(name);
                    EXPECT_FALSE(name.empty());
                    EXPECT_LE(Utf16Units(name), 31u);
                    EXPECT_EQ(name.find_first_of("[]:*?/\\'"), std::string::npos);
                    EXPECT_NE(Lower(name), overview);
                    EXPECT_NE(name.find(std::to_string(number)), std::string::npos) << "named by its number";
                    names.insert(Lower(name));
                }
            }
            // A name only for one number and colour.
            EXPECT_NE(WorkbookSheetName(1, 0, palette, texts), WorkbookSheetName(2, 0, palette, texts));
        }
        EXPECT_LE(Utf16Units(texts.Tr("Přehled")), 31u);
        EXPECT_EQ(std::string(texts.Tr("Přehled")).find_first_of("[]:*?/\\'"), std::string::npos);
    }
}

TEST(WorkbookSheetName, InTheCataloguesLanguage)
{
    struct Case {
        const char *scenario;
        const char *language;
        std::size_t number;
        std::int32_t curveIndex;
        Palette palette;
        const char *name;
    };
    const Case cases[] = {
        {"English", "en", 1, 0, Palette::Usual, "Curve 1 (black)"},
        {"UkrainianOrangeOnAProjector", "uk", 3, 4, Palette::Projector, "Крива 3 (помаранчева)"},
        {"GermanFitsWithItsColour", "de", 123, 7, Palette::Usual, "Kurve 123 (kastanienbraun)"},
        {"GermanTooLongWithItsColour", "de", 4'294'967'295u, 7, Palette::Usual, "Kurve 4294967295"},
        {"PolishTooLongWithItsColour", "pl", 4'294'967'295u, 4, Palette::Projector, "Krzywa 4294967295"},
        {"UkrainianTheLargestWithItsColour", "uk", 4'294'967'295u, 4, Palette::Projector,
         "Крива 4294967295 (помаранчева)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WorkbookSheetName(c.number, c.curveIndex, c.palette, CatalogueFor(*LanguageFor(c.language))), c.name)
            << c.scenario;
}

// A workbook taken apart: its parts by name, its sheets' cells by sheet
// name and reference (A1), each cell's type ("n" a number, "s" a shared
// string) and text (the number as written, or the string itself).
struct Cell {
    std::string type;
    std::string text;
    std::string style;
};

std::string Between(const std::string &text, std::size_t from, const std::string &open, const std::string &close,
                    std::size_t *end = nullptr)
{
    const std::size_t a = text.find(open, from);
    if (a == std::string::npos)
        return {};
    const std::size_t b = text.find(close, a + open.size());
    if (end != nullptr)
        *end = b + close.size();
    return text.substr(a + open.size(), b - a - open.size());
}

std::size_t Count(const std::string &text, const std::string &what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

struct Workbook {
    std::map<std::string, std::string> parts;
    std::vector<std::string> partOrder;
    std::vector<std::string> sheetNames;
    std::map<std::string, std::map<std::string, Cell>> cells;
    std::vector<std::string> strings;

    explicit Workbook(const std::string &zip)
    {
        for (const Entry &e : ReadZip(zip)) {
            parts[e.name] = e.bytes;
            partOrder.push_back(e.name);
        }
        const std::string &sst = parts["xl/sharedStrings.xml"];
        for (std::size_t at = 0; sst.find("<si>", at) != std::string::npos;)
            strings.push_back(Between(sst, at, "<t xml:space=\"preserve\">", "</t>", &at));
        const std::string &book = parts["xl/workbook.xml"];
        for (std::size_t at = 0; book.find("<sheet ", at) != std::string::npos;) {
            const std::string name = Between(book, at, "<sheet name=\"", "\"", &at);
            sheetNames.push_back(name);
            const std::string &sheet = parts["xl/worksheets/sheet" + std::to_string(sheetNames.size()) + ".xml"];
            for (std::size_t c = 0; sheet.find("<c r=\"", c) != std::string::npos;) {
                std::size_t cellEnd = 0;
                const std::string cell = Between(sheet, c, "<c r=\"", "</c>", &cellEnd);
                const std::string ref = cell.substr(0, cell.find('"'));
                const std::string type = cell.find(" t=\"s\"") != std::string::npos ? "s" : "n";
                const std::string style = Between(cell, 0, " s=\"", "\"");
                std::string text = Between(cell, 0, "<v>", "</v>");
                if (type == "s")
                    text = strings.at(std::stoul(text));
                cells[name][ref] = {type, text, style};
                c = cellEnd;
            }
        }
    }
};

struct Input {
    std::int32_t colourIndex;
    const char *v0;
    const char *k;
    Palette palette = Palette::Usual;
};

std::vector<CurveAccount> Accounts(const std::vector<Input> &inputs)
{
    std::vector<CurveAccount> curves;
    for (const Input &input : inputs)
        curves.push_back({input.colourIndex, input.v0, input.k, {}, {}, input.palette});
    return curves;
}

constexpr Input kReference = {0, "10", "0.008"};
constexpr Input kNoResistance = {2, "10", "0"};
constexpr Input kStrong = {4, "10", "0.1"};
// Stepped until an invalid operation, never turning.
constexpr Input kErrorMidCurve = {1, "10", "-0.02"};

std::string Column(char c) { return std::string(1, c); }

// A number cell as a double: the text must read back whole (in the "C"
// locale, as every spreadsheet reads the file's numbers).
double Value(const Cell &cell)
{
    EXPECT_EQ(cell.type, "n") << cell.text;
    char *end = nullptr;
    const double d = std::strtod(cell.text.c_str(), &end);
    EXPECT_EQ(*end, '\0') << cell.text;
    return d;
}

// Every cell of each curve's sheet against the curve's inputs, results and
// steps (the probe's and the CSV's rows), each the nearest double, and the
// sheet's rows in their places.
TEST(CurvesWorkbook, EveryNumberIsTheModelsNearestDouble)
{
    const std::vector<CurveAccount> curves = Accounts({kReference, kNoResistance, kErrorMidCurve, kStrong});
    const Workbook book(CurvesWorkbook(curves, kPictureWidth, kPictureHeight));
    const std::vector<CurveSteps> steps = StepsOfCurves(curves, kPictureWidth, kPictureHeight);
    ASSERT_EQ(book.sheetNames, (std::vector<std::string>{"Přehled", "Křivka 1 (černá)", "Křivka 2 (zelená)",
                                                         "Křivka 3 (červená)", "Křivka 4 (žlutá)"}));
    for (std::size_t i = 0; i < curves.size(); ++i) {
        SCOPED_TRACE(curves[i].v0Text + " " + curves[i].kText);
        const std::map<std::string, Cell> &cells = book.cells.at(book.sheetNames[i + 1]);
        std::map<std::string, Cell> left = cells;
        const auto take = [&](const std::string &ref) {
            const auto it = left.find(ref);
            if (it == left.end()) {
                ADD_FAILURE() << ref << " is missing";
                return Cell{};
            }
            const Cell cell = it->second;
            left.erase(it);
            return cell;
        };
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(take(Column(static_cast<char>('A' + c)) + "1").text,
                      (std::vector<std::string>{"v0", "k", "t_v", "h_max", "t_top", "h_top"}[c]));
            EXPECT_EQ(take(Column(static_cast<char>('A' + c)) + "4").text,
                      (std::vector<std::string>{"step", "t", "v", "h", "x", "y"}[c]));
        }
        EXPECT_EQ(cells.at("A1").style, "1") << "bold";
        const Real v0 = *ReadReal(curves[i].v0Text);
        const Real k = *ReadReal(curves[i].kText);
        const ThrowResults results = ComputeThrow(v0);
        EXPECT_EQ(Value(take("A2")), NearestDouble(v0));
        EXPECT_EQ(Value(take("B2")), NearestDouble(k));
        const Cell tv = take("C2");
        EXPECT_EQ(Value(tv), NearestDouble(results.t_v));
        EXPECT_EQ(tv.style, "2") << "two decimals, as the red label";
        EXPECT_EQ(Value(take("D2")), NearestDouble(results.h_max));
        if (const std::optional<Top> top = ExactTop(v0, k)) {
            EXPECT_EQ(Value(take("E2")), NearestDouble(top->t));
            EXPECT_EQ(Value(take("F2")), NearestDouble(top->h));
        }
        int row = 5;
        for (const StepRow &r : steps[i].rows) {
            const std::string n = std::to_string(row++);
            EXPECT_EQ(Value(take("A" + n)), static_cast<double>(r.step));
            EXPECT_EQ(Value(take("B" + n)), NearestDouble(r.t)) << n;
            EXPECT_EQ(Value(take("C" + n)), NearestDouble(r.v)) << n;
            EXPECT_EQ(Value(take("D" + n)), NearestDouble(r.h)) << n;
            EXPECT_EQ(Value(take("E" + n)), r.point.x);
            EXPECT_EQ(Value(take("F" + n)), r.point.y);
        }
        if (!steps[i].errorText.empty()) {
            const Cell error = take("A" + std::to_string(row));
            EXPECT_EQ(error.type, "s");
            EXPECT_EQ(error.text, steps[i].errorText);
        }
        EXPECT_TRUE(left.empty()) << left.begin()->first << " is one cell too many";
    }
    EXPECT_TRUE(book.cells.count("Přehled") == 0) << "the overview holds its chart alone";
}

TEST(CurvesWorkbook, EdgesOfTheNumbers)
{
    // k v0^2 <= -1: the body never turns, there is no top. v0 1e200: the
    // heights leave the doubles' range (h_max = 5.1e398).
    const Workbook book(CurvesWorkbook(Accounts({{0, "10", "-0.5"}, {0, "1e200", "0"}}), kPictureWidth,
                                       kPictureHeight));
    const std::map<std::string, Cell> &neverTurns = book.cells.at("Křivka 1 (černá)");
    EXPECT_EQ(neverTurns.count("D2"), 1u);
    EXPECT_EQ(neverTurns.count("E2"), 0u) << "no top";
    EXPECT_EQ(neverTurns.count("F2"), 0u) << "no top";
    const std::map<std::string, Cell> &huge = book.cells.at("Křivka 2 (černá)");
    EXPECT_EQ(huge.at("A2").text, "1e+200");
    EXPECT_EQ(huge.count("C2"), 1u) << "t_v within the doubles";
    EXPECT_EQ(huge.count("D2"), 0u) << "h_max beyond the doubles";
    EXPECT_EQ(huge.count("D6"), 0u) << "a height beyond the doubles";
    EXPECT_EQ(huge.count("C6"), 1u) << "its speed within them";
    for (const auto &[ref, cell] : huge)
        EXPECT_EQ(cell.text.find_first_of("in"), std::string::npos) << ref << ": no infinity or NaN";
}

// The overview's chart holds every curve in its colour, in the order drawn,
// over the rows of its sheet; each curve's sheet has its own; every part
// has its content type and relationship.
TEST(CurvesWorkbook, ChartsAndParts)
{
    struct Case {
        const char *scenario;
        std::vector<Input> curves;
    };
    const Case cases[] = {
        {"NoCurve", {}},
        {"Reference", {kReference}},
        {"FourCurves", {kReference, kNoResistance, kErrorMidCurve, kStrong}},
        {"ErrorBeforeTheFirstPoint", {{0, "0", "0.008"}, kReference}},
        {"OnAProjector", {{0, "10", "0.008", Palette::Projector}, {4, "10", "0.1", Palette::Projector}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scenario);
        const std::vector<CurveAccount> curves = Accounts(c.curves);
        const std::vector<CurveSteps> steps = StepsOfCurves(curves, kPictureWidth, kPictureHeight);
        const Workbook book(CurvesWorkbook(curves, kPictureWidth, kPictureHeight));
        EXPECT_EQ(book.partOrder.front(), "[Content_Types].xml");
        const std::string &types = book.parts.at("[Content_Types].xml");
        for (const auto &[name, bytes] : book.parts) {
            if (name.find("_rels/") == std::string::npos && name != "[Content_Types].xml") {
                EXPECT_NE(types.find("PartName=\"/" + name + "\""), std::string::npos) << name;
            }
            EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n", 0), 0u) << name;
        }
        ASSERT_EQ(book.sheetNames.size(), curves.size() + 1);
        std::size_t seriesCount = 0;
        for (const CurveSteps &s : steps)
            seriesCount += s.rows.empty() ? 0 : 1;
        if (seriesCount == 0) {
            EXPECT_EQ(book.parts.count("xl/worksheets/_rels/sheet1.xml.rels"), 0u);
            EXPECT_EQ(book.parts.count("xl/charts/chart1.xml"), 0u);
            continue;
        }
        EXPECT_NE(book.parts.at("xl/worksheets/_rels/sheet1.xml.rels").find("../drawings/drawing1.xml"),
                  std::string::npos);
        const std::string &overview = book.parts.at("xl/charts/chart1.xml");
        EXPECT_EQ(Count(overview, "<c:ser>"), seriesCount);
        EXPECT_EQ(Count(overview, "<c:scatterStyle val=\"lineMarker\"/>"), 1u);
        EXPECT_EQ(Count(overview, "<c:symbol val=\"none\"/>"), seriesCount);
        std::size_t at = 0;
        std::size_t chart = 1;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].rows.empty())
                continue;
            const std::string colour = Between(overview, at, "<a:srgbClr val=\"", "\"", &at);
            char hex[8];
            std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(PenColorFor(curves[i].palette, curves[i].colourIndex) & 0xFFFFFF));
            EXPECT_EQ(colour, hex) << i;
            const std::string sheet = "'" + book.sheetNames[i + 1] + "'!";
            const std::string last = std::to_string(4 + steps[i].rows.size());
            EXPECT_EQ(Between(overview, at, "<c:f>", "</c:f>", &at), sheet + "$B$5:$B$" + last);
            EXPECT_EQ(Between(overview, at, "<c:f>", "</c:f>", &at), sheet + "$D$5:$D$" + last);
            // The curve's own chart, in its sheet's drawing.
            ++chart;
            const std::string n = std::to_string(i + 2);
            EXPECT_NE(book.parts.at("xl/worksheets/sheet" + n + ".xml").find("<drawing r:id=\"rId1\"/>"),
                      std::string::npos);
            const std::string drawing = Between(book.parts.at("xl/worksheets/_rels/sheet" + n + ".xml.rels"), 0,
                                                "Target=\"../drawings/", "\"");
            EXPECT_EQ(drawing, "drawing" + std::to_string(chart) + ".xml");
            const std::string &own = book.parts.at("xl/charts/chart" + std::to_string(chart) + ".xml");
            EXPECT_EQ(Count(own, "<c:ser>"), 1u);
            EXPECT_NE(own.find("<a:srgbClr val=\"" + std::string(hex) + "\"/>"), std::string::npos);
            EXPECT_NE(own.find(sheet + "$D$5:$D$" + last), std::string::npos);
            EXPECT_NE(own.find("<a:t>t/s</a:t>"), std::string::npos);
            EXPECT_NE(own.find("<a:t>h/m</a:t>"), std::string::npos);
        }
    }
}

TEST(CurvesWorkbook, TheSameBytesForTheSameCurves)
{
    const std::vector<CurveAccount> curves = Accounts({kReference, kNoResistance, kStrong});
    const std::string first = CurvesWorkbook(curves, kPictureWidth, kPictureHeight);
    EXPECT_EQ(CurvesWorkbook(curves, kPictureWidth, kPictureHeight), first);
    // A locale whose decimal separator is a comma changes nothing.
    if (std::setlocale(LC_ALL, "cs_CZ.UTF-8") != nullptr) {
        EXPECT_EQ(CurvesWorkbook(curves, kPictureWidth, kPictureHeight), first);
        std::setlocale(LC_ALL, "C");
    }
    EXPECT_NE(CurvesWorkbook(Accounts({kReference, kNoResistance}), kPictureWidth, kPictureHeight), first);
    // Another picture size steps the curves otherwise.
    EXPECT_NE(CurvesWorkbook(curves, 800, 600), first);
}

// Saved in another language: its sheets, series, chart titles, axis titles
// and the errors' texts are that language's; every number cell and the
// header cells (vrh-data's columns) are the Czech workbook's.
TEST(CurvesWorkbook, InTheFormsLanguage)
{
    const std::vector<CurveAccount> curves = Accounts({kReference, kErrorMidCurve});
    const Catalogue ukrainian = CatalogueFor(*LanguageFor("uk"));
    const Workbook czech(CurvesWorkbook(curves, kPictureWidth, kPictureHeight));
    const Workbook book(CurvesWorkbook(curves, kPictureWidth, kPictureHeight, ukrainian));
    EXPECT_EQ(book.sheetNames, (std::vector<std::string>{"Огляд", "Крива 1 (чорна)", "Крива 2 (червона)"}));
    const std::string &overview = book.parts.at("xl/charts/chart1.xml");
    EXPECT_NE(overview.find("<c:v>Крива 1, чорна: v0 = 10, k = 0.008</c:v>"), std::string::npos);
    EXPECT_NE(overview.find("<c:f>'Крива 2 (червона)'!$B$5:$B$"), std::string::npos);
    EXPECT_NE(overview.find("<a:t>t/с</a:t>"), std::string::npos);
    EXPECT_NE(overview.find("<a:t>h/м</a:t>"), std::string::npos);
    const std::string &own = book.parts.at("xl/charts/chart2.xml");
    EXPECT_NE(own.find("<a:t>Крива 1, чорна: v0 = 10, k = 0.008</a:t>"), std::string::npos);
    EXPECT_NE(book.parts.at("xl/drawings/drawing2.xml").find("name=\"Діаграма 2\""), std::string::npos);
    const std::string error = ukrainian.Tr("Invalid floating point operation.");
    ASSERT_NE(error, "Invalid floating point operation.");
    bool errorFound = false;
    for (std::size_t s = 1; s < czech.sheetNames.size(); ++s) {
        const auto &czechCells = czech.cells.at(czech.sheetNames[s]);
        const auto &cells = book.cells.at(book.sheetNames[s]);
        ASSERT_EQ(cells.size(), czechCells.size()) << s;
        for (const auto &[ref, cell] : czechCells) {
            const Cell &other = cells.at(ref);
            EXPECT_EQ(other.type, cell.type) << ref;
            if (cell.text == "Invalid floating point operation.") {
                EXPECT_EQ(other.text, error) << ref;
                errorFound = true;
            } else {
                EXPECT_EQ(other.text, cell.text) << ref;
            }
        }
    }
    EXPECT_TRUE(errorFound) << "the second curve ends at an invalid operation";
}

// The very bytes, on every processor and arithmetic path this test runs on
// (the x87, the portable path, WebAssembly under Node, ARM under qemu): the
// workbook of the README's three curves, by its size and CRC-32. A change
// of the workbook's layout changes these on purpose.
TEST(CurvesWorkbook, TheSameBytesOnEveryProcessor)
{
    const std::string bytes =
        CurvesWorkbook(Accounts({kReference, kNoResistance, kStrong}), kPictureWidth, kPictureHeight);
    EXPECT_EQ(bytes.size(), 437280u);
    EXPECT_EQ(Crc32(bytes), 0x2A5E8EE7u);
}

} // namespace
} // namespace vrh
