// Message boxes on QMessageBox.
#include "ui/dialogs.h"

#include "form/form_texts.h"
#include "ui/window_frame.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace vrh {

// Derives the program's title from its executable and runs the modal message boxes. The plain and
// the error box share one helper and differ only in icon; the quit question builds its own box,
// because it has two buttons and a fixed title. Each box lives on the stack, so its call returns
// only once the user has answered.
QString ApplicationTitleFor(const QString &executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle()
{
    return ApplicationTitleFor(QCoreApplication::applicationFilePath());
}

namespace {

// A box with the application's title and one OK button.
void ShowOkBox(QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QString::fromUtf8(kOkButton));
    // Must come before exec(), which blocks until the box has closed.
    KeepOnScreenWhenShown(&box);
    box.exec();
}

} // namespace

void ShowMessage(const QString &text)
{
    ShowOkBox(QMessageBox::NoIcon, text);
}

void ShowErrorBox(const QString &text)
{
    ShowOkBox(QMessageBox::Critical, text);
}

bool ConfirmQuit()
{
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kQuitTitle), QString::fromUtf8(kQuitQuestion),
                    QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QString::fromUtf8(kYesButton));
    box.button(QMessageBox::No)->setText(QString::fromUtf8(kNoButton));
    box.setDefaultButton(QMessageBox::Yes);
    // Closing the box from its title bar counts as the escape button too, so it also means No.
    box.setEscapeButton(QMessageBox::No);
    KeepOnScreenWhenShown(&box);
    return box.exec() == QMessageBox::Yes;
}

} // namespace vrh
