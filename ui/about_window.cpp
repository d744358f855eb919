// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The About window. Its main window creates it once, hidden, and shows it
// again and again: what the pupil types into the help text stays until the
// program ends.
#include "ui/about_window.h"

#include "form/window_layout.h"
#include "ui/application.h"
#include "ui/layout_builder.h"
#include "ui/push_button.h"
#include "ui/window_frame.h"
#include "ui/window_scale.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace vrh {

AboutWindow::AboutWindow(const WindowScale &scale, const QRect &available, QWidget *parent)
    : QDialog(parent)
{
    const WindowLayout &layout = kAboutWindowLayout;
    setObjectName(QString::fromUtf8(layout.name));
    setWindowTitle(QString::fromUtf8(layout.caption));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);

    client_ = MakeScrolledClient(this, QApplication::palette().color(QPalette::Button));
    BuildControls(layout, this, client_);
    helpText = client_->findChild<QPlainTextEdit *>(QStringLiteral("helpText"));
    closeButton = client_->findChild<PushButton *>(QStringLiteral("closeButton"));
    connect(closeButton, &QPushButton::clicked, this, Guarded(this, &AboutWindow::closeClicked));

    FitTo(scale, available);
    helpText->setFocus();
}

void AboutWindow::FitTo(const WindowScale &scale, const QRect &available)
{
    const WindowLayout &layout = kAboutWindowLayout;
    FitControls(layout, this, client_, scale);
    PlaceWindow(this, TablePlace(layout, scale, available), OuterSize(layout, scale), available);
}

void AboutWindow::SetTexts(const Catalogue &texts)
{
    ApplyTexts(kAboutWindowLayout, this, client_, texts);
    setLocale(QLocale(QString::fromUtf8(texts.language().code)));
}

void AboutWindow::showModal()
{
    exec();
}

void AboutWindow::closeClicked()
{
    close();
}

void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape closes nothing here; Enter presses only a focused button.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vrh
