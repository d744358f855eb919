// Fonts, scrolling client areas and outer sizes of the windows.
#include "ui/window_frame.h"

#include "ui/qt_text_painter.h"

#include <QBoxLayout>
#include <QEvent>
#include <QDialog>
#include <QMainWindow>
#include <QScrollArea>

namespace vrh {

QFont WindowFont(int pixelHeight, bool bold)
{
    QFont font = LiberationSans(pixelHeight);
    font.setBold(bold);
    return font;
}

QWidget *MakeScrolledClient(QWidget *window, QSize contentSize, QColor background)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    auto *client = new QWidget;
    client->setMinimumSize(contentSize);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, background);
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    scroll->setWidget(client);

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
    if (frame.width() <= 0 && frame.height() <= 0) {
        window->resize(outerSize);
        return false;
    }
    window->resize(outerSize - frame);
    return true;
}

class OuterSizeKeeper : public QObject {
public:
    OuterSizeKeeper(QWidget *window, QSize outerSize) : QObject(window), window_(window), outerSize_(outerSize) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate && FitOuterSize(window_, outerSize_))
            window_->removeEventFilter(this);
        return false;
    }

private:
    QWidget *window_;
    QSize outerSize_;
};

} // namespace

void PlaceWindow(QWidget *window, QPoint position, QSize outerSize)
{
    window->move(position);
    FitOuterSize(window, outerSize);
    window->installEventFilter(new OuterSizeKeeper(window, outerSize));
}

} // namespace vrh
