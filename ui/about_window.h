// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The About window: a short Czech help text about the inputs and the buttons.
#pragma once

#include "i18n/catalogue.h"

#include <QDialog>

class QPlainTextEdit;
class QRect;

namespace vrh {

class PushButton;
class WindowScale;

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    // At the main window's scale, at its table's place inside the main
    // window's available area.
    AboutWindow(const WindowScale &scale, const QRect &available, QWidget *parent = nullptr);

    // Every measure at the main window's new scale, and the table's place at
    // it inside the available area: what the help text holds stays.
    void FitTo(const WindowScale &scale, const QRect &available);
    // Its title, help text and button in the catalogue's language (the help
    // text the language's own again), read out in that language's voice.
    void SetTexts(const Catalogue &texts);

    // Shows the window modally and returns when it has been closed.
    void showModal();
    // "Konec": closes (hides) the window.
    void closeClicked();

    QPlainTextEdit *helpText;
    PushButton *closeButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *client_;
};

} // namespace vrh
