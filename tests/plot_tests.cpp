// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Tests of the picture on the real raster: one drawing's frame and curve, the
// even 3-pixel stroke, where the curve stops near the right edge, the colour
// sequence, erasing, errors in the middle of a drawing, and the line rules
// that the drawing relies on.
#include "throw/format.h"
#include "throw/frame.h"
#include "throw/reading.h"
#include "throw/throw.h"
#include "throw/trajectory.h"
#include "plot/curve_colors.h"
#include "plot/plot_drawing.h"
#include "plot/plot_surface.h"
#include "plot/render_scale.h"
#include "plot/text_cache.h"
#include "plot/text_painter.h"
#include "ui/qt_text_painter.h"

#include <QFontMetrics>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <optional>
#include <random>
#include <span>
#include <vector>

using namespace vrh;

namespace {

constexpr int kWidth = kPictureWidth, kHeight = kPictureHeight;
constexpr PlotGeometry kGeometry = GeometryForControl(kWidth, kHeight); // W 485, H 421
constexpr Rgb kBlack = 0xff000000, kWhite = 0xffffffff, kRed = 0xffff0000, kBlue = 0xff0000ff;

PlotSurface NewSurface(int width = kWidth, int height = kHeight, Rgb windowText = kBlack)
{
    return PlotSurface(width, height, QtTextPainter::Instance(), windowText);
}

Real Read(const char *text)
{
    return *ReadReal(text);
}

// One "Kreslení" on the surface, as the main window's form does it, with
// the given pen colour. Returns the kind of arithmetic error that ended it,
// if any.
std::optional<ArithmeticErrorKind> Draw(PlotSurface &surface, const char *v0Text, const char *kText,
                                        Rgb penColor = kBlack)
{
    try {
        const Real v0 = Read(v0Text);
        const ThrowResults r = ComputeThrow(v0);
        DrawPlot(surface, penColor, v0, Read(kText), r, kGeometry, FormatResult(r.h_max));
    } catch (const ArithmeticError &e) {
        return e.kind();
    }
    return std::nullopt;
}

// The model's points of a curve that lands, to judge the picture against.
std::vector<CurvePoint> LandingPoints(const char *v0Text, const char *kText)
{
    const Real v0 = Read(v0Text);
    std::vector<CurvePoint> points;
    const TraceEnd end = TraceCurve(v0, Read(kText), ComputeThrow(v0), kGeometry, [&points](const CurveStep &step) {
        points.push_back(step.point);
        return true;
    });
    return end == TraceEnd::Landed ? points : std::vector<CurvePoint>{};
}

QString Colour(Rgb c)
{
    return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0'));
}

const Raster &PictureOf(const PlotSurface &surface)
{
    static const Raster none(0, 0, kWhite);
    return surface.picture() ? *surface.picture() : none;
}

// The rectangle of the pixels of the given colour inside the area.
QRect Extent(const Raster &raster, const QRect &area, Rgb colour)
{
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (raster.pixel(x, y) == colour)
                found |= QRect(x, y, 1, 1);
    return found;
}

int CountNot(const Raster &raster, Rgb colour)
{
    int n = 0;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            n += raster.pixel(x, y) != colour;
    return n;
}

// The length of the run of `colour` through device pixel (x, y), down the
// column or along the row.
int RunThrough(const Raster &raster, int x, int y, Rgb colour, bool down)
{
    if (raster.pixel(x, y) != colour)
        return 0;
    int first = down ? y : x, last = first;
    const auto at = [&](int i) { return down ? raster.pixel(x, i) : raster.pixel(i, y); };
    const int limit = down ? raster.height() : raster.width();
    while (first > 0 && at(first - 1) == colour)
        --first;
    while (last + 1 < limit && at(last + 1) == colour)
        ++last;
    return last - first + 1;
}

int Device(int v, RenderScale s)
{
    return static_cast<int>(DevicePixelOf(v, s));
}

// Three curves piled up with "Nové zadání" between them (black, green,
// yellow), as the page's and the benchmark's piled pictures.
void DrawThreeCurves(PlotSurface &surface)
{
    const std::pair<const char *, std::int32_t> curves[] = {{"0.008", 0}, {"0", 2}, {"0.1", 4}};
    for (const auto &[k, colourIndex] : curves)
        QVERIFY(!Draw(surface, "10", k, PenColorFor(colourIndex)));
}

bool SamePixels(const Raster &a, const Raster &b)
{
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.pixels(), a.pixels() + std::size_t(a.width()) * std::size_t(a.height()), b.pixels());
}

// The picture's text font, as the drawing sets it (12 points).
QFontMetrics TextMetrics()
{
    return QFontMetrics(QtTextPainter::FontForPixels(PixelsForPoints(12)));
}

// The first device pixel where two rasters of one size differ, and how many
// do, for a failure's message; empty when they are the same.
QString Difference(const Raster &a, const Raster &b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return QStringLiteral("sizes %1 x %2 and %3 x %4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    QString first;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first = QStringLiteral("(%1, %2): %3, not %4")
                            .arg(x)
                            .arg(y)
                            .arg(Colour(a.pixel(x, y)))
                            .arg(Colour(b.pixel(x, y)));
    return count == 0 ? QString() : QStringLiteral("%1 pixels differ, first %2").arg(count).arg(first);
}

// Pictures of texts over texts, lines and fills, as a scenario draws them;
// `settle` comes after every operation.
using Scenario = void (*)(PlotSurface &surface, const std::function<void()> &settle);

struct NamedScenario {
    const char *name;
    Scenario draw;
};

const NamedScenario kHidingScenarios[] = {
    // As a long flight's axis: a mark and a number on every column, each
    // number hiding all but the first column of the one before.
    {"a number on every column", [](PlotSurface &surface, const std::function<void()> &settle) {
         surface.setFontSize(12);
         for (int c = 0; c < 160; ++c) {
             surface.MoveTo(40 + c, 377);
             surface.LineTo(40 + c, 387);
             settle();
             surface.TextOut(38 + c, 387, std::to_string(c + 1));
             settle();
         }
     }},
    // The other way: each number hides all but the last columns of the one
    // before.
    {"a number on every column, right to left", [](PlotSurface &surface, const std::function<void()> &settle) {
         surface.setFontSize(12);
         for (int c = 160; c > 0; --c) {
             surface.TextOut(38 + c, 387, std::to_string(c * 7));
             settle();
         }
     }},
    // Each row one lower (then one higher), wider and narrower by turns:
    // hidden from above (then from below).
    {"texts piled downwards and upwards", [](PlotSurface &surface, const std::function<void()> &settle) {
         surface.setFontSize(12);
         for (int r = 0; r < 40; ++r) {
             surface.setFontColor(r % 2 ? kBlue : kBlack);
             surface.TextOut(100 + (r % 3), 50 + r, r % 2 ? "h/m" : "t/s 5.10");
             settle();
         }
         for (int r = 40; r > 0; --r) {
             surface.setFontColor(r % 2 ? kRed : kBlack);
             surface.TextOut(300 + (r % 3), 50 + r, r % 2 ? "h/m" : "t/s 5.10");
             settle();
         }
     }},
    {"the same text again and again", [](PlotSurface &surface, const std::function<void()> &settle) {
         surface.setFontSize(12);
         for (const Rgb colour : {kRed, kBlue, kBlack, kRed}) {
             surface.setFontColor(colour);
             surface.TextOut(200, 200, "5.10");
             settle();
         }
     }},
    {"a fill and lines over a text", [](PlotSurface &surface, const std::function<void()> &settle) {
         surface.setFontSize(12);
         surface.TextOut(300, 100, "12345");
         settle();
         surface.setPenColor(kRed);
         surface.MoveTo(290, 108);
         surface.LineTo(360, 108);
         settle();
         surface.setBrushColor(kBlue);
         surface.FillRect({310, 90, 318, 130});
         settle();
         surface.setBrushColor(kWhite);
         surface.FillRect({295, 104, 370, 112});
         settle();
         surface.setPenWidth(3);
         surface.MoveTo(300, 95);
         surface.LineTo(340, 125);
         settle();
     }},
    {"texts across the picture's edges", [](PlotSurface &surface, const std::function<void()> &settle) {
         surface.setFontSize(12);
         surface.TextOut(-5, -3, "t/s");
         settle();
         surface.TextOut(570, 430, "449");
         settle();
         surface.TextOut(-4, -3, "t/s");
         settle();
         surface.TextOut(575, 428, "4");
         settle();
     }},
    {"narrower over wider and back", [](PlotSurface &surface, const std::function<void()> &settle) {
         for (const int points : {12, 8, 20}) {
             surface.setFontSize(points);
             surface.TextOut(50, 320, "123456");
             settle();
             surface.TextOut(53, 322, "7");
             settle();
             surface.TextOut(40, 318, "88888888");
             settle();
         }
     }},
};

// Texts whose glyphs are a fixed pattern of the text's own plane: what a
// window holds cannot depend on the window, so pictures of generated
// operations can be compared pixel for pixel without a font.
class PatternPainter : public TextPainter {
public:
    TextMeasures Measure(const std::string &text, int pixelSize) override
    {
        return {pixelSize * static_cast<int>(text.size()) * 5 / 8 + 1, pixelSize * 7 / 8, pixelSize * 9 / 8 + 1};
    }
    void Coverage(std::span<const GlyphWindow> texts) override
    {
        for (const GlyphWindow &t : texts) {
            const int width = t.window.right - t.window.left;
            for (int y = t.window.top; y < t.window.bottom; ++y)
                for (int x = t.window.left; x < t.window.right; ++x)
                    t.mask[(y - t.window.top) * width + (x - t.window.left)] =
                        (x + y) % 3 == 0
                            ? 0
                            : static_cast<std::uint8_t>(
                                  (x * 31 + (y - t.baseline) * 17 + t.pixelSize * 7 + int(t.text.size()) * 13) % 256);
        }
    }
};

// The pattern painter, counting what it is asked: measures, and windows
// (with the batches they came in).
class CountingPainter : public PatternPainter {
public:
    TextMeasures Measure(const std::string &text, int pixelSize) override
    {
        ++measures;
        return PatternPainter::Measure(text, pixelSize);
    }
    void Coverage(std::span<const GlyphWindow> texts) override
    {
        ++batches;
        windows += static_cast<int>(texts.size());
        PatternPainter::Coverage(texts);
    }
    int measures = 0;
    int batches = 0;
    int windows = 0;
};

// One window's mask as a painter gives it.
std::vector<std::uint8_t> MaskFrom(TextPainter &painter, const std::string &text, int pixelSize, int baseline,
                                   PixelRect window)
{
    std::vector<std::uint8_t> mask(std::size_t(window.right - window.left) * std::size_t(window.bottom - window.top));
    const TextPainter::GlyphWindow asked{text, pixelSize, baseline, window, mask.data()};
    painter.Coverage(std::span(&asked, 1));
    return mask;
}

// A generated run of operations: texts, fills and lines anywhere in and
// around the picture, now and then an erase; `settle` after each.
void DrawGenerated(PlotSurface &surface, unsigned seed, const std::function<void()> &settle)
{
    std::mt19937 random(seed);
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const char *const texts[] = {"0", "t/s", "h/m", "5.10", "449", "4485219164118246687", " 2.5E+0037", ""};
    const Rgb colours[] = {kBlack, kWhite, kRed, kBlue};
    const int count = pick(20, 120);
    for (int i = 0; i < count; ++i) {
        switch (pick(0, 9)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            surface.setFontSize(pick(0, 2) == 0 ? 8 : pick(0, 1) ? 12 : 20);
            surface.setFontColor(colours[pick(0, 3)]);
            surface.setBrushColor(colours[pick(0, 3)]);
            surface.TextOut(pick(-30, 600), pick(-30, 450), texts[pick(0, int(std::size(texts)) - 1)]);
            break;
        case 5:
        case 6: {
            surface.setBrushColor(colours[pick(0, 3)]);
            const int left = pick(-30, 600), top = pick(-30, 450);
            surface.FillRect({left, top, left + pick(-5, 120), top + pick(-5, 60)});
            break;
        }
        case 7:
        case 8:
            surface.setPenColor(colours[pick(0, 3)]);
            surface.setPenWidth(pick(0, 1) ? 1 : 3);
            surface.MoveTo(pick(-30, 600), pick(-30, 450));
            surface.LineTo(pick(-30, 600), pick(-30, 450));
            break;
        default:
            if (pick(0, 5) == 0)
                ErasePlot(surface, kWidth, kHeight);
            break;
        }
        settle();
    }
}

} // namespace

class PlotTests : public QObject {
    Q_OBJECT

private slots:
    void firstDrawing()
    {
        PlotSurface surface = NewSurface();
        surface.setVisible(false);
        QVERIFY(!Draw(surface, "10", "0.008"));
        QVERIFY(surface.isVisible());
        QVERIFY(surface.picture());
        const Raster &image = *surface.picture();
        QCOMPARE(QSize(image.width(), image.height()), QSize(kWidth, kHeight));

        // Time axis: row H - 39 = 382 from column 0 to W + 80 = 565, end excluded.
        QCOMPARE(Extent(image, QRect(0, 382, 585, 1), kBlack), QRect(0, 382, 565, 1));
        // Height axis: column 40 from row 0 to H = 421, end excluded; the
        // 3-pixel curve starts on it, so look above its start.
        QCOMPARE(Extent(image, QRect(40, 0, 1, 377), kBlack), QRect(40, 0, 1, 377));
        QCOMPARE(image.pixel(40, 420), kBlack);
        QCOMPARE(image.pixel(40, 421), kWhite);
        // Marks across the time axis at the whole seconds, rows 377 to 386.
        for (int column : {258, 476}) {
            QCOMPARE(Extent(image, QRect(column, 370, 1, 17), kBlack), QRect(column, 377, 1, 10));
            QCOMPARE(image.pixel(column - 1, 380), kWhite);
            QCOMPARE(image.pixel(column + 1, 380), kWhite);
        }
        // The mark across the height axis near its top: row 5, columns 35 to 44.
        QCOMPARE(Extent(image, QRect(30, 5, 9, 1), kBlack), QRect(35, 5, 4, 1));
        QCOMPARE(image.pixel(45, 5), kWhite);

        // The curve: its highest point is row 109; the 3-pixel pen reaches
        // one row above it.
        const QRect curve = Extent(image, QRect(100, 30, 250, 340), kBlack);
        QCOMPARE(curve.top(), 108);
        // It lands at column 395 on the time axis; its round end reaches
        // column 396, and nothing is right of that.
        QVERIFY(Extent(image, QRect(398, 100, 180, 270), kBlack).isNull());

        // Texts in black on white boxes at their places: "5.10" at (50, 2),
        // "h/m" at (5, 4), "0" at (28, 387), "t/s" at (541, 387), and the
        // numbers 1 and 2 at (256, 387) and (474, 387).
        const QFontMetrics metrics = TextMetrics();
        struct Text {
            QPoint at;
            QString text;
        };
        const Text texts[] = {{{50, 2}, "5.10"}, {{5, 4}, "h/m"},   {{28, 387}, "0"},
                              {{541, 387}, "t/s"}, {{256, 387}, "1"}, {{474, 387}, "2"}};
        for (const Text &t : texts) {
            const QRect box(t.at, QSize(metrics.horizontalAdvance(t.text), metrics.height()));
            // (Not above the box: the marks of the time axis end right there.)
            const QRect ink = Extent(image, box.adjusted(-3, 0, 3, 3), kBlack);
            QVERIFY2(!ink.isNull(), qPrintable(t.text));
            QVERIFY2(box.contains(ink), qPrintable(t.text));
            // The box is opaque white where the glyphs leave it.
            QCOMPARE(image.pixel(t.at.x(), t.at.y()), kWhite);
        }
        // The box of "1" covers the time axis under it.
        QCOMPARE(image.pixel(256, 387), kWhite);
    }

    // The first drawing writes h_max, "0", "t/s" and "h/m" in the system's
    // window-text colour; everything after them, and every later drawing, in
    // black.
    void textColours()
    {
        PlotSurface surface = NewSurface(kWidth, kHeight, kBlue);
        QVERIFY(!Draw(surface, "10", "0.008"));
        const QFontMetrics metrics = TextMetrics();
        const QRect hMax(QPoint(50, 2), QSize(metrics.horizontalAdvance("5.10"), metrics.height()));
        const QRect hm(QPoint(5, 4), QSize(metrics.horizontalAdvance("h/m"), metrics.height()));
        const QRect one(QPoint(256, 387), QSize(metrics.horizontalAdvance("1"), metrics.height()));
        QVERIFY(!Extent(PictureOf(surface), hMax, kBlue).isNull());
        QVERIFY(!Extent(PictureOf(surface), hm, kBlue).isNull());
        QVERIFY(Extent(PictureOf(surface), one, kBlue).isNull());
        QVERIFY(!Extent(PictureOf(surface), one, kBlack).isNull());
        QVERIFY(!Draw(surface, "10", "0.008"));
        QVERIFY(Extent(PictureOf(surface), hMax, kBlue).isNull());
        QVERIFY(!Extent(PictureOf(surface), hMax, kBlack).isNull());
    }

    // The round 3-pixel pen: along the whole curve the stroke is at least 3
    // pixels high in every column, with no notch, and its top edge is one row
    // above the curve's highest point.
    void evenStroke_data()
    {
        QTest::addColumn<QString>("v0");
        QTest::addColumn<QString>("k");
        QTest::addColumn<int>("topRow"); // the highest painted row of the curve
        QTest::addRow("v0 10, k 0.008") << "10" << "0.008" << 108;
        QTest::addRow("v0 10, k 0") << "10" << "0" << 8;
        QTest::addRow("v0 10, k 0.1") << "10" << "0.1" << 294;
        QTest::addRow("v0 20, k 0.008") << "20" << "0.008" << 215;
    }

    void evenStroke()
    {
        QFETCH(QString, v0);
        QFETCH(QString, k);
        QFETCH(int, topRow);
        const QByteArray v0Text = v0.toLatin1(), kText = k.toLatin1();
        const std::vector<CurvePoint> points = LandingPoints(v0Text.constData(), kText.constData());
        QVERIFY(!points.empty());
        PlotSurface surface = NewSurface();
        // A red curve: the texts stay black.
        QVERIFY(!Draw(surface, v0Text.constData(), kText.constData(), kRed));
        const Raster &image = PictureOf(surface);

        // Judged above the marks and the time axis (rows up to 376) and right
        // of the height axis and the mark at its top (columns from 45).
        const int lastRow = 376;
        const int firstColumn = 45;
        const int lastColumn = points.back().x + 1;

        int highest = points.front().y;
        for (CurvePoint p : points)
            highest = std::min(highest, p.y);
        QCOMPARE(highest - 1, topRow);
        QCOMPARE(Extent(image, QRect(QPoint(firstColumn, 0), QPoint(kWidth - 1, lastRow)), kRed).top(), topRow);

        // Around every point the column is painted from the row above to the
        // row below it.
        for (CurvePoint p : points) {
            if (p.x < firstColumn || p.y - 1 < 1 || p.y + 1 >= lastRow)
                continue;
            for (int y = p.y - 1; y <= p.y + 1; ++y)
                QVERIFY2(image.pixel(p.x, y) == kRed,
                         qPrintable(QStringLiteral("point (%1, %2): row %3 unpainted").arg(p.x).arg(p.y).arg(y)));
        }
        // No run of the curve's colour in a column is shorter than 3 pixels
        // (runs cut by the judged area's edges aside).
        for (int x = firstColumn; x <= lastColumn; ++x) {
            int y = 0;
            while (y <= lastRow) {
                if (image.pixel(x, y) != kRed) {
                    ++y;
                    continue;
                }
                const int start = y;
                while (y <= lastRow && image.pixel(x, y) == kRed)
                    ++y;
                const int end = y - 1;
                if (start > 0 && end < lastRow)
                    QVERIFY2(end - start + 1 >= 3,
                             qPrintable(QStringLiteral("column %1: rows %2 to %3 only").arg(x).arg(start).arg(end)));
            }
        }
    }

    // The curve is followed wherever it goes, also above the picture, and
    // stops only once nothing more of it could be seen on the right: what
    // the picture shows near its edges.
    void curveNearTheEdges_data()
    {
        QTest::addColumn<QString>("v0");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QList<QPoint>>("painted");
        QTest::addColumn<QRect>("clear"); // no pixel of the curve's colour here
        // Leaves through the top edge (rows 0 to 2 at columns 198 to 203) and
        // comes back (356 to 361); its longer flight lands at column 519,
        // right of W, and the round end reaches column 520.
        QTest::addRow("back from above, lands at 519")
            << "5" << "-0.01" << QList<QPoint>{{201, 0}, {358, 0}, {519, 381}, {519, 383}, {520, 381}}
            << QRect(QPoint(521, 300), QPoint(584, 381));
        // Lands at (586, 384) from (585, 380): only that last, steep step
        // paints (584, 382).
        QTest::addRow("lands at 586") << "5" << "-0.02019" << QList<QPoint>{{584, 382}} << QRect();
        // Goes down through the right edge, to land out of sight: only the
        // step from (585, 368) to (586, 372) paints (584, 370).
        QTest::addRow("leaves through the right edge") << "5" << "-0.0206" << QList<QPoint>{{584, 370}} << QRect();
        // Never lands: (k v) v + 1 is exactly 0, so it climbs on steadily and
        // leaves through the top edge at columns 150 to 152, for good.
        QTest::addRow("never lands") << "2" << "-0.25" << QList<QPoint>{{150, 0}, {152, 2}}
                                     << QRect(QPoint(153, 0), QPoint(584, 376));
    }

    void curveNearTheEdges()
    {
        QFETCH(QString, v0);
        QFETCH(QString, k);
        QFETCH(QList<QPoint>, painted);
        QFETCH(QRect, clear);
        PlotSurface surface = NewSurface();
        QVERIFY(!Draw(surface, v0.toLatin1().constData(), k.toLatin1().constData(), kRed));
        const Raster &image = PictureOf(surface);
        for (QPoint p : painted)
            QVERIFY2(image.pixel(p.x(), p.y()) == kRed, qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        if (!clear.isNull())
            QCOMPARE(Extent(image, clear, kRed), QRect());
        // The drawing went on after the curve: the mark at the top of the
        // height axis comes after it.
        QCOMPARE(Colour(image.pixel(44, 5)), Colour(kRed));
    }

    // Which steps reach the picture. After each step the frame's rule says
    // whether the next one is wanted: the picture gets the steps up to the
    // first one past column width + 2 (588 for the 585-wide picture), or to
    // the landing before it.
    void stepsHandedToThePicture_data()
    {
        QTest::addColumn<QString>("v0");
        QTest::addColumn<QString>("k");
        QTest::addColumn<bool>("landed");
        QTest::addColumn<int>("lastColumn");
        QTest::addRow("never lands") << "2" << "-0.25" << false << 588;
        QTest::addRow("leaves through the right edge") << "5" << "-0.0206" << false << 588;
        QTest::addRow("lands at 587") << "5" << "-0.0203" << true << 587;
        QTest::addRow("lands at 586") << "5" << "-0.02019" << true << 586;
        QTest::addRow("lands at 519") << "5" << "-0.01" << true << 519;
    }

    void stepsHandedToThePicture()
    {
        QFETCH(QString, v0);
        QFETCH(QString, k);
        QFETCH(bool, landed);
        QFETCH(int, lastColumn);
        const Real speed = Read(v0.toLatin1().constData());
        int last = 0;
        const TraceEnd end = TraceCurve(speed, Read(k.toLatin1().constData()), ComputeThrow(speed), kGeometry,
                                        [&last](const CurveStep &step) {
                                            last = step.point.x;
                                            return CurveCanStillBeSeen(step.point.x, kWidth);
                                        });
        QCOMPARE(end == TraceEnd::Landed, landed);
        QCOMPARE(last, lastColumn);
    }

    // The rule must not stop while a further step could still paint: every
    // 3-pixel segment from column c to c + 1 (as the curve steps) that paints
    // a pixel of the picture starts where CurveCanStillBeSeen(c) holds. (With
    // the round pen the last such c is the width itself: the rule keeps two
    // columns more in hand.)
    void stopRuleCoversThePensReach()
    {
        for (int width : {kWidth, 60}) {
            int lastPainting = 0;
            for (int c = width - 4; c <= width + 4; ++c) {
                for (int dy : {-40, -4, -1, 0, 1, 4, 40}) {
                    PlotSurface surface = NewSurface(width, 100);
                    surface.setPenWidth(3);
                    surface.MoveTo(c, 50);
                    surface.LineTo(c + 1, 50 + dy);
                    if (CountNot(PictureOf(surface), kWhite) == 0)
                        continue;
                    lastPainting = std::max(lastPainting, c);
                    QVERIFY2(CurveCanStillBeSeen(c, width),
                             qPrintable(QStringLiteral("width %1: a step from column %2 paints").arg(width).arg(c)));
                }
            }
            QCOMPARE(lastPainting, width);
        }
    }

    void colourSequence()
    {
        PlotSurface surface = NewSurface();
        const Rgb expected[] = {0xff000000, 0xffff0000, 0xff008000, 0xff0000ff, 0xffffff00, 0xff808080,
                                0xff800080, 0xff800000, 0xffff00ff, 0xff000000, 0xff000000};
        const char *ks[] = {"0", "0.002", "0.004", "0.006", "0.008", "0.010", "0.012", "0.014", "0.016", "0.018",
                            "0.020"};
        for (int n = 0; n < 11; ++n) {
            QVERIFY(!Draw(surface, "10", ks[n], PenColorFor(n)));
            const Raster &image = PictureOf(surface);
            // The frame is repainted in the new colour: both axes and a mark.
            QCOMPARE(Colour(image.pixel(10, 382)), Colour(expected[n]));
            QCOMPARE(Colour(image.pixel(40, 200)), Colour(expected[n]));
            QCOMPARE(Colour(image.pixel(258, 378)), Colour(expected[n]));
            // Texts stay black.
            QVERIFY(!Extent(image, QRect(5, 4, 30, 18), kBlack).isNull());
        }
        QCOMPARE(Colour(PenColorFor(-1)), Colour(kBlack));
        QCOMPARE(Colour(PenColorFor(1000)), Colour(kBlack));
    }

    void shorterTextLeavesTheOldTail()
    {
        PlotSurface surface = NewSurface();
        QVERIFY(!Draw(surface, "100", "0")); // h_max 509.68
        const QFontMetrics metrics = TextMetrics();
        const int shortEnd = 50 + metrics.horizontalAdvance("5.10");
        const int longEnd = 50 + metrics.horizontalAdvance("509.68");
        QVERIFY(!Draw(surface, "10", "0")); // h_max 5.10
        QVERIFY(!Extent(PictureOf(surface), QRect(shortEnd, 2, longEnd - shortEnd, metrics.height()), kBlack)
                     .isNull());
    }

    void eraseLeavesEverythingWhite_data()
    {
        QTest::addColumn<bool>("drawFirst");
        QTest::addColumn<QSize>("given");
        // The main window's design size covers the picture.
        QTest::addRow("after a drawing") << true << QSize(796, 567);
        // A window smaller than the picture: still the whole picture.
        QTest::addRow("small window") << true << QSize(300, 200);
        // Before any drawing the erase creates the white picture.
        QTest::addRow("before any drawing") << false << QSize(796, 567);
    }

    void eraseLeavesEverythingWhite()
    {
        QFETCH(bool, drawFirst);
        QFETCH(QSize, given);
        PlotSurface surface = NewSurface();
        if (drawFirst)
            QVERIFY(!Draw(surface, "10", "0.008"));
        ErasePlot(surface, given.width(), given.height());
        QVERIFY(!surface.isVisible());
        QVERIFY(surface.picture());
        QCOMPARE(QSize(surface.picture()->width(), surface.picture()->height()), QSize(kWidth, kHeight));
        QCOMPARE(CountNot(*surface.picture(), kWhite), 0);
        // The next drawing shows the control again and starts on white.
        QVERIFY(!Draw(surface, "10", "0.1"));
        QVERIFY(surface.isVisible());
        QCOMPARE(Extent(PictureOf(surface), QRect(100, 30, 250, 340), kBlack).top(), 294);
    }

    void errorInTheMiddleOfACurve()
    {
        PlotSurface surface = NewSurface();
        // v0 10, k -0.02: 146 points, then the row leaves the 64-bit range.
        QCOMPARE(Draw(surface, "10", "-0.02"), std::optional(ArithmeticErrorKind::InvalidOperation));
        QCOMPARE(surface.penWidth(), 3);
        const Raster &image = PictureOf(surface);
        // The segments before the error stay: the climb from the start...
        QVERIFY(!Extent(image, QRect(60, 200, 20, 181), kBlack).isNull());
        // ...and the last one, from far above to far below, near column 186.
        QVERIFY(!Extent(image, QRect(183, 100, 6, 200), kBlack).isNull());
        // No marks were drawn: the error came before them.
        QCOMPARE(image.pixel(258, 378), kWhite);

        // The next drawing's axes come out 3 pixels wide, in red.
        QVERIFY(!Draw(surface, "10", "0.008", kRed));
        const Raster &next = PictureOf(surface);
        for (int row : {381, 382, 383})
            QCOMPARE(Colour(next.pixel(10, row)), Colour(kRed));
        QCOMPARE(Colour(next.pixel(10, 380)), Colour(kWhite));
        // Its marks are 1 pixel wide again.
        QCOMPARE(Colour(next.pixel(259, 378)), Colour(kWhite));
        QCOMPARE(surface.penWidth(), 1);
    }

    void zeroSpeedDrawsOnlyTheFrame()
    {
        PlotSurface surface = NewSurface();
        QCOMPARE(Draw(surface, "0", "0.008"), std::optional(ArithmeticErrorKind::InvalidOperation));
        const Raster &image = PictureOf(surface);
        QCOMPARE(image.pixel(10, 382), kBlack);
        QCOMPARE(image.pixel(40, 100), kBlack);
        // No curve (the 3-pixel pen would have painted row 381 right of the axis).
        QVERIFY(Extent(image, QRect(41, 30, 500, 351), kBlack).isNull());
    }

    // The frame's 1-pixel lines leave their end points unpainted, in every
    // direction, so that consecutive lines meet without overlap.
    void lineLeavesItsEndPoint_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addRow("right") << QPoint(5, 10) << QPoint(15, 10);
        QTest::addRow("left") << QPoint(15, 10) << QPoint(5, 10);
        QTest::addRow("down") << QPoint(10, 5) << QPoint(10, 15);
        QTest::addRow("up") << QPoint(10, 15) << QPoint(10, 5);
        QTest::addRow("steep up") << QPoint(10, 15) << QPoint(12, 5);
        QTest::addRow("shallow left") << QPoint(15, 12) << QPoint(5, 9);
    }

    void lineLeavesItsEndPoint()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        PlotSurface surface = NewSurface(20, 20);
        surface.MoveTo(from.x(), from.y());
        surface.LineTo(to.x(), to.y());
        const Raster &image = PictureOf(surface);
        QCOMPARE(Colour(image.pixel(from.x(), from.y())), Colour(kBlack));
        QCOMPARE(Colour(image.pixel(to.x(), to.y())), Colour(kWhite));
        // Every pixel between is painted: one step back from the end is.
        const QPoint before = to - QPoint((to.x() > from.x()) - (to.x() < from.x()),
                                          (to.y() > from.y()) - (to.y() < from.y()));
        if (from.x() == to.x() || from.y() == to.y())
            QCOMPARE(Colour(image.pixel(before.x(), before.y())), Colour(kBlack));
    }

    // The curve's 3-pixel pen is a disc swept along the line: 3 pixels
    // across, and round ends that reach one pixel past each end point.
    // (Painting around the end point on purpose is what closes the joins of
    // the curve: a flat-capped pen would leave the end pixel unpainted going
    // right or down.)
    void widePenIsRound_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QList<QPoint>>("painted");
        QTest::addColumn<QList<QPoint>>("white");
        QTest::addRow("right") << QPoint(5, 10) << QPoint(15, 10)
                               << QList<QPoint>{{15, 10}, {16, 10}, {16, 9}, {16, 11},
                                                {4, 10},  {4, 9},   {10, 9}, {10, 11}}
                               << QList<QPoint>{{17, 10}, {3, 10}, {10, 8}, {10, 12}};
        QTest::addRow("down") << QPoint(10, 5) << QPoint(10, 15)
                              << QList<QPoint>{{10, 15}, {10, 16}, {9, 16}, {11, 16}, {10, 4}, {9, 10}, {11, 10}}
                              << QList<QPoint>{{10, 17}, {10, 3}, {8, 10}, {12, 10}};
        QTest::addRow("left") << QPoint(15, 10) << QPoint(5, 10) << QList<QPoint>{{5, 10}, {4, 10}, {4, 11}, {16, 10}}
                              << QList<QPoint>{{3, 10}, {17, 10}};
        // Round, not square: a square end would reach (3, 5) and (17, 15).
        QTest::addRow("diagonal") << QPoint(5, 5) << QPoint(15, 15)
                                  << QList<QPoint>{{15, 15}, {16, 16}, {4, 4}, {16, 15}, {10, 12}, {12, 10}}
                                  << QList<QPoint>{{17, 17}, {3, 3}, {3, 5}, {5, 3}, {17, 15}, {15, 17}, {10, 13}};
    }

    void widePenIsRound()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QList<QPoint>, painted);
        QFETCH(QList<QPoint>, white);
        PlotSurface surface = NewSurface(20, 20);
        surface.setPenWidth(3);
        surface.MoveTo(from.x(), from.y());
        surface.LineTo(to.x(), to.y());
        const Raster &image = PictureOf(surface);
        for (QPoint p : painted)
            QVERIFY2(image.pixel(p.x(), p.y()) == kBlack, qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        for (QPoint p : white)
            QVERIFY2(image.pixel(p.x(), p.y()) == kWhite, qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    }

    void linesFarOutsideThePicture()
    {
        // The last segment of a runaway curve: rows far beyond the picture on
        // both sides. It crosses the whole picture in one column band.
        PlotSurface surface = NewSurface();
        surface.setPenWidth(3);
        surface.MoveTo(185, -498322892);
        surface.LineTo(186, 24647656);
        const QRect ink = Extent(PictureOf(surface), QRect(0, 0, kWidth, kHeight), kBlack);
        QCOMPARE(ink.top(), 0);
        QCOMPARE(ink.bottom(), 440);
        QVERIFY(ink.left() >= 183 && ink.right() <= 188);
        // Entirely outside, with either pen: nothing.
        for (int width : {1, 3}) {
            PlotSurface empty = NewSurface();
            empty.setPenWidth(width);
            empty.MoveTo(-2000000000, -5);
            empty.LineTo(-1000000000, 2000000000);
            empty.MoveTo(2000000000, 2000000000);
            empty.LineTo(-2000000000, 2000000000);
            QCOMPARE(CountNot(PictureOf(empty), kWhite), 0);
        }
    }

    // Lines with an end far outside the picture, with the pixels that the
    // 128-bit rules painted (pinned from them): the 64-bit rules must paint
    // the same. Painted pixels in all, and the first and last painted
    // column of rows 100 and 220 (-1: none).
    void linesWithFarEnds_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<QPoint>("row100");
        QTest::addColumn<QPoint>("row220");
        QTest::addRow("runaway step, 3 wide") << QPoint(185, -498322892) << QPoint(186, 24647656) << 3 << 1323
                                               << QPoint(185, 187) << QPoint(185, 187);
        QTest::addRow("runaway step, thin") << QPoint(185, -498322892) << QPoint(186, 24647656) << 1 << 441
                                             << QPoint(186, 186) << QPoint(186, 186);
        QTest::addRow("across the 32-bit range, thin")
            << QPoint(-2147482000, -1073740780) << QPoint(2147482584, 1073741221) << 1 << 585 << QPoint(50, 51)
            << QPoint(290, 291);
        QTest::addRow("across the 32-bit range, 3 wide")
            << QPoint(-2147482000, -1073740780) << QPoint(2147482584, 1073741221) << 3 << 2048 << QPoint(48, 54)
            << QPoint(288, 294);
        QTest::addRow("from the top of the range into the picture")
            << QPoint(300, -2147483647) << QPoint(310, 200) << 3 << 606 << QPoint(309, 311) << QPoint(-1, -1);
        QTest::addRow("diagonal, 7 wide") << QPoint(-999999708, -999999780) << QPoint(1000000292, 1000000221) << 7
                                          << 4410 << QPoint(167, 176) << QPoint(287, 296);
    }

    void linesWithFarEnds()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, width);
        QFETCH(int, count);
        QFETCH(QPoint, row100);
        QFETCH(QPoint, row220);
        PlotSurface surface = NewSurface();
        surface.setPenWidth(width);
        surface.MoveTo(from.x(), from.y());
        surface.LineTo(to.x(), to.y());
        const Raster &image = PictureOf(surface);
        QCOMPARE(CountNot(image, kWhite), count);
        for (const auto &[row, span] : {std::pair{100, row100}, std::pair{220, row220}}) {
            const QRect ink = Extent(image, QRect(0, row, kWidth, 1), kBlack);
            QCOMPARE(ink.isNull() ? QPoint(-1, -1) : QPoint(ink.left(), ink.right()), span);
        }
    }

    // Scales as fractions and the rounding of positions, halves upwards.
    void renderScaleRounding()
    {
        struct Ratio {
            double ratio;
            RenderScale scale;
        };
        const Ratio ratios[] = {{1.0, {1, 1}},     {1.25, {5, 4}},      {1.5, {3, 2}},   {2.625, {21, 8}},
                                {4.0 / 3, {4, 3}}, {0.8, {4, 5}},       {100, {8, 1}},   {0.01, {1, 4}},
                                {0, {1, 1}},       {std::nan(""), {1, 1}}, {-2, {1, 1}}};
        for (const Ratio &r : ratios) {
            const RenderScale got = ScaleForRatio(r.ratio);
            QVERIFY2(
                got.numerator == r.scale.numerator && got.denominator == r.scale.denominator,
                qPrintable(
                    QStringLiteral("%1 gave %2/%3").arg(r.ratio, 0, 'g', 17).arg(got.numerator).arg(got.denominator)));
        }
        QCOMPARE(ClampedScale(1170, 585).numerator, 2);
        QCOMPARE(ClampedScale(878, 585).denominator, 585);
        struct Position {
            RenderScale scale;
            int v;
            std::int64_t edge, thinStart, oddCentre, evenCentre;
        };
        // At 5/4, 382 is 477.5: edge 478; its pixel's centre 478.125 (pixel
        // 478). At 3/2 the thin pen is 2 pixels: 573.75 - 1 rounds to 573.
        const Position positions[] = {
            {{1, 1}, 382, 382, 382, 764, 765},   {{5, 4}, 382, 478, 478, 956, 955},
            {{3, 2}, 382, 573, 573, 1146, 1147}, {{2, 1}, 382, 764, 764, 1530, 1529},
            {{1, 1}, -7, -7, -7, -14, -13},      {{4, 5}, -7, -6, -6, -12, -11},
        };
        for (const Position &p : positions) {
            const QByteArray row =
                QStringLiteral("%1/%2 at %3").arg(p.scale.numerator).arg(p.scale.denominator).arg(p.v).toLatin1();
            QVERIFY2(ScaledEdge(p.v, p.scale) == p.edge, row.constData());
            QVERIFY2(ThinLineStart(p.v, ScaledWidth(1, p.scale), p.scale) == p.thinStart, row.constData());
            QVERIFY2(WideLineCentre(p.v, 3, p.scale) == p.oddCentre, row.constData());
            QVERIFY2(WideLineCentre(p.v, 2, p.scale) == p.evenCentre, row.constData());
        }
    }

    // The scales of the page and the desktop.
    void scales_data()
    {
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<QSize>("size");  // round(s * 585) x round(s * 441)
        QTest::addColumn<int>("thin");    // round(s), at least 1
        QTest::addColumn<int>("curve");   // round(3 s)
        QTest::addColumn<int>("topRow");  // of the black reference curve, about s * 108
        QTest::addRow("0.8") << 4 << 5 << QSize(468, 353) << 1 << 2 << 87;
        QTest::addRow("1.25") << 5 << 4 << QSize(731, 551) << 1 << 4 << 135;
        QTest::addRow("1.5") << 3 << 2 << QSize(878, 662) << 2 << 5 << 162;
        QTest::addRow("1.8") << 9 << 5 << QSize(1053, 794) << 2 << 5 << 195;
        QTest::addRow("2") << 2 << 1 << QSize(1170, 882) << 2 << 6 << 216;
        QTest::addRow("3") << 3 << 1 << QSize(1755, 1323) << 3 << 9 << 324;
    }

    // One pen's lines at a scale: as thick as the pen's width scaled, and
    // no longer than the picture pixels they cover.
    void scaledLineWidths_data() { scales_data(); }

    void scaledLineWidths()
    {
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(int, thin);
        QFETCH(int, curve);
        const RenderScale scale{numerator, denominator};
        for (const bool level : {true, false}) {
            for (const int pen : {1, 3}) {
                PlotSurface surface = NewSurface(60, 60);
                surface.SetScale(scale);
                surface.setPenWidth(pen);
                if (level) {
                    surface.MoveTo(10, 30);
                    surface.LineTo(50, 30);
                } else {
                    surface.MoveTo(30, 10);
                    surface.LineTo(30, 50);
                }
                const Raster &image = PictureOf(surface);
                const int across = RunThrough(image, Device(30, scale), Device(30, scale), kBlack, level);
                const QByteArray what =
                    QStringLiteral("%1 pen %2").arg(level ? "level" : "upright").arg(pen).toLatin1();
                QVERIFY2(across == (pen == 1 ? thin : curve), qPrintable(what + " is " + QByteArray::number(across)));
                // Along: the thin line covers the device pixels of picture
                // pixels 10 to 49 (its end left out), the round pen reaches
                // at most half its width further.
                const int along = RunThrough(image, Device(30, scale), Device(30, scale), kBlack, !level);
                const int covered = static_cast<int>(ScaledEdge(50, scale) - ScaledEdge(10, scale));
                if (pen == 1)
                    QVERIFY2(std::abs(along - covered) <= 1, what.constData());
                else
                    QVERIFY2(along >= covered && along <= covered + curve + 1, what.constData());
            }
        }
    }

    // The reference drawing at a scale: the raster's size, both axes and
    // the marks in the pen's thin width, the curve's top about s * 108,
    // nothing right of its landing, and the texts' glyphs inside their boxes.
    void scaledDrawing_data() { scales_data(); }

    void scaledDrawing()
    {
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(QSize, size);
        QFETCH(int, thin);
        QFETCH(int, topRow);
        const RenderScale scale{numerator, denominator};
        const double s = double(numerator) / denominator;
        PlotSurface surface = NewSurface();
        surface.SetScale(scale);
        QVERIFY(!Draw(surface, "10", "0.008", kRed)); // red lines, black texts
        const Raster &image = PictureOf(surface);
        QCOMPARE(QSize(image.width(), image.height()), size);
        QCOMPARE(RunThrough(image, Device(10, scale), Device(382, scale), kRed, true), thin);  // time axis
        QCOMPARE(RunThrough(image, Device(40, scale), Device(200, scale), kRed, false), thin); // height axis
        QCOMPARE(RunThrough(image, Device(258, scale), Device(380, scale), kRed, false), thin); // mark at 1 s
        const QRect curveArea(QPoint(Device(100, scale), Device(30, scale)),
                              QPoint(Device(350, scale), Device(370, scale)));
        const int top = Extent(image, curveArea, kRed).top();
        QCOMPARE(top, topRow);
        QVERIFY2(std::abs(top - s * 108) <= 1.5, qPrintable(QString::number(top)));
        // The round end at the landing (column 395) reaches half the pen's width.
        QCOMPARE(Extent(image, QRect(QPoint(int(ScaledEdge(398, scale)), Device(100, scale)),
                                     QPoint(image.width() - 1, Device(370, scale))),
                        kRed),
                 QRect());
        // Every pixel that is neither white nor red is a glyph's, inside its
        // text's box; each box holds ink.
        const std::vector<PlotSurface::DrawnText> texts = surface.TextsDrawn();
        QCOMPARE(int(texts.size()), 6);
        std::vector<int> inkInBox(texts.size(), 0);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const Rgb p = image.pixel(x, y);
                if (p == kWhite || p == kRed)
                    continue;
                bool inside = false;
                for (std::size_t i = 0; i < texts.size(); ++i) {
                    const PixelRect &b = texts[i].deviceBox;
                    if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) {
                        inside = true;
                        ++inkInBox[i];
                    }
                }
                QVERIFY2(inside, qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(Colour(p))));
            }
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const PixelRect &b = texts[i].deviceBox;
            const PixelRect &p = texts[i].box;
            QVERIFY2(inkInBox[i] > 0, texts[i].text.c_str());
            QCOMPARE(QRect(QPoint(b.left, b.top), QPoint(b.right - 1, b.bottom - 1)),
                     QRect(QPoint(int(ScaledEdge(p.left, scale)), int(ScaledEdge(p.top, scale))),
                           QPoint(int(ScaledEdge(p.right, scale)) - 1, int(ScaledEdge(p.bottom, scale)) - 1)));
        }
    }

    // A change of scale draws everything since the last erase again: the
    // same raster as drawing it afresh at that scale, and back at scale 1
    // the same as before.
    void rescaleAfterThreePiledCurves_data() { scales_data(); }

    void rescaleAfterThreePiledCurves()
    {
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        const RenderScale scale{numerator, denominator};
        PlotSurface piled = NewSurface();
        DrawThreeCurves(piled);
        const Raster atOne = PictureOf(piled);
        piled.SetScale(scale);
        PlotSurface fresh = NewSurface();
        fresh.SetScale(scale);
        DrawThreeCurves(fresh);
        QVERIFY(SamePixels(PictureOf(piled), PictureOf(fresh)));
        piled.SetScale({1, 1});
        QVERIFY(SamePixels(PictureOf(piled), atOne));
    }

    // A raster made ahead changes nothing that can be seen: no picture
    // until a drawing, and then the pixels of a surface that had none made
    // ahead, also when the scale changed in between or the picture was
    // there already.
    void preparedRasterChangesNothing_data()
    {
        QTest::addColumn<int>("preparedAt");  // scale numerator over 10
        QTest::addColumn<int>("drawnAt");
        QTest::addColumn<bool>("drawnBefore"); // a picture exists when it is prepared
        QTest::newRow("at the drawing's scale 1") << 10 << 10 << false;
        QTest::newRow("at the drawing's scale 3.8") << 38 << 38 << false;
        QTest::newRow("the scale changed before the drawing") << 38 << 19 << false;
        QTest::newRow("the picture there already") << 19 << 19 << true;
    }

    void preparedRasterChangesNothing()
    {
        QFETCH(int, preparedAt);
        QFETCH(int, drawnAt);
        QFETCH(bool, drawnBefore);
        PlotSurface prepared = NewSurface();
        PlotSurface fresh = NewSurface();
        prepared.SetScale({preparedAt, 10});
        if (drawnBefore) {
            DrawThreeCurves(prepared);
            DrawThreeCurves(fresh);
        }
        prepared.PrepareRaster();
        QCOMPARE(prepared.picture() != nullptr, drawnBefore);
        prepared.SetScale({drawnAt, 10});
        fresh.SetScale({drawnAt, 10});
        DrawThreeCurves(prepared);
        DrawThreeCurves(fresh);
        QVERIFY(SamePixels(PictureOf(prepared), PictureOf(fresh)));
    }

    // Operations are rendered when the picture is looked at, all that came
    // since together, and a text is rasterised only where later texts and
    // fills leave it seen: the same pixels as rendering each operation at
    // once, at every scale.
    void renderedTogetherAsOneAtATime_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        const std::pair<const char *, RenderScale> scales[] = {
            {"1", {1, 1}}, {"1.25", {5, 4}}, {"1.9", {19, 10}}, {"3.8", {38, 10}}};
        for (int i = 0; i < int(std::size(kHidingScenarios)); ++i)
            for (const auto &[name, scale] : scales)
                QTest::addRow("%s at %s", kHidingScenarios[i].name, name) << i << scale.numerator << scale.denominator;
    }

    void renderedTogetherAsOneAtATime()
    {
        QFETCH(int, scenario);
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        PlotSurface together = NewSurface();
        together.SetScale({numerator, denominator});
        kHidingScenarios[scenario].draw(together, [] {});
        PlotSurface oneAtATime = NewSurface();
        oneAtATime.SetScale({numerator, denominator});
        kHidingScenarios[scenario].draw(oneAtATime, [&oneAtATime] { oneAtATime.picture(); });
        const QString difference = Difference(PictureOf(together), PictureOf(oneAtATime));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // And drawn again at another scale and back.
        together.SetScale({7, 3});
        PictureOf(together);
        together.SetScale({numerator, denominator});
        const QString again = Difference(PictureOf(together), PictureOf(oneAtATime));
        QVERIFY2(again.isEmpty(), qPrintable(again));
    }

    // The same over generated runs of operations, with glyphs that do not
    // depend on the window asked for.
    void generatedRenderedTogetherAsOneAtATime()
    {
        PatternPainter painter;
        const RenderScale scales[] = {{1, 1}, {4, 5}, {5, 4}, {19, 10}, {38, 10}};
        for (unsigned seed = 1; seed <= 150; ++seed) {
            const RenderScale scale = scales[seed % std::size(scales)];
            PlotSurface together(kWidth, kHeight, painter);
            together.SetScale(scale);
            DrawGenerated(together, seed, [] {});
            PlotSurface oneAtATime(kWidth, kHeight, painter);
            oneAtATime.SetScale(scale);
            DrawGenerated(oneAtATime, seed, [&oneAtATime] { oneAtATime.picture(); });
            const QString difference = Difference(PictureOf(together), PictureOf(oneAtATime));
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("seed %1 at %2/%3: %4")
                                                          .arg(seed).arg(scale.numerator).arg(scale.denominator)
                                                          .arg(difference)));
            // Looked at now and then, and now and then shown at another
            // scale for a while: some operations are on the raster, some
            // wait, when the scale changes.
            PlotSurface interrupted(kWidth, kHeight, painter);
            interrupted.SetScale(scale);
            int step = 0;
            DrawGenerated(interrupted, seed, [&] {
                ++step;
                if (step % 13 == 5)
                    interrupted.picture();
                if (step % 29 == 11) {
                    interrupted.SetScale({3, 2});
                    interrupted.picture();
                }
                if (step % 29 == 17)
                    interrupted.SetScale(scale);
            });
            interrupted.SetScale(scale);
            const QString changed = Difference(PictureOf(interrupted), PictureOf(oneAtATime));
            QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("seed %1 at %2/%3, interrupted: %4")
                                                       .arg(seed).arg(scale.numerator).arg(scale.denominator)
                                                       .arg(changed)));
        }
    }

    // A copy of the pixels kept up to date from the damage alone (white for
    // a fresh raster, then each rectangle copied) is the picture, looked at
    // now and then and shown at other scales on the way.
    void damageKeepsACopyOfThePicture()
    {
        PatternPainter painter;
        const RenderScale scales[] = {{1, 1}, {4, 5}, {19, 10}, {38, 10}};
        for (unsigned seed = 1; seed <= 80; ++seed) {
            const RenderScale scale = scales[seed % std::size(scales)];
            PlotSurface surface(kWidth, kHeight, painter);
            surface.SetScale(scale);
            std::optional<Raster> copy;
            const auto update = [&surface, &copy] {
                const PlotSurface::Damage damage = surface.TakeDamage();
                const Raster *picture = surface.picture();
                if (!picture)
                    return;
                if (damage.fresh || !copy)
                    copy.emplace(picture->width(), picture->height(), kWhite);
                for (const PixelRect &r : damage.rects) {
                    QVERIFY(r.left >= 0 && r.top >= 0 && r.right <= picture->width() &&
                            r.bottom <= picture->height());
                    for (int y = r.top; y < r.bottom; ++y)
                        std::copy(picture->pixels() + std::size_t(y) * picture->width() + r.left,
                                  picture->pixels() + std::size_t(y) * picture->width() + r.right,
                                  copy->pixels() + std::size_t(y) * copy->width() + r.left);
                }
                const QString difference = Difference(*copy, *picture);
                QVERIFY2(difference.isEmpty(), qPrintable(difference));
            };
            int step = 0;
            DrawGenerated(surface, seed, [&] {
                ++step;
                if (step % 7 == 3)
                    update();
                if (step % 31 == 13)
                    surface.SetScale({3, 2});
                if (step % 31 == 20)
                    surface.SetScale(scale);
            });
            update();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("seed %1 at %2/%3").arg(seed).arg(scale.numerator)
                                     .arg(scale.denominator)));
        }
    }

    // Nothing drawn since: no damage, and the raster is not fresh.
    void damageTakenIsGone()
    {
        PlotSurface surface = NewSurface();
        DrawThreeCurves(surface);
        QVERIFY(surface.TakeDamage().fresh);
        const PlotSurface::Damage again = surface.TakeDamage();
        QVERIFY(!again.fresh);
        QVERIFY(again.rects.empty());
    }

    // What the cache answers is what its painter would; each text is asked
    // of the painter once, the unknown ones of a batch together, and once
    // the cache is full it empties and asks again.
    void textCacheAsksOnce()
    {
        CountingPainter painter;
        PatternPainter reference;
        TextCache cache(painter);
        const PixelRect a{0, 0, 8, 10}, b{2, 0, 6, 10};
        QCOMPARE(MaskFrom(cache, "5.10", 16, 12, a), MaskFrom(reference, "5.10", 16, 12, a));
        QCOMPARE(MaskFrom(cache, "5.10", 16, 12, a), MaskFrom(reference, "5.10", 16, 12, a));
        QCOMPARE(painter.windows, 1);
        // Another window, baseline, size or text is another question.
        QCOMPARE(MaskFrom(cache, "5.10", 16, 12, b), MaskFrom(reference, "5.10", 16, 12, b));
        QCOMPARE(MaskFrom(cache, "5.10", 16, 13, a), MaskFrom(reference, "5.10", 16, 13, a));
        QCOMPARE(MaskFrom(cache, "5.10", 17, 12, a), MaskFrom(reference, "5.10", 17, 12, a));
        QCOMPARE(MaskFrom(cache, "5.1", 16, 12, a), MaskFrom(reference, "5.1", 16, 12, a));
        QCOMPARE(painter.windows, 5);
        // A batch of two known texts and a new one asks for the new one alone.
        std::vector<std::uint8_t> masks[3] = {std::vector<std::uint8_t>(80), std::vector<std::uint8_t>(40),
                                              std::vector<std::uint8_t>(80)};
        const TextPainter::GlyphWindow batch[] = {{"5.10", 16, 12, a, masks[0].data()},
                                                  {"5.10", 16, 12, b, masks[1].data()},
                                                  {"449", 16, 12, a, masks[2].data()}};
        const int batchesBefore = painter.batches;
        cache.Coverage(batch);
        QCOMPARE(painter.batches, batchesBefore + 1);
        QCOMPARE(painter.windows, 6);
        QCOMPARE(masks[0], MaskFrom(reference, "5.10", 16, 12, a));
        QCOMPARE(masks[1], MaskFrom(reference, "5.10", 16, 12, b));
        QCOMPARE(masks[2], MaskFrom(reference, "449", 16, 12, a));
        // 200 bytes hold two 80-byte masks: the third empties the cache,
        // and keeps itself.
        TextCache small(painter, 200);
        MaskFrom(small, "t/s", 16, 12, a);
        MaskFrom(small, "h/m", 16, 12, a);
        MaskFrom(small, "0", 16, 12, a);
        const int windowsBefore = painter.windows;
        QCOMPARE(MaskFrom(small, "0", 16, 12, a), MaskFrom(reference, "0", 16, 12, a));
        QCOMPARE(MaskFrom(small, "t/s", 16, 12, a), MaskFrom(reference, "t/s", 16, 12, a));
        QCOMPARE(painter.windows, windowsBefore + 1);
        // Measures too.
        QCOMPARE(cache.Measure("449", 16).advance, reference.Measure("449", 16).advance);
        cache.Measure("449", 16);
        QCOMPARE(painter.measures, 1);
    }

    // Pictures drawn through the cache, again and again, are those drawn
    // without it.
    void textCacheDrawsTheSamePictures()
    {
        PatternPainter painter;
        TextCache cache(painter, 1 << 16);
        for (unsigned seed = 1; seed <= 40; ++seed) {
            const RenderScale scale = seed % 2 ? RenderScale{1, 1} : RenderScale{19, 10};
            PlotSurface direct(kWidth, kHeight, painter);
            PlotSurface cached(kWidth, kHeight, cache);
            direct.SetScale(scale);
            cached.SetScale(scale);
            DrawGenerated(direct, seed, [] {});
            DrawGenerated(cached, seed, [&cached] { cached.picture(); });
            const QString difference = Difference(PictureOf(cached), PictureOf(direct));
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(difference)));
        }
    }

    // An erase forgets what came before it: a new scale shows white.
    void eraseForgetsWhatCameBefore()
    {
        PlotSurface surface = NewSurface();
        DrawThreeCurves(surface);
        ErasePlot(surface, 796, 567);
        surface.SetScale({2, 1});
        QCOMPARE(QSize(PictureOf(surface).width(), PictureOf(surface).height()), QSize(1170, 882));
        QCOMPARE(CountNot(PictureOf(surface), kWhite), 0);
        QVERIFY(surface.TextsDrawn().empty());
    }
};

QTEST_MAIN(PlotTests)
#include "plot_tests.moc"
