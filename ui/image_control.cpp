// Copies the off-screen picture to the screen; all drawing happens on it.
#include "ui/image_control.h"

#include <QPainter>

namespace vrh {

ImageControl::ImageControl(QSize size, QWidget *parent)
    : QWidget(parent), surface_(size)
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
    if (surface_.picture().isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), surface_.picture());
}

} // namespace vrh
