// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The fair yardstick for the program's start: a plain Qt 6 Widgets window
// with the main window's kinds and numbers of widgets (a menu bar with one
// item, a scrolled client area, fourteen labels, two line edits, four push
// buttons and an image widget that has nothing to show yet), at the same
// places, with the same texts, face and sizes, from the same layout table.
// Nothing else of the program: no model, no picture, no About window, no
// window-frame keeping.
#include "form/window_layout.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

namespace {

QFont Face(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Shows an image once there is one; at start there is none.
class ImageWidget : public QWidget {
public:
    using QWidget::QWidget;
    QImage image;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (image.isNull())
            return;
        QPainter(this).drawImage(0, 0, image);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setFont(Face(13));
    const vrh::WindowLayout &layout = vrh::kMainWindowLayout;
    QMainWindow window;
    window.setWindowTitle(QString::fromUtf8(layout.caption));

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *client = new QWidget;
    client->setMinimumSize(layout.content.width, layout.content.height);
    scroll->setWidget(client);
    window.setCentralWidget(scroll);

    for (const vrh::ControlLayout &row : layout.controls) {
        const QString text = QString::fromUtf8(row.text);
        const QRect at(row.left, row.top, row.width, row.height);
        QWidget *widget = nullptr;
        switch (row.kind) {
        case vrh::ControlKind::MenuItem:
            window.menuBar()->addAction(text);
            continue;
        case vrh::ControlKind::Label:
        case vrh::ControlKind::Result: {
            auto *label = new QLabel(text, client);
            label->move(at.topLeft());
            widget = label;
            break;
        }
        case vrh::ControlKind::Entry:
            widget = new QLineEdit(text, client);
            widget->setGeometry(at);
            break;
        case vrh::ControlKind::Button:
            widget = new QPushButton(text, client);
            widget->setGeometry(at);
            break;
        case vrh::ControlKind::Picture:
        case vrh::ControlKind::TextBox:
            widget = new ImageWidget(client);
            widget->setGeometry(at);
            break;
        }
        widget->setFont(Face(row.fontPixels > 0 ? row.fontPixels : layout.fontPixels, row.bold));
        if (row.colour != vrh::kWindowText) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::WindowText, QColor::fromRgb(row.colour));
            widget->setPalette(palette);
        }
        if (auto *label = qobject_cast<QLabel *>(widget))
            label->adjustSize();
    }

    window.move(layout.left, layout.top);
    window.resize(layout.outerWidth, layout.outerHeight);
    window.show();
    return application.exec();
}
