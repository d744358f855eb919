// The About window. Created once, hidden, and shown again and again: what the
// pupil types into the help text stays until the program ends.
#include "ui/Unit2.h"

#include "plot/form_texts.h"
#include "ui/application.h"
#include "ui/push_button.h"
#include "ui/window_frame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace vrh {

TForm2 *Form2 = nullptr;

namespace {

constexpr QPoint kPosition(234, 253);
constexpr QSize kOuterSize(566, 316);
// The extent of the controls: the button's right and bottom edges.
constexpr QSize kContentSize(545, 273);

} // namespace

QString TForm2::HelpText()
{
    return QString::fromStdString(AboutText());
}

TForm2::TForm2(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("O programu"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setFont(WindowFont(11));
    setSizeGripEnabled(false);

    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    QWidget *client = MakeScrolledClient(this, kContentSize, buttonFace);

    Memo1 = new QPlainTextEdit(client);
    Memo1->setGeometry(4, 8, 541, 225);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    Memo1->setPlainText(HelpText());
    Memo1->setAccessibleName(windowTitle());

    Button1 = new PushButton(QStringLiteral("Konec"), client);
    Button1->setGeometry(480, 248, 65, 25);
    setTabOrder(Memo1, Button1);
    connect(Button1, &QPushButton::clicked, this, Guarded(this, &TForm2::Button1Click));

    PlaceWindow(this, kPosition, kOuterSize);
    Memo1->setFocus();
}

void TForm2::ShowModal()
{
    exec();
}

void TForm2::Button1Click()
{
    close();
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    // Escape closes nothing here; Enter presses only a focused button.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vrh
