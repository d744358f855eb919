// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Tests of the windows on real widgets (offscreen): the start state, every
// control's place, caption and font, the drawing action, rejected inputs,
// new input, erase, the error box, the confirmation before quitting and the
// About window with its help text.
#include "throw/format.h"
#include "throw/frame.h"
#include "plot/curve_colors.h"
#include "form/form_texts.h"
#include "form/window_layout.h"
#include "tests/main_window_controls.h"
#include "ui/main_window.h"
#include "ui/about_window.h"
#include "ui/announcer.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/entry_field.h"
#include "ui/image_control.h"
#include "ui/push_button.h"
#include "ui/window_scale.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace vrh;

namespace {

// What a modal box showed, and what the focus was while it was up.
struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
    QWidget *focusBehind = nullptr;
    // The key answered nothing: the box was still up long after it, and the
    // answerer took it down so that the test goes on (and fails).
    bool keyIgnored = false;
};

// Answers the next modal message box with the given button (or with a key)
// as soon as it is up, and records what it showed. Runs inside the box's own
// event loop, so the code under test does not block.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer, int key = 0) : answer_(answer), key_(key)
    {
        connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::Poll);
        timer_.start(kPollMs);
    }
    const SeenBox &seen() const { return seen_; }

private:
    static constexpr int kPollMs = 5;
    // Far longer than a button's animated click after its accelerator key.
    static constexpr int kPatienceMs = 3000;

    void Poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        const bool up = box && box->isVisible();
        if (answered_) {
            if (!up) {
                timer_.stop();
            } else if ((waitedMs_ += kPollMs) > kPatienceMs) {
                seen_.keyIgnored = true;
                timer_.stop();
                box->reject();
            }
            return;
        }
        if (!up)
            return;
        answered_ = true;
        seen_.seen = true;
        seen_.title = box->windowTitle();
        seen_.text = box->text();
        seen_.icon = box->icon();
        for (QAbstractButton *b : box->buttons())
            seen_.buttons << box->standardButton(b);
        seen_.defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        seen_.escapeButton = box->escapeButton() ? box->standardButton(box->escapeButton()) : QMessageBox::NoButton;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *main = qobject_cast<MainWindow *>(window))
                seen_.focusBehind = main->focusWidget();
        if (key_)
            QTest::keyClick(box, static_cast<Qt::Key>(key_));
        else
            box->button(answer_)->click();
    }

    QMessageBox::StandardButton answer_;
    int key_;
    QTimer timer_;
    SeenBox seen_;
    bool answered_ = false;
    int waitedMs_ = 0;
};

// What changed on the watched widgets from the window's first paint on,
// where the warm-up is asked for: each showing, hiding, move or resize (an
// announcement shows the announcer; a result shown resizes its label).
class ChangesFromFirstPaint : public QObject {
public:
    ChangesFromFirstPaint(QWidget *window, const QList<QWidget *> &watched)
        : window_(window)
    {
        window->installEventFilter(this);
        for (QWidget *w : watched)
            w->installEventFilter(this);
    }
    bool recording() const { return recording_; }
    int changes() const { return changes_; }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == window_ && type == QEvent::Paint)
            recording_ = true;
        else if (recording_ &&
                 (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move || type == QEvent::Resize))
            ++changes_;
        return false;
    }

private:
    QWidget *window_;
    bool recording_ = false;
    int changes_ = 0;
};

QString Colour(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0'));
}

} // namespace

class WindowTests : public QObject {
    Q_OBJECT

    // Each test's own main window, with its own form and About window.
    MainWindow *mainWindow = nullptr;
    AboutWindow *aboutWindow = nullptr;

    // The main window's picture, null before the first drawing or erase.
    const Raster *Picture() const { return PictureControl(*mainWindow)->surface().picture(); }

    // Picture pixel (x, y) at the screen's render scale.
    QRgb Pixel(int x, int y) const { return PictureControl(*mainWindow)->surface().PixelAt(x, y); }

    std::int32_t curveIndex() const { return mainWindow->form().curveIndex(); }

    QWidget *WindowOf(const WindowLayout *window) const
    {
        return window == &kMainWindowLayout ? static_cast<QWidget *>(mainWindow) : aboutWindow;
    }

    // Every control of both windows where its table puts it at `scale`, as
    // large and in its font at that factor.
    void ControlsAt(const WindowScale &scale) const
    {
        for (const WindowLayout *window : {&kMainWindowLayout, &kAboutWindowLayout}) {
            for (const ControlLayout &row : window->controls) {
                if (row.kind == ControlKind::MenuItem)
                    continue;
                auto *w = WindowOf(window)->findChild<QWidget *>(QString::fromUtf8(row.name));
                QVERIFY2(w, row.name);
                QCOMPARE(w->pos(), scale(QPoint(row.left, row.top)));
                if (row.kind != ControlKind::Label && row.kind != ControlKind::Result)
                    QCOMPARE(w->size(), scale(QSize(row.width, row.height)));
                if (row.kind != ControlKind::Picture)
                    QCOMPARE(w->font().pixelSize(),
                             scale.Font(row.fontPixels > 0 ? row.fontPixels : window->fontPixels).pixelSize());
            }
        }
    }

private slots:
    void init()
    {
        mainWindow = new MainWindow;
        aboutWindow = &mainWindow->aboutWindow();
        mainWindow->show();
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow));
    }

    void cleanup()
    {
        mainWindow->hide();
        delete mainWindow;
        mainWindow = nullptr;
        aboutWindow = nullptr;
    }

    void startState()
    {
        QCOMPARE(mainWindow->windowTitle(), QStringLiteral("Rovnoměrně zrychlený pohyb"));
        QCOMPARE(V0Field(*mainWindow)->text(), QStringLiteral("10"));
        QCOMPARE(KField(*mainWindow)->text(), QStringLiteral("0.008"));
        QCOMPARE(mainWindow->focusWidget(), V0Field(*mainWindow));
        QCOMPARE(V0Field(*mainWindow)->selectedText(), QStringLiteral("10"));
        QVERIFY(!V0Field(*mainWindow)->isReadOnly());
        QVERIFY(TimeToTopResult(*mainWindow)->text().isEmpty());
        QVERIFY(TopHeightResult(*mainWindow)->text().isEmpty());
        QVERIFY(PictureControl(*mainWindow)->isVisible());
        QVERIFY(PictureControl(*mainWindow)->isEnabled());
        QVERIFY(!Picture());
        for (PushButton *b :
             {DrawButton(*mainWindow), NewInputButton(*mainWindow), QuitButton(*mainWindow), EraseButton(*mainWindow)}) {
            QVERIFY(!b->isDefault());
            QVERIFY(!b->autoDefault());
        }
        QCOMPARE(V0Field(*mainWindow)->accessibleName(), QStringLiteral("Zadejte v0"));
        QCOMPARE(KField(*mainWindow)->accessibleName(), QStringLiteral("Zadejte k"));
    }

    // Every control of both windows, as their tables give it: its place, its
    // caption, its font and its colours. (A caption that the eye would not
    // notice, a wrong letter or size, is still a fault a pupil sees.)
    void layout_data()
    {
        QTest::addColumn<const WindowLayout *>("window");
        QTest::addColumn<QString>("name");
        for (const WindowLayout *window : {&kMainWindowLayout, &kAboutWindowLayout})
            for (const ControlLayout &row : window->controls)
                if (row.kind != ControlKind::MenuItem)
                    QTest::addRow("%s.%s", window->name, row.name) << window << QString::fromUtf8(row.name);
    }

    void layout()
    {
        QFETCH(const WindowLayout *, window);
        QFETCH(QString, name);
        const ControlLayout &row = ControlNamed(*window, name.toStdString());
        QWidget *top = window == &kMainWindowLayout ? static_cast<QWidget *>(mainWindow) : aboutWindow;
        auto *w = top->findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->pos(), QPoint(row.left, row.top));
        if (row.kind != ControlKind::Label && row.kind != ControlKind::Result)
            QCOMPARE(w->size(), QSize(row.width, row.height));
        if (row.kind == ControlKind::Picture) {
            QVERIFY(w->isEnabled());
            QCOMPARE(w->accessibleName(), QString::fromUtf8(row.accessibleName));
            return;
        }

        QString shown;
        if (auto *label = qobject_cast<QLabel *>(w))
            shown = label->text();
        else if (auto *entry = qobject_cast<QLineEdit *>(w))
            shown = entry->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            shown = button->text();
        else if (auto *box = qobject_cast<QPlainTextEdit *>(w))
            shown = box->toPlainText();
        // The About window's help text may carry what another test typed.
        if (name != QStringLiteral("helpText"))
            QCOMPARE(shown, QString::fromUtf8(row.text));
        QCOMPARE(w->font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(w->font().pixelSize(), row.fontPixels > 0 ? row.fontPixels : window->fontPixels);
        QCOMPARE(w->font().bold(), row.bold);
        const QColor text = w->palette().color(w->foregroundRole());
        const QColor styleText = QApplication::palette(w).color(w->foregroundRole());
        QCOMPARE(text, row.colour != kWindowText ? QColor::fromRgb(row.colour) : styleText);
        QCOMPARE(w->autoFillBackground(), row.background != kNoBackground);
        if (row.background != kNoBackground)
            QCOMPARE(w->palette().color(w->backgroundRole()), QColor::fromRgb(row.background));
        if (row.accessibleName[0] != '\0' && qobject_cast<QLabel *>(w) == nullptr)
            QCOMPARE(w->accessibleName(), QString::fromUtf8(row.accessibleName));
    }

    // The windows' own measures: where they open and how large they are.
    void windowPlaces()
    {
        QCOMPARE(mainWindow->windowTitle(), QString::fromUtf8(kMainWindowLayout.caption));
        QCOMPARE(mainWindow->pos(), QPoint(kMainWindowLayout.left, kMainWindowLayout.top));
        QCOMPARE(mainWindow->frameGeometry().size(),
                 QSize(kMainWindowLayout.outerWidth, kMainWindowLayout.outerHeight));
        QCOMPARE(aboutWindow->windowTitle(), QString::fromUtf8(kAboutWindowLayout.caption));
        QCOMPARE(AboutAction(*mainWindow)->text(),
                 QString::fromUtf8(ControlNamed(kMainWindowLayout, "aboutMenuItem").text));
    }

    void scrollsWhenSmallerThanItsContents()
    {
        auto *scroll = mainWindow->findChild<QScrollArea *>();
        QVERIFY(scroll);
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        mainWindow->resize(400, 300);
        QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        // The controls keep their places in the scrolled contents.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QCOMPARE(QuitButton(*mainWindow)->pos(), QPoint(8, 472));
        QVERIFY(QuitButton(*mainWindow)->visibleRegion().isEmpty() == false);
    }

    void tabOrder()
    {
        // The table's tab order (v0, Kreslení, Konec, Mazání, k, Nové zadání,
        // the picture), and round again to v0.
        std::vector<const ControlLayout *> rows;
        for (const ControlLayout &row : kMainWindowLayout.controls)
            if (row.tabOrder >= 0)
                rows.push_back(&row);
        std::sort(rows.begin(), rows.end(), [](auto *a, auto *b) { return a->tabOrder < b->tabOrder; });
        QCOMPARE(QApplication::focusWidget(), V0Field(*mainWindow));
        for (const ControlLayout *row : rows) {
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromUtf8(row->name));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), V0Field(*mainWindow));
        QCOMPARE(V0Field(*mainWindow)->selectedText(), QStringLiteral("10")); // entered by keyboard
    }

    void drawWithInitialInputs()
    {
        QTest::mouseClick(DrawButton(*mainWindow), Qt::LeftButton);
        QCOMPARE(TimeToTopResult(*mainWindow)->text(), QStringLiteral("1.02"));
        QCOMPARE(TopHeightResult(*mainWindow)->text(), QStringLiteral("5.10"));
        QCOMPARE(TimeToTopResult(*mainWindow)->accessibleName(), QStringLiteral("t_v = 1.02 s"));
        QCOMPARE(TopHeightResult(*mainWindow)->accessibleName(), QStringLiteral("h_max = 5.10 m"));
        QCOMPARE(TimeToTopResult(*mainWindow)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(TimeToTopResult(*mainWindow)->font().bold());
        QCOMPARE(curveIndex(), 1);
        QVERIFY(PictureControl(*mainWindow)->isVisible());
        QCOMPARE(Pixel(10, 382), qRgb(0, 0, 0)); // time axis
        QCOMPARE(Pixel(40, 100), qRgb(0, 0, 0)); // height axis
        // The black curve's top: row 109, one row above it with the 3-pixel pen.
        bool curveAtTop = false;
        for (int x = 150; x < 300; ++x)
            curveAtTop |= Pixel(x, 108) == qRgb(0, 0, 0);
        QVERIFY(curveAtTop);
    }

    // "Zobrazení › Pro projektor": the three curves of a lesson drawn again
    // in the projector's colours (the third orange, not yellow, its axes
    // too), told in them, and the choice remembered by the next window; off
    // again, the picture is the usual one, pixel for pixel.
    void projectorViewToggledAndRemembered()
    {
        QMenu *view = mainWindow->menuBar()->findChild<QMenu *>(QStringLiteral("viewMenu"));
        QVERIFY(view);
        QCOMPARE(view->title(), QStringLiteral("Zobrazení"));
        QCOMPARE(mainWindow->menuBar()->actions().at(1), view->menuAction());
        QCOMPARE(view->actions(), QList<QAction *>({ProjectorAction(*mainWindow)}));
        QCOMPARE(ProjectorAction(*mainWindow)->text(), QStringLiteral("Pro projektor"));
        QVERIFY(ProjectorAction(*mainWindow)->isCheckable());
        QVERIFY(!ProjectorAction(*mainWindow)->isChecked());
        for (const char *k : {"0.008", "0", "0.1"}) {
            KField(*mainWindow)->setText(QString::fromLatin1(k));
            QTest::mouseClick(DrawButton(*mainWindow), Qt::LeftButton);
            QTest::mouseClick(NewInputButton(*mainWindow), Qt::LeftButton);
        }
        QCOMPARE(Pixel(10, 382), qRgb(255, 255, 0));
        const Raster usual = *Picture();

        ProjectorAction(*mainWindow)->trigger();
        QVERIFY(ProjectorAction(*mainWindow)->isChecked());
        QCOMPARE(mainWindow->form().palette(), Palette::Projector);
        QCOMPARE(QRgb(Pixel(10, 382)) & 0xffffff, PenColorFor(Palette::Projector, 4) & 0xffffff);
        QCOMPARE(curveIndex(), 6);
        QVERIFY(PictureControl(*mainWindow)->accessibleDescription().contains(QStringLiteral("Křivka 3, oranžová")));

        MainWindow next;
        QVERIFY(ProjectorAction(next)->isChecked());
        QCOMPARE(next.form().palette(), Palette::Projector);

        ProjectorAction(*mainWindow)->trigger();
        QVERIFY(!ProjectorAction(*mainWindow)->isChecked());
        QVERIFY(std::equal(usual.pixels(), usual.pixels() + usual.width() * usual.height(), Picture()->pixels()));
        QVERIFY(PictureControl(*mainWindow)->accessibleDescription().contains(QStringLiteral("Křivka 3, žlutá")));
        MainWindow after;
        QVERIFY(!ProjectorAction(after)->isChecked());
    }

    // The menu by keyboard as the menu bar's other item: Alt, Right to
    // "Zobrazení", Down opens it, Return checks "Pro projektor"; a screen
    // reader finds the item checkable and checked.
    void projectorViewByKeyboard()
    {
        QTest::keyClick(V0Field(*mainWindow), Qt::Key_Alt);
        QCOMPARE(mainWindow->menuBar()->activeAction(), AboutAction(*mainWindow));
        QTest::keyClick(mainWindow->menuBar(), Qt::Key_Right);
        QTest::keyClick(mainWindow->menuBar(), Qt::Key_Down);
        auto *view = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(view);
        QCOMPARE(view->objectName(), QStringLiteral("viewMenu"));
        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(view);
        QVERIFY(menu && menu->childCount() == 1);
        QCOMPARE(menu->child(0)->text(QAccessible::Name), QStringLiteral("Pro projektor"));
        QVERIFY(menu->child(0)->state().checkable);
        QVERIFY(!menu->child(0)->state().checked);
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(ProjectorAction(*mainWindow)->isChecked());
        QVERIFY(menu->child(0)->state().checked);
        QVERIFY(QSettings().value(QStringLiteral("view/projector")).toBool());
        ProjectorAction(*mainWindow)->trigger();
        QVERIFY(!QSettings().value(QStringLiteral("view/projector")).toBool());
    }

    // "p=1" in a link turns the view on for this window, without remembering
    // it; the curves come in the projector's colours.
    void linkTurnsTheProjectorViewOn()
    {
        mainWindow->drawLinked("v0=10&k=0.008,0,0.1&p=1");
        QVERIFY(ProjectorAction(*mainWindow)->isChecked());
        QCOMPARE(QRgb(Pixel(10, 382)) & 0xffffff, PenColorFor(Palette::Projector, 4) & 0xffffff);
        MainWindow next;
        QVERIFY(!ProjectorAction(next)->isChecked());
    }

    // The warm-up while the program is idle after the first paint shows and
    // tells nothing: the red labels stay empty as they were, no picture is
    // shown and no announcement comes (the drawing after it is the usual one).
    void warmUpShowsAndTellsNothing()
    {
        MainWindow window;
        QLabel *labels[] = {TimeToTopResult(window), TopHeightResult(window)};
        const QStringList names = {labels[0]->accessibleName(), labels[1]->accessibleName()};
        const ChangesFromFirstPaint changes(&window, {labels[0], labels[1], PictureControl(window), WindowAnnouncer(window)});
        window.show();
        QTRY_VERIFY(changes.recording());
        // Queued after the warm-up, which the first paint asked for.
        bool idle = false;
        QTimer::singleShot(0, &window, [&idle] { idle = true; });
        QTRY_VERIFY(idle);

        QCOMPARE(changes.changes(), 0);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(labels[i]->text().isEmpty());
            QCOMPARE(labels[i]->accessibleName(), names[i]);
        }
        QVERIFY(!PictureControl(window)->surface().picture());
        QVERIFY(!WindowAnnouncer(window)->isVisible());

        window.drawClicked();
        QVERIFY(changes.changes() > 0);
        QCOMPARE(labels[0]->text(), QStringLiteral("1.02"));
        QCOMPARE(labels[1]->text(), QStringLiteral("5.10"));
        QCOMPARE(PictureControl(window)->surface().PixelAt(10, 382), qRgb(0, 0, 0)); // time axis
    }

    void rejectedInput_data()
    {
        QTest::addColumn<QString>("v0");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("field"); // 1 or 2
        QTest::addRow("empty v0") << "" << "0.008" << "Chybně zadaný údaj v0" << 1;
        QTest::addRow("trailing space") << "10 " << "0.008" << "Chybně zadaný údaj v0" << 1;
        QTest::addRow("letters") << "deset" << "0.008" << "Chybně zadaný údaj v0" << 1;
        QTest::addRow("decimal comma in k") << "10" << "0,008" << "Chybně zadaný údaj k" << 2;
        QTest::addRow("lone minus in k") << "10" << "-" << "Chybně zadaný údaj k" << 2;
        QTest::addRow("beyond the range") << "1e5000" << "0" << "Chybně zadaný údaj v0" << 1;
    }

    void rejectedInput()
    {
        QFETCH(QString, v0);
        QFETCH(QString, k);
        QFETCH(QString, message);
        QFETCH(int, field);
        V0Field(*mainWindow)->setText(v0);
        KField(*mainWindow)->setText(k);
        DrawButton(*mainWindow)->setFocus();
        BoxAnswerer answer(QMessageBox::Ok);
        mainWindow->drawClicked();
        const SeenBox &box = answer.seen();
        QVERIFY(box.seen);
        QCOMPARE(box.text, message);
        QCOMPARE(box.title, ApplicationTitle());
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        EntryField *rejected = field == 1 ? V0Field(*mainWindow) : KField(*mainWindow);
        // The focus moved before the message came up.
        QCOMPARE(box.focusBehind, rejected);
        QCOMPARE(rejected->selectedText(), rejected->text());
        // Nothing else changed.
        QVERIFY(TimeToTopResult(*mainWindow)->text().isEmpty());
        QVERIFY(!Picture());
        QCOMPARE(curveIndex(), 0);
    }

    void newInputThenDraw()
    {
        mainWindow->newInputClicked();
        QVERIFY(V0Field(*mainWindow)->isReadOnly());
        QVERIFY(KField(*mainWindow)->text().isEmpty());
        QCOMPARE(mainWindow->focusWidget(), KField(*mainWindow));
        QCOMPARE(curveIndex(), 1);
        BoxAnswerer answer(QMessageBox::Ok);
        mainWindow->drawClicked();
        QCOMPARE(answer.seen().text, QStringLiteral("Chybně zadaný údaj k"));
        QCOMPARE(answer.seen().focusBehind, KField(*mainWindow));
        QVERIFY(!V0Field(*mainWindow)->isReadOnly());
    }

    void newInputSkipsAColour()
    {
        mainWindow->drawClicked();
        mainWindow->newInputClicked();
        KField(*mainWindow)->setText(QStringLiteral("0.1"));
        mainWindow->drawClicked();
        QCOMPARE(Pixel(10, 382), qRgb(0, 128, 0)); // black, (red skipped), green
        QCOMPARE(curveIndex(), 3);
    }

    void eraseThenDraw()
    {
        mainWindow->drawClicked();
        mainWindow->newInputClicked();
        mainWindow->eraseClicked();
        QVERIFY(!PictureControl(*mainWindow)->isVisible());
        QVERIFY(Picture());
        for (int y = 0; y < Picture()->height(); ++y)
            for (int x = 0; x < Picture()->width(); ++x)
                QCOMPARE(Pixel(x, y), qRgb(255, 255, 255));
        QVERIFY(V0Field(*mainWindow)->text().isEmpty());
        QVERIFY(KField(*mainWindow)->text().isEmpty());
        QVERIFY(TimeToTopResult(*mainWindow)->text().isEmpty());
        QVERIFY(TopHeightResult(*mainWindow)->text().isEmpty());
        QVERIFY(!V0Field(*mainWindow)->isReadOnly());
        QCOMPARE(mainWindow->focusWidget(), V0Field(*mainWindow));
        QCOMPARE(curveIndex(), 0);

        BoxAnswerer answer(QMessageBox::Ok);
        mainWindow->drawClicked();
        QCOMPARE(answer.seen().text, QStringLiteral("Chybně zadaný údaj v0"));

        // A new throw starts with the first colour and shows the picture again.
        V0Field(*mainWindow)->setText(QStringLiteral("20"));
        KField(*mainWindow)->setText(QStringLiteral("0.008"));
        mainWindow->drawClicked();
        QVERIFY(PictureControl(*mainWindow)->isVisible());
        QCOMPARE(Pixel(10, 382), qRgb(0, 0, 0));
        QCOMPARE(TopHeightResult(*mainWindow)->text(), QStringLiteral("20.39"));
    }

    void eraseBeforeAnyDrawing()
    {
        mainWindow->eraseClicked();
        QVERIFY(Picture());
        QCOMPARE(QSize(Picture()->width(), Picture()->height()), QSize(kPictureWidth, kPictureHeight));
        QVERIFY(!PictureControl(*mainWindow)->isVisible());
        QCOMPARE(curveIndex(), 0);
    }

    void arithmeticErrorReachesTheErrorBox()
    {
        // Through a real click, so the error leaves the event handler and
        // the application's error handler catches it.
        V0Field(*mainWindow)->setText(QStringLiteral("0"));
        BoxAnswerer answer(QMessageBox::Ok);
        QTest::mouseClick(DrawButton(*mainWindow), Qt::LeftButton);
        const SeenBox &box = answer.seen();
        QVERIFY(box.seen);
        QCOMPARE(box.text, QStringLiteral("Invalid floating point operation."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, ApplicationTitle());
        QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QCOMPARE(TimeToTopResult(*mainWindow)->text(), QStringLiteral("0.00"));
        QCOMPARE(TopHeightResult(*mainWindow)->text(), QStringLiteral("0.00"));
        QVERIFY(PictureControl(*mainWindow)->isVisible());
        QCOMPARE(Pixel(10, 382), qRgb(0, 0, 0)); // the frame was drawn
        // The program goes on: the next drawing works.
        V0Field(*mainWindow)->setText(QStringLiteral("10"));
        mainWindow->drawClicked();
        QCOMPARE(TimeToTopResult(*mainWindow)->text(), QStringLiteral("1.02"));
    }

    void overflowKeepsTheLabels()
    {
        mainWindow->drawClicked();
        V0Field(*mainWindow)->setText(QStringLiteral("1e3000"));
        BoxAnswerer answer(QMessageBox::Ok);
        QTest::keyClick(DrawButton(*mainWindow), Qt::Key_Space);
        QCOMPARE(answer.seen().text, QStringLiteral("Floating point overflow."));
        QCOMPARE(TimeToTopResult(*mainWindow)->text(), QStringLiteral("1.02"));
        QCOMPARE(curveIndex(), 1);
    }

    void keyboard()
    {
        // Enter in an entry field presses nothing.
        QTest::keyClick(V0Field(*mainWindow), Qt::Key_Return);
        QVERIFY(TimeToTopResult(*mainWindow)->text().isEmpty());
        // Escape does nothing.
        QTest::keyClick(mainWindow, Qt::Key_Escape);
        QVERIFY(mainWindow->isVisible());
        // A focused button is pressed by Enter and by the space bar.
        DrawButton(*mainWindow)->setFocus();
        QTest::keyClick(DrawButton(*mainWindow), Qt::Key_Return);
        QCOMPARE(curveIndex(), 1);
        QTest::keyClick(DrawButton(*mainWindow), Qt::Key_Space);
        QCOMPARE(curveIndex(), 2);
        // Entering a field by the program selects its whole text.
        mainWindow->newInputClicked();
        KField(*mainWindow)->setText(QStringLiteral("0.5"));
        DrawButton(*mainWindow)->setFocus();
        KField(*mainWindow)->Enter();
        QCOMPARE(KField(*mainWindow)->selectedText(), QStringLiteral("0.5"));
    }

    void confirmation_data()
    {
        QTest::addColumn<int>("answer"); // the button, or 0 with a key
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::addRow("yes") << int(QMessageBox::Yes) << 0 << true;
        QTest::addRow("no") << int(QMessageBox::No) << 0 << false;
        QTest::addRow("escape answers no") << 0 << int(Qt::Key_Escape) << false;
        QTest::addRow("enter answers yes") << 0 << int(Qt::Key_Return) << true;
        QTest::addRow("accelerator N") << 0 << int(Qt::Key_N) << false;
        // The plain letter, without Alt, answers too.
        QTest::addRow("accelerator Y") << 0 << int(Qt::Key_Y) << true;
    }

    void confirmation()
    {
        QFETCH(int, answer);
        QFETCH(int, key);
        QFETCH(bool, closes);
        QTest::mouseClick(DrawButton(*mainWindow), Qt::LeftButton);
        BoxAnswerer answerer(static_cast<QMessageBox::StandardButton>(answer), key);
        mainWindow->quitClicked();
        const SeenBox &box = answerer.seen();
        QVERIFY(box.seen);
        QVERIFY2(!box.keyIgnored, "the key left the box up");
        QCOMPARE(box.title, QStringLiteral("Confirm"));
        QCOMPARE(box.text, QStringLiteral("Opravdu chcete skončit?"));
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.defaultButton, QMessageBox::Yes);
        QCOMPARE(box.escapeButton, QMessageBox::No);
        QCOMPARE(mainWindow->isVisible(), !closes);
        if (!closes)
            QCOMPARE(TimeToTopResult(*mainWindow)->text(), QStringLiteral("1.02")); // everything unchanged
    }

    // The help text, line by line as the About window starts with it (every
    // space counts: the indents line the wrapped lines up under their word).
    void aboutText()
    {
        // A window of its own, as the program starts with it.
        const AboutWindow about(mainWindow->scale(), mainWindow->screen()->availableGeometry());
        const QString text = about.helpText->toPlainText();
        QCOMPARE(text, QString::fromUtf8(kAboutText));
        // The buttons' thirteen lines and an empty one, the spaces at the
        // lines' ends kept; then the two of how to ask for the flight and
        // the sound, and the empty line after the last.
        QCOMPARE(text.split(QLatin1Char('\n')).size(), 16);
        QVERIFY(text.startsWith(QStringLiteral("     Program")));
        QVERIFY(text.contains(QStringLiteral("aplikace.\n\nLet a zvuk ")));
        QVERIFY(text.endsWith(QStringLiteral("nepřehrává.\n")));
    }

    void aboutWindowShowsHelp()
    {
        QCOMPARE(aboutWindow->windowTitle(), QStringLiteral("O programu"));
        QCOMPARE(aboutWindow->helpText->toPlainText(), QString::fromUtf8(kAboutText));
        QCOMPARE(aboutWindow->helpText->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!aboutWindow->helpText->isReadOnly());

        // First time: the focus is in the memo; the pupil types, Escape does
        // nothing, "Konec" closes it.
        QWidget *focusSeen = nullptr;
        QTimer::singleShot(50, [&] {
            focusSeen = QApplication::focusWidget();
            QTest::keyClick(aboutWindow->helpText, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(aboutWindow->helpText, QStringLiteral("poznamka"));
            QTest::keyClick(aboutWindow, Qt::Key_Escape);
            QVERIFY(aboutWindow->isVisible());
            aboutWindow->closeButton->setFocus();
            QTest::keyClick(aboutWindow->closeButton, Qt::Key_Return);
        });
        AboutAction(*mainWindow)->trigger();
        QCOMPARE(focusSeen, aboutWindow->helpText);
        QVERIFY(!aboutWindow->isVisible());
        QVERIFY(mainWindow->isVisible());

        // Second time: the same text with the edit, the focus where it was left.
        QString textSeen;
        QTimer::singleShot(50, [&] {
            focusSeen = QApplication::focusWidget();
            textSeen = aboutWindow->helpText->toPlainText();
            aboutWindow->close();
        });
        mainWindow->aboutTriggered();
        QCOMPARE(focusSeen, aboutWindow->closeButton);
        QVERIFY(textSeen.endsWith(QStringLiteral("poznamka")));
        QVERIFY(!aboutWindow->isVisible());
    }

    // Extreme inputs: every one ends in a drawing or in one of the program's
    // messages, with the fields, labels and picture as the rules say.
    void extremeInputs_data()
    {
        QTest::addColumn<QString>("v0");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("box");  // empty: none
        QTest::addColumn<QString>("t_v");  // the labels afterwards
        QTest::addColumn<QString>("h_max");
        QTest::addColumn<bool>("drew");    // the frame was drawn (curveIndex counted on)
        const QString invalid = "Invalid floating point operation.";
        const QString overflow = "Floating point overflow.";
        const QString badV0 = "Chybně zadaný údaj v0";
        const QString badK = "Chybně zadaný údaj k";
        QTest::addRow("v0 0") << "0" << "0.008" << invalid << "0.00" << "0.00" << true;
        QTest::addRow("v0 -0") << "-0" << "0.008" << invalid << "-0.00" << "0.00" << true;
        // h_scale underflows to 0: the first point divides by it.
        QTest::addRow("v0 1e-4950") << "1e-4950" << "0.008" << invalid << "0.00" << "0.00" << true;
        // v0 * v0 overflows: the labels keep their texts, nothing is drawn.
        QTest::addRow("v0 1e4932") << "1e4932" << "0.008" << overflow << "" << "" << false;
        QTest::addRow("v0 1e5000") << "1e5000" << "0.008" << badV0 << "" << "" << false;
        QTest::addRow("v0 1e4294967296") << "1e4294967296" << "0.008" << badV0 << "" << "" << false;
        // t_flight is far beyond 2^63 s: the seconds cannot be counted.
        QTest::addRow("v0 -1e300") << "-1e300" << "0.008" << invalid << "-1.0E+0299" << " 5.1E+0598" << true;
        QTest::addRow("v0 of 30 digits") << "123456789012345678901234567890" << "0.008" << invalid
                                         << "12584789909515359720000000000.00" << " 7.8E+0056" << true;
        QTest::addRow("v0 1e19") << "1e19" << "0" << "" << "1019367991845056065.00" << " 5.1E+0036" << true;
        // (k v) v + 1 is exactly 0: the curve never lands; it ends at the right edge.
        QTest::addRow("k = -1/v0^2") << "2" << "-0.25" << "" << "0.20" << "0.20" << true;
        QTest::addRow("tiny negative k") << "10" << "-1e-300" << "" << "1.02" << "5.10" << true;
        QTest::addRow("k -0") << "10" << "-0" << "" << "1.02" << "5.10" << true;
        QTest::addRow("k denormal") << "10" << "1e-4950" << "" << "1.02" << "5.10" << true;
        // The first point lies beyond 2^63 rows below the picture.
        QTest::addRow("huge k") << "10" << "1e300" << invalid << "1.02" << "5.10" << true;
        QTest::addRow("k 1e4932") << "10" << "1e4932" << overflow << "1.02" << "5.10" << true;
        QTest::addRow("k 1e5000") << "10" << "1e5000" << badK << "" << "" << false;
    }

    void extremeInputs()
    {
        QFETCH(QString, v0);
        QFETCH(QString, k);
        QFETCH(QString, box);
        QFETCH(QString, t_v);
        QFETCH(QString, h_max);
        QFETCH(bool, drew);
        V0Field(*mainWindow)->setText(v0);
        KField(*mainWindow)->setText(k);
        BoxAnswerer answer(QMessageBox::Ok);
        QTest::mouseClick(DrawButton(*mainWindow), Qt::LeftButton);
        QCOMPARE(answer.seen().seen ? answer.seen().text : QString(), box);
        QCOMPARE(TimeToTopResult(*mainWindow)->text(), t_v);
        QCOMPARE(TopHeightResult(*mainWindow)->text(), h_max);
        QCOMPARE(curveIndex(), drew ? 1 : 0);
        QCOMPARE(Picture() == nullptr, !drew);
        if (drew)
            QCOMPARE(Pixel(10, 382), qRgb(0, 0, 0));
        QCOMPARE(V0Field(*mainWindow)->text(), v0);
        QCOMPARE(KField(*mainWindow)->text(), k);
        QVERIFY(!V0Field(*mainWindow)->isReadOnly());
    }

    // Run with QT_SCALE_FACTOR=2: positions stay in logical pixels; the
    // picture is rendered at scale 2 and lands 1:1 on the device pixels, its
    // lines crisp: the axes and marks 2 device pixels thick, the curve 6.
    void highDensityScreen()
    {
        if (mainWindow->devicePixelRatio() != 2)
            QSKIP("needs a device pixel ratio of 2 (QT_SCALE_FACTOR=2)");
        const ControlLayout &field = ControlNamed(kMainWindowLayout, "v0Field");
        const ControlLayout &place = ControlNamed(kMainWindowLayout, "picture");
        QCOMPARE(V0Field(*mainWindow)->pos(), QPoint(field.left, field.top));
        QCOMPARE(PictureControl(*mainWindow)->geometry(), QRect(place.left, place.top, kPictureWidth, kPictureHeight));
        mainWindow->drawClicked();
        const QSize device(2 * kPictureWidth, 2 * kPictureHeight);
        const QImage shot = PictureControl(*mainWindow)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), device);
        const Raster *picture = Picture();
        QCOMPARE(QSize(picture->width(), picture->height()), device);
        int different = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                different += shot.pixel(x, y) != picture->pixel(x, y);
        QCOMPARE(different, 0);
        // Device pixels across each line: painted ones and the white ones
        // just beside them.
        struct Across {
            const char *what;
            QList<QPoint> painted;
            QList<QPoint> white;
        };
        const Across lines[] = {
            {"time axis (row 382)", {{20, 764}, {20, 765}}, {{20, 763}, {20, 766}}},
            {"height axis (column 40)", {{80, 200}, {81, 200}}, {{79, 200}, {82, 200}}},
            {"mark at 1 s (column 258)", {{516, 760}, {517, 760}}, {{515, 760}, {518, 760}}},
            {"curve's top (row 109, the pen 3 wide)", {{440, 216}, {440, 221}}, {{440, 215}, {440, 222}}},
        };
        const auto at = [picture](const char *what, QPoint p) {
            return QStringLiteral("%1: (%2, %3) is %4")
                .arg(QLatin1String(what))
                .arg(p.x())
                .arg(p.y())
                .arg(Colour(picture->pixel(p.x(), p.y())));
        };
        for (const Across &line : lines) {
            for (QPoint p : line.painted)
                QVERIFY2(picture->pixel(p.x(), p.y()) == qRgb(0, 0, 0), qPrintable(at(line.what, p)));
            for (QPoint p : line.white)
                QVERIFY2(picture->pixel(p.x(), p.y()) == qRgb(255, 255, 255), qPrintable(at(line.what, p)));
        }
    }

    // Both windows inside the screen's available area, scaled by one factor
    // where they would not fit at the screen's scaling (run on a 1280 x 800
    // screen at 150 % and a 1920 x 1080 one at 200 % too, offscreen and in a
    // real X server): every control where its table puts it at that factor,
    // in its font at that factor, inside the screen and inside its window's
    // visible client area; the About window's "Konec" likewise; the picture
    // rendered at the device pixels of its place, and shown 1:1 on them.
    void fitsTheScreen()
    {
        const QRect available = mainWindow->screen()->availableGeometry();
        const WindowScale scale = WindowScale::ForScreen(mainWindow->screen());
        qInfo("available %d x %d logical pixels at %g device pixels each: scale %g", available.width(),
              available.height(), mainWindow->devicePixelRatioF(), scale.factor());
        aboutWindow->show();
        aboutWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(aboutWindow));
        const auto onScreen = [&](QWidget *w) {
            const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size());
            auto *scroll = qobject_cast<QScrollArea *>(w->window()->findChild<QScrollArea *>());
            const QRect shown(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
            return available.contains(global) && shown.contains(global);
        };
        ControlsAt(scale);
        if (QTest::currentTestFailed())
            return;
        for (const WindowLayout *window : {&kMainWindowLayout, &kAboutWindowLayout}) {
            QTRY_VERIFY2(available.contains(WindowOf(window)->frameGeometry()), window->name);
            for (const ControlLayout &row : window->controls)
                if (row.kind != ControlKind::MenuItem && row.kind != ControlKind::Label &&
                    row.kind != ControlKind::Result)
                    QVERIFY2(onScreen(WindowOf(window)->findChild<QWidget *>(QString::fromUtf8(row.name))), row.name);
        }
        QVERIFY(onScreen(aboutWindow->closeButton));
        aboutWindow->hide();

        mainWindow->drawClicked();
        ImageControl *control = PictureControl(*mainWindow);
        const qreal ratio = control->devicePixelRatioF();
        const Raster *picture = Picture();
        QCOMPARE(picture->width(), qRound(control->width() * ratio));
        QVERIFY(std::abs(picture->height() - control->height() * ratio) <= ratio);
        // Shown as rendered: the control's own pixels are the raster's.
        const QImage shot = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int different = 0;
        for (int y = 0; y < std::min(shot.height(), picture->height()); ++y)
            for (int x = 0; x < std::min(shot.width(), picture->width()); ++x)
                different += shot.pixel(x, y) != picture->pixel(x, y);
        QCOMPARE(different, 0);
    }

    // A change of the screen's available area (another screen, a panel, the
    // scaling) fits both windows to the factor of the new area and back: the
    // main window inside the area, every control, font and the message
    // boxes' font at that factor, the picture rendered at its new place's
    // device pixels with the curve drawn before; back on the screen's own
    // area, everything as it was, the picture's pixels too.
    void refitsToTheAvailableArea_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addRow("1280 x 800 at 150 %%") << QRect(0, 0, 853, 533);
        QTest::addRow("1920 x 1080 at 200 %% under a panel") << QRect(0, 27, 960, 513);
        QTest::addRow("a smaller screen to the right") << QRect(1024, 0, 800, 500);
        QTest::addRow("smaller, but the windows still fit") << QRect(0, 0, 900, 700);
    }

    void refitsToTheAvailableArea()
    {
        QFETCH(QRect, area);
        const QRect own = mainWindow->screen()->availableGeometry();
        const WindowScale start = mainWindow->scale();
        QCOMPARE(start, WindowScale::ForArea(own));
        const QRect frame = mainWindow->frameGeometry();
        mainWindow->drawClicked();
        const Raster drawn = *Picture();
        ImageControl *control = PictureControl(*mainWindow);
        const qreal ratio = control->devicePixelRatioF();

        mainWindow->FitToArea(area);
        const WindowScale scale = WindowScale::ForArea(area);
        qInfo("area %d x %d: scale %g", area.width(), area.height(), scale.factor());
        QCOMPARE(mainWindow->scale(), scale);
        if (scale == start)
            QCOMPARE(mainWindow->frameGeometry(), frame);
        else
            for (QWidget *window : {static_cast<QWidget *>(mainWindow), static_cast<QWidget *>(aboutWindow)})
                QVERIFY2(area.contains(window->frameGeometry()), qPrintable(window->objectName()));
        ControlsAt(scale);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QApplication::font().pixelSize(), scale.Font(kMainWindowLayout.fontPixels).pixelSize());
        QCOMPARE(control->size(), scale(QSize(kPictureWidth, kPictureHeight)));
        const Raster *fitted = Picture();
        QCOMPARE(fitted->width(), qRound(control->width() * ratio));
        QVERIFY(std::abs(fitted->height() - control->height() * ratio) <= ratio);
        QCOMPARE(mainWindow->form().curvesShown().size(), std::size_t{1});
        bool curveAtTop = false;
        for (int x = 150; x < 300; ++x)
            curveAtTop |= Pixel(x, 108) == qRgb(0, 0, 0);
        QVERIFY(curveAtTop);

        mainWindow->FitToArea(own);
        QCOMPARE(mainWindow->scale(), start);
        QCOMPARE(mainWindow->frameGeometry().size(), frame.size());
        QVERIFY(own.contains(mainWindow->frameGeometry()));
        ControlsAt(start);
        if (QTest::currentTestFailed())
            return;
        const Raster *back = Picture();
        QCOMPARE(QSize(back->width(), back->height()), QSize(drawn.width(), drawn.height()));
        int different = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                different += back->pixel(x, y) != drawn.pixel(x, y);
        QCOMPARE(different, 0);
    }

    // Run with two screens, one where the windows fit and a 1280 x 800 one
    // at 150 %: moved to the other screen, the windows take its factor; moved
    // back, their own.
    void followsItsScreen()
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (screens.size() < 2)
            QSKIP("needs two screens");
        QScreen *own = mainWindow->screen();
        QScreen *other = screens.at(own == screens.at(0) ? 1 : 0);
        const WindowScale start = mainWindow->scale();
        QVERIFY(WindowScale::ForScreen(other) != start);
        mainWindow->drawClicked();
        for (QScreen *screen : {other, own}) {
            mainWindow->windowHandle()->setScreen(screen);
            QTRY_COMPARE(mainWindow->scale(), WindowScale::ForScreen(screen));
            qInfo("on %s at %g device pixels each: scale %g", qPrintable(screen->name()), screen->devicePixelRatio(),
                  mainWindow->scale().factor());
            QVERIFY(screen->availableGeometry().contains(mainWindow->frameGeometry()));
            ControlsAt(mainWindow->scale());
            if (QTest::currentTestFailed())
                return;
            ImageControl *control = PictureControl(*mainWindow);
            QTRY_COMPARE(Picture()->width(), qRound(control->width() * control->devicePixelRatioF()));
        }
    }

    void applicationTitle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::addRow("plain") << "/usr/bin/Vrh" << "Vrh";
        QTest::addRow("upper case") << "/opt/VRH.EXE" << "Vrh";
        QTest::addRow("first kept as it is") << "vrh-Svisle.bin.old" << "vrh-svisle";
        QTest::addRow("leading dot") << "/tmp/.hidden" << "";
        QTest::addRow("non-ASCII") << "/tmp/ŠIKMÝ" << "Šikmý";
    }

    void applicationTitle()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitleFor(path), title);
    }

    void finalStop_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addRow("letter") << "Floating point overflow" << "Floating point overflow.";
        QTest::addRow("already a stop") << "Done." << "Done.";
        QTest::addRow("below the stop") << "Really!" << "Really!";
        QTest::addRow("digit") << "Code 7" << "Code 7.";
    }

    void finalStop()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(WithFinalStop(text.toStdString())), shown);
    }
};

int main(int argc, char **argv)
{
    // Offscreen unless a screen is given (a configured offscreen one, or a
    // real X server).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    // The choices a test makes are kept apart from the user's own.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    WindowTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "window_tests.moc"
