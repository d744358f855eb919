// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The workbook's parts, written as text: SpreadsheetML for the sheets,
// DrawingML for their charts, the package's content types and
// relationships, all in one stored zip.
#include "form/curves_workbook.h"

#include "form/curve_steps.h"
#include "form/curves_csv.h"
#include "form/form_texts.h"
#include "form/zip_store.h"
#include "i18n/fill_in.h"
#include "i18n/marker.h"
#include "numbers/nearest_double.h"
#include "numbers/shortest_double.h"
#include "plot/curve_colors.h"
#include "throw/curve_data.h"
#include "throw/exact_top.h"
#include "throw/frame.h"
#include "throw/reading.h"
#include "throw/throw.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace vrh {
namespace {

constexpr const char *kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr const char *kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char *kRelationshipsNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char *kRelationshipType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr const char *kChartNamespace = "http://schemas.openxmlformats.org/drawingml/2006/chart";
constexpr const char *kDrawingNamespace = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char *kContentType = "application/vnd.openxmlformats-officedocument.";

// The cell styles (styles.xml's cellXfs): plain, the bold headers, and the
// red labels' two decimals (the built-in number format 2, "0.00").
enum Style { kPlain = 0, kHeader = 1, kTwoDecimals = 2 };

// The sheet rows of a curve: its inputs and results, then its steps.
constexpr int kHeaderRow = 1;
constexpr int kResultsRow = 2;
constexpr int kStepHeaderRow = 4;
constexpr int kFirstStepRow = 5;

// Where a chart's top left corner lies on its sheet, a cell (0-based). Its
// size is the picture's, 585 x 441 pixels at 96 per inch, whatever the
// cells' sizes (which differ from one spreadsheet to another).
struct Anchor {
    int column, row;
};
constexpr Anchor kOverviewAnchor = {0, 0};
constexpr Anchor kCurveAnchor = {7, 1};
constexpr std::int64_t kEmuPerPixel = 9525; // DrawingML's English Metric Units, 914400 an inch

// A line of 1.5 points, in DrawingML's English Metric Units.
constexpr int kSeriesLineWidth = 19050;

// The parts are made of many short pieces: appended one after another into
// one text, in a call of their own (a chain of std::string's + would be
// inlined at every link, several times the code in the page's module).
using Pieces = std::initializer_list<std::string_view>;

void Put(std::string &out, Pieces pieces)
{
    for (const std::string_view piece : pieces)
        out.append(piece.data(), piece.size());
}

std::string Joined(Pieces pieces)
{
    std::string out;
    Put(out, pieces);
    return out;
}

std::string Number(std::int64_t n) { return std::to_string(n); }

std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

// A number cell's text: the nearest double's shortest text; nothing for a
// value no double holds.
std::optional<std::string> NumberText(Real x)
{
    const std::uint64_t bits = NearestDoubleBits(x);
    if ((bits & 0x7FF0000000000000u) == 0x7FF0000000000000u)
        return std::nullopt;
    return ShortestDoubleText(DoubleFromBits(bits));
}

std::string ColumnName(int column) { return std::string(1, static_cast<char>('A' + column)); }

// The texts of the whole workbook, each once (sharedStrings.xml): a few
// dozen at most (the headers and the errors' texts).
class SharedStrings {
public:
    std::size_t Index(const std::string &text)
    {
        ++uses_;
        const auto it = std::find(texts_.begin(), texts_.end(), text);
        if (it != texts_.end())
            return static_cast<std::size_t>(it - texts_.begin());
        texts_.push_back(text);
        return texts_.size() - 1;
    }

    std::string Xml() const
    {
        std::string xml = Joined({kXmlDeclaration, "<sst xmlns=\"", kMainNamespace, "\" count=\"",
                                  Number(static_cast<std::int64_t>(uses_)), "\" uniqueCount=\"",
                                  Number(static_cast<std::int64_t>(texts_.size())), "\">"});
        for (const std::string &text : texts_)
            Put(xml, {"<si><t xml:space=\"preserve\">", Escaped(text), "</t></si>"});
        Put(xml, {"</sst>"});
        return xml;
    }

private:
    std::vector<std::string> texts_;
    std::size_t uses_ = 0;
};

// One sheet's rows as they are written.
class SheetRows {
public:
    explicit SheetRows(SharedStrings &strings) : strings_(strings) {}

    void Text(int column, int row, const std::string &text, Style style = kPlain)
    {
        Cell(column, row, style);
        Put(xml_, {" t=\"s\"><v>", Number(static_cast<std::int64_t>(strings_.Index(text))), "</v></c>"});
    }

    void Value(int column, int row, Real value, Style style = kPlain)
    {
        const std::optional<std::string> text = NumberText(value);
        if (!text)
            return;
        Cell(column, row, style);
        Put(xml_, {"><v>", *text, "</v></c>"});
    }

    void Integer(int column, int row, std::int64_t value)
    {
        Cell(column, row, kPlain);
        Put(xml_, {"><v>", Number(value), "</v></c>"});
    }

    // The <sheetData> element.
    std::string Xml()
    {
        CloseRow();
        return Joined({"<sheetData>", xml_, "</sheetData>"});
    }

private:
    void Cell(int column, int row, Style style)
    {
        if (row != row_) {
            CloseRow();
            Put(xml_, {"<row r=\"", Number(row), "\">"});
            row_ = row;
        }
        Put(xml_, {"<c r=\"", ColumnName(column), Number(row), "\""});
        if (style != kPlain)
            Put(xml_, {" s=\"", Number(style), "\""});
    }

    void CloseRow()
    {
        if (row_ != 0)
            Put(xml_, {"</row>"});
    }

    SharedStrings &strings_;
    std::string xml_;
    int row_ = 0;
};

// A header line "a,b,c" as cells of one row from column A.
void HeaderCells(SheetRows &rows, int row, std::string_view header)
{
    int column = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = header.find(',', start);
        rows.Text(column++, row, std::string(header.substr(start, comma - start)), kHeader);
        if (comma == std::string_view::npos)
            return;
        start = comma + 1;
    }
}

// One curve's series: its name, colour and the cell ranges of t and h, with
// the values as the chart's own copy (what a client shows before it
// recalculates).
struct Series {
    std::string name;
    Rgb colour;
    std::string sheet;
    int lastRow;
    std::vector<std::string> t, h; // the cells' texts, "" where empty
};

void PutNumberCache(std::string &xml, const std::vector<std::string> &values)
{
    Put(xml, {"<c:numCache><c:formatCode>General</c:formatCode><c:ptCount val=\"",
              Number(static_cast<std::int64_t>(values.size())), "\"/>"});
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!values[i].empty())
            Put(xml, {"<c:pt idx=\"", Number(static_cast<std::int64_t>(i)), "\"><c:v>", values[i], "</c:v></c:pt>"});
    Put(xml, {"</c:numCache>"});
}

// A series' values of t (column B) or h (D): the range, and the cache.
void PutValues(std::string &xml, const char *element, const Series &s, int column,
               const std::vector<std::string> &values)
{
    const std::string c = Joined({"$", ColumnName(column), "$"});
    Put(xml, {"<c:", element, "><c:numRef><c:f>",
              Escaped(Joined({"'", s.sheet, "'!", c, Number(kFirstStepRow), ":", c, Number(s.lastRow)})), "</c:f>"});
    PutNumberCache(xml, values);
    Put(xml, {"</c:numRef></c:", element, ">"});
}

std::string ColourHex(Rgb colour)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (int shift = 20; shift >= 0; shift -= 4)
        hex += kDigits[(colour >> shift) & 0xF];
    return hex;
}

void PutRichText(std::string &xml, std::string_view text)
{
    Put(xml, {"<c:tx><c:rich><a:bodyPr/><a:p><a:r><a:t>", Escaped(text), "</a:t></a:r></a:p></c:rich></c:tx>"});
}

// The picture's frame for a chart: time from 0 to t_flight at the right
// edge, height from 0 at the time axis to h_scale at the top edge (the
// largest of them for several curves), as the nearest doubles' bits. None
// where a curve has no such bound (its inputs overflowed) or it is not
// positive: the client scales that axis.
struct Frame {
    std::optional<std::uint64_t> tMax, hMax;
};

std::optional<std::uint64_t> PositiveBound(Real x)
{
    const std::uint64_t bits = NearestDoubleBits(x);
    if (bits == 0 || bits >= 0x7FF0000000000000u) // zero, negative, infinite or NaN
        return std::nullopt;
    return bits;
}

// Positive doubles order as their bits do.
std::optional<std::uint64_t> Larger(const std::optional<std::uint64_t> &a, const std::optional<std::uint64_t> &b)
{
    if (!a || !b)
        return std::nullopt;
    return std::max(*a, *b);
}

void PutValueAxis(std::string &xml, int id, int crossing, const char *position, const char *title,
                  const std::optional<std::uint64_t> &max)
{
    Put(xml, {"<c:valAx><c:axId val=\"", Number(id), "\"/><c:scaling><c:orientation val=\"minMax\"/>"});
    if (max)
        Put(xml, {"<c:max val=\"", ShortestDoubleText(DoubleFromBits(*max)), "\"/><c:min val=\"0\"/>"});
    Put(xml, {"</c:scaling><c:delete val=\"0\"/><c:axPos val=\"", position, "\"/><c:title>"});
    PutRichText(xml, title);
    Put(xml, {"<c:overlay val=\"0\"/></c:title><c:numFmt formatCode=\"General\" sourceLinked=\"0\"/>"
              "<c:majorTickMark val=\"out\"/><c:minorTickMark val=\"none\"/><c:tickLblPos val=\"nextTo\"/>"
              "<c:crossAx val=\"",
              Number(crossing), "\"/><c:crosses val=\"autoZero\"/><c:crossBetween val=\"midCat\"/></c:valAx>"});
}

// A chart part: the series as lines in their colours, time along the
// bottom, height up the left, in the picture's frame; titled with `title`
// when there is one, else with a legend.
std::string ChartXml(const std::vector<Series> &series, const Frame &frame, const std::string &title,
                     const Catalogue &texts)
{
    std::string xml = Joined({kXmlDeclaration, "<c:chartSpace xmlns:c=\"", kChartNamespace, "\" xmlns:a=\"",
                              kDrawingNamespace, "\" xmlns:r=\"", kRelationshipsNamespace,
                              "\"><c:roundedCorners val=\"0\"/><c:chart>"});
    if (title.empty()) {
        Put(xml, {"<c:autoTitleDeleted val=\"1\"/>"});
    } else {
        Put(xml, {"<c:title>"});
        PutRichText(xml, title);
        Put(xml, {"<c:overlay val=\"0\"/></c:title><c:autoTitleDeleted val=\"0\"/>"});
    }
    Put(xml, {"<c:plotArea><c:layout/><c:scatterChart><c:scatterStyle val=\"lineMarker\"/><c:varyColors val=\"0\"/>"});
    for (std::size_t i = 0; i < series.size(); ++i) {
        const Series &s = series[i];
        const std::string n = Number(static_cast<std::int64_t>(i));
        Put(xml, {"<c:ser><c:idx val=\"", n, "\"/><c:order val=\"", n, "\"/><c:tx><c:v>", Escaped(s.name),
                  "</c:v></c:tx><c:spPr><a:ln w=\"", Number(kSeriesLineWidth),
                  "\" cap=\"rnd\"><a:solidFill><a:srgbClr val=\"", ColourHex(s.colour),
                  "\"/></a:solidFill><a:round/></a:ln></c:spPr><c:marker><c:symbol val=\"none\"/></c:marker>"});
        PutValues(xml, "xVal", s, 1, s.t);
        PutValues(xml, "yVal", s, 3, s.h);
        Put(xml, {"<c:smooth val=\"0\"/></c:ser>"});
    }
    Put(xml, {"<c:axId val=\"1\"/><c:axId val=\"2\"/></c:scatterChart>"});
    PutValueAxis(xml, 1, 2, "b", texts.Tr(kTimeAxisTitle), frame.tMax);
    PutValueAxis(xml, 2, 1, "l", texts.Tr(kHeightAxisTitle), frame.hMax);
    Put(xml, {"</c:plotArea>"});
    if (title.empty())
        Put(xml, {"<c:legend><c:legendPos val=\"b\"/><c:overlay val=\"0\"/></c:legend>"});
    Put(xml, {"<c:plotVisOnly val=\"1\"/><c:dispBlanksAs val=\"gap\"/></c:chart></c:chartSpace>"});
    return xml;
}

// A drawing part holding one chart (its relationship rId1), named as a
// spreadsheet lists the objects of a sheet.
std::string DrawingXml(const Anchor &at, std::size_t chartNumber, const Catalogue &texts)
{
    // Translators: the name of a chart in the saved spreadsheet, as its list
    // of a sheet's objects shows it ("Chart 2"); %1$s its number.
    const std::string name = FillIn(texts.Tr("Graf %1$s"), {Number(static_cast<std::int64_t>(chartNumber))});
    return Joined({kXmlDeclaration,
                   "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
                   "xmlns:a=\"",
                   kDrawingNamespace, "\"><xdr:oneCellAnchor><xdr:from><xdr:col>", Number(at.column),
                   "</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>", Number(at.row),
                   "</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:ext cx=\"",
                   Number(kPictureWidth * kEmuPerPixel), "\" cy=\"", Number(kPictureHeight * kEmuPerPixel),
                   "\"/><xdr:graphicFrame macro=\"\"><xdr:nvGraphicFramePr><xdr:cNvPr id=\"2\" name=\"",
                   Escaped(name),
                   "\"/><xdr:cNvGraphicFramePr/></xdr:nvGraphicFramePr><xdr:xfrm><a:off x=\"0\" y=\"0\"/>"
                   "<a:ext cx=\"0\" cy=\"0\"/></xdr:xfrm><a:graphic><a:graphicData "
                   "uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\"><c:chart xmlns:c=\"",
                   kChartNamespace, "\" xmlns:r=\"", kRelationshipsNamespace,
                   "\" r:id=\"rId1\"/></a:graphicData></a:graphic></xdr:graphicFrame><xdr:clientData/>"
                   "</xdr:oneCellAnchor></xdr:wsDr>"});
}

std::string Relationships(const std::vector<std::pair<std::string, std::string>> &typeAndTarget)
{
    std::string xml = Joined(
        {kXmlDeclaration, "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"});
    for (std::size_t i = 0; i < typeAndTarget.size(); ++i)
        Put(xml, {"<Relationship Id=\"rId", Number(static_cast<std::int64_t>(i + 1)), "\" Type=\"", kRelationshipType,
                  typeAndTarget[i].first, "\" Target=\"", typeAndTarget[i].second, "\"/>"});
    Put(xml, {"</Relationships>"});
    return xml;
}

std::string SheetXml(const std::string &sheetData, bool first, bool withDrawing, bool wideColumns)
{
    return Joined({kXmlDeclaration, "<worksheet xmlns=\"", kMainNamespace, "\" xmlns:r=\"", kRelationshipsNamespace,
                   "\"><sheetViews><sheetView", first ? " tabSelected=\"1\"" : "",
                   " workbookViewId=\"0\"/></sheetViews>",
                   wideColumns ? "<cols><col min=\"1\" max=\"6\" width=\"20\" customWidth=\"1\"/></cols>" : "",
                   sheetData, withDrawing ? "<drawing r:id=\"rId1\"/>" : "", "</worksheet>"});
}

constexpr const char *kStylesXml =
    "<fonts count=\"2\"><font><sz val=\"10\"/><name val=\"Arial\"/><family val=\"2\"/></font>"
    "<font><b/><sz val=\"10\"/><name val=\"Arial\"/><family val=\"2\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
    "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
    "<xf numFmtId=\"2\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>";

} // namespace

namespace {

// A sheet's name as a spreadsheet counts it, in UTF-16 units: a character
// beyond the Basic Multilingual Plane (a UTF-8 lead byte of four) is two.
std::size_t SheetNameLength(std::string_view name)
{
    std::size_t n = 0;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            n += byte >= 0xF0 ? 2 : 1;
    }
    return n;
}

// A translation's name without the characters no sheet's name may hold.
std::string SheetNameOf(std::string_view name)
{
    std::string out;
    for (const char c : name)
        if (std::string_view("[]:*?/\\'").find(c) == std::string_view::npos)
            out += c;
    return out;
}

constexpr std::size_t kSheetNameLimit = 31;

} // namespace

std::string WorkbookSheetName(std::size_t number, std::int32_t curveIndex, Palette palette, const Catalogue &texts)
{
    const std::string n = Number(static_cast<std::int64_t>(number));
    // Translators: a curve's sheet in the saved spreadsheet: its number
    // (%1$s) and colour (%2$s), "Curve 1 (black)"; at most 31 characters
    // with a number of ten digits and the longest colour (else the
    // program leaves the colour out), none of : \ / ? * [ ] '.
    std::string name = SheetNameOf(FillIn(texts.Tr("Křivka %1$s (%2$s)"), {n, ColourName(curveIndex, palette, texts)}));
    if (SheetNameLength(name) <= kSheetNameLimit)
        return name;
    // Translators: a curve's sheet in the saved spreadsheet where its
    // colour would not fit in the 31 characters: its number alone (%1$s).
    return SheetNameOf(FillIn(texts.Tr("Křivka %1$s"), {n}));
}

namespace {

// A curve's sheet: its name, its XML, and its series and frame for the
// charts (no series without a step row).
struct CurveSheet {
    std::string name;
    std::string xml;
    std::optional<Series> series;
    Frame frame;
};

CurveSheet CurveSheetOf(std::size_t number, const CurveAccount &c, const CurveSteps &curve, SharedStrings &strings,
                        const Catalogue &texts)
{
    CurveSheet sheet{WorkbookSheetName(number, c.colourIndex, c.palette, texts), {}, std::nullopt, {}};
    SheetRows rows(strings);
    HeaderCells(rows, kHeaderRow, Joined({"v0,k,", kResultsHeader}));
    const std::optional<Real> v0 = ReadReal(c.v0Text);
    const std::optional<Real> k = ReadReal(c.kText);
    if (v0 && k) {
        rows.Value(0, kResultsRow, *v0);
        rows.Value(1, kResultsRow, *k);
        try {
            const ThrowResults results = ComputeThrow(*v0);
            rows.Value(2, kResultsRow, results.t_v, kTwoDecimals);
            rows.Value(3, kResultsRow, results.h_max, kTwoDecimals);
            sheet.frame = {PositiveBound(results.t_flight), PositiveBound(results.h_scale)};
            if (const std::optional<Top> top = ExactTop(*v0, *k)) {
                rows.Value(4, kResultsRow, top->t);
                rows.Value(5, kResultsRow, top->h);
            }
        } catch (const ArithmeticError &) {
            // The step rows end with the error's text.
        }
    }
    HeaderCells(rows, kStepHeaderRow, kStepTableHeader);
    Series series{CurveHeaderLine(number, c, texts), PenColorFor(c.palette, c.colourIndex), sheet.name, kFirstStepRow - 1,
                  {}, {}};
    int row = kFirstStepRow;
    for (const StepRow &r : curve.rows) {
        rows.Integer(0, row, r.step);
        rows.Value(1, row, r.t);
        rows.Value(2, row, r.v);
        rows.Value(3, row, r.h);
        rows.Integer(4, row, r.point.x);
        rows.Integer(5, row, r.point.y);
        series.t.push_back(NumberText(r.t).value_or(""));
        series.h.push_back(NumberText(r.h).value_or(""));
        ++row;
    }
    series.lastRow = row - 1;
    if (!curve.errorText.empty())
        rows.Text(0, row, curve.errorText);
    if (!curve.rows.empty())
        sheet.series = std::move(series);
    sheet.xml = SheetXml(rows.Xml(), false, sheet.series.has_value(), true);
    return sheet;
}

} // namespace

std::string CurvesWorkbook(const std::vector<CurveAccount> &curves, std::int32_t pictureWidth,
                           std::int32_t pictureHeight, const Catalogue &texts)
{
    const std::vector<CurveSteps> steps = StepsOfCurves(curves, pictureWidth, pictureHeight, texts);
    SharedStrings strings;
    std::vector<std::string> sheetNames{SheetNameOf(texts.Tr(kOverviewSheetName))};
    std::vector<std::string> sheets;
    std::vector<Series> allSeries;
    Frame overviewFrame;
    // The parts of each curve's sheet: its XML and, with steps, a chart.
    std::vector<std::pair<std::size_t, std::string>> charts; // sheet number (from 1), chart XML

    for (std::size_t i = 0; i < curves.size(); ++i) {
        CurveSheet sheet = CurveSheetOf(i + 1, curves[i], steps[i], strings, texts);
        sheets.push_back(std::move(sheet.xml));
        sheetNames.push_back(sheet.name);
        if (sheet.series) {
            charts.emplace_back(sheets.size() + 1, ChartXml({*sheet.series}, sheet.frame, sheet.series->name, texts));
            overviewFrame = allSeries.empty() ? sheet.frame
                                              : Frame{Larger(overviewFrame.tMax, sheet.frame.tMax),
                                                      Larger(overviewFrame.hMax, sheet.frame.hMax)};
            allSeries.push_back(std::move(*sheet.series));
        }
    }

    ZipStore zip;
    const bool overviewChart = !allSeries.empty();
    const std::size_t sheetCount = sheetNames.size();
    // The content types: every part's, the overview's chart first.
    std::string types = Joined(
        {kXmlDeclaration, "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package."
                          "relationships+xml\"/><Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                          "<Override PartName=\"/xl/workbook.xml\" ContentType=\"",
         kContentType, "spreadsheetml.sheet.main+xml\"/><Override PartName=\"/xl/styles.xml\" ContentType=\"",
         kContentType, "spreadsheetml.styles+xml\"/><Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"",
         kContentType, "spreadsheetml.sharedStrings+xml\"/>"});
    for (std::size_t s = 1; s <= sheetCount; ++s)
        Put(types, {"<Override PartName=\"/xl/worksheets/sheet", Number(static_cast<std::int64_t>(s)),
                    ".xml\" ContentType=\"", kContentType, "spreadsheetml.worksheet+xml\"/>"});
    const std::size_t chartCount = charts.size() + (overviewChart ? 1 : 0);
    for (std::size_t n = 1; n <= chartCount; ++n) {
        const std::string number = Number(static_cast<std::int64_t>(n));
        Put(types, {"<Override PartName=\"/xl/drawings/drawing", number, ".xml\" ContentType=\"", kContentType,
                    "drawing+xml\"/><Override PartName=\"/xl/charts/chart", number, ".xml\" ContentType=\"",
                    kContentType, "drawingml.chart+xml\"/>"});
    }
    Put(types, {"</Types>"});
    zip.Add("[Content_Types].xml", types);
    zip.Add("_rels/.rels", Relationships({{"officeDocument", "xl/workbook.xml"}}));

    std::string workbook = Joined({kXmlDeclaration, "<workbook xmlns=\"", kMainNamespace, "\" xmlns:r=\"",
                                   kRelationshipsNamespace,
                                   "\"><bookViews><workbookView activeTab=\"0\"/></bookViews><sheets>"});
    std::vector<std::pair<std::string, std::string>> workbookParts;
    for (std::size_t s = 1; s <= sheetCount; ++s) {
        const std::string number = Number(static_cast<std::int64_t>(s));
        Put(workbook, {"<sheet name=\"", Escaped(sheetNames[s - 1]), "\" sheetId=\"", number, "\" r:id=\"rId", number,
                       "\"/>"});
        workbookParts.emplace_back("worksheet", Joined({"worksheets/sheet", number, ".xml"}));
    }
    workbookParts.emplace_back("styles", "styles.xml");
    workbookParts.emplace_back("sharedStrings", "sharedStrings.xml");
    Put(workbook, {"</sheets></workbook>"});
    zip.Add("xl/workbook.xml", workbook);
    zip.Add("xl/_rels/workbook.xml.rels", Relationships(workbookParts));
    zip.Add("xl/styles.xml",
            Joined({kXmlDeclaration, "<styleSheet xmlns=\"", kMainNamespace, "\">", kStylesXml, "</styleSheet>"}));

    // The sheets, each with its drawing and chart: the overview's is number
    // 1, a curve's follows in order.
    const auto addChart = [&zip, &texts](std::size_t sheet, std::size_t n, const Anchor &at, const std::string &chart) {
        const std::string number = Number(static_cast<std::int64_t>(n));
        zip.Add(Joined({"xl/worksheets/_rels/sheet", Number(static_cast<std::int64_t>(sheet)), ".xml.rels"}),
                Relationships({{"drawing", Joined({"../drawings/drawing", number, ".xml"})}}));
        zip.Add(Joined({"xl/drawings/drawing", number, ".xml"}), DrawingXml(at, n, texts));
        zip.Add(Joined({"xl/drawings/_rels/drawing", number, ".xml.rels"}),
                Relationships({{"chart", Joined({"../charts/chart", number, ".xml"})}}));
        zip.Add(Joined({"xl/charts/chart", number, ".xml"}), chart);
    };
    zip.Add("xl/worksheets/sheet1.xml", SheetXml("<sheetData/>", true, overviewChart, false));
    std::size_t chartNumber = 0;
    if (overviewChart)
        addChart(1, ++chartNumber, kOverviewAnchor, ChartXml(allSeries, overviewFrame, "", texts));
    std::size_t next = 0;
    for (std::size_t s = 2; s <= sheetCount; ++s) {
        zip.Add(Joined({"xl/worksheets/sheet", Number(static_cast<std::int64_t>(s)), ".xml"}), sheets[s - 2]);
        if (next < charts.size() && charts[next].first == s)
            addChart(s, ++chartNumber, kCurveAnchor, charts[next++].second);
    }
    // Written last, once every sheet has counted its texts.
    zip.Add("xl/sharedStrings.xml", strings.Xml());
    return zip.Bytes();
}

} // namespace vrh
