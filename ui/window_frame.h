// What both windows share: their fonts, a client area that scrolls when the
// window is smaller than its contents, and an outer size that includes the
// window manager's frame.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>

class QWidget;

namespace vrh {

// Liberation Sans (else the system's sans-serif face) with the character
// height in pixels, as the window layout was measured.
QFont WindowFont(int pixelHeight, bool bold = false);

// Fills the window with a scroll area whose content widget (returned) is at
// least contentSize and has the background colour. Controls are placed on it
// at absolute positions; scroll bars appear when the window is smaller.
QWidget *MakeScrolledClient(QWidget *window, QSize contentSize, QColor background);

// Places the window at position (its frame's top left) and keeps its frame
// measuring outerSize: the window manager frames a window only once it is
// shown, so the size is fitted again when the window is first activated.
void PlaceWindow(QWidget *window, QPoint position, QSize outerSize);

} // namespace vrh
