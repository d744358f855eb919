// Copies the off-screen picture to the screen; all drawing happens on it, at
// the device pixels of the control's place, so the picture lands 1:1 on them.
#include "ui/image_control.h"

#include "form/warm_up_drawing.h"
#include "ui/qt_text_painter.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <cstdint>

namespace vrh {

ImageControl::ImageControl(QSize pictureSize, QWidget *parent)
    : QWidget(parent),
      surface_(pictureSize.width(), pictureSize.height(), QtTextPainter::Instance(),
               QGuiApplication::palette().color(QPalette::WindowText).rgb())
{
    // A pupil who cannot see it reaches it with Tab and hears it described.
    setFocusPolicy(Qt::StrongFocus);
    SetShownSize(pictureSize);
}

void ImageControl::SetShownSize(QSize shownSize)
{
    shownWidth_ = shownSize.width();
    resize(shownSize);
    surface_.SetScale(DeviceScale());
    update();
}

RenderScale ImageControl::DeviceScale() const
{
    // The ratio exactly as 1920ths, times shown over picture width: at the
    // window's scale 1 the ratio itself.
    const RenderScale ratio = ScaleForRatio(devicePixelRatioF());
    return ClampedScale(std::int64_t{ratio.numerator} * shownWidth_,
                        std::int64_t{ratio.denominator} * surface_.controlWidth());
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
    surface_.SetScale(DeviceScale());
    QImage picture = PictureImage(surface_);
    if (picture.isNull())
        return;
    const RenderScale scale = surface_.scale();
    std::optional<Raster> over;
    if (overlay_)
        over = overlay_(*surface_.picture(), scale);
    if (over)
        picture = ImageOf(&*over);
    // One raster pixel on each device pixel, from the control's top left.
    picture.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture);
}

void ImageControl::WarmUp()
{
    if (surface_.picture())
        return;
    surface_.SetScale(DeviceScale());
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
