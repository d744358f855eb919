// Copies the off-screen picture to the screen; all drawing happens on it, at
// the screen's device pixel ratio, so the picture lands 1:1 on device pixels.
#include "ui/image_control.h"

#include "form/warm_up_drawing.h"
#include "ui/qt_text_painter.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QTimer>

namespace vrh {

ImageControl::ImageControl(QSize size, QWidget *parent)
    : QWidget(parent),
      surface_(size.width(), size.height(), QtTextPainter::Instance(),
               QGuiApplication::palette().color(QPalette::WindowText).rgb())
{
    resize(size);
    // A pupil who cannot see it reaches it with Tab and hears it described.
    setFocusPolicy(Qt::StrongFocus);
    surface_.SetScale(ScaleForRatio(devicePixelRatioF()));
}

void ImageControl::Refresh()
{
    setVisible(surface_.isVisible());
    update();
}

void ImageControl::changeEvent(QEvent *event)
{
    // Moved to a screen of another density: painted again at its ratio.
    if (event->type() == QEvent::ScreenChangeInternal)
        update();
    QWidget::changeEvent(event);
}

void ImageControl::paintEvent(QPaintEvent *)
{
    if (!warmUpAsked_) {
        warmUpAsked_ = true;
        QTimer::singleShot(0, this, &ImageControl::WarmUp);
    }
    surface_.SetScale(ScaleForRatio(devicePixelRatioF()));
    QImage picture = PictureImage(surface_);
    if (picture.isNull())
        return;
    const RenderScale scale = surface_.scale();
    picture.setDevicePixelRatio(static_cast<double>(scale.numerator) / scale.denominator);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture);
}

void ImageControl::WarmUp()
{
    if (surface_.picture())
        return;
    surface_.SetScale(ScaleForRatio(devicePixelRatioF()));
    surface_.PrepareRaster();
    PlotSurface scratch(surface_.controlWidth(), surface_.controlHeight(), QtTextPainter::Instance());
    scratch.SetScale(surface_.scale());
    WarmUpDrawing(scratch);
    const QImage picture = PictureImage(scratch);
    QImage seenByNoOne(picture.size(), QImage::Format_RGB32);
    QPainter painter(&seenByNoOne);
    painter.drawImage(QPoint(0, 0), picture);
}

} // namespace vrh
