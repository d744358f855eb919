// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The probe and the context menu on the desktop's picture, on real widgets
// (offscreen): the pointer and the arrow keys show the readout of the step
// they pick, the marker is drawn over the picture and gone with the probe,
// the menu offers its items, and the saved data and picture are right.
#include "cli/data_command.h"
#include "form/curves_workbook.h"
#include "form/form_texts.h"
#include "form/picture_description.h"
#include "form/probe_overlay.h"
#include "ui/application.h"
#include "ui/entry_field.h"
#include "ui/image_control.h"
#include "tests/main_window_controls.h"
#include "ui/main_window.h"
#include "throw/frame.h"
#include "ui/push_button.h"
#include "ui/qt_text_painter.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

using namespace vrh;

namespace {

std::string DataOutput(const char *v0, const char *k)
{
    std::ostringstream out, err;
    RunDataCommand({v0, k}, out, err);
    return out.str() + err.str();
}

// Answers the file dialog that the next action brings up: with a path
// (chosen in it and accepted) or cancelled (empty path).
void AnswerFileDialog(const QString &path, bool *seen)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, path, seen] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        *seen = true;
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // (selectFile leaves the name field as it is while that field has
        // the keyboard focus, as a person may be typing into it.)
        if (QWidget *focused = dialog->focusWidget())
            focused->clearFocus();
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept();
    });
    poll->start(10);
}

} // namespace

class ProbeWindowTests : public QObject {
    Q_OBJECT

    MainWindow *mainWindow = nullptr;

    // What the control shows now, marker and all.
    QImage Shown() const
    {
        return PictureControl(*mainWindow)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QString Readout() const
    {
        QLabel *readout = PictureSessionOf(*mainWindow)->readout();
        return readout->isVisible() ? readout->text() : QString();
    }

    // The initial inputs, "Nové zadání", k 0 and "Kreslení": a black and a
    // green curve.
    void DrawTwoCurves()
    {
        mainWindow->drawClicked();
        mainWindow->newInputClicked();
        KField(*mainWindow)->setText(QStringLiteral("0"));
        mainWindow->drawClicked();
    }

private slots:
    void init()
    {
        mainWindow = new MainWindow;
        mainWindow->show();
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow));
        mainWindow->eraseClicked();
        V0Field(*mainWindow)->setText(QStringLiteral("10"));
        KField(*mainWindow)->setText(QStringLiteral("0.008"));
    }

    void cleanup()
    {
        mainWindow->hide();
        delete mainWindow;
        mainWindow = nullptr;
    }

    // The pointer over the green curve's top: its readout beside a marker in
    // green; the pointer gone, the picture's pixels exactly as before.
    void hoverShowsTheReadout()
    {
        DrawTwoCurves();
        ImageControl *picture = PictureControl(*mainWindow);
        const QImage before = Shown();
        QVERIFY(Readout().isEmpty());
        QTest::mouseMove(picture, QPoint(258, 12));
        QTRY_COMPARE(Readout(), QStringLiteral("Křivka 2, zelená: t = 1.00 s, h = 4.98 m, v = 0.01 m/s"));
        QCOMPARE(PictureSessionOf(*mainWindow)->readout()->accessibleName(), Readout());
        const QImage marked = Shown();
        // The README's picture of the probe is this window, when asked for.
        if (qEnvironmentVariableIsSet("VRH_PROBE_SCREENSHOT"))
            mainWindow->grab().save(qEnvironmentVariable("VRH_PROBE_SCREENSHOT"));
        QCOMPARE(marked.pixel(258, 9), qRgb(0, 128, 0));
        QCOMPARE(marked.pixel(258, 9 + 4), qRgb(0, 0, 0)); // the marker's ring
        QVERIFY(marked != before);
        // The readout lies beside the marker, inside the picture.
        const QRect box = PictureSessionOf(*mainWindow)->readout()->geometry();
        QVERIFY(picture->rect().contains(box));
        QVERIFY(!box.contains(QPoint(258, 9)));

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(picture, &leave);
        QVERIFY(Readout().isEmpty());
        QCOMPARE(Shown(), before);
    }

    // The marker moving along the curves, then the window fitted to a
    // smaller screen under it, then a key: each time the control shows the
    // picture with the marker drawn on a copy, though it mends only where
    // the marker was and is.
    void movingMarkerShowsWhatACopyWouldShow()
    {
        DrawTwoCurves();
        ImageControl *picture = PictureControl(*mainWindow);
        // The control alone, without the readout over it.
        const auto shown = [picture] {
            QImage image(picture->size(), QImage::Format_RGB32);
            picture->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            return image;
        };
        const auto expected = [&] {
            const PlotSurface &surface = picture->surface();
            const Raster marked = PictureWithProbe(*surface.picture(), surface.scale(),
                                                   PictureSessionOf(*mainWindow)->session().probe());
            return ImageOf(&marked).convertToFormat(QImage::Format_RGB32).copy();
        };
        for (int x = 60; x < 400; x += 25) {
            QTest::mouseMove(picture, QPoint(x, 200));
            QTRY_VERIFY(!Readout().isEmpty());
            QCOMPARE(shown(), expected());
        }
        mainWindow->FitToArea(QRect(0, 0, 640, 460));
        QVERIFY(PictureSessionOf(*mainWindow)->session().probe().mark());
        QCOMPARE(shown(), expected());
        picture->setFocus();
        QTRY_VERIFY(picture->hasFocus());
        QTest::keyClick(picture, Qt::Key_Right);
        QCOMPARE(shown(), expected());
    }

    // In a window fitted to a small screen the picture has fewer logical
    // pixels than picture pixels: the pointer over the green curve's top,
    // where the fitted picture shows it, still picks that step, and the
    // readout lies beside it inside the picture.
    void hoverInAWindowFittedToASmallScreen()
    {
        DrawTwoCurves();
        mainWindow->FitToArea(QRect(0, 0, 640, 460));
        const double factor = mainWindow->scale().factor();
        QVERIFY2(factor < 0.85, qPrintable(QString::number(factor, 'g', 17)));
        ImageControl *picture = PictureControl(*mainWindow);
        const double perPixel = double(picture->width()) / kPictureWidth;
        const QPoint top(int(258.5 * perPixel), int(12.5 * perPixel));
        QTest::mouseMove(picture, top);
        QTRY_COMPARE(Readout(), QStringLiteral("Křivka 2, zelená: t = 1.00 s, h = 4.98 m, v = 0.01 m/s"));
        const QRect box = PictureSessionOf(*mainWindow)->readout()->geometry();
        QVERIFY(picture->rect().contains(box));
        QVERIFY(!box.contains(top));
    }

    // With the picture focused: Right starts at the last curve's start,
    // Ctrl+Left is its top, Ctrl+Right its landing, Up the curve before at
    // the same column, Left one step back.
    void arrowKeysMoveAlongTheSteps()
    {
        DrawTwoCurves();
        ImageControl *picture = PictureControl(*mainWindow);
        picture->setFocus();
        QTRY_VERIFY(picture->hasFocus());
        QTest::keyClick(picture, Qt::Key_Right);
        QCOMPARE(Readout(), QStringLiteral("Křivka 2, zelená: t = 0.00 s, h = 0.00 m, v = 10.00 m/s"));
        QTest::keyClick(picture, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(Readout(), QStringLiteral("Křivka 2, zelená: t = 1.00 s, h = 4.98 m, v = 0.01 m/s"));
        QTest::keyClick(picture, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(Readout(), QStringLiteral("Křivka 2, zelená: t = 2.00 s, h = -0.02 m, v = -9.98 m/s"));
        QTest::keyClick(picture, Qt::Key_Up);
        QCOMPARE(Readout(), QStringLiteral("Křivka 1, černá: t = 1.63 s, h = -0.01 m, v = -9.91 m/s"));
        QTest::keyClick(picture, Qt::Key_Left);
        QCOMPARE(PictureSessionOf(*mainWindow)->session().probe().MarkedRow().step, 354);
        // The keys stay with the picture: the fields keep their texts.
        QCOMPARE(KField(*mainWindow)->text(), QStringLiteral("0"));
        // Focus elsewhere: the marker goes.
        KField(*mainWindow)->setFocus();
        QTRY_VERIFY(Readout().isEmpty());
    }

    // A new drawing or an erase takes the marker away.
    void newCurvesTakeTheMarkerAway()
    {
        mainWindow->drawClicked();
        QTest::mouseMove(PictureControl(*mainWindow), QPoint(100, 220));
        QTRY_VERIFY(!Readout().isEmpty());
        mainWindow->eraseClicked();
        QVERIFY(Readout().isEmpty());
        QVERIFY(!PictureSessionOf(*mainWindow)->session().probe().mark());
    }

    // The Menu key opens the menu with the five items; data needs a curve.
    void contextMenu()
    {
        PictureSessionAdapter *probe = PictureSessionOf(*mainWindow);
        QCOMPARE(probe->action(PictureMenuId::SaveData)->text(), QString::fromUtf8("Uložit data (CSV)…"));
        QCOMPARE(probe->action(PictureMenuId::SaveWorkbook)->text(), QString::fromUtf8("Uložit tabulku (XLSX)…"));
        QCOMPARE(probe->action(PictureMenuId::SavePicture)->text(), QString::fromUtf8("Uložit obrázek (PNG)…"));
        QCOMPARE(probe->action(PictureMenuId::CopyPicture)->text(), QString::fromUtf8("Kopírovat obrázek"));
        QCOMPARE(probe->action(PictureMenuId::CopyData)->text(), QString::fromUtf8("Kopírovat data"));
        for (const bool drawn : {false, true}) {
            if (drawn)
                mainWindow->drawClicked();
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(10, 10),
                                      PictureControl(*mainWindow)->mapToGlobal(QPoint(10, 10)));
            QApplication::sendEvent(PictureControl(*mainWindow), &menuKey);
            QTRY_VERIFY(probe->menu()->isVisible());
            QCOMPARE(probe->action(PictureMenuId::SaveData)->isEnabled(), drawn);
            QCOMPARE(probe->action(PictureMenuId::SaveWorkbook)->isEnabled(), drawn);
            QCOMPARE(probe->action(PictureMenuId::CopyData)->isEnabled(), drawn);
            probe->menu()->hide();
        }
    }

    // The command line's link draws its curves in their colours; a damaged
    // one draws nothing and says nothing.
    void linkDrawsItsCurves()
    {
        mainWindow->drawLinked("v0=10&k=0.008,0,0.1");
        QCOMPARE(mainWindow->form().curvesShown().size(), std::size_t{3});
        const std::int32_t colours[] = {0, 2, 4};
        const char *ks[] = {"0.008", "0", "0.1"};
        for (std::size_t i = 0; i < 3; ++i) {
            QCOMPARE(mainWindow->form().curvesShown()[i].colourIndex, colours[i]);
            QCOMPARE(mainWindow->form().curvesShown()[i].v0Text, std::string("10"));
            QCOMPARE(mainWindow->form().curvesShown()[i].kText, std::string(ks[i]));
        }
        QCOMPARE(KField(*mainWindow)->text(), QStringLiteral("0.1"));

        mainWindow->eraseClicked();
        for (const char *damaged : {"v0=10&k=0&c=5000", "v0=10", "v0=10&k=%0A", ""}) {
            mainWindow->drawLinked(damaged);
            QVERIFY(mainWindow->form().curvesShown().empty());
            QVERIFY(KField(*mainWindow)->text().isEmpty());
            QVERIFY(!QApplication::activeModalWidget());
        }
    }

    // The menu's items through the file dialog: a path saves there, a
    // cancel saves nothing and says nothing; the copies go to the clipboard.
    void menuItemsThroughTheDialogAndTheClipboard()
    {
        DrawTwoCurves();
        PictureSessionAdapter *probe = PictureSessionOf(*mainWindow);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("tabulka.csv");

        bool seen = false;
        AnswerFileDialog(QString(), &seen);
        probe->action(PictureMenuId::SaveData)->trigger();
        QVERIFY(seen);
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QApplication::activeModalWidget());

        seen = false;
        AnswerFileDialog(path, &seen);
        probe->action(PictureMenuId::SaveData)->trigger();
        QVERIFY(seen);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().startsWith("\xEF\xBB\xBF\"K\xC5\x99ivka 1"));

        probe->action(PictureMenuId::CopyData)->trigger();
        const std::string copied = QGuiApplication::clipboard()->text().toStdString();
        QCOMPARE(copied.substr(0, copied.find('\n')), std::string("\"Křivka 1, černá: v0 = 10, k = 0.008\""));
        QVERIFY(copied.find(DataOutput("10", "0")) != std::string::npos);
        probe->action(PictureMenuId::CopyPicture)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 PictureImage(PictureControl(*mainWindow)->surface()).copy());
    }

    // The saved data: a header per curve and vrh-data's own output, after
    // the byte order mark; the picture: the picture as shown, without the
    // marker that is on it; a file that cannot be written says so.
    void savedDataAndPicture()
    {
        DrawTwoCurves();
        QTest::mouseMove(PictureControl(*mainWindow), QPoint(258, 12));
        QTRY_VERIFY(!Readout().isEmpty());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        PictureSessionAdapter *probe = PictureSessionOf(*mainWindow);

        QVERIFY(probe->SaveData(folder.filePath("vrh.csv")));
        QFile data(folder.filePath("vrh.csv"));
        QVERIFY(data.open(QIODevice::ReadOnly));
        const std::string expected = "\xEF\xBB\xBF\"Křivka 1, černá: v0 = 10, k = 0.008\"\n" +
                                     DataOutput("10", "0.008") + "\n\"Křivka 2, zelená: v0 = 10, k = 0\"\n" +
                                     DataOutput("10", "0");
        QCOMPARE(data.readAll().toStdString(), expected);

        QVERIFY(probe->SavePicture(folder.filePath("vrh.png")));
        QImage saved(folder.filePath("vrh.png"));
        QCOMPARE(saved.size(), QSize(kPictureWidth, kPictureHeight));
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                 PictureImage(PictureControl(*mainWindow)->surface()).copy());
        QCOMPARE(saved.pixel(258, 9), qRgb(0, 128, 0)); // the curve, without the marker's ring below it
        QCOMPARE(saved.pixel(258, 9 + 4), qRgb(255, 255, 255));

        QVERIFY(!probe->SaveData(folder.filePath("no-such-folder/vrh.csv")));
        QVERIFY(!probe->SavePicture(folder.filePath("no-such-folder/vrh.png")));
    }

    // "Uložit tabulku (XLSX)…" through the file dialog, which offers
    // vrh.xlsx: the workbook of the curves shown, whole. With
    // VRH_KEEP_WORKBOOK set the dialog is answered with that path, and the
    // file stays for the spreadsheets to read (tests/workbook/run_desktop.sh).
    void savedWorkbook()
    {
        DrawTwoCurves();
        PictureSessionAdapter *probe = PictureSessionOf(*mainWindow);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString kept = qEnvironmentVariable("VRH_KEEP_WORKBOOK");
        const QString path = kept.isEmpty() ? folder.filePath("vrh.xlsx") : kept;
        QFile::remove(path);

        QString offered;
        auto *peek = new QTimer;
        QObject::connect(peek, &QTimer::timeout, [peek, &offered] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                offered = dialog->selectedFiles().value(0);
                peek->deleteLater();
                peek->stop();
            }
        });
        peek->start(5);
        bool seen = false;
        AnswerFileDialog(path, &seen);
        probe->action(PictureMenuId::SaveWorkbook)->trigger();
        QVERIFY(seen);
        QCOMPARE(QFileInfo(offered).fileName(), QStringLiteral("vrh.xlsx"));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const ImageControl *control = PictureControl(*mainWindow);
        QCOMPARE(saved.readAll().toStdString(),
                 CurvesWorkbook(mainWindow->form().curvesShown(), control->surface().controlWidth(),
                                control->surface().controlHeight()));
        QVERIFY(!QApplication::activeModalWidget());
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    // The user's own choices (the projector's view) stay out of the tests.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    ProbeWindowTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "probe_window_tests.moc"
