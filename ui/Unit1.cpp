// The main window and the program's start.
#include "ui/Unit1.h"

#include "plot/plot_surface.h"
#include "ui/Unit2.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/entry_field.h"
#include "ui/image_control.h"
#include "ui/push_button.h"
#include "ui/window_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSessionManager>

namespace vrh {

// Builds the main window at fixed pixel positions and runs the program around it. Button clicks go
// to the draw, new-input and erase actions, which receive the window itself; the accessors between
// the constructor and the click handlers turn a field or result selector into the widget behind
// it. Closing the window and ending the desktop session both ask through FormCloseQuery. Form1 and
// Form2 are created after the application object and deleted before it goes out of scope.
TForm1 *Form1 = nullptr;

namespace {

constexpr QPoint kPosition(5, 3);
constexpr QSize kOuterSize(796, 567);
// The extent of the controls: the picture's right and bottom edges.
constexpr QSize kContentSize(769, 505);

// The parent owns the label. The default colour is an invalid QColor, which leaves the inherited
// text colour alone.
QLabel *MakeLabel(QWidget *parent, int x, int y, const QString &text, const QFont &font, QColor colour = {})
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    label->move(x, y);
    // No layout manages these labels, so the size is fitted here, after font and text are set; a
    // later change of text has to fit it again, as ShowResult does.
    label->adjustSize();
    return label;
}

EntryField *MakeEntry(QWidget *parent, QRect geometry, const QString &text, const QString &accessibleName)
{
    auto *entry = new EntryField(text, parent);
    entry->setFont(WindowFont(16));
    entry->setGeometry(geometry);
    entry->setAccessibleName(accessibleName);
    return entry;
}

PushButton *MakeButton(QWidget *parent, QRect geometry, const QString &text)
{
    auto *button = new PushButton(text, parent);
    button->setFont(WindowFont(13, true));
    button->setGeometry(geometry);
    return button;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Rovnoměrně zrychlený pohyb"));
    setFont(WindowFont(13));

    MainMenu1 = menuBar();
    Oprogramu1 = MainMenu1->addAction(QStringLiteral("O programu"));

    const QColor menuBackground = QApplication::palette("QMenu").color(QPalette::Window);
    QWidget *client = MakeScrolledClient(this, kContentSize, menuBackground);

    const QFont big = WindowFont(16);
    const QFont bigBold = WindowFont(16, true);
    Label4 = MakeLabel(client, 224, 0, QStringLiteral("Vrh svisle vzhůru bez odporu prostředí a s odporem prostředí"),
                       WindowFont(19), QColor(0, 0, 255));
    {
        // Starts from the label's own palette so that the blue text colour set by MakeLabel is
        // kept; the grey shows only with autoFillBackground on, since a plain label paints no
        // background.
        QPalette palette = Label4->palette();
        palette.setColor(QPalette::Window, QColor(192, 192, 192));
        Label4->setPalette(palette);
        Label4->setAutoFillBackground(true);
    }
    Label13 = MakeLabel(client, 232, 24,
                        QStringLiteral("(v0 - počáteční rychlost, k - koeficient odporu prostředí, k = 0 - bez odporu prostředí)"),
                        WindowFont(13));
    Label1 = MakeLabel(client, 8, 67, QStringLiteral("Zadejte v0"), big);
    Edit1 = MakeEntry(client, QRect(88, 64, 41, 28), QStringLiteral("10"), Label1->text());
    Label5 = MakeLabel(client, 136, 67, QStringLiteral("m/s"), big);
    Label7 = MakeLabel(client, 8, 120, QStringLiteral("Zadejte k"), big);
    Edit2 = MakeEntry(client, QRect(88, 120, 57, 28), QStringLiteral("0.008"), Label7->text());
    Label11 = MakeLabel(client, 32, 176, QStringLiteral("Bez odporu prostředí:"), WindowFont(13), QColor(0, 0, 255));
    Label6 = MakeLabel(client, 40, 202, QStringLiteral("t_v ="), big);
    Label2 = MakeLabel(client, 88, 203, QString(), bigBold, QColor(255, 0, 0));
    Label9 = MakeLabel(client, 136, 202, QStringLiteral("s"), big);
    Label10 = MakeLabel(client, 8, 232, QStringLiteral(" h_max ="), big);
    Label3 = MakeLabel(client, 88, 233, QString(), bigBold, QColor(255, 0, 0));
    Label12 = MakeLabel(client, 136, 233, QStringLiteral("m"), big);
    // Both labels were made empty; going through ShowResult gives them their accessible names
    // before the first drawing too.
    ShowResult(Result::TimeToTop, std::string());
    ShowResult(Result::TopHeight, std::string());

    Button1 = MakeButton(client, QRect(8, 304, 73, 33), QStringLiteral("Kreslení"));
    Button2 = MakeButton(client, QRect(8, 360, 105, 33), QStringLiteral("Nové zadání"));
    Button4 = MakeButton(client, QRect(8, 416, 73, 33), QStringLiteral("Mazání"));
    Button3 = MakeButton(client, QRect(8, 472, 65, 33), QStringLiteral("Konec"));

    // Size and position fix kContentSize: 184 + 585 = 769 and 64 + 441 = 505. A change here must
    // be carried over there, and the size must also match kPictureWidth and kPictureHeight in
    // throw/frame.h.
    obrazek = new ImageControl(QSize(585, 441), client);
    obrazek->move(184, 64);
    // Disabled, the picture takes no mouse or keyboard input.
    obrazek->setEnabled(false);
    obrazek->setAccessibleName(QStringLiteral("Graf výšky v závislosti na čase"));

    // Each call places its second widget right after its first, so the calls must stay in chain
    // order: Edit1, Button1, Button3, Button4, Edit2, Button2. This differs from the order of
    // creation.
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, Edit2);
    setTabOrder(Edit2, Button2);

    connect(Button1, &QPushButton::clicked, this, Guarded(this, &TForm1::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Guarded(this, &TForm1::Button2Click));
    connect(Button3, &QPushButton::clicked, this, Guarded(this, &TForm1::Button3Click));
    connect(Button4, &QPushButton::clicked, this, Guarded(this, &TForm1::Button4Click));
    connect(Oprogramu1, &QAction::triggered, this, Guarded(this, &TForm1::Oprogramu1Click));

    PlaceWindow(this, kPosition, kOuterSize);
    Edit1->Enter();
}

EntryField *TForm1::FieldFor(Field field) const
{
    return field == Field::V0 ? Edit1 : Edit2;
}

QLabel *TForm1::LabelFor(Result result) const
{
    return result == Result::TimeToTop ? Label2 : Label3;
}

std::string TForm1::FieldText(Field field) const
{
    // The text comes out as UTF-8, so a character outside ASCII arrives as several bytes.
    return FieldFor(field)->text().toStdString();
}

void TForm1::ClearField(Field field)
{
    FieldFor(field)->clear();
}

void TForm1::SetFieldReadOnly(Field field, bool readOnly)
{
    FieldFor(field)->setReadOnly(readOnly);
}

void TForm1::EnterField(Field field)
{
    FieldFor(field)->Enter();
}

void TForm1::ShowResult(Result result, const std::string &text)
{
    QLabel *label = LabelFor(result);
    const QString caption = QString::fromStdString(text);
    label->setText(caption);
    // Without this the label would keep the width of its previous text and cut off a longer one.
    label->adjustSize();
    label->setAccessibleName(QString::fromStdString(ResultAccessibleName(result, text)));
}

void TForm1::ShowMessage(const std::string &text)
{
    // The qualification is needed: inside the class the member of the same name hides the free
    // function.
    vrh::ShowMessage(QString::fromStdString(text));
}

PlotSurface &TForm1::Picture()
{
    return obrazek->surface();
}

void TForm1::RefreshPicture()
{
    obrazek->Refresh();
}

int TForm1::OuterWidth() const
{
    // frameGeometry includes the title bar and borders, which width() would leave out.
    return frameGeometry().width();
}

int TForm1::OuterHeight() const
{
    return frameGeometry().height();
}

void TForm1::Button1Click()
{
    DrawAction(*this);
}

void TForm1::Button2Click()
{
    NewInputAction(*this);
}

void TForm1::Button3Click()
{
    // Goes through closeEvent, so this button asks the same question as the window's own close
    // button.
    close();
}

void TForm1::Button4Click()
{
    EraseAction(*this);
}

void TForm1::FormCloseQuery(bool &canClose)
{
    canClose = ConfirmQuit();
}

void TForm1::FormActivate()
{
}

void TForm1::Oprogramu1Click()
{
    Form2->ShowModal();
}

void TForm1::CommitData(QSessionManager &manager)
{
    // A dialog may be shown during session end only once the session manager grants interaction;
    // when it refuses, the session goes on ending without a question.
    if (!manager.allowsInteraction())
        return;
    bool canClose = true;
    FormCloseQuery(canClose);
    // Hands the interaction back as soon as the question is answered, so that other programs can
    // ask theirs; only then is a refusal passed on as a cancelled shutdown.
    manager.release();
    if (!canClose)
        manager.cancel();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // FormCloseQuery reports through its reference parameter; ignoring the event keeps the window
    // open.
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose)
        event->accept();
    else
        event->ignore();
}

bool TForm1::event(QEvent *event)
{
    // The event still goes on to QMainWindow, whose own handling of activation must not be lost.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

int RunProgram(int argc, char **argv)
{
    // Must come before any font or widget is made, since Qt needs the application object for them.
    Application application(argc, argv);
    // One face for everything, menu bar and message boxes included.
    QApplication::setFont(WindowFont(13));
    Form1 = new TForm1;
    // Made before the event loop starts, so the menu action can rely on Form2 being there.
    Form2 = new TForm2;
    QObject::connect(&application, &QGuiApplication::commitDataRequest, Form1, &TForm1::CommitData);
    Form1->show();
    const int status = application.exec();
    // Both windows have to go while the application object still exists; it is destroyed only when
    // this function returns.
    delete Form2;
    delete Form1;
    return status;
}

} // namespace vrh
