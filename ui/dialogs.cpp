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

void ShowMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok);
    KeepOnScreenWhenShown(&box);
    box.exec();
}

void ShowErrorBox(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok);
    KeepOnScreenWhenShown(&box);
    box.exec();
}

bool ConfirmQuit()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), QString::fromUtf8(kQuitQuestion),
                    QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Yes"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    KeepOnScreenWhenShown(&box);
    return box.exec() == QMessageBox::Yes;
}

} // namespace vrh
