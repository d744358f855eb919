// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The flight played, in plain C++ with a fake clock: the step the ball is on
// at each elapsed time, checked against the rows vrh-data lists for the same
// inputs (the last row whose time is at most the flight time, compared as
// the model's own 80-bit numbers), paused, stepped, slowed, very short and
// very long flights and curves that end at an error or leave the picture;
// the pace's round factors; what a screen reader is told; the balls drawn
// over a copy of the picture.
#include "cli/data_command.h"
#include "form/curve_steps.h"
#include "form/flight_balls.h"
#include "form/flight_player.h"
#include "numbers/arithmetic.h"
#include "plot/curve_colors.h"
#include "throw/curve_data.h"
#include "throw/frame.h"
#include "throw/reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace vrh {
namespace {

// One curve's inputs, kept as text. StepsOf and DataRows both read v0 and k from here, so the
// player's steps and vrh-data's rows come from identical digits. A case that gave the two sides
// different text would compare two different flights.
struct Input {
    // Used only for the player's curve; DataRows leaves it out. In the expected texts 0 reads as
    // "černá" and 2 as "zelená".
    std::int32_t colourIndex;
    const char *v0;
    const char *k;
};

CurveSteps StepsOf(const Input &input)
{
    // The list holds a single curve, so its number is 1 whatever its colour: kShort has colour
    // index 2 and still reads "Křivka 1, zelená". With at(), a missing result throws instead of
    // reading past the end.
    return StepsOfCurves({{input.colourIndex, input.v0, input.k, {}, {}}}, kPictureWidth, kPictureHeight).at(0);
}

// vrh-data's step rows for one input, as printed.
std::vector<std::string> DataRows(const Input &input)
{
    // Errors get a stream of their own, so their text cannot be counted as rows.
    std::ostringstream out, err;
    RunDataCommand({input.v0, input.k}, out, err);
    std::istringstream lines(out.str());
    std::string line;
    // The empty body skips every line up to and including the table's header. Without a header the
    // stream runs out here, the rows stay empty, and the size check in AgainstVrhDataRows fails.
    while (std::getline(lines, line) && line != kStepTableHeader) {
    }
    std::vector<std::string> rows;
    // Every line after the header counts as a row, so text printed below the table would upset the
    // row count.
    while (std::getline(lines, line))
        rows.push_back(line);
    return rows;
}

// The magnitude of a row's time, read back from vrh-data's 21 digits.
Real RowTime(const std::string &row)
{
    std::istringstream cells(row);
    std::string cell;
    // The first cell is read only to get past it; the second read overwrites it with the time.
    std::getline(cells, cell, ',');
    std::getline(cells, cell, ',');
    // The magnitude is taken because a downwards throw such as kDownwards runs back in time, while
    // the player counts elapsed time forwards. The cell must parse, as the result is dereferenced
    // unchecked.
    return detail::Abs(*ReadReal(cell));
}

// The row whose time is `t`: the last whose time's magnitude is at most t.
std::size_t RowOfTime(const std::vector<std::string> &rows, const char *t)
{
    // The limit goes through the same reader as the rows' times, so "0.1" is not first rounded to
    // a double, which could move the boundary by a row.
    const Real limit = *ReadReal(t);
    std::size_t row = 0;
    // There is no early exit: the last match wins, which relies on the magnitudes rising from row
    // to row. With times 0, 0.4 and 0.6 and a limit of 0.5, rows 0 and 1 match and the result is
    // 1. With no match, or no rows, it stays 0.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (detail::LessEqual(RowTime(rows[i]), limit))
            row = i;
    return row;
}

// One scripted call to the player. Step reads only the move, Stop reads neither value, and the
// other kinds read only the clock.
struct Action {
    enum class Kind { Play, Tick, Space, Slow, Fast, Step, Stop } kind;
    // The fake clock's reading in seconds, not the flight's time: Play(100) followed by
    // Tick(100.5) means half a second of playing.
    double clock = 0;
    Probe::Move move = Probe::Move::NextStep;
};

Action Play(double clock) { return {Action::Kind::Play, clock}; }
Action Tick(double clock) { return {Action::Kind::Tick, clock}; }
Action Space(double clock) { return {Action::Kind::Space, clock}; }
Action Slow(double clock) { return {Action::Kind::Slow, clock}; }
Action Fast(double clock) { return {Action::Kind::Fast, clock}; }
// Step takes no clock, so the 0 is only a filler.
Action Key(Probe::Move move) { return {Action::Kind::Step, 0, move}; }
Action Stop() { return {Action::Kind::Stop}; }

using State = FlightPlayer::State;
using Move = Probe::Move;

// Where the ball should be: the row of a flight time, then so many rows on;
// or the top, or the last row.
struct Expected {
    enum class Kind { Time, Top, Last } kind;
    // Text rather than a number, so that RowOfTime can read it at the model's precision.
    const char *time = "0";
    // Signed: -1 means one row before the one named by the kind. It is not applied to Top.
    int rowsOn = 0;
};
// The time is the flight's own, after the pace is applied. A clock two seconds into slow motion is
// therefore AtTime("0.5").
Expected AtTime(const char *t, int rowsOn = 0) { return {Expected::Kind::Time, t, rowsOn}; }
Expected AtTop() { return {Expected::Kind::Top}; }
// The "0" only fills the time's place, as Last does not read it.
Expected AtLast(int rowsOn = 0) { return {Expected::Kind::Last, "0", rowsOn}; }

// A script of actions with the state, row and readout expected after the last of them. Nothing in
// between is checked, apart from Play succeeding.
struct PlayCase {
    // Also becomes the test's name, so it must be unique in its list and hold only letters, digits
    // and underscores.
    const char *scenario;
    Input curve;
    std::vector<Action> actions;
    State state;
    Expected ball;
    // An empty string is not the same as nullptr: it demands an empty readout, as StopDismisses
    // does.
    const char *readout; // nullptr: not checked
};

// GoogleTest finds this by the argument's type, so it has to stay in the type's namespace. Without
// it a failure would print the struct's raw bytes.
void PrintTo(const PlayCase &c, std::ostream *out)
{
    *out << c.scenario;
}

const Input kReference{0, "10", "0.008"};   // lands at 1.63 s: real time
// At 10× the play would last 1.99 s, just under the shortest allowed, so the factor is 20 and the
// play takes about 3.98 s. Two seconds on the clock are then 0.1 s of flight.
const Input kShort{2, "1", "0.008"};        // lands at 0.199 s: slowed 20×
// 19975 s at 1000× play in just under 20 s: a tick at 19.9 is still in flight and one at 20 is
// past the landing. Slow motion divides the factor to 250×, so ten seconds reach 2500 s.
const Input kLong{0, "100000", "0"};        // lands at 19975 s: sped up 1000×
// So short that it plays at 100×: one second on the clock is 0.01 s of flight, and the last row
// comes after about 3.7 s.
const Input kError{0, "10", "-1"};          // an invalid operation after 0.037 s
const Input kLeaves{0, "10", "-0.01"};      // cut off on the right at 2.51 s
const Input kDownwards{0, "-10", "0.008"};  // the same path back in time

// The clock values are chosen so that the expected flight time can be worked out by hand. In
// ResumedRunsOnFromThePause the flight runs 0.25 s until the pause at 100.25, the tick at 150 adds
// nothing, and the 0.25 s from the resume at 200 bring it to 0.5 s. In SlowMotionFromMidFlight
// 0.25 s pass in real time, then one second at a quarter adds another 0.25 s.
const std::vector<PlayCase> kPlayCases = {
    {"StartsAtTheStart", kReference, {Play(100), Tick(100)}, State::Playing, AtTime("0"),
     "Křivka 1, černá: t = 0.00 s, h = 0.00 m, v = 10.00 m/s"},
    {"RealTimeAfterHalfASecond", kReference, {Play(100), Tick(100.5)}, State::Playing, AtTime("0.5"), nullptr},
    {"EachFrameTheStepOfItsTime", kReference, {Play(7), Tick(7.1), Tick(7.2), Tick(7.8)}, State::Playing,
     AtTime("0.8"), nullptr},
    {"ClockGoingBackHoldsTheBall", kReference, {Play(100), Tick(100.5), Tick(100.2)}, State::Playing, AtTime("0.5"),
     nullptr},
    {"EndsOnTheLanding", kReference, {Play(0), Tick(1), Tick(1.7)}, State::Ended, AtLast(),
     "Křivka 1, černá: t = 1.63 s, h = -0.01 m, v = -9.91 m/s"},
    {"PausedHolds", kReference, {Play(100), Tick(100.5), Space(100.5), Tick(103)}, State::Paused, AtTime("0.5"),
     nullptr},
    {"ResumedRunsOnFromThePause", kReference,
     {Play(100), Tick(100.1), Space(100.25), Tick(150), Space(200), Tick(200.25)},
     State::Playing, AtTime("0.5"), nullptr},
    {"PausedRightStepsOne", kReference, {Play(0), Tick(0.5), Space(0.5), Key(Move::NextStep), Key(Move::NextStep)},
     State::Paused, AtTime("0.5", 2), nullptr},
    {"PausedLeftStepsBack", kReference, {Play(0), Tick(0.5), Space(0.5), Key(Move::PreviousStep)}, State::Paused,
     AtTime("0.5", -1), nullptr},
    {"LeftStopsAtTheStart", kReference, {Play(0), Space(0), Key(Move::PreviousStep)}, State::Paused, AtTime("0"),
     nullptr},
    {"PausedCtrlRightToTheTop", kReference, {Play(0), Space(0.1), Key(Move::Top)}, State::Paused, AtTop(),
     "Křivka 1, černá: t = 0.81 s, h = 3.64 m, v = 0.04 m/s"},
    {"SteppedThenResumedRunsFromTheStep", kReference,
     {Play(0), Space(0.25), Key(Move::NextStep), Space(10), Tick(10.001)}, State::Playing, AtTime("0.25", 1),
     nullptr},
    {"PlayingArrowsDoNothing", kReference, {Play(0), Tick(0.5), Key(Move::NextStep), Key(Move::Landing)},
     State::Playing, AtTime("0.5"), nullptr},
    {"UpAndDownDoNothingPaused", kReference, {Play(0), Tick(0.5), Space(0.5), Key(Move::PreviousCurve)},
     State::Paused, AtTime("0.5"), nullptr},
    {"EndedLeftPauses", kReference, {Play(0), Tick(3), Key(Move::PreviousStep)}, State::Paused, AtLast(-1), nullptr},
    {"EndedSpacePlaysAgain", kReference, {Play(0), Tick(3), Space(3), Tick(3.5)}, State::Playing, AtTime("0.5"),
     nullptr},
    {"SlowMotionAQuarter", kReference, {Slow(0), Play(0), Tick(2)}, State::Playing, AtTime("0.5"),
     "Křivka 1, černá: t = 0.50 s, h = 3.15 m, v = 3.24 m/s; zpomaleno 4×"},
    {"SlowMotionFromMidFlight", kReference, {Play(0), Tick(0.25), Slow(0.25), Tick(1.25)}, State::Playing,
     AtTime("0.5"), nullptr},
    {"SlowMotionOffAgain", kReference, {Slow(0), Play(0), Tick(1), Fast(1), Tick(1.25)}, State::Playing,
     AtTime("0.5"), nullptr},
    {"VeryShortFlightSlowed", kShort, {Play(0), Tick(2)}, State::Playing, AtTime("0.1"), nullptr},
    {"VeryShortFlightTakesFourSeconds", kShort, {Play(0), Tick(3.98), Tick(3.99)}, State::Ended, AtLast(),
     "Křivka 1, zelená: t = 0.20 s, h = -0.00 m, v = -1.00 m/s; zpomaleno 20×"},
    {"VeryShortFlightInSlowMotion", kShort, {Slow(0), Play(0), Tick(8)}, State::Playing, AtTime("0.1"), nullptr},
    {"VeryLongFlightSpedUp", kLong, {Play(0), Tick(10)}, State::Playing, AtTime("10000"), nullptr},
    {"VeryLongFlightInSlowMotion", kLong, {Slow(0), Play(0), Tick(10)}, State::Playing, AtTime("2500"),
     nullptr},
    {"VeryLongFlightEnds", kLong, {Play(0), Tick(19.9), Tick(20)}, State::Ended, AtLast(), nullptr},
    {"ErrorPlaysItsRows", kError, {Play(0), Tick(1)}, State::Playing, AtTime("0.01"), nullptr},
    {"ErrorEndsAfterItsLastRow", kError, {Play(0), Tick(1), Tick(4)}, State::Ended, AtLast(), nullptr},
    {"LeavesThePictureEndsAtTheCut", kLeaves, {Play(0), Tick(2), Tick(2.6)}, State::Ended, AtLast(), nullptr},
    {"NegativeSpeedPlaysForwards", kDownwards, {Play(0), Tick(0.5)}, State::Playing, AtTime("0.5"), nullptr},
    {"StopDismisses", kReference, {Play(0), Tick(0.5), Stop()}, State::Idle, AtTime("0"), ""},
};

class FlightPlays : public ::testing::TestWithParam<PlayCase> {};

// Runs the script on a fresh player, then looks up the expected row in vrh-data's output, so the
// player's timing is checked against a listing it did not produce.
TEST_P(FlightPlays, AgainstVrhDataRows)
{
    const PlayCase &c = GetParam();
    const CurveSteps curve = StepsOf(c.curve);
    FlightPlayer player;
    for (const Action &action : c.actions) {
        switch (action.kind) {
        // A refused Play ends the test here, since the later actions would have no flight to act
        // on.
        case Action::Kind::Play: ASSERT_TRUE(player.Play(curve, kPictureWidth, kPictureHeight, action.clock)); break;
        case Action::Kind::Tick: player.Tick(action.clock); break;
        case Action::Kind::Space: player.TogglePause(action.clock); break;
        case Action::Kind::Slow: player.SetSlowMotion(true, action.clock); break;
        case Action::Kind::Fast: player.SetSlowMotion(false, action.clock); break;
        case Action::Kind::Step: player.Step(action.move); break;
        case Action::Kind::Stop: player.Stop(); break;
        }
    }
    EXPECT_EQ(player.state(), c.state);
    // Frames are wanted while playing and in no other state, so a paused, ended or dismissed
    // flight asks for no redraws.
    EXPECT_EQ(player.WantsFrames(), c.state == State::Playing);
    if (c.readout) {
        EXPECT_EQ(player.Readout(), c.readout);
    }
    // After Stop there is no ball, so there is no current row to compare and the test ends here.
    if (c.state == State::Idle) {
        EXPECT_FALSE(player.HasBall());
        return;
    }
    const std::vector<std::string> rows = DataRows(c.curve);
    // An index means the same row on both sides only if the lists are equally long. This also
    // checks that curves ending at an error or at the picture's edge are cut at the same row.
    ASSERT_EQ(rows.size(), curve.rows.size());
    std::size_t expected = 0;
    switch (c.ball.kind) {
    case Expected::Kind::Time:
        // The sum is done in signed numbers because rowsOn may be negative: row 50 with -1 gives
        // 49.
        expected = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(RowOfTime(rows, c.ball.time)) + c.ball.rowsOn);
        break;
    case Expected::Kind::Top: expected = curve.top; break;
    // A rowsOn of -1 becomes the largest unsigned value, and the addition wraps round to the row
    // before the last: with 10 rows, 9 plus that value is 8.
    case Expected::Kind::Last: expected = rows.size() - 1 + static_cast<std::size_t>(c.ball.rowsOn); break;
    }
    EXPECT_EQ(player.row(), expected);
    // Equal indexes alone would not show that the rows hold the same numbers, so the printed text
    // is compared too.
    EXPECT_EQ(StepRowText(player.CurrentRow()), rows.at(expected));
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FlightPlays, ::testing::ValuesIn(kPlayCases),
                         [](const ::testing::TestParamInfo<PlayCase> &info) {
                             return std::string(info.param.scenario);
                         });

// The first tick finds the ball already on row 0, and a repeated clock leaves it where it is, so
// both report None. Ended comes once, on the tick that passes the landing at 1.63 s; a caller that
// announces the end on that event says it once.
TEST(FlightPlayer, TickTellsMovesAndTheEndOnce)
{
    FlightPlayer player;
    ASSERT_TRUE(player.Play(StepsOf(kReference), kPictureWidth, kPictureHeight, 0));
    EXPECT_EQ(player.Tick(0), FlightPlayer::Event::None);
    EXPECT_EQ(player.Tick(0.1), FlightPlayer::Event::Moved);
    EXPECT_EQ(player.Tick(0.1), FlightPlayer::Event::None);
    EXPECT_EQ(player.Tick(5), FlightPlayer::Event::Ended);
    EXPECT_EQ(player.Tick(6), FlightPlayer::Event::None);
}

// A refused Play leaves the player without a ball, and toggling the pause afterwards has nothing
// to start.
TEST(FlightPlayer, CurveWithoutRowsIsNotPlayed)
{
    FlightPlayer player;
    CurveSteps empty = StepsOf(kReference);
    empty.rows.clear();
    EXPECT_FALSE(player.Play(empty, kPictureWidth, kPictureHeight, 0));
    EXPECT_FALSE(player.HasBall());
    EXPECT_FALSE(player.TogglePause(0));
}

// Unlike a curve without rows, this one is accepted: its first row is also its last, so the first
// tick ends it even though no time has passed.
TEST(FlightPlayer, ErrorBeforeTheFirstStepEndsAtOnce)
{
    FlightPlayer player;
    ASSERT_TRUE(player.Play(StepsOf({0, "0", "0.008"}), kPictureWidth, kPictureHeight, 0));
    EXPECT_EQ(player.Tick(0), FlightPlayer::Event::Ended);
    EXPECT_EQ(player.row(), 0u);
    EXPECT_EQ(player.EndAnnouncement(), "Let skončil chybou v čase 0.00 s: Invalid floating point operation.");
}

struct AnnouncementCase {
    const char *scenario;
    Input curve;
    // Set before Play, which also shows that starting a flight keeps the chosen slow motion.
    bool slow;
    const char *start;
    const char *end;
};

void PrintTo(const AnnouncementCase &c, std::ostream *out)
{
    *out << c.scenario;
}

// The start names the pace, but the end gives the flight's own time: 1.63 s with or without slow
// motion, and 0.20 s for a flight that takes about four seconds to play.
const std::vector<AnnouncementCase> kAnnouncementCases = {
    {"Landing", kReference, false, "Přehrávání letu: Křivka 1, černá.", "Dopad v čase 1.63 s."},
    {"SlowMotion", kReference, true, "Přehrávání letu: Křivka 1, černá, zpomaleno 4×.", "Dopad v čase 1.63 s."},
    {"ShortFlight", kShort, false, "Přehrávání letu: Křivka 1, zelená, zpomaleno 20×.", "Dopad v čase 0.20 s."},
    {"LongFlight", kLong, false, "Přehrávání letu: Křivka 1, černá, zrychleno 1000×.", "Dopad v čase 19975.03 s."},
    {"LongFlightSlowMotion", kLong, true, "Přehrávání letu: Křivka 1, černá, zrychleno 250×.",
     "Dopad v čase 19975.03 s."},
    {"LeavesThePicture", kLeaves, false, "Přehrávání letu: Křivka 1, černá.",
     "V čase 2.51 s let opouští obrázek pravým okrajem."},
    {"Error", kError, false, "Přehrávání letu: Křivka 1, černá, zpomaleno 100×.",
     "Let skončil chybou v čase 0.04 s: Invalid floating point operation."},
};

class FlightAnnouncements : public ::testing::TestWithParam<AnnouncementCase> {};

TEST_P(FlightAnnouncements, StartAndEnd)
{
    const AnnouncementCase &c = GetParam();
    FlightPlayer player;
    player.SetSlowMotion(c.slow, 0);
    ASSERT_TRUE(player.Play(StepsOf(c.curve), kPictureWidth, kPictureHeight, 0));
    EXPECT_EQ(player.StartAnnouncement(), c.start);
    // The clock is far past the longest play, even one slowed four times. The loop ends only on
    // Ended, so a player that never reported it would hang here instead of failing.
    while (player.Tick(1e6) != FlightPlayer::Event::Ended) {
    }
    EXPECT_EQ(player.EndAnnouncement(), c.end);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FlightAnnouncements, ::testing::ValuesIn(kAnnouncementCases),
                         [](const ::testing::TestParamInfo<AnnouncementCase> &info) {
                             return std::string(info.param.scenario);
                         });

struct PaceCase {
    const char *scenario;
    // The flight's own length in seconds, before any factor.
    double duration;
    // The direction comes first, true for faster, then the factor. An empty pair of braces stands
    // for real time, which has no text.
    FlightPace pace;
    const char *text;
    // The text once slow motion divides the speed by four. It can change direction: 2× faster
    // becomes 2× slower, while 5× faster becomes 1.25× faster.
    const char *slowText;
};

void PrintTo(const PaceCase &c, std::ostream *out)
{
    *out << c.scenario;
}

// Flights from 1 s to 20 s run in real time. Outside that the factor must bring the play within
// two to twenty seconds: 0.5 s at 4× lasts exactly 2 s, but 0.4999 s would last 1.9996 s and so
// takes 10×. At the long end 100.5 s at 5× would last 20.1 s, so it takes 10×.
const std::vector<PaceCase> kPaceCases = {
    {"OneRowRealTime", 0, {}, "", "zpomaleno 4×"},
    {"OneSecondRealTime", 1, {}, "", "zpomaleno 4×"},
    {"JustUnderASecondSlowedFourTimes", 0.999, {false, 4}, "zpomaleno 4×", "zpomaleno 16×"},
    {"OneAndAHalfSecondsRealTime", 1.5, {}, "", "zpomaleno 4×"},
    {"ExactlyTwoSecondsWhenSlowed", 0.5, {false, 4}, "zpomaleno 4×", "zpomaleno 16×"},
    {"JustUnderHalfASecond", 0.4999, {false, 10}, "zpomaleno 10×", "zpomaleno 40×"},
    {"TenthOfASecond", 0.1, {false, 20}, "zpomaleno 20×", "zpomaleno 80×"},
    {"Millisecond", 0.001, {false, 2000}, "zpomaleno 2000×", "zpomaleno 8000×"},
    {"TwentySecondsRealTime", 20, {}, "", "zpomaleno 4×"},
    {"JustOverTwentySpedUpTwice", 20.001, {true, 2}, "zrychleno 2×", "zpomaleno 2×"},
    {"FiftySeconds", 50, {true, 5}, "zrychleno 5×", "zrychleno 1.25×"},
    {"HundredSeconds", 100.5, {true, 10}, "zrychleno 10×", "zrychleno 2.5×"},
    {"SeventyThousandSeconds", 7e4, {true, 5000}, "zrychleno 5000×", "zrychleno 1250×"},
    {"ATrillionSeconds", 1e12, {true, 5e10}, "zrychleno 50000000000×", "zrychleno 12500000000×"},
};

class FlightPaces : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FlightPaces, RoundFactorsWithinTwoToTwentySeconds)
{
    const PaceCase &c = GetParam();
    const FlightPace pace = PaceFor(c.duration);
    EXPECT_EQ(pace, c.pace);
    EXPECT_EQ(PaceText(pace), c.text);
    EXPECT_EQ(PaceText(SlowedDown(pace)), c.slowText);
    // Real time is left out because flights of 0 and 1 s keep it although they are shorter than
    // the shortest play.
    if (pace.times != 1) {
        const double played = pace.faster ? c.duration / pace.times : c.duration * pace.times;
        EXPECT_GE(played, kShortestPlay);
        EXPECT_LE(played, kLongestPlay);
    }
}

INSTANTIATE_TEST_SUITE_P(Durations, FlightPaces, ::testing::ValuesIn(kPaceCases),
                         [](const ::testing::TestParamInfo<PaceCase> &info) {
                             return std::string(info.param.scenario);
                         });

// Both a huge and a tiny speed give up the measured pace: the course gets a fixed duration, the
// announcement names no factor, and the play ends when the clock reaches that duration. The last
// check, with 1e8, shows that a merely very long flight is still measured.
TEST(FlightCourse, FlightsBeyondAReadableFactorAreSpreadEvenly)
{
    for (const char *v0 : {"1e15", "1e-14"}) {
        const FlightCourse course = CourseOf(StepsOf({0, v0, "0"}));
        EXPECT_FALSE(course.measured) << v0;
        EXPECT_EQ(course.duration(), kUnmeasuredFlight) << v0;
        FlightPlayer player;
        ASSERT_TRUE(player.Play(StepsOf({0, v0, "0"}), kPictureWidth, kPictureHeight, 0));
        EXPECT_EQ(player.StartAnnouncement(), "Přehrávání letu: Křivka 1, černá.") << v0;
        EXPECT_EQ(player.Tick(kUnmeasuredFlight), FlightPlayer::Event::Ended) << v0;
    }
    EXPECT_TRUE(CourseOf(StepsOf({0, "1e8", "0"})).measured);
}

// The balls over a copy of the picture: what changes, in which colours, and
// that the picture itself stays as it was.
struct BallCase {
    const char *scenario;
    // A fraction, numerator first: {5, 4} is one and a quarter device pixels for each pixel of the
    // picture.
    RenderScale scale;
    // In the picture's own pixels before scaling; y may lie outside the picture.
    CurvePoint step;
};

void PrintTo(const BallCase &c, std::ostream *out)
{
    *out << c.scenario;
}

// At y = -5 the centre is above the picture but the lower part of each ball still shows. At
// -100000 nothing may be painted, and drawing must cope with a place so far outside.
const std::vector<BallCase> kBallCases = {
    {"Scale1", {1, 1}, {100, 200}},
    {"ScaleFiveQuarters", {5, 4}, {100, 200}},
    {"Scale2", {2, 1}, {300, 17}},
    {"Scale4", {4, 1}, {584, 440}},
    {"AboveThePicture", {1, 1}, {200, -5}},
    {"FarAboveThePicture", {2, 1}, {200, -100000}},
};

class FlightBalls : public ::testing::TestWithParam<BallCase> {};

// Draws on a copy and compares each pixel with the paper. The bounds must hold every painted
// pixel, because the session repaints only the boxes it reports and a pixel outside them would be
// left behind.
TEST_P(FlightBalls, DrawnOnACopyWithinTheirBounds)
{
    const BallCase &c = GetParam();
    const std::int32_t w = static_cast<std::int32_t>(ScaledEdge(kPictureWidth, c.scale));
    const std::int32_t h = static_cast<std::int32_t>(ScaledEdge(kPictureHeight, c.scale));
    // A grey that is neither the curve's green nor the rim's white, so any pixel that differs from
    // it was painted by the balls.
    const Rgb paper = 0xff808080;
    const Rgb green = PenColorFor(2);
    Raster picture(w, h, paper);
    Raster shown = picture;
    DrawFlightBalls(shown, c.scale, c.step, green);
    const std::array<PixelRect, 2> bounds = FlightBallBounds(c.scale, c.step);
    // Right and bottom are exclusive, as in the loops below.
    auto inside = [](const PixelRect &r, std::int32_t x, std::int32_t y) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    };
    // Index 0 is the ball on the curve and index 1 the body beside the height axis, in the order
    // FlightBallBounds returns them.
    bool seen[2] = {false, false};
    int outside = 0, changed = 0;
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x) {
            if (shown.pixel(x, y) == paper)
                continue;
            ++changed;
            seen[0] = seen[0] || inside(bounds[0], x, y);
            seen[1] = seen[1] || inside(bounds[1], x, y);
            if (!inside(bounds[0], x, y) && !inside(bounds[1], x, y))
                ++outside;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(picture.pixel(0, 0), paper);
    // The margin of 8 covers the balls' radius: a step at y = -5 still shows, one at -100000 does
    // not.
    const bool visible = c.step.y >= -8 && c.step.y < kPictureHeight + 8;
    EXPECT_EQ(changed > 0, visible);
    if (!visible)
        return;
    // The ball on the curve may be wholly past the right edge, while the body stays in its fixed
    // column and has to be seen.
    EXPECT_TRUE(seen[0] || c.step.x >= kPictureWidth);
    EXPECT_TRUE(seen[1]);
    // The bounds are tight: each one's edge rows and columns hold a painted
    // pixel (within the picture).
    for (const PixelRect &r : bounds) {
        // A box cut by the picture's edge has its outermost row or column outside the raster,
        // where no pixel can be read, so it is passed over.
        if (r.top < 0 || r.bottom > h || r.right > w)
            continue;
        bool top = false, left = false;
        for (std::int32_t x = r.left; x < r.right; ++x)
            top = top || shown.pixel(x, r.top) != paper;
        for (std::int32_t y = r.top; y < r.bottom; ++y)
            left = left || shown.pixel(r.left, y) != paper;
        EXPECT_TRUE(top && left);
    }
    // The body beside the height axis, the same row as the step; the ball's
    // centre is the curve's colour, its rim white.
    const std::int64_t bodyX = DevicePixelOf(kBodyBallColumn, c.scale);
    const std::int64_t rowY = DevicePixelOf(c.step.y, c.scale);
    // A ball can be partly visible while its centre row is outside, as at y = -5, and then the
    // centre cannot be read.
    if (rowY >= 0 && rowY < h) {
        EXPECT_EQ(shown.pixel(static_cast<std::int32_t>(bodyX), static_cast<std::int32_t>(rowY)), green);
        // On the centre row the box's left column is the outermost pixel of the circle, so it must
        // belong to the rim.
        EXPECT_EQ(shown.pixel(static_cast<std::int32_t>(bounds[1].left), static_cast<std::int32_t>(rowY)),
                  kWhiteRgb);
        // The body ends left of the column where time starts, so it does not cover the start of
        // the curve.
        EXPECT_LT(bounds[1].right, DevicePixelOf(kTimeOriginColumn, c.scale));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, FlightBalls, ::testing::ValuesIn(kBallCases),
                         [](const ::testing::TestParamInfo<BallCase> &info) {
                             return std::string(info.param.scenario);
                         });

TEST(FlightBalls, PictureWithFlightLeavesThePictureAsItWas)
{
    const Raster picture(kPictureWidth, kPictureHeight, kWhiteRgb);
    FlightPlayer player;
    const Raster idle = PictureWithFlight(picture, {1, 1}, player);
    // Without a ball the result must equal the picture pixel for pixel, not merely look alike.
    EXPECT_TRUE(std::equal(idle.pixels(), idle.pixels() + kPictureWidth * kPictureHeight, picture.pixels()));
    ASSERT_TRUE(player.Play(StepsOf(kReference), kPictureWidth, kPictureHeight, 0));
    // About the top of this flight, so the balls are well away from the starting row.
    player.Tick(0.8);
    const Raster shown = PictureWithFlight(picture, {1, 1}, player);
    const CurvePoint p = player.CurrentRow().point;
    EXPECT_EQ(shown.pixel(p.x, p.y), kBlackRgb); // the black curve's ball
    EXPECT_EQ(shown.pixel(kBodyBallColumn, p.y), kBlackRgb);
    // Six pixels from the centre is still the curve's colour and seven is the white rim; a change
    // of the ball's size shows up here.
    EXPECT_EQ(shown.pixel(kBodyBallColumn - 6, p.y), kBlackRgb);  // the ring
    EXPECT_EQ(shown.pixel(kBodyBallColumn - 7, p.y), kWhiteRgb);  // the rim
    // The same place that is black in the copy is still white in the source, so the drawing went
    // to the copy alone.
    EXPECT_EQ(picture.pixel(p.x, p.y), kWhiteRgb);
    player.Stop();
    // Once stopped, the player leaves no trace: the result is the bare picture again, as it was
    // before the play.
    const Raster after = PictureWithFlight(picture, {1, 1}, player);
    EXPECT_TRUE(std::equal(after.pixels(), after.pixels() + kPictureWidth * kPictureHeight, picture.pixels()));
}

} // namespace
} // namespace vrh
