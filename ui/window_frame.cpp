// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Fonts, scrolling client areas and outer sizes of the windows.
#include "ui/window_frame.h"

#include "ui/qt_text_painter.h"

#include <QBoxLayout>
#include <QEvent>
#include <QDialog>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

namespace vrh {

// Builds window fonts and scrolling client areas, and keeps window frames at their asked size and
// on the screen. Placing a window fits it at once with whatever frame is known, then leaves an
// event filter on it that fits it again on activation. The filters are children of their window
// and are destroyed with it. Both the immediate and the later corrections end in the same clamping
// of the frame's rectangle.
QFont WindowFont(int pixelHeight, bool bold)
{
    QFont font = LiberationSans(pixelHeight);
    font.setBold(bold);
    return font;
}

QWidget *MakeScrolledClient(QWidget *window, QColor background)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    // The client grows with the window but not below its minimum size; past that point the scroll
    // bars appear.
    scroll->setWidgetResizable(true);
    auto *client = new QWidget;
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, background);
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    scroll->setWidget(client);

    // A QMainWindow has a layout of its own and takes the area as its central widget; another
    // window gets a new layout, so it must not have one yet.
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        main->setCentralWidget(scroll);
    } else {
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(scroll);
    }
    return client;
}

namespace {

// Resizes the window to outerSize less its frame; false while it has none.
bool FitOuterSize(QWidget *window, QSize outerSize)
{
    const QSize frame = window->frameGeometry().size() - window->size();
    // One non-zero side is enough to count as framed, such as a title bar without side borders.
    if (frame.width() <= 0 && frame.height() <= 0) {
        window->resize(outerSize);
        return false;
    }
    // For an outer 800 x 600 and a frame adding 10 x 40, the client becomes 790 x 560.
    window->resize(outerSize - frame);
    return true;
}

class OuterSizeKeeper : public QObject {
public:
    OuterSizeKeeper(QWidget *window, QSize outerSize) : QObject(window), window_(window), outerSize_(outerSize) {}

    // The window's keeper, made on its first placing.
    static OuterSizeKeeper *Of(QWidget *window, QSize outerSize)
    {
        // Reusing the keeper stops two of them from fitting different sizes.
        for (QObject *child : window->children())
            if (auto *keeper = dynamic_cast<OuterSizeKeeper *>(child)) {
                keeper->outerSize_ = outerSize;
                return keeper;
            }
        return new OuterSizeKeeper(window, outerSize);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // Without a frame yet, the filter stays for the next activation. After one successful fit
        // it is removed, so later resizing by the user stands.
        if (event->type() == QEvent::WindowActivate && FitOuterSize(window_, outerSize_)) {
            KeepOnScreen(window_);
            window_->removeEventFilter(this);
        }
        return false;
    }

private:
    QWidget *window_;
    QSize outerSize_;
};

class ScreenKeeper : public QObject {
public:
    explicit ScreenKeeper(QWidget *window) : QObject(window), window_(window) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
            KeepOnScreen(window_);
        return false;
    }

private:
    QWidget *window_;
};

// The start of a span of `length` inside [low, low + room): where it is,
// else pushed in from the far side, else at low.
int Inside(int at, int length, int low, int room)
{
    // In a room of 1000 from 0, a length of 300 at 800 moves to 700. A length of 1200 gives -200,
    // which the outer max turns into 0.
    return std::max(low, std::min(at, low + room - length));
}

} // namespace

void PlaceWindow(QWidget *window, QPoint position, QSize outerSize, const QRect &available)
{
    window->move(position);
    FitOuterSize(window, outerSize);
    KeepInside(window, available);
    // Installing again also rearms a keeper that had removed itself.
    window->installEventFilter(OuterSizeKeeper::Of(window, outerSize));
}

void KeepOnScreen(QWidget *window)
{
    if (const QScreen *screen = window->screen())
        KeepInside(window, screen->availableGeometry());
}

void KeepInside(QWidget *window, const QRect &available)
{
    const QRect frame = window->frameGeometry();
    const QPoint inside(Inside(frame.left(), frame.width(), available.left(), available.width()),
                        Inside(frame.top(), frame.height(), available.top(), available.height()));
    if (inside != frame.topLeft())
        window->move(inside);
}

void KeepOnScreenWhenShown(QWidget *window)
{
    window->installEventFilter(new ScreenKeeper(window));
}

} // namespace vrh
