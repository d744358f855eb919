// Tests of the picture on the real raster: one drawing's frame and curve, the
// colour sequence, erasing, errors in the middle of a drawing, and the line
// rule that the drawing relies on.
#include "model/format.h"
#include "model/throw.h"
#include "plot/curve_colors.h"
#include "plot/plot_drawing.h"
#include "plot/plot_surface.h"

#include <QFontMetrics>
#include <QtTest>

#include <optional>

using namespace vrh;

namespace {

constexpr QSize kControl(585, 441);           // the main window's picture
constexpr PlotGeometry kGeometry{485, 421};    // W and H of that picture
constexpr QRgb kBlack = 0xff000000, kWhite = 0xffffffff;

// One "Kreslení" on the surface, as the main window does it. Returns the
// kind of arithmetic error that ended it, if any.
std::optional<ArithmeticErrorKind> Draw(PlotSurface &surface, Real v0, Real k)
{
    try {
        const ThrowResults r = ComputeThrow(v0);
        DrawPlot(surface, v0, k, r, kGeometry, FormatResult(r.h_max));
    } catch (const ArithmeticError &e) {
        return e.kind();
    }
    return std::nullopt;
}

QString Colour(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0'));
}

// The rectangle of the pixels of the given colour inside the area.
QRect Extent(const QImage &image, const QRect &area, QRgb colour)
{
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour)
                found |= QRect(x, y, 1, 1);
    return found;
}

int CountNot(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != colour;
    return n;
}

} // namespace

class PlotTests : public QObject {
    Q_OBJECT

private slots:
    void init() { curveIndex = 0; }

    void firstDrawing()
    {
        PlotSurface surface(kControl);
        surface.setVisible(false);
        QVERIFY(!Draw(surface, 10, 0.008L));
        QVERIFY(surface.isVisible());
        QCOMPARE(curveIndex, 1);
        const QImage &image = surface.picture();
        QCOMPARE(image.size(), kControl);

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
        // It lands at column 395 on the time axis, and nothing is right of it.
        QVERIFY(Extent(image, QRect(398, 100, 180, 270), kBlack).isNull());

        // Texts in black on white boxes at their places: "5.10" at (50, 2),
        // "h/m" at (5, 4), "0" at (28, 387), "t/s" at (541, 387), and the
        // numbers 1 and 2 at (256, 387) and (474, 387).
        const QFontMetrics metrics(PlotSurface::FontForPoints(12));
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
            QCOMPARE(image.pixel(box.topLeft()), kWhite);
        }
        // The box of "1" covers the time axis under it.
        QCOMPARE(image.pixel(256, 387), kWhite);
    }

    void colourSequence()
    {
        PlotSurface surface(kControl);
        const QRgb expected[] = {0xff000000, 0xffff0000, 0xff008000, 0xff0000ff, 0xffffff00, 0xff808080,
                                 0xff800080, 0xff800000, 0xffff00ff, 0xff000000, 0xff000000};
        for (int n = 0; n < 11; ++n) {
            QVERIFY(!Draw(surface, 10, 0.002L * n));
            const QImage &image = surface.picture();
            // The frame is repainted in the new colour: both axes and a mark.
            QCOMPARE(Colour(image.pixel(10, 382)), Colour(expected[n]));
            QCOMPARE(Colour(image.pixel(40, 200)), Colour(expected[n]));
            QCOMPARE(Colour(image.pixel(258, 378)), Colour(expected[n]));
            // Texts stay black.
            QVERIFY(!Extent(image, QRect(5, 4, 30, 18), kBlack).isNull());
        }
        QCOMPARE(curveIndex, 11);
        QCOMPARE(PenColorFor(-1), QColor(Qt::black));
        QCOMPARE(PenColorFor(1000), QColor(Qt::black));
    }

    void shorterTextLeavesTheOldTail()
    {
        PlotSurface surface(kControl);
        QVERIFY(!Draw(surface, 100, 0)); // h_max 509.68
        const QFontMetrics metrics(PlotSurface::FontForPoints(12));
        const int shortEnd = 50 + metrics.horizontalAdvance("5.10");
        const int longEnd = 50 + metrics.horizontalAdvance("509.68");
        QVERIFY(!Draw(surface, 10, 0)); // h_max 5.10
        QVERIFY(!Extent(surface.picture(), QRect(shortEnd, 2, longEnd - shortEnd, metrics.height()), kBlack).isNull());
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
        PlotSurface surface(kControl);
        if (drawFirst)
            QVERIFY(!Draw(surface, 10, 0.008L));
        ErasePlot(surface, given.width(), given.height());
        QVERIFY(!surface.isVisible());
        QCOMPARE(surface.picture().size(), kControl);
        QCOMPARE(CountNot(surface.picture(), kWhite), 0);
        // The next drawing shows the control again and starts on white.
        curveIndex = 0;
        QVERIFY(!Draw(surface, 10, 0.1L));
        QVERIFY(surface.isVisible());
        QCOMPARE(Extent(surface.picture(), QRect(100, 30, 250, 340), kBlack).top(), 294);
    }

    void errorInTheMiddleOfACurve()
    {
        PlotSurface surface(kControl);
        // v0 10, k -0.02: 146 points, then the row leaves the 64-bit range.
        QCOMPARE(Draw(surface, 10, -0.02L), std::optional(ArithmeticErrorKind::InvalidOperation));
        QCOMPARE(curveIndex, 1);
        QCOMPARE(surface.penWidth(), 3);
        const QImage &image = surface.picture();
        // The segments before the error stay: the climb from the start...
        QVERIFY(!Extent(image, QRect(60, 200, 20, 181), kBlack).isNull());
        // ...and the last one, from far above to far below, near column 186.
        QVERIFY(!Extent(image, QRect(183, 100, 6, 200), kBlack).isNull());
        // No marks were drawn: the error came before them.
        QCOMPARE(image.pixel(258, 378), kWhite);

        // The next drawing's axes come out 3 pixels wide, in red.
        QVERIFY(!Draw(surface, 10, 0.008L));
        const QImage &next = surface.picture();
        for (int row : {381, 382, 383})
            QCOMPARE(Colour(next.pixel(10, row)), Colour(0xffff0000));
        QCOMPARE(Colour(next.pixel(10, 380)), Colour(kWhite));
        // Its marks are 1 pixel wide again.
        QCOMPARE(Colour(next.pixel(259, 378)), Colour(kWhite));
        QCOMPARE(surface.penWidth(), 1);
    }

    void zeroSpeedDrawsOnlyTheFrame()
    {
        PlotSurface surface(kControl);
        QCOMPARE(Draw(surface, 0, 0.008L), std::optional(ArithmeticErrorKind::InvalidOperation));
        const QImage &image = surface.picture();
        QCOMPARE(image.pixel(10, 382), kBlack);
        QCOMPARE(image.pixel(40, 100), kBlack);
        // No curve (the 3-pixel pen would have painted row 381 right of the axis).
        QVERIFY(Extent(image, QRect(41, 30, 500, 351), kBlack).isNull());
        QCOMPARE(curveIndex, 1);
    }

    // The drawing relies on a line that leaves its end point unpainted.
    void lineLeavesItsEndPoint_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addRow("1 px right") << 1 << QPoint(5, 10) << QPoint(15, 10);
        QTest::addRow("1 px left") << 1 << QPoint(15, 10) << QPoint(5, 10);
        QTest::addRow("1 px down") << 1 << QPoint(10, 5) << QPoint(10, 15);
        QTest::addRow("1 px up") << 1 << QPoint(10, 15) << QPoint(10, 5);
        QTest::addRow("1 px steep up") << 1 << QPoint(10, 15) << QPoint(12, 5);
        QTest::addRow("1 px shallow left") << 1 << QPoint(15, 12) << QPoint(5, 9);
        // The wide pen's flat end lies on the end point: going right or down
        // the end pixel stays unpainted.
        QTest::addRow("3 px right") << 3 << QPoint(5, 10) << QPoint(15, 10);
        QTest::addRow("3 px down") << 3 << QPoint(10, 5) << QPoint(10, 15);
    }

    void lineLeavesItsEndPoint()
    {
        QFETCH(int, width);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        PlotSurface surface(QSize(20, 20));
        surface.setPenWidth(width);
        surface.MoveTo(from.x(), from.y());
        surface.LineTo(to.x(), to.y());
        const QImage &image = surface.picture();
        QCOMPARE(Colour(image.pixel(from)), Colour(kBlack));
        QCOMPARE(Colour(image.pixel(to)), Colour(kWhite));
        // Every pixel between is painted: one step back from the end is.
        const QPoint before = to - QPoint((to.x() > from.x()) - (to.x() < from.x()),
                                          (to.y() > from.y()) - (to.y() < from.y()));
        if (width == 1 && (from.x() == to.x() || from.y() == to.y()))
            QCOMPARE(Colour(image.pixel(before)), Colour(kBlack));
    }

    void linesFarOutsideThePicture()
    {
        // The last segment of a runaway curve: rows far beyond the picture on
        // both sides. It crosses the whole picture in one column band.
        PlotSurface surface(kControl);
        surface.setPenWidth(3);
        surface.MoveTo(185, -498322892);
        surface.LineTo(186, 24647656);
        const QRect ink = Extent(surface.picture(), QRect(0, 0, 585, 441), kBlack);
        QCOMPARE(ink.top(), 0);
        QCOMPARE(ink.bottom(), 440);
        QVERIFY(ink.left() >= 183 && ink.right() <= 188);
        // Entirely outside: nothing.
        PlotSurface empty(kControl);
        empty.MoveTo(-2000000000, -5);
        empty.LineTo(-1000000000, 2000000000);
        QCOMPARE(CountNot(empty.picture(), kWhite), 0);
    }
};

QTEST_MAIN(PlotTests)
#include "plot_tests.moc"
