// Tests of the windows on real widgets (offscreen): the start state, every
// control's place, caption and font, the drawing action, rejected inputs,
// new input, erase, the error box, the confirmation before quitting and the
// About window with its help text.
#include "model/format.h"
#include "plot/curve_colors.h"
#include "plot/form_texts.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/entry_field.h"
#include "ui/image_control.h"
#include "ui/push_button.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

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
        seen_.focusBehind = Form1 ? Form1->focusWidget() : nullptr;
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

QString Colour(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0'));
}

// The main window's picture, null before the first drawing or erase.
const Raster *Picture()
{
    return Form1->obrazek->surface().picture();
}

QRgb Pixel(int x, int y)
{
    return Picture()->pixel(x, y);
}

} // namespace

class WindowTests : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        curveIndex = 0;
        Form1 = new TForm1;
        Form1->show();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    void cleanup()
    {
        Form1->hide();
        delete Form1;
        Form1 = nullptr;
    }

    void startState()
    {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Rovnoměrně zrychlený pohyb"));
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("10"));
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("0.008"));
        QCOMPARE(Form1->focusWidget(), Form1->Edit1);
        QCOMPARE(Form1->Edit1->selectedText(), QStringLiteral("10"));
        QVERIFY(!Form1->Edit1->isReadOnly());
        QVERIFY(Form1->Label2->text().isEmpty());
        QVERIFY(Form1->Label3->text().isEmpty());
        QVERIFY(Form1->obrazek->isVisible());
        QVERIFY(!Form1->obrazek->isEnabled());
        QVERIFY(!Picture());
        QCOMPARE(Form1->Oprogramu1->text(), QStringLiteral("O programu"));
        QCOMPARE(Form1->pos(), QPoint(5, 3));
        QCOMPARE(Form1->frameGeometry().size(), QSize(796, 567));
        for (PushButton *b : {Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4}) {
            QVERIFY(!b->isDefault());
            QVERIFY(!b->autoDefault());
        }
        QCOMPARE(Form1->Edit1->accessibleName(), QStringLiteral("Zadejte v0"));
        QCOMPARE(Form1->Edit2->accessibleName(), QStringLiteral("Zadejte k"));
    }

    // Every control of the main window: its place, its caption, its font
    // and its colours. (A caption that the eye would not notice, a wrong
    // letter or size, is still a fault a pupil sees.)
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("expected"); // empty size: a label's size follows its text
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixels");     // the font's character height; 0: no text
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");     // invalid: the style's own text colour
        QTest::addColumn<QColor>("background"); // invalid: none of its own
        const QColor none, blue(0, 0, 255), red(255, 0, 0), silver(192, 192, 192);
        QTest::addRow("Label4") << "Label4" << QRect(224, 0, 0, 0)
                                << "Vrh svisle vzhůru bez odporu prostředí a s odporem prostředí" << 19 << false << blue
                                << silver;
        QTest::addRow("Label13")
            << "Label13" << QRect(232, 24, 0, 0)
            << "(v0 - počáteční rychlost, k - koeficient odporu prostředí, k = 0 - bez odporu prostředí)" << 13 << false
            << none << none;
        QTest::addRow("Label1") << "Label1" << QRect(8, 67, 0, 0) << "Zadejte v0" << 16 << false << none << none;
        QTest::addRow("Edit1") << "Edit1" << QRect(88, 64, 41, 28) << "10" << 16 << false << none << none;
        QTest::addRow("Label5") << "Label5" << QRect(136, 67, 0, 0) << "m/s" << 16 << false << none << none;
        QTest::addRow("Label7") << "Label7" << QRect(8, 120, 0, 0) << "Zadejte k" << 16 << false << none << none;
        QTest::addRow("Edit2") << "Edit2" << QRect(88, 120, 57, 28) << "0.008" << 16 << false << none << none;
        QTest::addRow("Label11") << "Label11" << QRect(32, 176, 0, 0) << "Bez odporu prostředí:" << 13 << false << blue
                                 << none;
        QTest::addRow("Label6") << "Label6" << QRect(40, 202, 0, 0) << "t_v =" << 16 << false << none << none;
        QTest::addRow("Label2") << "Label2" << QRect(88, 203, 0, 0) << "" << 16 << true << red << none;
        QTest::addRow("Label9") << "Label9" << QRect(136, 202, 0, 0) << "s" << 16 << false << none << none;
        QTest::addRow("Label10") << "Label10" << QRect(8, 232, 0, 0) << " h_max =" << 16 << false << none << none;
        QTest::addRow("Label3") << "Label3" << QRect(88, 233, 0, 0) << "" << 16 << true << red << none;
        QTest::addRow("Label12") << "Label12" << QRect(136, 233, 0, 0) << "m" << 16 << false << none << none;
        QTest::addRow("Button1") << "Button1" << QRect(8, 304, 73, 33) << "Kreslení" << 13 << true << none << none;
        QTest::addRow("Button2") << "Button2" << QRect(8, 360, 105, 33) << "Nové zadání" << 13 << true << none
                                 << none;
        QTest::addRow("Button4") << "Button4" << QRect(8, 416, 73, 33) << "Mazání" << 13 << true << none << none;
        QTest::addRow("Button3") << "Button3" << QRect(8, 472, 65, 33) << "Konec" << 13 << true << none << none;
        QTest::addRow("obrazek") << "obrazek" << QRect(184, 64, 585, 441) << "" << 0 << false << none << none;
    }

    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, expected);
        QFETCH(QString, caption);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        QFETCH(QColor, background);
        const QHash<QString, QWidget *> widgets = {
            {"Label1", Form1->Label1},   {"Label2", Form1->Label2},   {"Label3", Form1->Label3},
            {"Label4", Form1->Label4},   {"Label5", Form1->Label5},   {"Label6", Form1->Label6},
            {"Label7", Form1->Label7},   {"Label9", Form1->Label9},   {"Label10", Form1->Label10},
            {"Label11", Form1->Label11}, {"Label12", Form1->Label12}, {"Label13", Form1->Label13},
            {"Edit1", Form1->Edit1},     {"Edit2", Form1->Edit2},     {"Button1", Form1->Button1},
            {"Button2", Form1->Button2}, {"Button3", Form1->Button3}, {"Button4", Form1->Button4},
            {"obrazek", Form1->obrazek},
        };
        QWidget *w = widgets.value(name);
        QVERIFY(w);
        QCOMPARE(w->pos(), expected.topLeft());
        if (!expected.size().isEmpty())
            QCOMPARE(w->size(), expected.size());
        if (pixels == 0)
            return;

        QString shown;
        if (auto *label = qobject_cast<QLabel *>(w))
            shown = label->text();
        else if (auto *entry = qobject_cast<QLineEdit *>(w))
            shown = entry->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            shown = button->text();
        QCOMPARE(shown, caption);
        QCOMPARE(w->font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(w->font().pixelSize(), pixels);
        QCOMPARE(w->font().bold(), bold);
        const QColor text = w->palette().color(w->foregroundRole());
        const QColor styleText = QApplication::palette(w).color(w->foregroundRole());
        QCOMPARE(text, colour.isValid() ? colour : styleText);
        QCOMPARE(w->autoFillBackground(), background.isValid());
        if (background.isValid())
            QCOMPARE(w->palette().color(w->backgroundRole()), background);
    }

    void scrollsWhenSmallerThanItsContents()
    {
        auto *scroll = Form1->findChild<QScrollArea *>();
        QVERIFY(scroll);
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        Form1->resize(400, 300);
        QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        // The controls keep their places in the scrolled contents.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QCOMPARE(Form1->Button3->pos(), QPoint(8, 472));
        QVERIFY(Form1->Button3->visibleRegion().isEmpty() == false);
    }

    void tabOrder()
    {
        // Edit1, Kreslení, Konec, Mazání, Edit2, Nové zadání, and round again.
        const QList<QWidget *> order = {Form1->Edit1, Form1->Button1, Form1->Button3, Form1->Button4,
                                        Form1->Edit2, Form1->Button2, Form1->Edit1};
        for (int i = 0; i + 1 < order.size(); ++i) {
            QCOMPARE(QApplication::focusWidget(), order[i]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
        QCOMPARE(Form1->Edit1->selectedText(), QStringLiteral("10")); // entered by keyboard
    }

    void drawWithInitialInputs()
    {
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QCOMPARE(Form1->Label2->text(), QStringLiteral("1.02"));
        QCOMPARE(Form1->Label3->text(), QStringLiteral("5.10"));
        QCOMPARE(Form1->Label2->accessibleName(), QStringLiteral("t_v = 1.02 s"));
        QCOMPARE(Form1->Label3->accessibleName(), QStringLiteral("h_max = 5.10 m"));
        QCOMPARE(Form1->Label2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(Form1->Label2->font().bold());
        QCOMPARE(curveIndex, 1);
        QVERIFY(Form1->obrazek->isVisible());
        QCOMPARE(Pixel(10, 382), qRgb(0, 0, 0)); // time axis
        QCOMPARE(Pixel(40, 100), qRgb(0, 0, 0)); // height axis
        // The black curve's top: row 109, one row above it with the 3-pixel pen.
        bool curveAtTop = false;
        for (int x = 150; x < 300; ++x)
            curveAtTop |= Pixel(x, 108) == qRgb(0, 0, 0);
        QVERIFY(curveAtTop);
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
        Form1->Edit1->setText(v0);
        Form1->Edit2->setText(k);
        Form1->Button1->setFocus();
        BoxAnswerer answer(QMessageBox::Ok);
        Form1->Button1Click();
        const SeenBox &box = answer.seen();
        QVERIFY(box.seen);
        QCOMPARE(box.text, message);
        QCOMPARE(box.title, ApplicationTitle());
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        EntryField *rejected = field == 1 ? Form1->Edit1 : Form1->Edit2;
        // The focus moved before the message came up.
        QCOMPARE(box.focusBehind, rejected);
        QCOMPARE(rejected->selectedText(), rejected->text());
        // Nothing else changed.
        QVERIFY(Form1->Label2->text().isEmpty());
        QVERIFY(!Picture());
        QCOMPARE(curveIndex, 0);
    }

    void newInputThenDraw()
    {
        Form1->Button2Click();
        QVERIFY(Form1->Edit1->isReadOnly());
        QVERIFY(Form1->Edit2->text().isEmpty());
        QCOMPARE(Form1->focusWidget(), Form1->Edit2);
        QCOMPARE(curveIndex, 1);
        BoxAnswerer answer(QMessageBox::Ok);
        Form1->Button1Click();
        QCOMPARE(answer.seen().text, QStringLiteral("Chybně zadaný údaj k"));
        QCOMPARE(answer.seen().focusBehind, Form1->Edit2);
        QVERIFY(!Form1->Edit1->isReadOnly());
    }

    void newInputSkipsAColour()
    {
        Form1->Button1Click();
        Form1->Button2Click();
        Form1->Edit2->setText(QStringLiteral("0.1"));
        Form1->Button1Click();
        QCOMPARE(Pixel(10, 382), qRgb(0, 128, 0)); // black, (red skipped), green
        QCOMPARE(curveIndex, 3);
    }

    void eraseThenDraw()
    {
        Form1->Button1Click();
        Form1->Button2Click();
        Form1->Button4Click();
        QVERIFY(!Form1->obrazek->isVisible());
        QVERIFY(Picture());
        for (int y = 0; y < Picture()->height(); ++y)
            for (int x = 0; x < Picture()->width(); ++x)
                QCOMPARE(Pixel(x, y), qRgb(255, 255, 255));
        QVERIFY(Form1->Edit1->text().isEmpty());
        QVERIFY(Form1->Edit2->text().isEmpty());
        QVERIFY(Form1->Label2->text().isEmpty());
        QVERIFY(Form1->Label3->text().isEmpty());
        QVERIFY(!Form1->Edit1->isReadOnly());
        QCOMPARE(Form1->focusWidget(), Form1->Edit1);
        QCOMPARE(curveIndex, 0);

        BoxAnswerer answer(QMessageBox::Ok);
        Form1->Button1Click();
        QCOMPARE(answer.seen().text, QStringLiteral("Chybně zadaný údaj v0"));

        // A new throw starts with the first colour and shows the picture again.
        Form1->Edit1->setText(QStringLiteral("20"));
        Form1->Edit2->setText(QStringLiteral("0.008"));
        Form1->Button1Click();
        QVERIFY(Form1->obrazek->isVisible());
        QCOMPARE(Pixel(10, 382), qRgb(0, 0, 0));
        QCOMPARE(Form1->Label3->text(), QStringLiteral("20.39"));
    }

    void eraseBeforeAnyDrawing()
    {
        Form1->Button4Click();
        QVERIFY(Picture());
        QCOMPARE(QSize(Picture()->width(), Picture()->height()), QSize(585, 441));
        QVERIFY(!Form1->obrazek->isVisible());
        QCOMPARE(curveIndex, 0);
    }

    void arithmeticErrorReachesTheErrorBox()
    {
        // Through a real click, so the error leaves the event handler and
        // the application's error handler catches it.
        Form1->Edit1->setText(QStringLiteral("0"));
        BoxAnswerer answer(QMessageBox::Ok);
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        const SeenBox &box = answer.seen();
        QVERIFY(box.seen);
        QCOMPARE(box.text, QStringLiteral("Invalid floating point operation."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, ApplicationTitle());
        QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QCOMPARE(Form1->Label2->text(), QStringLiteral("0.00"));
        QCOMPARE(Form1->Label3->text(), QStringLiteral("0.00"));
        QVERIFY(Form1->obrazek->isVisible());
        QCOMPARE(Pixel(10, 382), qRgb(0, 0, 0)); // the frame was drawn
        // The program goes on: the next drawing works.
        Form1->Edit1->setText(QStringLiteral("10"));
        Form1->Button1Click();
        QCOMPARE(Form1->Label2->text(), QStringLiteral("1.02"));
    }

    void overflowKeepsTheLabels()
    {
        Form1->Button1Click();
        Form1->Edit1->setText(QStringLiteral("1e3000"));
        BoxAnswerer answer(QMessageBox::Ok);
        QTest::keyClick(Form1->Button1, Qt::Key_Space);
        QCOMPARE(answer.seen().text, QStringLiteral("Floating point overflow."));
        QCOMPARE(Form1->Label2->text(), QStringLiteral("1.02"));
        QCOMPARE(curveIndex, 1);
    }

    void keyboard()
    {
        // Enter in an entry field presses nothing.
        QTest::keyClick(Form1->Edit1, Qt::Key_Return);
        QVERIFY(Form1->Label2->text().isEmpty());
        // Escape does nothing.
        QTest::keyClick(Form1, Qt::Key_Escape);
        QVERIFY(Form1->isVisible());
        // A focused button is pressed by Enter and by the space bar.
        Form1->Button1->setFocus();
        QTest::keyClick(Form1->Button1, Qt::Key_Return);
        QCOMPARE(curveIndex, 1);
        QTest::keyClick(Form1->Button1, Qt::Key_Space);
        QCOMPARE(curveIndex, 2);
        // Entering a field by the program selects its whole text.
        Form1->Button2Click();
        Form1->Edit2->setText(QStringLiteral("0.5"));
        Form1->Button1->setFocus();
        Form1->Edit2->Enter();
        QCOMPARE(Form1->Edit2->selectedText(), QStringLiteral("0.5"));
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
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        BoxAnswerer answerer(static_cast<QMessageBox::StandardButton>(answer), key);
        Form1->Button3Click();
        const SeenBox &box = answerer.seen();
        QVERIFY(box.seen);
        QVERIFY2(!box.keyIgnored, "the key left the box up");
        QCOMPARE(box.title, QStringLiteral("Confirm"));
        QCOMPARE(box.text, QStringLiteral("Opravdu chcete skončit?"));
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.defaultButton, QMessageBox::Yes);
        QCOMPARE(box.escapeButton, QMessageBox::No);
        QCOMPARE(Form1->isVisible(), !closes);
        if (!closes)
            QCOMPARE(Form1->Label2->text(), QStringLiteral("1.02")); // everything unchanged
    }

    // The help text, line by line as the About window starts with it (every
    // space counts: the indents line the wrapped lines up under their word).
    void aboutText_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        const char *lines[] = {
            "     Program vykresluje grafy vrhu svisle vzhůru s odporem prostředí.. ",
            // One long line: the box wraps it, the text does not.
            "Zadává se: počáteční rychlost v m/s, koeficient odporu prostředí, je-li k = 0, pak se jedná o pohyb bez odporu ",
            "prostředí. ",
            "",
            "Volby:",
            "",
            "Kreslení - po zadání všech údajů se vykreslí graf.",
            "Nové zadání - možno zadat nové k, vykreslí se další graf do téhož obrázku, jinou barvou ",
            "                        (možno až 10 barev, pak už se vše vykresluje stejnou barvou).",
            "Mazání - možno začít vše od začátku včetně jiné rychlosti, po zadání údajů stiskněte ",
            "              tlačítko Kreslení.",
            "Konec - ukončení aplikace.",
            "",
            "",
        };
        for (int i = 0; i < 14; ++i)
            QTest::addRow("line %d", i + 1) << i + 1 << QString::fromUtf8(lines[i]);
    }

    void aboutText()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        // A window of its own: Form2's text may carry what another test typed.
        const TForm2 about;
        const QStringList lines = about.Memo1->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines.at(line - 1), text);
    }

    void aboutWindow()
    {
        QCOMPARE(Form2->windowTitle(), QStringLiteral("O programu"));
        const QStringList lines = Form2->Memo1->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines[0], QStringLiteral("     Program vykresluje grafy vrhu svisle vzhůru s odporem prostředí.. "));
        QCOMPARE(lines[8], QStringLiteral("                        (možno až 10 barev, pak už se vše vykresluje stejnou barvou)."));
        QCOMPARE(lines[11], QStringLiteral("Konec - ukončení aplikace."));
        QVERIFY(lines[12].isEmpty() && lines[13].isEmpty());
        QCOMPARE(Form2->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!Form2->Memo1->isReadOnly());

        // First time: the focus is in the memo; the pupil types, Escape does
        // nothing, "Konec" closes it.
        QWidget *focusSeen = nullptr;
        QTimer::singleShot(50, [&] {
            focusSeen = QApplication::focusWidget();
            QTest::keyClick(Form2->Memo1, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(Form2->Memo1, QStringLiteral("poznamka"));
            QTest::keyClick(Form2, Qt::Key_Escape);
            QVERIFY(Form2->isVisible());
            Form2->Button1->setFocus();
            QTest::keyClick(Form2->Button1, Qt::Key_Return);
        });
        Form1->Oprogramu1->trigger();
        QCOMPARE(focusSeen, Form2->Memo1);
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form1->isVisible());

        // Second time: the same text with the edit, the focus where it was left.
        QString textSeen;
        QTimer::singleShot(50, [&] {
            focusSeen = QApplication::focusWidget();
            textSeen = Form2->Memo1->toPlainText();
            Form2->close();
        });
        Form1->Oprogramu1Click();
        QCOMPARE(focusSeen, Form2->Button1);
        QVERIFY(textSeen.endsWith(QStringLiteral("poznamka")));
        QVERIFY(!Form2->isVisible());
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
        Form1->Edit1->setText(v0);
        Form1->Edit2->setText(k);
        BoxAnswerer answer(QMessageBox::Ok);
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QCOMPARE(answer.seen().seen ? answer.seen().text : QString(), box);
        QCOMPARE(Form1->Label2->text(), t_v);
        QCOMPARE(Form1->Label3->text(), h_max);
        QCOMPARE(curveIndex, drew ? 1 : 0);
        QCOMPARE(Picture() == nullptr, !drew);
        if (drew)
            QCOMPARE(Pixel(10, 382), qRgb(0, 0, 0));
        QCOMPARE(Form1->Edit1->text(), v0);
        QCOMPARE(Form1->Edit2->text(), k);
        QVERIFY(!Form1->Edit1->isReadOnly());
    }

    // Run with QT_SCALE_FACTOR=2: positions stay in logical pixels and every
    // pixel of the picture becomes a clean 2 x 2 block, no blur.
    void highDensityScreen()
    {
        if (Form1->devicePixelRatio() != 2)
            QSKIP("needs a device pixel ratio of 2 (QT_SCALE_FACTOR=2)");
        QCOMPARE(Form1->Edit1->pos(), QPoint(88, 64));
        QCOMPARE(Form1->obrazek->geometry(), QRect(184, 64, 585, 441));
        Form1->Button1Click();
        const QImage shot = Form1->obrazek->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), QSize(1170, 882));
        // The axes, a tick mark, the curve's top and its edges, text and white.
        const QPoint samples[] = {{10, 382}, {40, 100}, {258, 380}, {259, 380}, {220, 108}, {220, 107},
                                  {52, 6},   {300, 300}, {395, 381}, {396, 381}};
        for (QPoint p : samples)
            for (QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                QCOMPARE(Colour(shot.pixel(2 * p + d)), Colour(Pixel(p.x(), p.y())));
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    Form2 = new TForm2;
    WindowTests tests;
    const int status = QTest::qExec(&tests, argc, argv);
    delete Form2;
    return status;
}

#include "window_tests.moc"
