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
#include "numbers/nearest_double.h"
#include "numbers/shortest_double.h"
#include "plot/curve_colors.h"
#include "throw/curve_data.h"
#include "throw/exact_top.h"
#include "throw/frame.h"
#include "throw/reading.h"
#include "throw/throw.h"

#include <algorithm>
#include <map>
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

std::string CellName(int column, int row) { return ColumnName(column) + std::to_string(row); }

// The texts of the whole workbook, each once (sharedStrings.xml).
class SharedStrings {
public:
    std::size_t Index(const std::string &text)
    {
        ++uses_;
        const auto [it, added] = index_.try_emplace(text, texts_.size());
        if (added)
            texts_.push_back(text);
        return it->second;
    }

    std::string Xml() const
    {
        std::string xml = std::string(kXmlDeclaration) + "<sst xmlns=\"" + kMainNamespace + "\" count=\"" +
                          std::to_string(uses_) + "\" uniqueCount=\"" + std::to_string(texts_.size()) + "\">";
        for (const std::string &text : texts_)
            xml += "<si><t xml:space=\"preserve\">" + Escaped(text) + "</t></si>";
        return xml + "</sst>";
    }

private:
    std::map<std::string, std::size_t> index_;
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
        xml_ += " t=\"s\"><v>" + std::to_string(strings_.Index(text)) + "</v></c>";
    }

    void Number(int column, int row, Real value, Style style = kPlain)
    {
        const std::optional<std::string> text = NumberText(value);
        if (!text)
            return;
        Cell(column, row, style);
        xml_ += "><v>" + *text + "</v></c>";
    }

    void Integer(int column, int row, std::int64_t value)
    {
        Cell(column, row, kPlain);
        xml_ += "><v>" + std::to_string(value) + "</v></c>";
    }

    // The <sheetData> element.
    std::string Xml()
    {
        CloseRow();
        return "<sheetData>" + xml_ + "</sheetData>";
    }

    int lastRow() const { return row_; }

private:
    void Cell(int column, int row, Style style)
    {
        if (row != row_) {
            CloseRow();
            xml_ += "<row r=\"" + std::to_string(row) + "\">";
            row_ = row;
        }
        xml_ += "<c r=\"" + CellName(column, row) + "\"";
        if (style != kPlain)
            xml_ += " s=\"" + std::to_string(static_cast<int>(style)) + "\"";
    }

    void CloseRow()
    {
        if (row_ != 0)
            xml_ += "</row>";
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

std::string NumberCache(const std::vector<std::string> &values)
{
    std::string xml = "<c:numCache><c:formatCode>General</c:formatCode><c:ptCount val=\"" +
                      std::to_string(values.size()) + "\"/>";
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!values[i].empty())
            xml += "<c:pt idx=\"" + std::to_string(i) + "\"><c:v>" + values[i] + "</c:v></c:pt>";
    return xml + "</c:numCache>";
}

std::string RangeOf(const Series &s, int column)
{
    const std::string c = "$" + ColumnName(column) + "$";
    return "'" + s.sheet + "'!" + c + std::to_string(kFirstStepRow) + ":" + c + std::to_string(s.lastRow);
}

std::string ColourHex(Rgb colour)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (int shift = 20; shift >= 0; shift -= 4)
        hex += kDigits[(colour >> shift) & 0xF];
    return hex;
}

std::string RichText(const std::string &text)
{
    return "<c:tx><c:rich><a:bodyPr/><a:p><a:r><a:t>" + Escaped(text) + "</a:t></a:r></a:p></c:rich></c:tx>";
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

std::string ValueAxis(int id, int crossing, const char *position, const char *title,
                      const std::optional<std::uint64_t> &max)
{
    return "<c:valAx><c:axId val=\"" + std::to_string(id) + "\"/><c:scaling><c:orientation val=\"minMax\"/>" +
           (max ? "<c:max val=\"" + ShortestDoubleText(DoubleFromBits(*max)) + "\"/><c:min val=\"0\"/>"
               : "") + "</c:scaling><c:delete val=\"0\"/><c:axPos val=\"" +
           position + "\"/><c:title>" + RichText(title) +
           "<c:overlay val=\"0\"/></c:title><c:numFmt formatCode=\"General\" sourceLinked=\"0\"/>"
           "<c:majorTickMark val=\"out\"/><c:minorTickMark val=\"none\"/><c:tickLblPos val=\"nextTo\"/>"
           "<c:crossAx val=\"" +
           std::to_string(crossing) + "\"/><c:crosses val=\"autoZero\"/><c:crossBetween val=\"midCat\"/></c:valAx>";
}

// A chart part: the series as lines in their colours, time along the
// bottom, height up the left, in the picture's frame; titled with `title`
// when there is one, else with a legend.
std::string ChartXml(const std::vector<Series> &series, const Frame &frame, const std::string &title)
{
    std::string xml = std::string(kXmlDeclaration) + "<c:chartSpace xmlns:c=\"" + kChartNamespace +
                      "\" xmlns:a=\"" + kDrawingNamespace + "\" xmlns:r=\"" + kRelationshipsNamespace +
                      "\"><c:roundedCorners val=\"0\"/><c:chart>";
    if (title.empty())
        xml += "<c:autoTitleDeleted val=\"1\"/>";
    else
        xml += "<c:title>" + RichText(title) + "<c:overlay val=\"0\"/></c:title><c:autoTitleDeleted val=\"0\"/>";
    xml += "<c:plotArea><c:layout/><c:scatterChart><c:scatterStyle val=\"lineMarker\"/><c:varyColors val=\"0\"/>";
    for (std::size_t i = 0; i < series.size(); ++i) {
        const Series &s = series[i];
        xml += "<c:ser><c:idx val=\"" + std::to_string(i) + "\"/><c:order val=\"" + std::to_string(i) +
               "\"/><c:tx><c:v>" + Escaped(s.name) + "</c:v></c:tx><c:spPr><a:ln w=\"" +
               std::to_string(kSeriesLineWidth) + "\" cap=\"rnd\"><a:solidFill><a:srgbClr val=\"" +
               ColourHex(s.colour) + "\"/></a:solidFill><a:round/></a:ln></c:spPr>"
               "<c:marker><c:symbol val=\"none\"/></c:marker><c:xVal><c:numRef><c:f>" +
               Escaped(RangeOf(s, 1)) + "</c:f>" + NumberCache(s.t) + "</c:numRef></c:xVal><c:yVal><c:numRef><c:f>" +
               Escaped(RangeOf(s, 3)) + "</c:f>" + NumberCache(s.h) +
               "</c:numRef></c:yVal><c:smooth val=\"0\"/></c:ser>";
    }
    xml += "<c:axId val=\"1\"/><c:axId val=\"2\"/></c:scatterChart>" +
           ValueAxis(1, 2, "b", kTimeAxisTitle, frame.tMax) + ValueAxis(2, 1, "l", kHeightAxisTitle, frame.hMax) +
           "</c:plotArea>";
    if (title.empty())
        xml += "<c:legend><c:legendPos val=\"b\"/><c:overlay val=\"0\"/></c:legend>";
    return xml + "<c:plotVisOnly val=\"1\"/><c:dispBlanksAs val=\"gap\"/></c:chart></c:chartSpace>";
}

std::string Marker(const char *element, int column, int row)
{
    return std::string("<xdr:") + element + "><xdr:col>" + std::to_string(column) +
           "</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>" + std::to_string(row) +
           "</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:" + element + ">";
}

// A drawing part holding one chart (its relationship rId1).
std::string DrawingXml(const Anchor &at, std::size_t chartNumber)
{
    return std::string(kXmlDeclaration) +
           "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
           "xmlns:a=\"" +
           kDrawingNamespace + "\"><xdr:oneCellAnchor>" + Marker("from", at.column, at.row) + "<xdr:ext cx=\"" +
           std::to_string(kPictureWidth * kEmuPerPixel) + "\" cy=\"" + std::to_string(kPictureHeight * kEmuPerPixel) +
           "\"/>" +
           "<xdr:graphicFrame macro=\"\"><xdr:nvGraphicFramePr><xdr:cNvPr id=\"2\" name=\"Graf " +
           std::to_string(chartNumber) +
           "\"/><xdr:cNvGraphicFramePr/></xdr:nvGraphicFramePr><xdr:xfrm><a:off x=\"0\" y=\"0\"/>"
           "<a:ext cx=\"0\" cy=\"0\"/></xdr:xfrm><a:graphic><a:graphicData "
           "uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\"><c:chart xmlns:c=\"" +
           kChartNamespace + "\" xmlns:r=\"" + kRelationshipsNamespace +
           "\" r:id=\"rId1\"/></a:graphicData></a:graphic></xdr:graphicFrame><xdr:clientData/>"
           "</xdr:oneCellAnchor></xdr:wsDr>";
}

std::string Relationships(const std::vector<std::pair<std::string, std::string>> &typeAndTarget)
{
    std::string xml = std::string(kXmlDeclaration) +
                      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (std::size_t i = 0; i < typeAndTarget.size(); ++i)
        xml += "<Relationship Id=\"rId" + std::to_string(i + 1) + "\" Type=\"" + kRelationshipType +
               typeAndTarget[i].first + "\" Target=\"" + typeAndTarget[i].second + "\"/>";
    return xml + "</Relationships>";
}

std::string SheetXml(const std::string &sheetData, bool first, bool withDrawing, bool wideColumns)
{
    return std::string(kXmlDeclaration) + "<worksheet xmlns=\"" + kMainNamespace + "\" xmlns:r=\"" +
           kRelationshipsNamespace + "\"><sheetViews><sheetView" + (first ? " tabSelected=\"1\"" : "") +
           " workbookViewId=\"0\"/></sheetViews>" +
           (wideColumns ? "<cols><col min=\"1\" max=\"6\" width=\"20\" customWidth=\"1\"/></cols>" : "") +
           sheetData + (withDrawing ? "<drawing r:id=\"rId1\"/>" : "") + "</worksheet>";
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

std::string WorkbookSheetName(std::size_t number, std::int32_t curveIndex, Palette palette)
{
    return "Křivka " + std::to_string(number) + " (" + ColourName(curveIndex, palette) + ")";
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

CurveSheet CurveSheetOf(std::size_t number, const CurveAccount &c, const CurveSteps &curve, SharedStrings &strings)
{
    CurveSheet sheet{WorkbookSheetName(number, c.colourIndex, c.palette), {}, std::nullopt, {}};
    SheetRows rows(strings);
    HeaderCells(rows, kHeaderRow, std::string("v0,k,") + kResultsHeader);
    const std::optional<Real> v0 = ReadReal(c.v0Text);
    const std::optional<Real> k = ReadReal(c.kText);
    if (v0 && k) {
        rows.Number(0, kResultsRow, *v0);
        rows.Number(1, kResultsRow, *k);
        try {
            const ThrowResults results = ComputeThrow(*v0);
            rows.Number(2, kResultsRow, results.t_v, kTwoDecimals);
            rows.Number(3, kResultsRow, results.h_max, kTwoDecimals);
            sheet.frame = {PositiveBound(results.t_flight), PositiveBound(results.h_scale)};
            if (const std::optional<Top> top = ExactTop(*v0, *k)) {
                rows.Number(4, kResultsRow, top->t);
                rows.Number(5, kResultsRow, top->h);
            }
        } catch (const ArithmeticError &) {
            // The step rows end with the error's text.
        }
    }
    HeaderCells(rows, kStepHeaderRow, kStepTableHeader);
    Series series{CurveHeaderLine(number, c), PenColorFor(c.palette, c.colourIndex), sheet.name, kFirstStepRow - 1, {}, {}};
    int row = kFirstStepRow;
    for (const StepRow &r : curve.rows) {
        rows.Integer(0, row, r.step);
        rows.Number(1, row, r.t);
        rows.Number(2, row, r.v);
        rows.Number(3, row, r.h);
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
                           std::int32_t pictureHeight)
{
    const std::vector<CurveSteps> steps = StepsOfCurves(curves, pictureWidth, pictureHeight);
    SharedStrings strings;
    std::vector<std::string> sheetNames{kOverviewSheetName};
    std::vector<std::string> sheets;
    std::vector<Series> allSeries;
    Frame overviewFrame;
    // The parts of each curve's sheet: its XML and, with steps, a chart.
    std::vector<std::pair<std::size_t, std::string>> charts; // sheet number (from 1), chart XML

    for (std::size_t i = 0; i < curves.size(); ++i) {
        CurveSheet sheet = CurveSheetOf(i + 1, curves[i], steps[i], strings);
        sheets.push_back(std::move(sheet.xml));
        sheetNames.push_back(sheet.name);
        if (sheet.series) {
            charts.emplace_back(sheets.size() + 1, ChartXml({*sheet.series}, sheet.frame, sheet.series->name));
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
    std::string types = std::string(kXmlDeclaration) +
                        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package."
                        "relationships+xml\"/><Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" +
                        kContentType + "spreadsheetml.sheet.main+xml\"/><Override PartName=\"/xl/styles.xml\" "
                        "ContentType=\"" + kContentType + "spreadsheetml.styles+xml\"/><Override "
                        "PartName=\"/xl/sharedStrings.xml\" ContentType=\"" + kContentType +
                        "spreadsheetml.sharedStrings+xml\"/>";
    for (std::size_t s = 1; s <= sheetCount; ++s)
        types += "<Override PartName=\"/xl/worksheets/sheet" + std::to_string(s) + ".xml\" ContentType=\"" +
                 kContentType + "spreadsheetml.worksheet+xml\"/>";
    const std::size_t chartCount = charts.size() + (overviewChart ? 1 : 0);
    for (std::size_t n = 1; n <= chartCount; ++n)
        types += "<Override PartName=\"/xl/drawings/drawing" + std::to_string(n) + ".xml\" ContentType=\"" +
                 kContentType + "drawing+xml\"/><Override PartName=\"/xl/charts/chart" + std::to_string(n) +
                 ".xml\" ContentType=\"" + kContentType + "drawingml.chart+xml\"/>";
    zip.Add("[Content_Types].xml", types + "</Types>");
    zip.Add("_rels/.rels", Relationships({{"officeDocument", "xl/workbook.xml"}}));

    std::string workbook = std::string(kXmlDeclaration) + "<workbook xmlns=\"" + kMainNamespace + "\" xmlns:r=\"" +
                           kRelationshipsNamespace + "\"><bookViews><workbookView activeTab=\"0\"/></bookViews>"
                           "<sheets>";
    std::vector<std::pair<std::string, std::string>> workbookParts;
    for (std::size_t s = 1; s <= sheetCount; ++s) {
        workbook += "<sheet name=\"" + Escaped(sheetNames[s - 1]) + "\" sheetId=\"" + std::to_string(s) +
                    "\" r:id=\"rId" + std::to_string(s) + "\"/>";
        workbookParts.emplace_back("worksheet", "worksheets/sheet" + std::to_string(s) + ".xml");
    }
    workbookParts.emplace_back("styles", "styles.xml");
    workbookParts.emplace_back("sharedStrings", "sharedStrings.xml");
    zip.Add("xl/workbook.xml", workbook + "</sheets></workbook>");
    zip.Add("xl/_rels/workbook.xml.rels", Relationships(workbookParts));
    zip.Add("xl/styles.xml", std::string(kXmlDeclaration) + "<styleSheet xmlns=\"" + kMainNamespace + "\">" +
                                 kStylesXml + "</styleSheet>");

    // The sheets, each with its drawing and chart: the overview's is number
    // 1, a curve's follows in order.
    const auto addChart = [&zip](std::size_t sheet, std::size_t n, const Anchor &at, const std::string &chart) {
        const std::string number = std::to_string(n);
        zip.Add("xl/worksheets/_rels/sheet" + std::to_string(sheet) + ".xml.rels",
                Relationships({{"drawing", "../drawings/drawing" + number + ".xml"}}));
        zip.Add("xl/drawings/drawing" + number + ".xml", DrawingXml(at, n));
        zip.Add("xl/drawings/_rels/drawing" + number + ".xml.rels",
                Relationships({{"chart", "../charts/chart" + number + ".xml"}}));
        zip.Add("xl/charts/chart" + number + ".xml", chart);
    };
    zip.Add("xl/worksheets/sheet1.xml", SheetXml("<sheetData/>", true, overviewChart, false));
    std::size_t chartNumber = 0;
    if (overviewChart)
        addChart(1, ++chartNumber, kOverviewAnchor, ChartXml(allSeries, overviewFrame, ""));
    std::size_t next = 0;
    for (std::size_t s = 2; s <= sheetCount; ++s) {
        zip.Add("xl/worksheets/sheet" + std::to_string(s) + ".xml", sheets[s - 2]);
        if (next < charts.size() && charts[next].first == s)
            addChart(s, ++chartNumber, kCurveAnchor, charts[next++].second);
    }
    // Written last, once every sheet has counted its texts.
    zip.Add("xl/sharedStrings.xml", strings.Xml());
    return zip.Bytes();
}

} // namespace vrh
