// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Builds a window's controls from its layout table (form/window_layout.h).
#pragma once

#include "form/window_layout.h"
#include "ui/window_scale.h"

class QWidget;

namespace vrh {

// Creates every control of the table on `client` at its position, with its
// text, font, colours and accessible name, each named after its role (so
// `client->findChild<QLineEdit *>("v0Field")` finds the v0 field), and puts
// them in the table's tab order. A menu item becomes an action of `window`'s
// menu bar (a QMainWindow's), or of the bar's menu it names (checkable where
// the table says so); an item that a menu names is that QMenu. The picture control is left disabled: it takes
// no mouse input. Every position, size and character height is then
// FitControls' at the window's scale; the picture keeps its own pixels.
void BuildControls(const WindowLayout &layout, QWidget *window, QWidget *client);

// Every measure of the table inside the window at `scale`: the window's font
// (its menu bar's too), the client's least size (the controls' reach), each
// control's position, size and font, and the picture's shown size, at whose
// device pixels it is rendered again with what it shows. The window's own
// place and outer size are PlaceWindow's (window_frame.h).
void FitControls(const WindowLayout &layout, QWidget *window, QWidget *client, const WindowScale &scale);

// The window's caption and every control's text and accessible name in the
// catalogue's language (TextOf, AccessibleNameOf, CaptionOf): the labels,
// buttons, menu item and text box of the table. A field keeps what it holds;
// FitControls then sizes the labels to their new texts. BuildControls
// itself makes them with the table's Czech texts.
void ApplyTexts(const WindowLayout &layout, QWidget *window, QWidget *client, const Catalogue &texts);

// Where the table puts the window inside an available area, at `scale`.
QPoint TablePlace(const WindowLayout &layout, const WindowScale &scale, const QRect &available);
// The window's outer size at `scale`.
QSize OuterSize(const WindowLayout &layout, const WindowScale &scale);

} // namespace vrh
