// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The probe and the data out, in plain C++: which step of which curve the
// pointer and the keys pick, checked against the rows vrh-data lists for the
// same inputs, the readout's text, the marker drawn over a copy of the
// picture, the readout's place, and the CSV of the curves shown against
// vrh-data byte for byte.
#include "cli/data_command.h"
#include "form/curves_csv.h"
#include "form/curves_link.h"
#include "form/picture_description.h"
#include "form/probe.h"
#include "form/probe_overlay.h"
#include "numbers/arithmetic.h"
#include "throw/curve_data.h"
#include "throw/frame.h"
#include "throw/reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace vrh {
namespace {

// Both values stay text, as typed, so that inputs such as " 1e1" with its leading space, or
// "8e-3", reach the code under test unchanged. The strings are not owned; the tests pass literals.
struct Input {
    std::int32_t colourIndex;
    const char *v0;
    const char *k;
};

// Keeps the order of the inputs, so curve 1 of a test case is element 0 here. The last two members
// of each account start out empty; only the colour and the two texts are given.
std::vector<CurveAccount> Accounts(const std::vector<Input> &inputs)
{
    std::vector<CurveAccount> curves;
    for (const Input &input : inputs)
        curves.push_back({input.colourIndex, input.v0, input.k, {}, {}});
    return curves;
}

// vrh-data's output for one input: standard output and error.
struct DataRun {
    std::string out;
    std::string err;
};

// Calls the command in this process with string streams in place of the console. The error text is
// kept beside the output because inputs that end in an error are compared too.
DataRun RunData(const Input &input)
{
    std::ostringstream out, err;
    RunDataCommand({input.v0, input.k}, out, err);
    return {out.str(), err.str()};
}

// vrh-data's step rows for one input, as printed.
std::vector<std::string> DataRows(const Input &input)
{
    std::istringstream lines(RunData(input).out);
    std::string line;
    // The loop also consumes the header line, so the next line read is the row of the start. That
    // makes the index in the result equal to the step's number: rows[60] is step 60. If the header
    // never came, the result would be empty, which the caller asserts against.
    while (std::getline(lines, line) && line != kStepTableHeader) {
    }
    std::vector<std::string> rows;
    while (std::getline(lines, line))
        rows.push_back(line);
    return rows;
}

// A cell of a row, read back (21 digits read back to the very value).
Real Cell(const std::string &row, int index)
{
    // Counts cells from 0, so index 3 reads four cells and keeps the last. The row must have that
    // many cells and the chosen one must read as a number, because the result is dereferenced
    // unchecked.
    std::istringstream cells(row);
    std::string cell;
    for (int i = 0; i <= index; ++i)
        std::getline(cells, cell, ',');
    return *ReadReal(cell);
}

// Which of vrh-data's rows the marker should be on.
enum class Row {
    Step,    // the row of step `step`
    Highest, // the first of the highest rows, the start counting
    Last,    // the last row printed
};

// A tagged value: x and y count only for Point, move only for Key. The defaults let the helpers
// below fill in just what their kind needs.
struct Action {
    enum class Kind { Point, Key, Leave } kind;
    double x = 0;
    double y = 0;
    Probe::Move move = Probe::Move::NextStep;
};

Action PointAt(double x, double y) { return {Action::Kind::Point, x, y}; }
Action Key(Probe::Move move) { return {Action::Kind::Key, 0, 0, move}; }
Action Leave() { return {Action::Kind::Leave}; }

// One row of the table: the actions are replayed in order on a fresh probe and only the final
// marker is checked.
struct ProbeCase {
    const char *scenario;
    std::vector<Input> curves;
    std::vector<Action> actions;
    // Where the marker ends: the curve (from 1) and its row; no curve, no marker.
    std::optional<std::size_t> curve;
    Row row;
    // Index into the printed rows, counted from 0 at the start. It is used only with Row::Step;
    // the other cases carry a 0 that nobody reads.
    std::int64_t step;
    const char *readout; // nullptr: not checked
};

// GoogleTest finds this by argument-dependent lookup and prints the scenario's name in a failure
// instead of a dump of the struct's bytes.
void PrintTo(const ProbeCase &c, std::ostream *out)
{
    *out << c.scenario;
}

using Move = Probe::Move;

// The first number is the colour index, which the expected readouts name: 0 is černá, 2 zelená, 4
// žlutá. Indices 0, 2 and 4 are also the ones a link leaves out for three curves, so changing them
// here changes the link tests.
const Input kReference{0, "10", "0.008"};
const Input kNoResistance{2, "10", "0"};
const Input kStrong{4, "10", "0.1"};

// A step takes one pixel column: x 100.5 gives step 60 and x 258.5 step 218, 158 further in both.
// Changing curve keeps the column, hence step 218 again in UpKeepsTheColumn; where the other curve
// is already over, its last row is taken. In LeftAndRightOneStep the keys add up to one step past
// the top, so 178 means that the top is row 177. Each scenario becomes part of a test's name, so
// it must be unique and hold only letters, digits and underscores.
const std::vector<ProbeCase> kProbeCases = {
    {"PointerOnAStepPicksIt", {kReference}, {PointAt(100.5, 221.5)}, 1, Row::Step, 60, nullptr},
    {"PointerBesideTheCurvePicksTheNearestStep", {kReference}, {PointAt(101.4, 219.9)}, 1, Row::Step, 61, nullptr},
    {"NearestCurveOfThree", {kReference, kNoResistance, kStrong}, {PointAt(258.5, 12)}, 2, Row::Step, 218,
     "Křivka 2, zelená: t = 1.00 s, h = 4.98 m, v = 0.01 m/s"},
    {"CurveDrawnLastOfThree", {kReference, kNoResistance, kStrong}, {PointAt(100.5, 300.5)}, 3, Row::Step, 60,
     "Křivka 3, žlutá: t = 0.27 s, h = 1.08 m, v = 1.26 m/s"},
    {"TopOfTheLastCurve", {kReference, kNoResistance}, {Key(Move::Top)}, 2, Row::Highest, 0,
     "Křivka 2, zelená: t = 1.00 s, h = 4.98 m, v = 0.01 m/s"},
    {"TopOfTheCurvePointedAt", {kReference}, {PointAt(300, 300), Key(Move::Top)}, 1, Row::Highest, 0,
     "Křivka 1, černá: t = 0.81 s, h = 3.64 m, v = 0.04 m/s"},
    {"Landing", {kReference}, {Key(Move::Landing)}, 1, Row::Last, 0,
     "Křivka 1, černá: t = 1.63 s, h = -0.01 m, v = -9.91 m/s"},
    {"RightFromNothingStartsAtTheStart", {kReference}, {Key(Move::NextStep)}, 1, Row::Step, 0,
     "Křivka 1, černá: t = 0.00 s, h = 0.00 m, v = 10.00 m/s"},
    {"LeftAndRightOneStep", {kReference},
     {Key(Move::Top), Key(Move::NextStep), Key(Move::NextStep), Key(Move::PreviousStep)}, 1, Row::Step, 178, nullptr},
    {"LeftStopsAtTheStart", {kReference}, {Key(Move::NextStep), Key(Move::PreviousStep)}, 1, Row::Step, 0, nullptr},
    {"RightStopsAtTheLanding", {kReference}, {Key(Move::Landing), Key(Move::NextStep)}, 1, Row::Last, 0, nullptr},
    {"UpKeepsTheColumn", {kReference, kNoResistance}, {PointAt(258.5, 12), Key(Move::PreviousCurve)}, 1,
     Row::Step, 218, nullptr},
    {"DownPastALandingTakesTheLastStep", {kNoResistance, kStrong},
     {Key(Move::Landing), Key(Move::PreviousCurve), Key(Move::Landing), Key(Move::NextCurve)}, 2, Row::Last, 0,
     nullptr},
    {"DownStopsAtTheLastCurve", {kReference, kNoResistance},
     {PointAt(100.5, 221.5), Key(Move::NextCurve), Key(Move::NextCurve)}, 2, Row::Step, 60, nullptr},
    {"LeavesOverTheTopEdge", {{0, "5", "-0.01"}}, {Key(Move::Top)}, 1, Row::Highest, 0,
     "Křivka 1, černá: t = 0.55 s, h = 1.43 m, v = 0.02 m/s (nad horním okrajem obrázku)"},
    {"PointerAtTheTopEdgePicksAStepInThePicture", {{0, "5", "-0.01"}}, {PointAt(202.5, 0)}, 1, Row::Step, 161,
     nullptr},
    {"LeavesOnTheRight", {{0, "2", "-0.25"}}, {Key(Move::Landing)}, 1, Row::Last, 0,
     "Křivka 1, černá: t = 0.50 s, h = 1.00 m, v = 2.00 m/s (nad horním okrajem obrázku)"},
    {"ErrorMidCurveEndsTheSteps", {{0, "10", "-0.02"}}, {Key(Move::Landing)}, 1, Row::Last, 0, nullptr},
    {"ErrorBeforeTheFirstPointLeavesTheStart", {{0, "0", "0.008"}}, {Key(Move::Landing)}, 1, Row::Step, 0,
     "Křivka 1, černá: t = 0.00 s, h = 0.00 m, v = 0.00 m/s"},
    {"PointerLeaves", {kReference}, {PointAt(100, 200), Leave()}, std::nullopt, Row::Step, 0, nullptr},
    {"NoCurveNoMarker", {}, {PointAt(100, 200), Key(Move::Top)}, std::nullopt, Row::Step, 0, nullptr},
};

// Holds no state of its own; it only ties the table's type to the parameterised test.
class ProbeChoices : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(ProbeChoices, AgainstVrhDataRows)
{
    const ProbeCase &c = GetParam();
    Probe probe;
    // The curves must be set before the actions are replayed, since pointing and keys choose among
    // the curves the probe holds, and setting curves drops the marker.
    probe.SetCurves(Accounts(c.curves), kPictureWidth, kPictureHeight);
    for (const Action &action : c.actions) {
        switch (action.kind) {
        case Action::Kind::Point: probe.PointAt(action.x, action.y); break;
        case Action::Kind::Key: probe.Step(action.move); break;
        case Action::Kind::Leave: probe.Leave(); break;
        }
    }
    // Without a marker the readout must be empty, not a leftover of the last step. The return
    // matters: below, the missing curve number would be dereferenced.
    if (!c.curve) {
        EXPECT_FALSE(probe.mark().has_value());
        EXPECT_EQ(probe.Readout(), "");
        return;
    }
    ASSERT_TRUE(probe.mark().has_value());
    // The probe counts curves from 0, the table from 1, as the readout does.
    EXPECT_EQ(probe.mark()->curve + 1, *c.curve);
    // The expected rows come from a separate run of the command for the curve named in the table,
    // not from the probe, so a wrong number in the probe cannot confirm itself.
    const std::vector<std::string> rows = DataRows(c.curves[*c.curve - 1]);
    ASSERT_FALSE(rows.empty());
    std::size_t expected = 0;
    switch (c.row) {
    case Row::Step: expected = static_cast<std::size_t>(c.step); break;
    case Row::Last: expected = rows.size() - 1; break;
    case Row::Highest:
        // The strict comparison keeps the first of equal heights: heights 1, 3, 3 give row 1.
        // Comparing with "not greater" would move on to row 2 and break the rule that the first
        // highest row wins.
        for (std::size_t i = 1; i < rows.size(); ++i)
            if (detail::Less(Cell(rows[expected], 3), Cell(rows[i], 3)))
                expected = i;
        break;
    }
    // Stops the test before the indexing below if a case names a step beyond the end of its curve.
    ASSERT_LT(expected, rows.size());
    EXPECT_EQ(probe.mark()->row, expected);
    // Compares the printed text, so the marked row must agree in every digit and not merely to the
    // readout's two decimals.
    EXPECT_EQ(StepRowText(probe.MarkedRow()), rows[expected]);
    if (c.readout) {
        EXPECT_EQ(probe.Readout(), c.readout);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ProbeChoices, ::testing::ValuesIn(kProbeCases),
                         [](const ::testing::TestParamInfo<ProbeCase> &info) {
                             // Names the tests after their scenarios, so a single case can be
                             // picked by a filter instead of by its index.
                             return std::string(info.param.scenario);
                         });

// The marker changes only when it moves, so a front end repaints and a
// screen reader hears only a new readout.
TEST(ProbeChoices, AnswersWhetherTheMarkerMoved)
{
    Probe probe;
    probe.SetCurves(Accounts({kReference}), kPictureWidth, kPictureHeight);
    EXPECT_TRUE(probe.PointAt(100.5, 204.5));
    // A tenth of a pixel away the same step is still the nearest, so the answer is false although
    // the pointer moved.
    EXPECT_FALSE(probe.PointAt(100.6, 204.4));
    EXPECT_TRUE(probe.Step(Move::NextStep));
    // With a single curve there is none below, so the key changes nothing.
    EXPECT_FALSE(probe.Step(Move::NextCurve));
    EXPECT_TRUE(probe.Leave());
    EXPECT_FALSE(probe.Leave());
    // New curves: the marker goes.
    probe.Step(Move::Top);
    // The first curve is the same as before, and still the marker must go: it is dropped for any
    // new set, not only when its own curve disappears.
    probe.SetCurves(Accounts({kReference, kNoResistance}), kPictureWidth, kPictureHeight);
    EXPECT_FALSE(probe.mark().has_value());
}

// The data of the picture: a quoted header line per curve, then vrh-data's
// own output for its inputs (with its error's text), byte for byte.
TEST(CurvesCsv, EachBlockIsVrhDataOutput)
{
    // The headers run parallel to the curves, one for each, and include their quotes.
    struct CsvCase {
        const char *scenario;
        std::vector<Input> curves;
        std::vector<const char *> headers;
    };
    // The header repeats the typed text, so " 1e1" leaves two spaces after the equals sign. The
    // number in it is the curve's position, not its colour: two curves of colour 0 are Křivka 1
    // and Křivka 2, both černá.
    const CsvCase cases[] = {
        {"NoCurve", {}, {}},
        {"Reference", {kReference}, {"\"Křivka 1, černá: v0 = 10, k = 0.008\""}},
        {"ThreeCurvesInTheirColours",
         {kReference, kNoResistance, kStrong},
         {"\"Křivka 1, černá: v0 = 10, k = 0.008\"", "\"Křivka 2, zelená: v0 = 10, k = 0\"",
          "\"Křivka 3, žlutá: v0 = 10, k = 0.1\""}},
        {"InputsAsTyped", {{0, " 1e1", "8e-3"}}, {"\"Křivka 1, černá: v0 =  1e1, k = 8e-3\""}},
        {"ErrorMidCurve", {{1, "10", "-0.02"}}, {"\"Křivka 1, červená: v0 = 10, k = -0.02\""}},
        {"ErrorBeforeTheFirstPoint", {{0, "0", "0.008"}, kReference},
         {"\"Křivka 1, černá: v0 = 0, k = 0.008\"", "\"Křivka 2, černá: v0 = 10, k = 0.008\""}},
        {"LeavesOnTheRight", {{0, "2", "-0.25"}}, {"\"Křivka 1, černá: v0 = 2, k = -0.25\""}},
    };
    for (const CsvCase &c : cases) {
        SCOPED_TRACE(c.scenario);
        std::string expected;
        for (std::size_t i = 0; i < c.curves.size(); ++i) {
            const DataRun run = RunData(c.curves[i]);
            // The empty line stands between blocks only. One curve has none before or after it,
            // and no curve at all gives an empty text.
            if (i > 0)
                expected += '\n';
            expected.append(c.headers[i]).append("\n").append(run.out).append(run.err);
        }
        const std::vector<CurveAccount> curves = Accounts(c.curves);
        EXPECT_EQ(CurvesCsv(curves, kPictureWidth, kPictureHeight), expected);
        // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding of the
        // Czech letters. The file is the same text with these three bytes in front, even when no
        // curve is shown.
        std::string file = "\xEF\xBB\xBF";
        file.append(expected);
        EXPECT_EQ(CurvesCsvFile(curves, kPictureWidth, kPictureHeight), file);
    }
}

// Copies the pixels out so that two pictures can be compared with one EXPECT_EQ. The width is
// widened before multiplying, so the count is not worked out in 32 bits on a 64-bit platform.
std::vector<Rgb> Pixels(const Raster &raster)
{
    return {raster.pixels(), raster.pixels() + static_cast<std::size_t>(raster.width()) * raster.height()};
}

// The marker is drawn on a copy: the picture keeps its pixels; on the copy
// the step's pixel has the curve's colour inside a black ring and a white
// rim, at every scale.
TEST(ProbeOverlay, MarkerOnACopyOfThePicture)
{
    // Two whole scales and two fractional ones, 1.25 and 3.8, where picture pixels do not fall
    // evenly on device pixels.
    const RenderScale scales[] = {{1, 1}, {2, 1}, {5, 4}, {19, 5}};
    for (const RenderScale scale : scales) {
        SCOPED_TRACE(std::to_string(scale.numerator) + "/" + std::to_string(scale.denominator));
        const Raster picture(ScaledWidth(kPictureWidth, scale), ScaledWidth(kPictureHeight, scale), kWhiteRgb);
        Probe probe;
        probe.SetCurves(Accounts({kNoResistance}), kPictureWidth, kPictureHeight);
        // Before anything is pointed at there is no marker, and the copy must equal the picture
        // pixel for pixel.
        EXPECT_EQ(Pixels(PictureWithProbe(picture, scale, probe)), Pixels(picture));
        probe.PointAt(100, 100);
        const Raster shown = PictureWithProbe(picture, scale, probe);
        // The point is in the unscaled picture's coordinates, so each use below goes through
        // DevicePixelOf first.
        const CurvePoint p = probe.MarkedRow().point;
        const auto at = [&](std::int64_t dx) {
            return shown.pixel(static_cast<std::int32_t>(DevicePixelOf(p.x, scale) + dx),
                               static_cast<std::int32_t>(DevicePixelOf(p.y, scale)));
        };
        // The ring is looked for four picture pixels to the right. Its distance is the difference
        // of two converted positions, not a converted 4: at 19/5 four pixels are 15.2 device
        // pixels, so the whole-pixel distance depends on where the step lies.
        const std::int64_t ring = DevicePixelOf(p.x + 4, scale) - DevicePixelOf(p.x, scale);
        EXPECT_EQ(at(0), 0xff008000u);
        EXPECT_EQ(at(ring), kBlackRgb);
        EXPECT_EQ(picture.pixel(static_cast<std::int32_t>(DevicePixelOf(p.x, scale)),
                                static_cast<std::int32_t>(DevicePixelOf(p.y, scale))),
                  kWhiteRgb);
    }
}

TEST(ProbeOverlay, ReadoutBesideTheMarkerInsideThePicture)
{
    // The step is in picture pixels and may lie far outside the picture; width and height are
    // those of the readout's box.
    struct PlaceCase {
        const char *scenario;
        CurvePoint step;
        std::int32_t width;
        std::int32_t height;
        PixelRect box;
    };
    // The box keeps 10 pixels from the step both ways. For step (100, 200) and a 300 by 20 box,
    // left is 100 + 10 and bottom is 200 - 10, giving 110, 170, 410, 190. If it does not fit on
    // the right, its right edge goes to x - 10: 490 for x 500. If it does not fit above, its top
    // goes to y + 10: 15 for y 5. A box that fits on neither side starts at 0.
    const PlaceCase cases[] = {
        {"UpAndRight", {100, 200}, 300, 20, {110, 170, 410, 190}},
        {"LeftNearTheRightEdge", {500, 200}, 300, 20, {190, 170, 490, 190}},
        {"BelowNearTheTop", {100, 5}, 300, 20, {110, 15, 410, 35}},
        {"LeftAndBelowInTheCorner", {500, 5}, 300, 20, {190, 15, 490, 35}},
        {"AStepAboveThePictureCountsAsOnItsEdge", {100, -5000}, 300, 20, {110, 10, 410, 30}},
        {"AStepBelowThePicture", {100, 9000}, 300, 20, {110, 410, 410, 430}},
        {"ABoxWiderThanThePicture", {300, 200}, 700, 20, {0, 170, 700, 190}},
        {"KeptInsideOnTheLeft", {50, 200}, 560, 20, {0, 170, 560, 190}},
    };
    for (const PlaceCase &c : cases) {
        const PixelRect box = PlaceReadout(c.step, c.width, c.height, kPictureWidth, kPictureHeight);
        EXPECT_EQ(box.left, c.box.left) << c.scenario;
        EXPECT_EQ(box.top, c.box.top) << c.scenario;
        EXPECT_EQ(box.right, c.box.right) << c.scenario;
        EXPECT_EQ(box.bottom, c.box.bottom) << c.scenario;
    }
}

// The link's text for the curves shown, and the curves read back from it.
TEST(CurvesLink, WrittenAndReadBack)
{
    struct LinkCase {
        const char *scenario;
        std::vector<Input> curves;
        const char *link;
    };
    // One v0 stands for all curves when they share it; otherwise there is one for each. Colours
    // are left out when they are the ones plain drawing gives, 0, 2, 4, and listed for all curves
    // otherwise, as in c=0,1. A space and a plus sign are percent-encoded, the minus sign is not.
    const LinkCase cases[] = {
        {"NoCurve", {}, ""},
        {"ANewInputBeforeEachFurtherCurve", {kReference, kNoResistance, kStrong}, "v0=10&k=0.008,0,0.1"},
        {"AnotherV0EachListsThemAll", {{0, "10", "0.008"}, {2, "20", "0.008"}}, "v0=10,20&k=0.008,0.008"},
        {"OtherColoursAreListed", {{0, "10", "0.008"}, {1, "10", "0"}}, "v0=10&k=0.008,0&c=0,1"},
        {"AFirstCurveInAnotherColour", {{3, "10", "0"}}, "v0=10&k=0&c=3"},
        {"SpacesAndSignsAsTyped", {{0, " 1e1", "+8E-3"}}, "v0=%201e1&k=%2B8E-3"},
    };
    for (const LinkCase &c : cases) {
        SCOPED_TRACE(c.scenario);
        const std::vector<CurveAccount> curves = Accounts(c.curves);
        EXPECT_EQ(CurvesLink(curves), c.link);
        // The empty link is written but not read back, because a bare "#" is refused as asking for
        // nothing.
        if (c.curves.empty())
            continue;
        const std::optional<std::vector<LinkedCurve>> read = ReadCurvesLink(std::string("#").append(c.link));
        ASSERT_TRUE(read.has_value());
        ASSERT_EQ(read->size(), curves.size());
        for (std::size_t i = 0; i < curves.size(); ++i) {
            // Texts are compared, not numbers: "+8E-3" must come back as typed and not as an equal
            // value spelled differently.
            EXPECT_EQ((*read)[i].v0Text, curves[i].v0Text);
            EXPECT_EQ((*read)[i].kText, curves[i].kText);
            EXPECT_EQ((*read)[i].colourIndex, curves[i].colourIndex);
        }
    }
}

// A damaged or hostile link asks for nothing; a value that is no number is
// still asked for (it is read, and answered, as a typed one).
TEST(CurvesLink, DamagedLinksAskForNothing)
{
    // The loop adds 50 values to the first, 51 in all, one more than a link may hold. The check
    // after the list removes the last ",0" and expects the remaining 50 to be accepted.
    std::string many = "v0=10&k=0";
    for (int i = 1; i < 51; ++i)
        many += ",0";
    const std::string tooLong = std::string("v0=10&k=").append(4090, '1');
    // "0." and 99 digits make a value of 101 characters. One character less is accepted below, so
    // the pair fixes the limit at 100.
    const std::string longValue = std::string("v0=10&k=0.").append(99, '1');
    // Each entry breaks one rule or more: v0 or k missing, a repeated or unknown key, a broken or
    // cut percent code, a control character, lists of unequal length, a repeated colour or one out
    // of range, an empty part between or after the "&" signs.
    const std::string hostile[] = {
        "", "#", "v0=10", "k=0", "v0=10&k=0&k=1", "v0=10&k=0&x=1", "v0=10&k=%zz", "v0=10&k=%2", "v0=10&k=%0A1",
        "v0=10&k=0%7F", "v0=10&k=0\n", "v0=1,2,3&k=0,1", "v0=10&k=0,1&c=0", "v0=10&k=0,1&c=2,2", "v0=10&k=0&c=-1",
        "v0=10&k=0&c=1001", "v0=10&k=0&c=x", "v0=10&k=0&", "v0&k=0", "v0=10&&k=0", many, tooLong, longValue,
        "v0=10&k=<script>alert(1)</script>&c=0&c=1",
    };
    for (const std::string &link : hostile)
        EXPECT_FALSE(ReadCurvesLink(link).has_value()) << link;
    EXPECT_TRUE(ReadCurvesLink(many.substr(0, many.size() - 2)).has_value());
    EXPECT_TRUE(ReadCurvesLink(longValue.substr(0, longValue.size() - 1)).has_value());

    // In a whole address only the part after "#" is read. The query in front has a key that would
    // be refused inside the link, yet the two curves are found.
    const std::optional<std::vector<LinkedCurve>> address =
        ReadCurvesLink("https://skola.example/vrh/index.html?scale=1#v0=10&k=0.008,0");
    ASSERT_TRUE(address.has_value());
    EXPECT_EQ(address->size(), 2u);

    // Reading checks the form of the link, not whether a value is a number. The text comes back
    // unchanged, and it is the drawing that answers it.
    const std::optional<std::vector<LinkedCurve>> notANumber = ReadCurvesLink("v0=10&k=<b>,1,2");
    ASSERT_TRUE(notANumber.has_value());
    EXPECT_EQ((*notANumber)[0].kText, "<b>");
}

// The view "Pro projektor" in the link: "p=1" after the curves, or alone;
// anything else in "p" is a damaged link.
TEST(CurvesLink, ProjectorViewWrittenAndReadBack)
{
    struct ViewCase {
        const char *scenario;
        std::vector<Input> curves;
        const char *link;
    };
    // With this palette even a picture without curves has a link, whereas the usual one gives an
    // empty text.
    const ViewCase cases[] = {
        {"NoCurve", {}, "p=1"},
        {"AfterTheCurves", {kReference, kNoResistance, kStrong}, "v0=10&k=0.008,0,0.1&p=1"},
        {"AfterTheColours", {{0, "10", "0.008"}, {1, "10", "0"}}, "v0=10&k=0.008,0&c=0,1&p=1"},
    };
    for (const ViewCase &c : cases) {
        SCOPED_TRACE(c.scenario);
        const std::vector<CurveAccount> curves = Accounts(c.curves);
        EXPECT_EQ(CurvesLink(curves, Palette::Projector), c.link);
        // Unlike in the test of plain links, the case without curves is read back too: "p=1" alone
        // is a valid picture with an empty list of curves.
        const std::optional<LinkedPicture> read = ReadLinkedPicture(std::string("#").append(c.link));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->palette, Palette::Projector);
        ASSERT_EQ(read->curves.size(), curves.size());
        for (std::size_t i = 0; i < curves.size(); ++i) {
            EXPECT_EQ(read->curves[i].kText, curves[i].kText);
            EXPECT_EQ(read->curves[i].colourIndex, curves[i].colourIndex);
        }
    }
    // The view is written last but may be read first, since the order of the keys does not matter.
    const std::optional<LinkedPicture> first = ReadLinkedPicture("p=1&v0=10&k=0");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->palette, Palette::Projector);
    EXPECT_EQ(first->curves.size(), 1u);
    const std::optional<LinkedPicture> usual = ReadLinkedPicture("v0=10&k=0");
    ASSERT_TRUE(usual.has_value());
    EXPECT_EQ(usual->palette, Palette::Usual);
    EXPECT_EQ(CurvesLink({}, Palette::Usual), "");

    // The view may stand alone, but half a curve may not: v0 needs k, k needs v0, and colours need
    // curves. The key is case-sensitive and may appear once.
    const std::string damaged[] = {
        "p=0", "p=", "p=2", "p=1,1", "p=1&p=1", "p=1&", "p=1&v0=10", "p=1&k=0", "p=1&c=0", "v0=10&k=0&p=0",
        "v0=10&k=0&p=yes", "P=1", "p", "p=1%0A",
    };
    for (const std::string &link : damaged) {
        EXPECT_FALSE(ReadLinkedPicture(link).has_value()) << link;
        // Both readers must refuse the same damage, or a link could give curves through one and
        // nothing through the other.
        EXPECT_FALSE(ReadCurvesLink(link).has_value()) << link;
    }
}

// The curves drawn again as a pupil would draw them; a value that does not
// read draws nothing and gets the typed text's message from "Kreslení".
TEST(CurvesLink, DrawnAsAPupilWould)
{
    // The steps are the log of calls expected on the form, in order, with the text put into each
    // field.
    struct DrawCase {
        const char *scenario;
        const char *link;
        std::vector<std::string> steps;
    };
    // A curve's colour is the form's counter when it is drawn, and both "new" and "draw" add one.
    // For c=1,4 one "new" takes 0 to 1, the drawing makes it 2, and two more "new" reach 4. In
    // 0%2C5 the encoded comma belongs to the value, so it is one unreadable k, "0,5". Then only
    // that curve goes through the form, and the readable ones around it are not drawn.
    const DrawCase cases[] = {
        {"ThreeCurves", "v0=10&k=0.008,0,0.1",
         {"v0=10", "k=0.008", "draw", "new", "v0=10", "k=0", "draw", "new", "v0=10", "k=0.1", "draw"}},
        {"OtherColours", "v0=10,20&k=0,0&c=1,4",
         {"new", "v0=10", "k=0", "draw", "new", "new", "v0=20", "k=0", "draw"}},
        {"AnErrorEndsOnlyItsCurve", "v0=10&k=-0.02,0",
         {"v0=10", "k=-0.02", "draw", "error", "new", "v0=10", "k=0", "draw"}},
        {"AValueThatIsNoNumberDrawsNothing", "v0=10&k=0.008,0%2C5,0", {"v0=10", "k=0,5", "draw"}},
        {"AnUnreadableV0", "v0=abc&k=0", {"v0=abc", "k=0", "draw"}},
    };
    for (const DrawCase &c : cases) {
        SCOPED_TRACE(c.scenario);
        std::vector<std::string> steps;
        std::int32_t counter = 0;
        // Remembers the last k put into the form, so that the drawing below can fail for one
        // chosen value.
        std::string k;
        const LinkedDrawing form{
            [&](FormView::Field field, const std::string &text) {
                std::string step = field == FormView::Field::V0 ? "v0=" : "k=";
                steps.push_back(step.append(text));
                if (field == FormView::Field::K)
                    k = text;
            },
            [&] {
                steps.push_back("new");
                ++counter;
            },
            [&] {
                steps.push_back("draw");
                // Counted before the throw, because a failed drawing uses up its number too. In
                // AnErrorEndsOnlyItsCurve the counter is then 1 and a single "new" reaches colour
                // 2; counted after the throw, it would still be 0 and a second "new" would appear.
                ++counter;
                if (k == "-0.02")
                    throw ArithmeticError(ArithmeticErrorKind::InvalidOperation);
            },
            [&] { return counter; },
            [&](const std::exception_ptr &) { steps.push_back("error"); },
        };
        const std::optional<std::vector<LinkedCurve>> curves = ReadCurvesLink(c.link);
        ASSERT_TRUE(curves.has_value());
        DrawLinkedCurves(*curves, form);
        // Comparing the whole log checks the order as well: "new" comes before the fields are
        // filled, and "error" directly after the drawing that failed.
        EXPECT_EQ(steps, c.steps);
    }
}

} // namespace
} // namespace vrh
