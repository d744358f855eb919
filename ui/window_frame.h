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
// measuring outerSize, inside its screen's available area: the window
// manager frames a window only once it is shown, so the size and the place
// are fitted again when the window is activated.
void PlaceWindow(QWidget *window, QPoint position, QSize outerSize);

// Moves the window so that its frame lies inside its screen's available
// area (its top left inside where the frame is larger).
void KeepOnScreen(QWidget *window);

// Keeps a window that places itself (a message box) inside its screen's
// available area whenever it is shown and once the window manager has
// framed it.
void KeepOnScreenWhenShown(QWidget *window);

} // namespace vrh
