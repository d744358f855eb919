// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Every message box of every language as the desktop shows it, at the
// window scale of the screen the test runs on (the windows' factor, which
// the message boxes take through the application's font): a school's
// 1024 x 768 screen, where nothing is scaled, and screens too small for the
// windows (1280 x 800 at 150 %, 1920 x 1080 at 200 %, see CMakeLists.txt).
// A QMessageBox sizes itself to its text: each box must lie inside the
// screen's available area, its text wrapped within its label (a line too
// long for the box wraps, never runs out of it or is cut), its buttons'
// captions within the buttons. A failure names the language, the box and
// the measure.
#include "form/form_texts.h"
#include "form/window_layout.h"
#include "i18n/embedded_catalogues.h"
#include "i18n/language.h"
#include "throw/error_text.h"
#include "ui/dialogs.h"
#include "ui/window_scale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <QtTest>

#include <memory>
#include <vector>

using namespace vrh;

namespace {

// A push button's caption keeps this much of the button free on either
// side (the style's frame and the focus rectangle).
constexpr int kButtonMargin = 4;

struct Box {
    const char *name;
    std::unique_ptr<QMessageBox> box;
};

// Every box the program shows, in that language.
std::vector<Box> BoxesIn(const Catalogue &texts)
{
    const auto text = [&texts](const char *id) { return QString::fromUtf8(texts.Tr(id)); };
    std::vector<Box> boxes;
    boxes.push_back({"bad v0", MessageBoxFor(text(kBadV0Message), texts, false)});
    boxes.push_back({"bad k", MessageBoxFor(text(kBadKMessage), texts, false)});
    boxes.push_back({"not saved", MessageBoxFor(text(kNotSavedMessage), texts, false)});
    for (const ArithmeticErrorKind kind : {ArithmeticErrorKind::InvalidOperation, ArithmeticErrorKind::DivisionByZero,
                                           ArithmeticErrorKind::Overflow})
        boxes.push_back({"arithmetic error", MessageBoxFor(text(ArithmeticErrorMessage(kind)), texts, true)});
    boxes.push_back({"unknown error", MessageBoxFor(text("Unknown error."), texts, true)});
    boxes.push_back({"quit", QuitBoxFor(texts)});
    return boxes;
}

} // namespace

class MessageBoxFitsTests : public QObject {
    Q_OBJECT

private:
    QStringList overflows_;

    void Overflow(const Catalogue &texts, const char *box, const QString &what)
    {
        overflows_ << QStringLiteral("%1, %2: %3").arg(QString::fromUtf8(texts.language().code),
                                                     QString::fromUtf8(box), what);
    }

    void Measure(const Catalogue &texts, const Box &b)
    {
        QMessageBox &box = *b.box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QRect available = box.screen()->availableGeometry();
        if (!available.contains(box.frameGeometry()))
            Overflow(texts, b.name,
                     QStringLiteral("the box %1 x %2 at %3, %4 is not inside the available %5 x %6")
                         .arg(box.frameGeometry().width())
                         .arg(box.frameGeometry().height())
                         .arg(box.frameGeometry().left())
                         .arg(box.frameGeometry().top())
                         .arg(available.width())
                         .arg(available.height()));
        if (box.font().pixelSize() != QApplication::font().pixelSize())
            Overflow(texts, b.name, QStringLiteral("not in the application's font"));
        const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label != nullptr);
        const QRect room = label->contentsRect();
        const QRect need = QFontMetrics(label->font())
                               .boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                             int(label->alignment() & Qt::AlignHorizontal_Mask) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                                             label->text());
        if (need.width() > room.width() || need.height() > room.height())
            Overflow(texts, b.name,
                     QStringLiteral("\"%1\" needs %2 x %3 pixels, its label has %4 x %5")
                         .arg(label->text())
                         .arg(need.width())
                         .arg(need.height())
                         .arg(room.width())
                         .arg(room.height()));
        if (!box.rect().contains(QRect(label->mapTo(&box, QPoint(0, 0)), label->size())))
            Overflow(texts, b.name, QStringLiteral("the text's label runs out of the box"));
        for (QAbstractButton *button : box.buttons()) {
            const QString caption = QString(button->text()).remove(QLatin1Char('&'));
            const int advance = button->fontMetrics().horizontalAdvance(caption);
            if (advance > button->width() - 2 * kButtonMargin || button->sizeHint().width() > button->width() ||
                !box.rect().contains(QRect(button->mapTo(&box, QPoint(0, 0)), button->size())))
                Overflow(texts, b.name,
                         QStringLiteral("\"%1\" is %2 pixels wide, its button %3").arg(caption).arg(advance).arg(
                             button->width()));
        }
        box.hide();
    }

private slots:
    void initTestCase()
    {
        // As the main window sets it at its window scale.
        const WindowScale scale = WindowScale::ForScreen(QGuiApplication::primaryScreen());
        QApplication::setFont(scale.Font(kMainWindowLayout.fontPixels));
        qInfo("available %d x %d, window scale %g", QGuiApplication::primaryScreen()->availableGeometry().width(),
              QGuiApplication::primaryScreen()->availableGeometry().height(), scale.factor());
    }

    void everyBoxFitsInEveryLanguage()
    {
        for (const Language &language : kLanguages) {
            const Catalogue texts = CatalogueFor(language);
            for (const Box &box : BoxesIn(texts)) {
                Measure(texts, box);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        QVERIFY2(overflows_.isEmpty(), qPrintable(overflows_.join(QLatin1Char('\n'))));
    }

    // The measure itself finds a text that would not fit: a sentence far
    // longer than any of the program's wraps inside the box, and a word
    // wider than the screen is found cut.
    void aTextTooLongIsFound()
    {
        const Catalogue czech;
        const QString sentence = QStringLiteral("Chybně zadaný údaj v0 ").repeated(12);
        Measure(czech, {"long sentence", MessageBoxFor(sentence, czech, false)});
        QVERIFY2(overflows_.isEmpty(), qPrintable(overflows_.join(QLatin1Char('\n'))));
        Measure(czech, {"one long word", MessageBoxFor(QStringLiteral("v0").repeated(400), czech, false)});
        QVERIFY(!overflows_.isEmpty());
        overflows_.clear();
    }
};

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    MessageBoxFitsTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "message_box_fits_tests.moc"
