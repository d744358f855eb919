// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The main window and the program's start.
#include "ui/main_window.h"

#include "form/curves_link.h"
#include "form/form_texts.h"
#include "form/picture_description.h"
#include "form/warm_up_drawing.h"
#include "form/window_layout.h"
#include "i18n/embedded_catalogues.h"
#include "plot/plot_surface.h"
#include "ui/about_window.h"
#include "ui/announcer.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/entry_field.h"
#include "ui/image_control.h"
#include "ui/layout_builder.h"
#include "ui/picture_session_adapter.h"
#include "ui/push_button.h"
#include "ui/qt_text_painter.h"
#include "ui/window_frame.h"
#include "ui/window_scale.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSessionManager>
#include <QSettings>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace vrh {
namespace {

// Where QSettings keeps the view "Pro projektor" that the pupil chose.
const QString kProjectorSetting = QStringLiteral("view/projector");

// Measures `text` as the label sizes itself to it and paints it as the label
// paints its text (its style, font, colour and device pixel ratio), onto an
// image no one sees; the label itself is not touched.
void WarmUpLabelText(const QLabel &label, const QString &text)
{
    const QFontMetrics metrics(label.font());
    // The empty rectangle sets no limit: without a word-wrap flag, boundingRect gives the room the
    // whole text needs. Only its size is kept, so that the painting starts at (0, 0).
    const QRect room(QPoint(0, 0), metrics.boundingRect(QRect(0, 0, 0, 0), int(label.alignment()), text).size());
    // An empty text takes no room, and a painter cannot begin on an image without pixels.
    if (room.isEmpty())
        return;
    const qreal ratio = label.devicePixelRatioF();
    // The room is in logical pixels: 40 x 20 at a ratio of 1.5 needs an image of 60 x 30. With the
    // ratio set on the image, the painter works in logical units again and draws the glyphs at the
    // size the screen needs.
    QImage seenByNoOne(room.size() * ratio, QImage::Format_RGB32);
    seenByNoOne.setDevicePixelRatio(ratio);
    QPainter painter(&seenByNoOne);
    painter.setFont(label.font());
    label.style()->drawItemText(&painter, room, int(label.alignment()), label.palette(), label.isEnabled(), text,
                                label.foregroundRole());
}

} // namespace

// The order counts here: the controls are built, then found by name, then connected and given
// their first state, and only then fitted to the screen. The About window comes last because it
// takes the scale that FitTo has stored.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    const WindowLayout &layout = kMainWindowLayout;
    setObjectName(QString::fromUtf8(layout.name));
    setWindowTitle(QString::fromUtf8(layout.caption));
    // Czech, until a language is chosen (SetTexts), also for a screen
    // reader, which asks the application's locale and the fields' language.
    const QLocale czech(QString::fromUtf8(SourceLanguage().code));
    // The default serves QLocale objects made from now on; setLocale serves this window and the
    // children that inherit from it, among them the fields, whose language attribute is read from
    // there.
    QLocale::setDefault(czech);
    setLocale(czech);

    client_ = MakeScrolledClient(this, QApplication::palette("QMenu").color(QPalette::Window));
    BuildControls(layout, this, client_);

    // These names are the rows' names in kMainWindowLayout; one changed only there would leave a
    // null pointer here. The widgets belong to their Qt parents, and the members only point to
    // them.
    v0Field_ = client_->findChild<EntryField *>(QStringLiteral("v0Field"));
    kField_ = client_->findChild<EntryField *>(QStringLiteral("kField"));
    timeToTopResult_ = client_->findChild<QLabel *>(QStringLiteral("timeToTopResult"));
    topHeightResult_ = client_->findChild<QLabel *>(QStringLiteral("topHeightResult"));
    drawButton_ = client_->findChild<PushButton *>(QStringLiteral("drawButton"));
    newInputButton_ = client_->findChild<PushButton *>(QStringLiteral("newInputButton"));
    eraseButton_ = client_->findChild<PushButton *>(QStringLiteral("eraseButton"));
    quitButton_ = client_->findChild<PushButton *>(QStringLiteral("quitButton"));
    pictureControl_ = client_->findChild<ImageControl *>(QStringLiteral("picture"));
    aboutAction_ = menuBar()->findChild<QAction *>(QStringLiteral("aboutMenuItem"));
    projectorAction_ = menuBar()->findChild<QAction *>(QStringLiteral("projectorMenuItem"));
    // This menu is no row of the table, so it is filled here from kLanguages, and SetTexts gives
    // it its title apart from the table's texts.
    languageMenu_ = menuBar()->addMenu(QString::fromUtf8(kLanguageMenu));
    languageMenu_->setObjectName(QStringLiteral("languageMenu"));
    // An action group is exclusive by default: checking one language unchecks the one before,
    // whether by a click or from SetTexts.
    auto *languages = new QActionGroup(languageMenu_);
    for (const Language &language : kLanguages) {
        QAction *item = languageMenu_->addAction(QString::fromUtf8(language.ownName));
        item->setObjectName(QStringLiteral("language-") + QString::fromUtf8(language.code));
        item->setCheckable(true);
        // Compared by address, so the mark depends on SourceLanguage() referring to the entry in
        // kLanguages itself and not to an equal copy.
        item->setChecked(&language == &SourceLanguage());
        languages->addAction(item);
        // The lambda holds a reference to the entry, so kLanguages has to outlive the action.
        // setChecked does not emit triggered, so SetTexts can move the mark without coming back
        // here.
        connect(item, &QAction::triggered, this, [this, &language] { languageChosen(language); });
    }
    announcer_ = new Announcer(client_);
    announcer_->setObjectName(QStringLiteral("announcer"));
    pictureSession_ = new PictureSessionAdapter(pictureControl_, announcer_);
    pictureSession_->setObjectName(QStringLiteral("pictureSession"));
    // Shown empty, so that both labels have an accessible name before the first drawing.
    ShowResult(Result::TimeToTop, std::string());
    ShowResult(Result::TopHeight, std::string());
    DescribePicture(PictureDescription(form_.curvesShown()));

    connect(drawButton_, &QPushButton::clicked, this, Guarded(this, &MainWindow::drawClicked));
    connect(newInputButton_, &QPushButton::clicked, this, Guarded(this, &MainWindow::newInputClicked));
    connect(eraseButton_, &QPushButton::clicked, this, Guarded(this, &MainWindow::eraseClicked));
    connect(quitButton_, &QPushButton::clicked, this, Guarded(this, &MainWindow::quitClicked));
    connect(aboutAction_, &QAction::triggered, this, Guarded(this, &MainWindow::aboutTriggered));
    // The remembered view, before anything is drawn; only the pupil's own
    // choice in the menu is remembered.
    projectorAction_->setChecked(QSettings().value(kProjectorSetting, false).toBool());
    // The mark was set before toggled was connected, so this call is what gives the form its first
    // palette, also when the mark stays off and no signal would come.
    form_.SetPalette(*this, projectorAction_->isChecked() ? Palette::Projector : Palette::Usual);
    connect(projectorAction_, &QAction::toggled, this, &MainWindow::projectorToggled);
    connect(projectorAction_, &QAction::triggered, this,
            [](bool on) { QSettings().setValue(kProjectorSetting, on); });

    // Fitted to the screen it opens on, all of it by one factor, and again
    // whenever that screen or its area changes.
    const QRect available = screen()->availableGeometry();
    const WindowScale scale = WindowScale::ForArea(available);
    FitTo(scale, available, TablePlace(layout, scale, available));
    WatchScreen();
    v0Field_->Enter();
    aboutWindow_ = std::make_unique<AboutWindow>(scale_, available);
}

// Defaulted here, where the About window's header is included, because deleting aboutWindow_ needs
// the complete type.
MainWindow::~MainWindow() = default;

EntryField *MainWindow::FieldFor(Field field) const
{
    // Whatever is not V0 means the k field, and LabelFor chooses between the results the same way;
    // a third value in either enumeration would need a case of its own.
    return field == Field::V0 ? v0Field_ : kField_;
}

QLabel *MainWindow::LabelFor(Result result) const
{
    return result == Result::TimeToTop ? timeToTopResult_ : topHeightResult_;
}

std::string MainWindow::FieldText(Field field) const
{
    return FieldFor(field)->text().toStdString();
}

void MainWindow::ClearField(Field field)
{
    FieldFor(field)->clear();
}

void MainWindow::SetFieldReadOnly(Field field, bool readOnly)
{
    FieldFor(field)->setReadOnly(readOnly);
}

void MainWindow::EnterField(Field field)
{
    FieldFor(field)->Enter();
}

void MainWindow::ShowResult(Result result, const std::string &text)
{
    QLabel *label = LabelFor(result);
    label->setText(QString::fromStdString(text));
    // No layout manages the label, so its size has to follow the text here. The accessible name is
    // made from the text too and has to be set with it, or a screen reader would go on reading the
    // former result.
    label->adjustSize();
    label->setAccessibleName(QString::fromStdString(ResultAccessibleName(result, text, form_.texts())));
}

void MainWindow::ShowMessage(const std::string &text)
{
    // Qualified to reach the namespace's free function; the bare name would find this member
    // instead.
    vrh::ShowMessage(QString::fromStdString(text), form_.texts());
}

PlotSurface &MainWindow::Picture()
{
    // What is drawn on the surface reaches the screen through RefreshPicture, as the control
    // paints from the image it made last.
    return pictureControl_->surface();
}

void MainWindow::RefreshPicture()
{
    pictureControl_->Refresh();
}

void MainWindow::DescribePicture(const std::vector<std::string> &sentences)
{
    // Setting the description tells assistive technology of the change.
    QStringList lines;
    for (const std::string &sentence : sentences)
        lines << QString::fromStdString(sentence);
    // One sentence to a line; an empty list clears the description.
    pictureControl_->setAccessibleDescription(lines.join(QLatin1Char('\n')));
}

void MainWindow::CurvesChanged(const std::vector<CurveAccount> &curves)
{
    pictureSession_->session().CurvesChanged(curves);
}

void MainWindow::Announce(const std::string &text)
{
    announcer_->Say(QString::fromStdString(text));
}

int MainWindow::OuterWidth() const
{
    // The window's frame is counted in, which width() would leave out.
    return frameGeometry().width();
}

int MainWindow::OuterHeight() const
{
    return frameGeometry().height();
}

void MainWindow::FitToArea(const QRect &available)
{
    const WindowScale scale = WindowScale::ForArea(available);
    // A change of area that gives the same scale ends here: nothing is measured or rendered again,
    // and the window is not moved.
    if (scale == scale_)
        return;
    // The window stays where it is, as far as the area allows.
    FitTo(scale, available, pos());
}

void MainWindow::FitTo(const WindowScale &scale, const QRect &available, QPoint position)
{
    // Kept for the next calls: FitToArea compares with it, and SetTexts fits the controls again at
    // it.
    scale_ = scale;
    // The message boxes take the application's font.
    QApplication::setFont(scale.Font(kMainWindowLayout.fontPixels));
    // Takes layout_ and not the constant table, because its rows are those SetTexts made with room
    // for the language's captions, which a change of scale has to keep.
    FitControls(layout_, this, client_, scale);
    languageMenu_->setFont(scale.Font(kMainWindowLayout.fontPixels));
    PlaceWindow(this, position, OuterSize(kMainWindowLayout, scale), available);
    // Null at the first fitting, which the constructor does before it makes the About window.
    if (aboutWindow_)
        aboutWindow_->FitTo(scale, available);
}

void MainWindow::FitToScreen()
{
    if (const QScreen *shown = screen())
        FitToArea(shown->availableGeometry());
}

void MainWindow::WatchScreen()
{
    // Ends every connection from the old screen to this window; otherwise a change on a screen the
    // window has left would still call FitToScreen.
    if (watchedScreen_)
        disconnect(watchedScreen_, nullptr, this, nullptr);
    watchedScreen_ = screen();
    if (!watchedScreen_)
        return;
    // One change of the screen may send several of these signals. FitToArea stops when the scale
    // comes out the same, so the repeats cost no further fitting.
    connect(watchedScreen_, &QScreen::availableGeometryChanged, this, &MainWindow::FitToScreen);
    connect(watchedScreen_, &QScreen::logicalDotsPerInchChanged, this, &MainWindow::FitToScreen);
    connect(watchedScreen_, &QScreen::physicalDotsPerInchChanged, this, &MainWindow::FitToScreen);
}

// Runs at every showing, so the connection is made unique; a second showing would otherwise have
// ScreenChanged called twice for one change.
void MainWindow::showEvent(QShowEvent *event)
{
    // The window's own handle exists once it is shown; it tells of another
    // screen, and it may have been made on another than the one fitted to.
    connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::ScreenChanged, Qt::UniqueConnection);
    if (screen() != watchedScreen_)
        ScreenChanged();
    QMainWindow::showEvent(event);
}

void MainWindow::ScreenChanged()
{
    WatchScreen();
    FitToScreen();
}

void MainWindow::drawClicked()
{
    form_.Draw(*this);
}

void MainWindow::newInputClicked()
{
    form_.NewInput(*this);
}

void MainWindow::eraseClicked()
{
    form_.Erase(*this);
}

void MainWindow::quitClicked()
{
    // Leads to closeEvent, so the button asks the same question as the window's own close box.
    close();
}

void MainWindow::aboutTriggered()
{
    aboutWindow_->showModal();
}

void MainWindow::projectorToggled(bool on)
{
    form_.SetPalette(*this, on ? Palette::Projector : Palette::Usual);
}

void MainWindow::drawLinked(const std::string &link)
{
    const std::optional<LinkedPicture> picture = ReadLinkedPicture(link);
    // A link that cannot be read changes nothing in the window.
    if (!picture)
        return;
    // A link can turn the projector view on but not off. setChecked emits toggled, which sets the
    // palette before the curves are drawn, but not triggered, so the view is not stored as the
    // pupil's choice.
    if (picture->palette == Palette::Projector)
        projectorAction_->setChecked(true);
    // The curves go through the fields and the slots of the buttons, so they come about as if
    // typed and drawn by hand. The slots are called directly here and not through Guarded; the
    // last function is there to take the exceptions.
    DrawLinkedCurves(picture->curves, {
        [this](Field field, const std::string &text) { FieldFor(field)->setText(QString::fromStdString(text)); },
        [this] { newInputClicked(); },
        [this] { drawClicked(); },
        [this] { return form_.curveIndex(); },
        [](const std::exception_ptr &error) { Application::HandleException(error); },
    });
}

void MainWindow::closeQuery(bool &canClose)
{
    // Both closeEvent and commitData ask here, so closing the window and ending the session put
    // the same question.
    canClose = ConfirmQuit(form_.texts());
}

void MainWindow::SetLanguage(const Language &language)
{
    SetTexts(CatalogueFor(language));
}

void MainWindow::SetTexts(Catalogue catalogue)
{
    const Language &language = catalogue.language();
    const QLocale locale(QString::fromUtf8(language.code));
    // What a screen reader asks of the application and of each object.
    QLocale::setDefault(locale);
    setLocale(locale);
    // The catalogue is moved into the form, so from here on the texts are read from form_.texts()
    // and no longer from the parameter.
    form_.SetLanguage(*this, std::move(catalogue));
    const Catalogue &texts = form_.texts();
    ApplyTexts(kMainWindowLayout, this, client_, texts);
    // The room the language's captions need, measured in the window's font.
    rows_ = ControlsWithRoom(kMainWindowLayout, texts, [](const std::string &text, int pixels) {
        // No window scale is applied here: the rows stay in the table's units, and FitControls
        // below scales them with everything else.
        return QFontMetrics(LiberationSans(pixels)).horizontalAdvance(QString::fromStdString(text));
    });
    layout_.controls = rows_;
    // The scale is unchanged and with it the window's outer size, so the controls are fitted
    // without the placing that FitTo would add.
    FitControls(layout_, this, client_, scale_);
    languageMenu_->setTitle(QString::fromUtf8(texts.Tr(kLanguageMenu)));
    // Matched by the object names from the constructor, "language-cs" for the code cs, so the mark
    // is right also when the language did not come from the menu.
    for (QAction *item : languageMenu_->actions())
        item->setChecked(item->objectName() == QStringLiteral("language-") + QString::fromUtf8(language.code));
    // ApplyTexts leaves the results alone, so their accessible names are made again from the text
    // still shown and the new language's words.
    for (const Result result : {Result::TimeToTop, Result::TopHeight})
        LabelFor(result)->setAccessibleName(QString::fromStdString(
            ResultAccessibleName(result, LabelFor(result)->text().toStdString(), texts)));
    pictureSession_->SetTexts(texts);
    aboutWindow_->SetTexts(texts);
    // The cast gives null where the application object is of another class, and this step is then
    // left out.
    if (auto *application = qobject_cast<Application *>(QCoreApplication::instance()))
        application->SetTexts(&texts);
}

// Only a choice in the menu is stored. RunProgram calls SetLanguage directly, so a language from
// the command line holds for that run alone.
void MainWindow::languageChosen(const Language &language)
{
    SetLanguage(language);
    QSettings(QStringLiteral("Vrh"), QStringLiteral("Vrh")).setValue(QStringLiteral("language"), QString::fromUtf8(language.code));
}

void MainWindow::commitData(QSessionManager &manager)
{
    // Without leave to interact no question may be put to the user, so the session's end goes on
    // unasked.
    if (!manager.allowsInteraction())
        return;
    bool canClose = true;
    closeQuery(canClose);
    // Gives back the leave that allowsInteraction obtained, so that other programs can put their
    // questions. cancel then stops the end of the whole session, not just the closing of this
    // window.
    manager.release();
    if (!canClose)
        manager.cancel();
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    // The first paint asks for the warm-up and the flag keeps later ones from doing so. The timer
    // of 0 ms runs it from the event loop, after this paint has returned, so the window does not
    // wait for it.
    if (!warmUpAsked_) {
        warmUpAsked_ = true;
        QTimer::singleShot(0, this, &MainWindow::WarmUp);
    }
    QMainWindow::paintEvent(event);
}

void MainWindow::WarmUp()
{
    pictureControl_->WarmUp();
    const std::vector<std::string> results = WarmUpResults();
    // In the order of WarmUpResults, as results[i] is painted with the label of shown[i]. The
    // digits are painted for both labels, even where that list is shorter.
    const Result shown[] = {Result::TimeToTop, Result::TopHeight};
    for (std::size_t i = 0; i < std::size(shown); ++i) {
        QLabel *label = LabelFor(shown[i]);
        WarmUpLabelText(*label, QStringLiteral("0123456789"));
        if (i < results.size())
            WarmUpLabelText(*label, QString::fromStdString(results[i]));
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    closeQuery(canClose);
    // An ignored close event leaves the window open.
    if (canClose)
        event->accept();
    else
        event->ignore();
}

StartArguments ReadStartArguments(const QStringList &arguments, const QString &remembered)
{
    // The language is settled in steps: the remembered one, then the last --lang= with a known
    // code, then the source language. With cs remembered, --lang=en followed by an unknown code
    // gives en, since a null answer leaves the earlier choice standing.
    StartArguments start{LanguageFor(remembered.toStdString()), {}};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // The prefix is seven characters long, so mid(7) of "--lang=en" is "en".
        if (arguments.at(i).startsWith(QStringLiteral("--lang="))) {
            if (const Language *language = LanguageFor(arguments.at(i).mid(7).toStdString()))
                start.language = language;
        } else if (start.link.isEmpty()) {
            // The first argument that is no --lang= is the link; further ones are passed over.
            start.link = arguments.at(i);
        }
    }
    if (!start.language)
        start.language = &SourceLanguage();
    return start;
}

int RunProgram(int argc, char **argv)
{
    // Has to exist before any widget. Locals are destroyed in reverse order, so the window goes
    // before the application does.
    Application application(argc, argv);
    // One face for everything, menu bar and message boxes included, at the
    // windows' scale (the main window sets it).
    MainWindow window;
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &window, &MainWindow::commitData);
    const StartArguments start = ReadStartArguments(
        QCoreApplication::arguments(),
        QSettings(QStringLiteral("Vrh"), QStringLiteral("Vrh")).value(QStringLiteral("language")).toString());
    // The window is built in the source language, so only another one needs the switch, made
    // before the window is seen.
    if (start.language != &SourceLanguage())
        window.SetLanguage(*start.language);
    // Shown before a link is drawn: showEvent has then fitted the window to its screen, and the
    // curves are drawn at that scale from the start.
    window.show();
    // The curves of a link, the page's address or the text after its "#":
    // Vrh 'v0=10&k=0.008,0,0.1'
    if (!start.link.isEmpty())
        window.drawLinked(start.link.toStdString());
    return application.exec();
}

} // namespace vrh
