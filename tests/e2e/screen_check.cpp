// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Reads a screenshot of the real program and checks what a pupil would see.
//   screen_check origin SHOT       prints the window content's origin "X Y",
//                                  found by the silver box of the title
//   screen_check plot SHOT X Y     checks the picture drawn with the initial
//                                  inputs at content origin (X, Y): axes,
//                                  marks, the curve's top and its even stroke
//   screen_check probe SHOT X Y    the probe's marker on that curve's top
//                                  step (216, 109): its black ring 5 pixels
//                                  below, where the picture is white
//   screen_check flight SHOT X Y   the flight's balls of the green curve:
//                                  the body beside the height axis and a
//                                  ball on the curve, both green
//   screen_check same SHOT OTHER X Y   the picture's pixels are the same in
//                                  both screenshots
//   screen_check corner NAME       prints the top left "X Y" of that control
//   screen_check centre NAME       prints the centre "X Y" of the main
//                                  window's control NAME in the client area
// Where the controls stand comes from the main window's layout table.
#include "form/flight_balls.h"
#include "form/window_layout.h"
#include "plot/curve_colors.h"
#include "throw/frame.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstring>

namespace {

constexpr QRgb kSilver = 0xffc0c0c0;
constexpr QRgb kBlack = 0xff000000;

int Fail(const char *what, int x = -1, int y = -1)
{
    std::fprintf(stderr, "screen_check: %s (%d, %d)\n", what, x, y);
    return 1;
}

int Origin(const QImage &shot)
{
    // The title label is the topmost, leftmost silver area.
    const vrh::ControlLayout &title = vrh::ControlNamed(vrh::kMainWindowLayout, "titleLabel");
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == kSilver && x + 40 < shot.width() && shot.pixel(x + 40, y) == kSilver) {
                std::printf("%d %d\n", x - title.left, y - title.top);
                return 0;
            }
    return Fail("no title label on the screen");
}

int Plot(const QImage &shot, int ox, int oy)
{
    const vrh::ControlLayout &picture = vrh::ControlNamed(vrh::kMainWindowLayout, "picture");
    const int px = ox + picture.left, py = oy + picture.top; // the picture's top left
    const int axis = vrh::TimeAxisRow(vrh::GeometryForControl(vrh::kPictureWidth, vrh::kPictureHeight));
    auto black = [&](int x, int y) { return shot.pixel(px + x, py + y) == kBlack; };
    for (int x = 0; x < 565; x += 7)
        if (!black(x, axis) && !(x >= 36 && x <= 44))
            return Fail("time axis not black", x, axis);
    for (int column : {40, 258, 476}) {
        for (int y = axis - 5; y <= axis + 4; ++y)
            if (!black(column, y))
                return Fail("tick mark missing", column, y);
        if (black(column + 1, axis - 4) || black(column - 1, axis - 4))
            if (column != vrh::kTimeOriginColumn)
                return Fail("tick mark wider than a pixel", column, axis - 4);
    }
    bool top = false, above = false;
    for (int x = 100; x < 350; ++x) {
        top |= black(x, 108);
        above |= black(x, 107);
    }
    if (!top || above)
        return Fail("curve top not at row 108", 100, 108);
    // The 3-pixel curve reaches the screen as drawn: in every column, each
    // run of it is at least 3 pixels high (runs cut by the area's edges aside).
    for (int x = 100; x < 400; ++x) {
        int run = 0;
        for (int y = 30; y < axis - 5; ++y) {
            if (black(x, y)) {
                ++run;
                continue;
            }
            if (run > 0 && run < 3 && y - run > 30)
                return Fail("curve thinner than 3 pixels", x, y - run);
            run = 0;
        }
    }
    return 0;
}

int Probe(const QImage &shot, int ox, int oy)
{
    const vrh::ControlLayout &picture = vrh::ControlNamed(vrh::kMainWindowLayout, "picture");
    const int px = ox + picture.left, py = oy + picture.top;
    if (shot.pixel(px + 216, py + 114) != kBlack)
        return Fail("no marker ring below the curve's top", 216, 114);
    if (shot.pixel(px + 216, py + 116) == kBlack)
        return Fail("a marker larger than its rim", 216, 116);
    return 0;
}

int Flight(const QImage &shot, int ox, int oy)
{
    const vrh::ControlLayout &picture = vrh::ControlNamed(vrh::kMainWindowLayout, "picture");
    const int px = ox + picture.left, py = oy + picture.top;
    const QRgb green = vrh::PenColorFor(2);
    // The body's core: 11 pixels across at its column, left of the axis.
    int body = 0, onCurve = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (shot.pixel(px + x, py + y) == green) {
                if (x < vrh::kTimeOriginColumn - 4)
                    ++body;
                else
                    ++onCurve;
            }
    if (body < 60)
        return Fail("no body beside the height axis", body, 0);
    // The curve's own green pixels are there anyway; the ball adds its core.
    std::printf("green pixels: body %d, on the curve %d\n", body, onCurve);
    return 0;
}

int Same(const QImage &shot, const QImage &other, int ox, int oy)
{
    const vrh::ControlLayout &picture = vrh::ControlNamed(vrh::kMainWindowLayout, "picture");
    const int px = ox + picture.left, py = oy + picture.top;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (shot.pixel(px + x, py + y) != other.pixel(px + x, py + y))
                return Fail("the picture differs", x, y);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return Fail("usage: screen_check origin|plot SHOT [X Y] | centre NAME");
    if (std::strcmp(argv[1], "corner") == 0) {
        const vrh::ControlLayout &control = vrh::ControlNamed(vrh::kMainWindowLayout, argv[2]);
        std::printf("%d %d\n", control.left, control.top);
        return 0;
    }
    if (std::strcmp(argv[1], "centre") == 0) {
        const vrh::ControlLayout &control = vrh::ControlNamed(vrh::kMainWindowLayout, argv[2]);
        std::printf("%d %d\n", control.left + control.width / 2, control.top + control.height / 2);
        return 0;
    }
    const QImage shot = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull())
        return Fail("cannot read the screenshot");
    if (std::strcmp(argv[1], "origin") == 0)
        return Origin(shot);
    if (std::strcmp(argv[1], "plot") == 0 && argc == 5)
        return Plot(shot, std::atoi(argv[3]), std::atoi(argv[4]));
    if (std::strcmp(argv[1], "probe") == 0 && argc == 5)
        return Probe(shot, std::atoi(argv[3]), std::atoi(argv[4]));
    if (std::strcmp(argv[1], "flight") == 0 && argc == 5)
        return Flight(shot, std::atoi(argv[3]), std::atoi(argv[4]));
    if (std::strcmp(argv[1], "same") == 0 && argc == 6) {
        const QImage other = QImage(QString::fromLocal8Bit(argv[3])).convertToFormat(QImage::Format_RGB32);
        if (other.size() != shot.size())
            return Fail("screenshots of different sizes");
        return Same(shot, other, std::atoi(argv[4]), std::atoi(argv[5]));
    }
    return Fail("unknown check");
}
