// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// What both windows share: their fonts, a client area that scrolls when the
// window is smaller than its contents, and an outer size that includes the
// window manager's frame.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vrh {

// Liberation Sans (else the system's sans-serif face) with the character
// height in pixels, as the window layout was measured.
QFont WindowFont(int pixelHeight, bool bold = false);

// Fills the window with a scroll area whose content widget (returned) has
// the background colour; its least size is the controls' reach
// (layout_builder.h). Controls are placed on it at absolute positions;
// scroll bars appear when the window is smaller.
QWidget *MakeScrolledClient(QWidget *window, QColor background);

// Places the window at position (its frame's top left) and keeps its frame
// measuring outerSize, inside the available area: the window manager frames
// a window only once it is shown, so the size and the place are fitted again
// (inside its screen's available area) when the window is activated. Placed
// again, the window keeps only the latest outer size.
void PlaceWindow(QWidget *window, QPoint position, QSize outerSize, const QRect &available);

// Moves the window so that its frame lies inside the available area (its
// top left inside where the frame is larger).
void KeepInside(QWidget *window, const QRect &available);

// KeepInside its screen's available area.
void KeepOnScreen(QWidget *window);

// Keeps a window that places itself (a message box) inside its screen's
// available area whenever it is shown and once the window manager has
// framed it.
void KeepOnScreenWhenShown(QWidget *window);

} // namespace vrh
