// Copies the off-screen picture to the screen; all drawing happens on it.
#include "ui/image_control.h"

#include "ui/qt_text_painter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace vrh {

ImageControl::ImageControl(QSize size, QWidget *parent)
    : QWidget(parent),
      surface_(size.width(), size.height(), QtTextPainter::Instance(),
               QGuiApplication::palette().color(QPalette::WindowText).rgb())
{
    resize(size);
}

void ImageControl::Refresh()
{
    setVisible(surface_.isVisible());
    update();
}

void ImageControl::paintEvent(QPaintEvent *)
{
    const QImage picture = PictureImage(surface_);
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture);
}

} // namespace vrh
