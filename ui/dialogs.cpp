// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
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
    // Only the first dot counts: "a.b.c" gives "a". A name without one gives -1 and stays whole,
    // while ".vrh" gives 0 and is cut to nothing.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    // The first character keeps its case: "VRH" becomes "V" + "rh".
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle()
{
    // Qt takes this path from the running application object, so one must exist before a box is
    // built.
    return ApplicationTitleFor(QCoreApplication::applicationFilePath());
}

std::unique_ptr<QMessageBox> MessageBoxFor(const QString &text, const Catalogue &texts, bool error)
{
    auto box = std::make_unique<QMessageBox>(error ? QMessageBox::Critical : QMessageBox::NoIcon, ApplicationTitle(),
                                             text, QMessageBox::Ok);
    // Only the caption changes; the button stays the standard Ok, so exec() still reports it as
    // such.
    box->button(QMessageBox::Ok)->setText(QString::fromUtf8(texts.Tr(kOkButton)));
    KeepOnScreenWhenShown(box.get());
    return box;
}

std::unique_ptr<QMessageBox> QuitBoxFor(const Catalogue &texts)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QString::fromUtf8(texts.Tr(kQuitTitle)),
                                             QString::fromUtf8(texts.Tr(kQuitQuestion)),
                                             QMessageBox::Yes | QMessageBox::No);
    box->button(QMessageBox::Yes)->setText(QString::fromUtf8(texts.Tr(kYesButton)));
    box->button(QMessageBox::No)->setText(QString::fromUtf8(texts.Tr(kNoButton)));
    box->setDefaultButton(QMessageBox::Yes);
    // Closing the box by its title bar also counts as No.
    box->setEscapeButton(QMessageBox::No);
    KeepOnScreenWhenShown(box.get());
    return box;
}

void ShowMessage(const QString &text, const Catalogue &texts)
{
    // The temporary owner lives to the end of this statement, so the box outlasts its modal loop
    // and is then destroyed.
    MessageBoxFor(text, texts, false)->exec();
}

void ShowErrorBox(const QString &text, const Catalogue &texts)
{
    MessageBoxFor(text, texts, true)->exec();
}

bool ConfirmQuit(const Catalogue &texts)
{
    // Compares the button's identity, so the language of the captions doesn't matter.
    return QuitBoxFor(texts)->exec() == QMessageBox::Yes;
}

} // namespace vrh
