// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Every text of every language fits its control, in every arrangement of
// the layout tables (the desktop's, a phone held upright and held
// sideways), measured with the program's own font, Liberation Sans, at the
// control's pixel size: a button's caption within the button, a label
// (wrapped at its width where the arrangement gives one) clear of every
// other control and inside the window, the help text within its box, the
// menu bar's items within the window, the picture's frame labels within the
// picture. A failure names the language, the arrangement, the control and
// the text.
#include "form/form_texts.h"
#include "form/window_layout.h"
#include "i18n/embedded_catalogues.h"
#include "i18n/language.h"
#include "throw/frame.h"
#include "ui/qt_text_painter.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QRect>
#include <QStringList>
#include <QtTest>

#include <optional>
#include <vector>

using namespace vrh;

namespace {

// A button's caption keeps this much of the button free on either side
// (the style's frame and the focus rectangle).
constexpr int kButtonMargin = 4;
// The menu bar's item: its text and the padding on either side (the page's
// .menu-item, wider than the desktop style's).
constexpr int kMenuItemPadding = 8;
// The help text's box: its frame and the text's margins on each side.
constexpr int kTextBoxMargin = 5;

QFont FontOf(int pixels, bool bold)
{
    QFont font = LiberationSans(pixels);
    font.setBold(bold);
    return font;
}

// The lines of `text` wrapped at `width` pixels (no width: its own lines).
int WrappedLines(const QFontMetrics &metrics, const QString &text, int width)
{
    int lines = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (width <= 0) {
            ++lines;
            continue;
        }
        int count = 1, used = 0;
        const QStringList words = line.split(QLatin1Char(' '));
        for (qsizetype i = 0; i < words.size(); ++i) {
            const int word = metrics.horizontalAdvance(words[i]);
            const int space = i > 0 ? metrics.horizontalAdvance(QLatin1Char(' ')) : 0;
            if (used > 0 && used + space + word > width) {
                ++count;
                used = word;
            } else {
                used += space + word;
            }
        }
        lines += count;
    }
    return lines;
}

struct Arrangement {
    const char *name;
    std::optional<Phone> phone;
};
constexpr Arrangement kArrangements[] = {{"desktop", std::nullopt}, {"upright", Phone::Upright},
                                         {"sideways", Phone::Sideways}};

struct Place {
    int left, top, width, height, fontPixels;
};

Place PlaceIn(const ControlLayout &row, const WindowLayout &window, const Arrangement &arrangement)
{
    const int font = row.fontPixels > 0 ? row.fontPixels : window.fontPixels;
    if (!arrangement.phone)
        return {row.left, row.top, row.width, row.height, font};
    const PhonePlace &p = PlaceOn(row, *arrangement.phone);
    return {p.left, p.top, p.width, p.height, p.fontPixels > 0 ? p.fontPixels : font};
}

// The client area's extent in that arrangement.
QSize ClientOf(const WindowLayout &window, const Arrangement &arrangement)
{
    if (!arrangement.phone)
        return {window.outerWidth - 2 * kPageBorder, window.content.height};
    const Extent &extent = ExtentOn(window, *arrangement.phone);
    return {extent.width, extent.height};
}

int MenuBarPixels(const WindowLayout &window, const Arrangement &arrangement)
{
    return arrangement.phone ? kMainFontPixels : window.fontPixels;
}

// What a control covers in that arrangement, its texts in the language.
QRect BoxOf(const ControlLayout &row, const WindowLayout &window, const Arrangement &arrangement,
            const Catalogue &texts)
{
    const Place place = PlaceIn(row, window, arrangement);
    if (row.kind != ControlKind::Label && row.kind != ControlKind::Result)
        return {place.left, place.top, place.width, place.height};
    const QFontMetrics metrics(FontOf(place.fontPixels, row.bold));
    // A result shows a number, the same in every language.
    const QString text =
        row.kind == ControlKind::Result ? QStringLiteral("0.00") : QString::fromStdString(TextOf(row, texts));
    if (place.width > 0)
        return {place.left, place.top, place.width, WrappedLines(metrics, text, place.width) * metrics.height()};
    return {place.left, place.top, metrics.horizontalAdvance(text), metrics.height()};
}

int Advance(const std::string &text, int pixels)
{
    return QFontMetrics(LiberationSans(pixels)).horizontalAdvance(QString::fromStdString(text));
}

} // namespace

class TextFitsTests : public QObject {
    Q_OBJECT

private:
    QStringList overflows_;

    void Overflow(const Catalogue &texts, const char *arrangement, const char *control, const QString &what)
    {
        overflows_ << QStringLiteral("%1, %2, %3: %4")
                          .arg(QString::fromUtf8(texts.language().code), QString::fromUtf8(arrangement),
                               QString::fromUtf8(control), what);
    }

    void CheckWindow(const WindowLayout &table, const Catalogue &texts)
    {
        // The table as the language has it: with the room its captions need.
        const std::vector<ControlLayout> rows = ControlsWithRoom(table, texts, Advance);
        WindowLayout window = table;
        window.controls = rows;
        for (const Arrangement &arrangement : kArrangements) {
            const QSize client = ClientOf(window, arrangement);
            int menuBar = 3;
            for (const ControlLayout &row : window.controls) {
                const QString text = QString::fromStdString(TextOf(row, texts));
                if (row.kind == ControlKind::MenuItem) {
                    // The bar's own items; a menu's items open below it.
                    if (row.menu[0] == '\0')
                        menuBar += QFontMetrics(FontOf(MenuBarPixels(window, arrangement), false))
                                       .horizontalAdvance(text) +
                                   2 * kMenuItemPadding;
                    continue;
                }
                const Place place = PlaceIn(row, window, arrangement);
                const QFontMetrics metrics(FontOf(place.fontPixels, row.bold));
                switch (row.kind) {
                case ControlKind::Button: {
                    const QString caption = QString(text).remove(QLatin1Char('&'));
                    const int room = place.width - 2 * kButtonMargin;
                    if (metrics.horizontalAdvance(caption) > room || metrics.height() > place.height)
                        Overflow(texts, arrangement.name, row.name,
                                 QStringLiteral("\"%1\" is %2 pixels wide, the button has room for %3")
                                     .arg(caption)
                                     .arg(metrics.horizontalAdvance(caption))
                                     .arg(room));
                    break;
                }
                case ControlKind::TextBox: {
                    const int width = place.width - 2 * kTextBoxMargin;
                    const int lines = WrappedLines(metrics, text, width);
                    if (lines * metrics.lineSpacing() > place.height - 2 * kTextBoxMargin)
                        Overflow(texts, arrangement.name, row.name,
                                 QStringLiteral("%1 lines of %2 pixels in a box %3 high")
                                     .arg(lines)
                                     .arg(metrics.lineSpacing())
                                     .arg(place.height));
                    break;
                }
                case ControlKind::Label: {
                    const QRect box = BoxOf(row, window, arrangement, texts);
                    if (box.right() >= client.width() || box.bottom() >= client.height())
                        Overflow(texts, arrangement.name, row.name,
                                 QStringLiteral("\"%1\" reaches past the window (%2 x %3)")
                                     .arg(text)
                                     .arg(box.right() + 1)
                                     .arg(box.bottom() + 1));
                    for (const ControlLayout &other : window.controls) {
                        if (&other == &row || other.kind == ControlKind::MenuItem)
                            continue;
                        const QRect otherBox = BoxOf(other, window, arrangement, texts);
                        if (box.intersects(otherBox))
                            Overflow(texts, arrangement.name, row.name,
                                     QStringLiteral("\"%1\" (%2 pixels wide) runs into %3")
                                         .arg(text)
                                         .arg(box.width())
                                         .arg(QString::fromUtf8(other.name)));
                    }
                    break;
                }
                default:
                    break;
                }
            }
            // "Jazyk" after the table's items, in the main window's bar.
            if (window.name == std::string("mainWindow"))
                menuBar += QFontMetrics(FontOf(MenuBarPixels(window, arrangement), false))
                               .horizontalAdvance(QString::fromUtf8(texts.Tr(kLanguageMenu))) +
                           2 * kMenuItemPadding;
            if (menuBar > client.width())
                Overflow(texts, arrangement.name, "menu bar", QStringLiteral("items %1 pixels wide").arg(menuBar));
        }
    }

private slots:
    void everyTextFitsInEveryLanguageAndArrangement()
    {
        for (const Language &language : kLanguages) {
            const Catalogue texts = CatalogueFor(language);
            if (&language != &SourceLanguage() && texts.size() == 0)
                continue;
            CheckWindow(kMainWindowLayout, texts);
            CheckWindow(kAboutWindowLayout, texts);
            // The picture's frame labels: "t/s" right of the time axis's
            // end, "h/m" left of the height axis's marks.
            const QFontMetrics frame(QtTextPainter::FontForPixels(12));
            const PlotGeometry geometry = GeometryForControl(kPictureWidth, kPictureHeight);
            const int timeRoom = kPictureWidth - (geometry.W + 56);
            if (frame.horizontalAdvance(QString::fromUtf8(texts.Tr("t/s"))) > timeRoom)
                Overflow(texts, "picture", "t/s", QStringLiteral("wider than %1 pixels").arg(timeRoom));
            if (frame.horizontalAdvance(QString::fromUtf8(texts.Tr("h/m"))) > 35 - 5)
                Overflow(texts, "picture", "h/m", QStringLiteral("wider than 30 pixels"));
        }
        QVERIFY2(overflows_.isEmpty(), qPrintable(overflows_.join(QLatin1Char('\n'))));
    }

    // Czech keeps the table's places, every one; and a caption too long
    // for its room moves what follows it on its line, the picture excepted.
    void roomOnlyWhereATextNeedsIt()
    {
        for (const WindowLayout *window : {&kMainWindowLayout, &kAboutWindowLayout}) {
            const std::vector<ControlLayout> rows = ControlsWithRoom(*window, Catalogue(), Advance);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                QCOMPARE(rows[i].left, window->controls[i].left);
                QCOMPARE(rows[i].upright.left, window->controls[i].upright.left);
                QCOMPARE(rows[i].sideways.left, window->controls[i].sideways.left);
            }
        }
        // Every caption twice as wide as Czech's.
        const std::vector<ControlLayout> wide = ControlsWithRoom(
            kMainWindowLayout, Catalogue(), [](const std::string &text, int pixels) { return 2 * Advance(text, pixels); });
        const auto at = [&wide](const char *name) -> const ControlLayout & {
            return *std::find_if(wide.begin(), wide.end(), [name](const ControlLayout &row) { return row.name == std::string(name); });
        };
        const int v0Caption = 2 * Advance("Zadejte v0", 16);
        QCOMPARE(at("v0Field").left, 8 + v0Caption + kCaptionGap);
        QCOMPARE(at("v0Unit").left, 136 + (8 + v0Caption + kCaptionGap - 88));
        QCOMPARE(at("picture").left, ControlNamed(kMainWindowLayout, "picture").left);
        QCOMPARE(at("drawButton").left, ControlNamed(kMainWindowLayout, "drawButton").left);
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    TextFitsTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "text_fits_tests.moc"
