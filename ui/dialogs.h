// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The program's message boxes: a plain message, the error box and the
// confirmation before quitting.
#pragma once

#include "i18n/catalogue.h"

#include <QMessageBox>
#include <QString>

#include <memory>

namespace vrh {

// The executable's file name without its folder and without everything from
// its first ".", every character after the first in lower case.
// E.g. "/usr/bin/Vrh" -> "Vrh", "VRH.EXE" -> "Vrh", "vrh-Svisle.bin" -> "vrh-svisle".
QString ApplicationTitleFor(const QString &executablePath);
QString ApplicationTitle();

// The text in a box without icon, with one OK button and the application's
// title, centred on the screen.
// Its buttons, as the question's texts, are the catalogue's, Czech by default.
void ShowMessage(const QString &text, const Catalogue &texts = Catalogue());

// The error box's text (ErrorBoxText of form/form_texts.h) in a box with the
// error icon, one OK button and the application's title.
void ShowErrorBox(const QString &text, const Catalogue &texts = Catalogue());

// "Opravdu chcete skončit?" titled "Confirm", with a question icon, Yes (the
// default, Enter, Y) and No (Escape, N). True only for Yes.
bool ConfirmQuit(const Catalogue &texts = Catalogue());

// Those boxes as they are shown, not yet shown (each kept inside its
// screen's available area once it is), for a test that measures their
// texts: MessageBoxFor(text, texts, false) is ShowMessage's box,
// MessageBoxFor(text, texts, true) ShowErrorBox's, QuitBoxFor ConfirmQuit's.
// They take the application's font, which the main window sets at its
// window scale. Example: QuitBoxFor(english)->text() == "Do you really want
// to quit?", its Yes button "&Yes".
std::unique_ptr<QMessageBox> MessageBoxFor(const QString &text, const Catalogue &texts, bool error);
std::unique_ptr<QMessageBox> QuitBoxFor(const Catalogue &texts);

} // namespace vrh
