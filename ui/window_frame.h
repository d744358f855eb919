// What both windows share: their fonts, a client area that scrolls when the
// window is smaller than its contents, and an outer size that includes the
// window manager's frame.
#pragma once

#include <QColor>
#include <QFont>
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

// Resizes the window so that its frame, once the window manager has put one
// around it, measures outerSize. Call it again when the frame becomes known;
// it reports whether it could measure one.
bool FitOuterSize(QWidget *window, QSize outerSize);

} // namespace vrh
