// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Choosing a language on the desktop, on real widgets (offscreen): the
// "Jazyk" menu names each language in itself, a choice relabels both
// windows, the picture's frame and description, the probe's menu and the
// message boxes at once with the curves kept, gives the windows the
// language's locale for a screen reader, and is remembered; --lang=CODE
// and the remembered choice decide a start. The texts are those of a test
// catalogue made from the template (every text "⟦" + itself), so that a
// text left Czech shows.
#include "form/form_texts.h"
#include "form/window_layout.h"
#include "i18n/catalogue.h"
#include "i18n/language.h"
#include "plot/plot_surface.h"
#include "ui/about_window.h"
#include "ui/application.h"
#include "ui/entry_field.h"
#include "ui/image_control.h"
#include "ui/main_window.h"
#include "ui/push_button.h"
#include "main_window_controls.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <vector>

using namespace vrh;

namespace {

// A text that went through the test catalogue begins with this sign. Expected texts are either
// tested with startsWith or rebuilt as kMark plus the source text.
const QString kMark = QStringLiteral("⟦");

// The catalogue is registered under "en", so once a window has these texts, its locale and the
// application's are expected to be English although no real translation is loaded.
Catalogue Pseudo()
{
    QFile file(QStringLiteral(VRH_PSEUDO_CATALOGUE));
    // qFatal ends the whole run: without the catalogue the checks for the mark would mean nothing.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no test catalogue");
    const QByteArray bytes = file.readAll();
    return Catalogue(*LanguageFor("en"), std::span(reinterpret_cast<const unsigned char *>(bytes.constData()),
                                                   static_cast<std::size_t>(bytes.size())));
}

QMenu *LanguageMenu(const MainWindow &window)
{
    return ControlNamed<QMenu>(window, "languageMenu");
}

// Copies the raster's width * height pixels, so that a snapshot taken before a change of language
// survives the redrawing. A surface without a picture gives an empty vector.
std::vector<Rgb> Pixels(const PlotSurface &surface)
{
    const Raster *raster = surface.picture();
    return raster ? std::vector<Rgb>(raster->pixels(), raster->pixels() + raster->width() * raster->height())
                  : std::vector<Rgb>();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with initTestCase first and
// cleanupTestCase last. Each test that opens a window makes its own, but the stored settings and
// the default locale are shared by the process, so a test that changes the language ends by going
// back to Czech.
class LanguageWindowTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The settings of this test alone, not the user's.
        QStandardPaths::setTestModeEnabled(true);
        // Drops a language remembered by an earlier run, which could otherwise decide what the
        // first window starts in.
        QSettings(QStringLiteral("Vrh"), QStringLiteral("Vrh")).clear();
    }

    // Removes the "language" entry that choiceIsRemembered leaves behind.
    void cleanupTestCase() { QSettings(QStringLiteral("Vrh"), QStringLiteral("Vrh")).clear(); }

    void languageMenuNamesEachLanguageInItself()
    {
        MainWindow window;
        QMenu *menu = LanguageMenu(window);
        QCOMPARE(menu->title(), QStringLiteral("Jazyk"));
        // The object names of all checked items are gathered, not just the first, so the
        // comparison below fails when no item is checked and also when two are.
        QStringList names, checked;
        for (QAction *item : menu->actions()) {
            names << item->text();
            if (item->isChecked())
                checked << item->objectName();
        }
        QCOMPARE(names, (QStringList{"Čeština", "English", "Slovenčina", "Українська", "Deutsch", "Polski"}));
        QCOMPARE(checked, QStringList{"language-cs"});
        // Last in the menu bar: "O programu" stays its first item.
        QCOMPARE(window.menuBar()->actions().first(), AboutAction(window));
        // A menu stands in the bar as its menuAction, so that is what the last entry is compared
        // with.
        QCOMPARE(window.menuBar()->actions().last(), menu->menuAction());
    }

    void everyTextFollowsWithTheCurvesKept()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.drawClicked();
        // The second throw is drawn over the first with k = 0, which gives the two curves that
        // curvesShown must still hold after the change of language.
        window.newInputClicked();
        KField(window)->setText(QStringLiteral("0"));
        window.drawClicked();
        // Pixels, description, v0 and result are all taken before SetTexts: the first two must
        // change with the language and come back with Czech, the last two must not change at all.
        const std::vector<Rgb> czechPixels = Pixels(PictureControl(window)->surface());
        const QString czechDescription = PictureControl(window)->accessibleDescription();
        const QString v0 = V0Field(window)->text(), time = TimeToTopResult(window)->text();

        window.SetTexts(Pseudo());
        // Both windows' every caption, label, button, menu and text.
        for (const auto &[layout, widget] :
             {std::pair<const WindowLayout *, QWidget *>{&kMainWindowLayout, &window},
              std::pair<const WindowLayout *, QWidget *>{&kAboutWindowLayout, &window.aboutWindow()}}) {
            QVERIFY2(widget->windowTitle().startsWith(kMark), qPrintable(widget->windowTitle()));
            // The layout tables drive the check, so a label, button or text box added to a table
            // is covered without a change here.
            for (const ControlLayout &row : layout->controls) {
                QString text;
                // The order and the kind matter: a result such as timeToTopResult is a QLabel too,
                // but it holds a number and not a text. Unless its row is of kind Label it falls
                // through the other branches to continue.
                if (row.kind == ControlKind::MenuItem)
                    text = AboutAction(window)->text();
                else if (auto *label = widget->findChild<QLabel *>(row.name); label && row.kind == ControlKind::Label)
                    text = label->text();
                else if (auto *button = widget->findChild<PushButton *>(row.name))
                    text = button->text();
                else if (auto *box = widget->findChild<QPlainTextEdit *>(row.name))
                    text = box->toPlainText();
                else
                    continue;
                // An empty text fails here as well, since it does not start with the mark; the
                // row's name tells which control it was.
                QVERIFY2(text.startsWith(kMark), row.name);
            }
        }
        QVERIFY(V0Field(window)->accessibleName().startsWith(kMark));
        QVERIFY(LanguageMenu(window)->title().startsWith(kMark));
        QVERIFY(PictureSessionOf(window)->action(PictureMenuId::SaveData)->text().startsWith(kMark));
        QVERIFY(TimeToTopResult(window)->accessibleName().startsWith(kMark));
        // The fields, results and curves stay; the description is told anew.
        QCOMPARE(V0Field(window)->text(), v0);
        QCOMPARE(TimeToTopResult(window)->text(), time);
        QCOMPARE(window.form().curvesShown().size(), std::size_t(2));
        const QStringList sentences = PictureControl(window)->accessibleDescription().split(QLatin1Char('\n'));
        // The size is compared first because a failed QCOMPARE leaves the test, so at(1) is never
        // reached with a shorter list.
        QCOMPARE(sentences.size(), 2);
        QVERIFY(sentences.at(1).startsWith(kMark));
        // The frame's labels are drawn in the language ("⟦t/s"): the picture differs.
        QVERIFY(Pixels(PictureControl(window)->surface()) != czechPixels);
        // The language's locale, which a screen reader asks for its voice.
        QCOMPARE(window.locale().name().left(2), QStringLiteral("en"));
        // QLocale() is the application's default locale, set apart from the window's own, so both
        // are checked. Only the first two letters count: a name such as "en_US" also carries a
        // territory.
        QCOMPARE(QLocale().name().left(2), QStringLiteral("en"));

        // Back in Czech the picture and its description are the very ones.
        window.SetLanguage(SourceLanguage());
        // An exact comparison with the first snapshot: a label left in the other language or a
        // curve drawn differently would show as a changed pixel.
        QCOMPARE(Pixels(PictureControl(window)->surface()), czechPixels);
        QCOMPARE(PictureControl(window)->accessibleDescription(), czechDescription);
        QCOMPARE(window.windowTitle(), QString::fromUtf8(kMainWindowLayout.caption));
        QCOMPARE(DrawButton(window)->text(), QStringLiteral("Kreslení"));
        QCOMPARE(QLocale().name().left(2), QStringLiteral("cs"));
        window.hide();
    }

    void messageBoxesInTheLanguage()
    {
        MainWindow window;
        window.SetTexts(Pseudo());
        QString title, question, yes;
        // The timer has to be set before closeQuery, which does not return until the question is
        // answered. It fires in the message box's own event loop, copies the texts while the box
        // exists and answers No.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            question = box->text();
            yes = box->button(QMessageBox::Yes)->text();
            box->button(QMessageBox::No)->click();
        });
        // Starts as true, so that the false expected below can only come from closeQuery.
        bool canClose = true;
        window.closeQuery(canClose);
        QVERIFY(!canClose);
        QCOMPARE(title, kMark + QStringLiteral("Confirm"));
        QCOMPARE(question, kMark + QString::fromUtf8(kQuitQuestion));
        // The mark stands before the ampersand, so the button's mnemonic is still part of the
        // translated text.
        QCOMPARE(yes, kMark + QStringLiteral("&Yes"));
        window.SetLanguage(SourceLanguage());
    }

    void choiceIsRemembered()
    {
        MainWindow window;
        QAction *german = LanguageMenu(window)->findChild<QAction *>(QStringLiteral("language-de"));
        QVERIFY(german);
        // trigger() takes the same path as a user's choice in the menu, unlike SetTexts and
        // SetLanguage, which the other tests call directly.
        german->trigger();
        QVERIFY(german->isChecked());
        // Read through a fresh QSettings object, so the value must have left the window for the
        // store.
        QCOMPARE(QSettings(QStringLiteral("Vrh"), QStringLiteral("Vrh")).value(QStringLiteral("language")).toString(),
                 QStringLiteral("de"));
        QCOMPARE(window.locale().name().left(2), QStringLiteral("de"));
        LanguageMenu(window)->findChild<QAction *>(QStringLiteral("language-cs"))->trigger();
        QCOMPARE(QSettings(QStringLiteral("Vrh"), QStringLiteral("Vrh")).value(QStringLiteral("language")).toString(),
                 QStringLiteral("cs"));
        QCOMPARE(DrawButton(window)->text(), QStringLiteral("Kreslení"));
    }

    // Each row runs startArguments once. QFETCH finds the columns by name and type, so a column
    // renamed here must be renamed there too.
    void startArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("link");
        QTest::newRow("NothingIsCzech") << QStringList{"Vrh"} << QString() << "cs" << QString();
        QTest::newRow("LangArgument") << QStringList{"Vrh", "--lang=uk"} << QString() << "uk" << QString();
        QTest::newRow("LangBeforeTheLink")
            << QStringList{"Vrh", "--lang=en", "v0=10&k=0"} << QString() << "en" << "v0=10&k=0";
        // The link is found on either side of --lang: here "pl" is taken from the third argument
        // and "v0=10&k=0" from the second.
        QTest::newRow("LinkBeforeLang") << QStringList{"Vrh", "v0=10&k=0", "--lang=pl"} << QString() << "pl"
                                        << "v0=10&k=0";
        QTest::newRow("RememberedChoice") << QStringList{"Vrh"} << "sk" << "sk" << QString();
        QTest::newRow("LangOverRemembered") << QStringList{"Vrh", "--lang=de"} << "sk" << "de" << QString();
        // "fr" is not among the languages offered, so the argument counts as absent and the
        // remembered "sk" decides; the next row shows an unknown remembered code ending in Czech.
        QTest::newRow("UnknownLangKeepsRemembered") << QStringList{"Vrh", "--lang=fr"} << "sk" << "sk" << QString();
        QTest::newRow("UnknownRememberedIsCzech") << QStringList{"Vrh"} << "xx" << "cs" << QString();
    }

    void startArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, remembered);
        QFETCH(QString, language);
        QFETCH(QString, link);
        const StartArguments start = ReadStartArguments(arguments, remembered);
        QCOMPARE(QString::fromUtf8(start.language->code), language);
        QCOMPARE(start.link, link);
    }
};

int main(int argc, char **argv)
{
    // Must come before the Application is constructed, because Qt chooses its platform plugin
    // there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    LanguageWindowTests tests;
    // qExec returns the number of failed tests, so the exit code is zero only when all pass.
    return QTest::qExec(&tests, argc, argv);
}

#include "language_window_tests.moc"
