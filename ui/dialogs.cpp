// Message boxes on QMessageBox.
#include "ui/dialogs.h"

#include "form/form_texts.h"
#include "ui/window_frame.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace vrh {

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
void ShowOkBox(QMessageBox::Icon icon, const QString &text, const Catalogue &texts)
{
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QString::fromUtf8(texts.Tr(kOkButton)));
    KeepOnScreenWhenShown(&box);
    box.exec();
}

} // namespace

void ShowMessage(const QString &text, const Catalogue &texts)
{
    ShowOkBox(QMessageBox::NoIcon, text, texts);
}

void ShowErrorBox(const QString &text, const Catalogue &texts)
{
    ShowOkBox(QMessageBox::Critical, text, texts);
}

bool ConfirmQuit(const Catalogue &texts)
{
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(texts.Tr(kQuitTitle)),
                    QString::fromUtf8(texts.Tr(kQuitQuestion)), QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QString::fromUtf8(texts.Tr(kYesButton)));
    box.button(QMessageBox::No)->setText(QString::fromUtf8(texts.Tr(kNoButton)));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    KeepOnScreenWhenShown(&box);
    return box.exec() == QMessageBox::Yes;
}

} // namespace vrh
