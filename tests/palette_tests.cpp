// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The two palettes as a pupil in the back row sees them: every colour of the
// projector's palette (a curve, and its axes and marks, which take its
// colour) stands out from the white picture by WCAG 2.x's 3 : 1 for
// graphics, and each colour is told apart from the next two in the sequence
// (the next drawing, or the one after a "Nové zadání") with normal vision and
// with simulated protanopia and deuteranopia. The usual palette stays as it
// has always been.
#include "form/picture_description.h"
#include "plot/curve_colors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace vrh {
namespace {

using Linear = std::array<double, 3>;

// sRGB's transfer curve undone, per WCAG 2.x (its 0.04045 threshold).
Linear LinearOf(Rgb colour)
{
    Linear out{};
    for (int c = 0; c < 3; ++c) {
        const double v = static_cast<double>((colour >> (16 - 8 * c)) & 0xff) / 255.0;
        out[static_cast<std::size_t>(c)] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return out;
}

double RelativeLuminance(Rgb colour)
{
    const Linear l = LinearOf(colour);
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}

double ContrastAgainstWhite(Rgb colour)
{
    return 1.05 / (RelativeLuminance(colour) + 0.05);
}

// Machado, Oliveira and Fernandes (2009), severity 1.0, on linear RGB.
using Matrix = std::array<Linear, 3>;
constexpr Matrix kNormal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};

// CIELAB (D65) of the colour as seen through the vision's matrix.
Linear LabSeen(Rgb colour, const Matrix &vision)
{
    const Linear l = LinearOf(colour);
    Linear rgb{};
    for (std::size_t i = 0; i < 3; ++i)
        rgb[i] = std::clamp(vision[i][0] * l[0] + vision[i][1] * l[1] + vision[i][2] * l[2], 0.0, 1.0);
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    const auto f = [](double t) {
        constexpr double d = 6.0 / 29.0;
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// CIE76 ΔE: 2.3 is a just noticeable difference; two curves lying side by
// side on a washed-out projector picture want far more. 25 is what a
// pupil names as two different colours at a glance.
constexpr double kLeastDifference = 25.0;

double DeltaE76(const Linear &a, const Linear &b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

TEST(ProjectorPalette, EveryColourStandsOutFromWhite)
{
    for (std::int32_t i = -1; i <= 10; ++i) {
        const Rgb colour = PenColorFor(Palette::Projector, i);
        EXPECT_GE(ContrastAgainstWhite(colour), 3.0) << "counter " << i << std::hex << " colour " << colour;
    }
}

// Proves the measure: the usual yellow is what vanishes on a projector.
TEST(ProjectorPalette, TheUsualYellowIsWhatVanishes)
{
    EXPECT_LT(ContrastAgainstWhite(PenColorFor(4)), 1.1);
    EXPECT_NEAR(ContrastAgainstWhite(kBlackRgb), 21.0, 1e-9);
}

TEST(ProjectorPalette, NeighboursAreToldApartAlsoWithoutRedOrGreen)
{
    struct Vision {
        const char *name;
        const Matrix &matrix;
    };
    const Vision visions[] = {{"normal", kNormal}, {"protanopia", kProtanopia}, {"deuteranopia", kDeuteranopia}};
    for (const Vision &vision : visions) {
        // Up to the black that follows the table, one drawing or a "Nové
        // zadání" apart.
        for (std::int32_t i = 0; i < 10; ++i) {
            for (const std::int32_t step : {1, 2}) {
                const Rgb a = PenColorFor(Palette::Projector, i), b = PenColorFor(Palette::Projector, i + step);
                if (a == b)
                    continue; // black after black, from 9 on
                EXPECT_GE(DeltaE76(LabSeen(a, vision.matrix), LabSeen(b, vision.matrix)), kLeastDifference)
                    << vision.name << ": counter " << i << " and " << i + step;
            }
        }
    }
}

TEST(ProjectorPalette, SameSequenceRules)
{
    EXPECT_EQ(PenColorFor(Palette::Projector, 0), kBlackRgb);
    EXPECT_EQ(PenColorFor(Palette::Projector, 9), kBlackRgb);
    EXPECT_EQ(PenColorFor(Palette::Projector, -1), kBlackRgb);
    EXPECT_EQ(PenColorFor(Palette::Projector, 2147483647), kBlackRgb);
}

TEST(UsualPalette, Unchanged)
{
    const Rgb usual[] = {0xff000000, 0xffff0000, 0xff008000, 0xff0000ff, 0xffffff00, 0xff808080,
                         0xff800080, 0xff800000, 0xffff00ff, 0xff000000, 0xff000000};
    for (std::int32_t i = 0; i < 11; ++i) {
        EXPECT_EQ(PenColorFor(i), usual[i]) << i;
        EXPECT_EQ(PenColorFor(Palette::Usual, i), usual[i]) << i;
    }
}

TEST(ProjectorPalette, ColourNamesFollowThePalette)
{
    const char *names[] = {"černá", "červená", "zelená", "modrá", "oranžová", "šedá", "fialová", "kaštanová",
                           "purpurová", "černá", "černá"};
    for (std::int32_t i = 0; i < 11; ++i) {
        EXPECT_EQ(ColourName(i, Palette::Projector), names[i]) << i;
        EXPECT_EQ(CurveName(3, i, Palette::Projector), std::string("Křivka 3, ") + names[i]) << i;
    }
    EXPECT_EQ(ColourName(4), "žlutá");
    EXPECT_EQ(ColourName(-1, Palette::Projector), "černá");
}

} // namespace
} // namespace vrh
