// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The curve's sound, measured as an ear (or a tuner) would, without a sound
// card: the pitch of the tone against the height of the model's rows as
// vrh-data lists them, the pan's balance of the channels, the clicks at the
// top and at the landing at the samples of their times, the endings of a
// curve that leaves the picture or ends at an error, one step's blip, and
// the very same samples on every processor.
#include "cli/data_command.h"
#include "form/curve_sound.h"
#include "form/curve_steps.h"
#include "throw/curve_data.h"
#include "throw/frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace vrh {
namespace {

struct Input {
    const char *v0;
    const char *k;
};

CurveSteps StepsOf(const Input &input)
{
    return StepsOfCurves({{0, input.v0, input.k, {}, {}}}, kPictureWidth, kPictureHeight).at(0);
}

// vrh-data's rows for one input: time (its magnitude) and height, read back
// from the printed digits.
struct Row {
    double t;
    double h;
};
std::vector<Row> DataRows(const Input &input)
{
    std::ostringstream out, err;
    RunDataCommand({input.v0, input.k}, out, err);
    std::istringstream lines(out.str());
    std::string line;
    while (std::getline(lines, line) && line != kStepTableHeader) {
    }
    std::vector<Row> rows;
    while (std::getline(lines, line)) {
        std::istringstream cells(line);
        std::string step, t, v, h;
        std::getline(cells, step, ',');
        std::getline(cells, t, ',');
        std::getline(cells, v, ',');
        std::getline(cells, h, ',');
        rows.push_back({std::fabs(std::stod(t)), std::stod(h)});
    }
    return rows;
}

constexpr double kRate = 44100;
constexpr double kToneFrames = 3 * kRate;

// The picture's top edge: v0² / 19.62.
double TopEdge(const Input &input)
{
    const double v0 = std::stod(input.v0);
    return v0 * v0 / 19.62;
}

// The pitch a listener should hear at a height: 200 Hz at the ground, 1000
// Hz at the top edge, each equal rise an equal interval.
double ExpectedPitch(double h, double topEdge)
{
    return 200 * std::pow(5.0, std::clamp(h / topEdge, 0.0, 1.25));
}

// The frame of the tone at which a row's time sounds.
double FrameOf(const std::vector<Row> &rows, std::size_t row)
{
    return rows[row].t / rows.back().t * kToneFrames;
}

// One channel (0 left, 1 right) or both summed (-1), as doubles.
std::vector<double> Channel(const SampleBuffer &sound, int channel)
{
    std::vector<double> out(sound.frames());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = channel < 0 ? static_cast<double>(sound.samples[2 * i]) + sound.samples[2 * i + 1]
                             : static_cast<double>(sound.samples[2 * i + static_cast<std::size_t>(channel)]);
    return out;
}

// The frequency over frames [from, to): rising zero crossings, placed
// between the samples, over the time between the first and the last.
double MeasuredPitch(const std::vector<double> &x, std::size_t from, std::size_t to)
{
    double first = -1, last = -1;
    int crossings = 0;
    for (std::size_t i = from + 1; i < to && i < x.size(); ++i)
        if (x[i - 1] < 0 && x[i] >= 0) {
            const double at = static_cast<double>(i - 1) + x[i - 1] / (x[i - 1] - x[i]);
            if (first < 0)
                first = at;
            last = at;
            ++crossings;
        }
    return crossings < 2 ? 0 : (crossings - 1) * kRate / (last - first);
}

double Rms(const std::vector<double> &x, std::size_t from, std::size_t to)
{
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += x[i] * x[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

// Where something sharp sounds: the starts of the runs of 1 ms blocks whose
// second difference carries far more energy than a tone of up to 1.5 kHz at
// the tone's level can (a tone's second difference is at most (2 pi f /
// rate)² of it, under 5 % at 1.5 kHz; a 3 kHz click's is 18 %).
std::vector<std::size_t> SharpSounds(const std::vector<double> &x)
{
    constexpr std::size_t kBlock = 44;
    const double toneLimit = 0.25 * 32767 * 2 * 0.06; // both channels summed
    std::vector<std::size_t> starts;
    bool inside = false;
    for (std::size_t b = 0; (b + 1) * kBlock + 2 <= x.size(); ++b) {
        double peak = 0;
        for (std::size_t i = b * kBlock + 2; i < (b + 1) * kBlock + 2; ++i)
            peak = std::max(peak, std::fabs(x[i] - 2 * x[i - 1] + x[i - 2]));
        const bool sharp = peak > toneLimit;
        if (sharp && !inside)
            starts.push_back(b * kBlock);
        inside = sharp;
    }
    return starts;
}

const Input kReference{"10", "0.008"};  // rises to 3.64 m, lands at 1.63 s
const Input kNoResistance{"10", "0"};   // up to the top edge
const Input kShort{"1", "0.008"};       // 0.2 s of flight
const Input kLong{"100000", "0"};       // 19975 s of flight
const Input kLeaves{"10", "-0.01"};     // rising until cut off on the right
const Input kError{"10", "-1"};         // an invalid operation after 8 steps

struct PitchCase {
    const char *scenario;
    Input curve;
};

void PrintTo(const PitchCase &c, std::ostream *out)
{
    *out << c.scenario;
}

const std::vector<PitchCase> kPitchCases = {
    {"Reference", kReference}, {"NoResistance", kNoResistance}, {"ShortFlight", kShort},
    {"LongFlight", kLong},     {"LeavesThePicture", kLeaves},
};

class CurvePitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(CurvePitch, FollowsTheRowsHeights)
{
    const PitchCase &c = GetParam();
    const SampleBuffer sound = CurveSound(StepsOf(c.curve));
    ASSERT_EQ(sound.sampleRate, 44100);
    ASSERT_EQ(sound.channels, 2);
    // About 3 s whatever the flight: the tone and the ending's 0.3 s.
    EXPECT_EQ(sound.frames(), static_cast<std::size_t>(3.3 * kRate));
    const std::vector<Row> rows = DataRows(c.curve);
    const std::vector<double> mono = Channel(sound, -1);
    const std::vector<std::size_t> sharp = SharpSounds(mono);
    constexpr double kHalfWindow = 0.02 * kRate;
    int measured = 0;
    for (std::size_t r = 8; r + 8 < rows.size(); r += 9) {
        const double centre = FrameOf(rows, r);
        const bool nearClick = std::any_of(sharp.begin(), sharp.end(), [&](std::size_t s) {
            return std::fabs(static_cast<double>(s) - centre) < kHalfWindow + 0.02 * kRate;
        });
        if (nearClick)
            continue;
        const double pitch = MeasuredPitch(mono, static_cast<std::size_t>(centre - kHalfWindow),
                                           static_cast<std::size_t>(centre + kHalfWindow));
        EXPECT_NEAR(pitch / ExpectedPitch(rows[r].h, TopEdge(c.curve)), 1, 0.02)
            << "row " << r << " at " << rows[r].t << " s, " << rows[r].h << " m";
        ++measured;
    }
    EXPECT_GT(measured, 20);
}

INSTANTIATE_TEST_SUITE_P(Curves, CurvePitch, ::testing::ValuesIn(kPitchCases),
                         [](const ::testing::TestParamInfo<PitchCase> &info) {
                             return std::string(info.param.scenario);
                         });

TEST(CurveSound, PitchSpansTwoHundredToAThousandHertz)
{
    // The throw without resistance reaches the top edge (4.98 m of 5.10).
    const SampleBuffer sound = CurveSound(StepsOf(kNoResistance));
    const std::vector<double> mono = Channel(sound, -1);
    EXPECT_NEAR(MeasuredPitch(mono, 0, 882), 200, 6);
    // Just before the top's click: 4.98 m of the edge's 5.10.
    const std::vector<Row> rows = DataRows(kNoResistance);
    const double top = FrameOf(rows, 218);
    EXPECT_NEAR(MeasuredPitch(mono, static_cast<std::size_t>(top - 1323), static_cast<std::size_t>(top - 441)), 960,
                20);
    EXPECT_NEAR(PitchForHeight(0, 5), 200, 1e-9);
    EXPECT_NEAR(PitchForHeight(5, 5), 1000, 1e-9);
    EXPECT_NEAR(PitchForHeight(2.5, 5), 200 * std::sqrt(5.0), 1e-9);
    EXPECT_NEAR(PitchForHeight(-3, 5), 200, 1e-9);
}

TEST(CurveSound, PannedLeftToRightAtEqualPower)
{
    const SampleBuffer sound = CurveSound(StepsOf(kReference));
    const std::vector<double> left = Channel(sound, 0), right = Channel(sound, 1);
    const double fullPower = 0.25 * 32767 / std::sqrt(2.0);
    for (const double place : {0.05, 0.2, 0.35, 0.6, 0.8, 0.95}) {
        const auto from = static_cast<std::size_t>(place * kToneFrames - 0.025 * kRate);
        const auto to = static_cast<std::size_t>(place * kToneFrames + 0.025 * kRate);
        const double l = Rms(left, from, to), r = Rms(right, from, to);
        EXPECT_NEAR(r / l, std::tan(place * std::acos(-1.0) / 2), 0.03 * std::max(1.0, r / l)) << place;
        EXPECT_NEAR(std::hypot(l, r) / fullPower, 1, 0.02) << place;
    }
    // The start on the left alone, the landing on the right alone.
    EXPECT_LT(Rms(right, 441, 1323), 0.02 * Rms(left, 441, 1323));
    const auto end = static_cast<std::size_t>(kToneFrames);
    EXPECT_LT(Rms(left, end - 1323, end - 441), 0.02 * Rms(right, end - 1323, end - 441));
}

TEST(CurveSound, ClicksAtTheTopAndTheLanding)
{
    const SampleBuffer sound = CurveSound(StepsOf(kReference));
    const std::vector<Row> rows = DataRows(kReference);
    std::size_t top = 0;
    for (std::size_t r = 1; r < rows.size(); ++r)
        if (rows[r].h > rows[top].h)
            top = r;
    const std::vector<std::size_t> sharp = SharpSounds(Channel(sound, -1));
    ASSERT_EQ(sharp.size(), 2u);
    EXPECT_NEAR(static_cast<double>(sharp[0]), FrameOf(rows, top), 88);
    EXPECT_NEAR(static_cast<double>(sharp[1]), kToneFrames, 88);
    // After the landing's click, silence.
    const std::vector<double> mono = Channel(sound, -1);
    EXPECT_EQ(Rms(mono, static_cast<std::size_t>(kToneFrames + 0.01 * kRate), mono.size()), 0);
}

TEST(CurveSound, LeavingThePictureGlidesDown)
{
    const SampleBuffer sound = CurveSound(StepsOf(kLeaves));
    const std::vector<double> mono = Channel(sound, -1);
    // It never turns and never lands: nothing sharp.
    EXPECT_TRUE(SharpSounds(mono).empty());
    const auto end = static_cast<std::size_t>(kToneFrames);
    const double last = MeasuredPitch(mono, end - 1764, end);
    const double early = MeasuredPitch(mono, end, end + 2205);
    const double late = MeasuredPitch(mono, end + 6615, end + 8820);
    EXPECT_GT(last, 900);
    EXPECT_LT(early, last);
    EXPECT_LT(late, 0.6 * early);
    EXPECT_GT(Rms(mono, end + 6615, end + 8820), 0);
}

TEST(CurveSound, AnErrorEndsInNoise)
{
    const SampleBuffer sound = CurveSound(StepsOf(kError));
    const std::vector<double> mono = Channel(sound, -1);
    const auto end = static_cast<std::size_t>(kToneFrames);
    int crossings = 0;
    for (std::size_t i = end + 1; i < end + 4410; ++i)
        crossings += (mono[i - 1] < 0) != (mono[i] < 0);
    // White noise crosses zero about every other sample; a tone of up to
    // 1.5 kHz at most 300 times in this tenth of a second.
    EXPECT_GT(crossings, 1500);
    EXPECT_GT(Rms(mono, end, end + 4410), 0.05 * 32767);
}

TEST(CurveSound, OneStepsBlip)
{
    const CurveSteps steps = StepsOf(kReference);
    const std::vector<Row> rows = DataRows(kReference);
    for (const std::size_t row : {std::size_t{20}, std::size_t{176}, std::size_t{330}}) {
        const SampleBuffer blip = StepBlip(steps, row);
        ASSERT_EQ(blip.frames(), static_cast<std::size_t>(0.06 * kRate));
        const std::vector<double> mono = Channel(blip, -1);
        EXPECT_NEAR(MeasuredPitch(mono, 0, mono.size()) / ExpectedPitch(rows[row].h, TopEdge(kReference)), 1, 0.02)
            << row;
        const double place = rows[row].t / rows.back().t;
        const double l = Rms(Channel(blip, 0), 441, 2205), r = Rms(Channel(blip, 1), 441, 2205);
        EXPECT_NEAR(r / l, std::tan(place * std::acos(-1.0) / 2), 0.03 * std::max(1.0, r / l)) << row;
    }
    EXPECT_TRUE(StepBlip(steps, steps.rows.size()).samples.empty());
}

TEST(CurveSound, CurveWithoutRowsIsSilent)
{
    CurveSteps steps = StepsOf(kReference);
    steps.rows.clear();
    EXPECT_TRUE(CurveSound(steps).samples.empty());
}

// FNV-1a over the samples' 16 bits.
std::uint64_t Fingerprint(const SampleBuffer &sound)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::int16_t s : sound.samples) {
        const auto bits = static_cast<std::uint16_t>(s);
        for (const unsigned byte : {bits & 0xffu, static_cast<unsigned>(bits >> 8)})
            hash = (hash ^ byte) * 1099511628211ull;
    }
    return hash;
}

// The same samples on x86-64, ARM and in WebAssembly, where these tests run
// too: the sine, the powers and the noise are the program's own.
TEST(CurveSound, SameSamplesOnEveryProcessor)
{
    EXPECT_EQ(Fingerprint(CurveSound(StepsOf(kReference))), 14908425506406488674ull);
    EXPECT_EQ(Fingerprint(CurveSound(StepsOf(kError))), 10400101119056972703ull);
    EXPECT_EQ(Fingerprint(StepBlip(StepsOf(kReference), 100)), 12445240923950585205ull);
}

} // namespace
} // namespace vrh
