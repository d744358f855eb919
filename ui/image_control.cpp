// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Copies the off-screen picture to the screen; all drawing happens on it, at
// the device pixels of the control's place, so the picture lands 1:1 on them,
// and the overlays are composited onto a copy of it when they change.
#include "ui/image_control.h"

#include "form/warm_up_drawing.h"
#include "ui/qt_text_painter.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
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
    Rescale();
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
    MakeShown();
    update();
}

void ImageControl::SetOverlays(const OverlayStack *overlays, std::function<void()> scaleChanged)
{
    overlays_ = overlays;
    scaleChanged_ = std::move(scaleChanged);
}

void ImageControl::Rescale()
{
    const RenderScale scale = DeviceScale();
    const RenderScale before = surface_.scale();
    if (scale == before && !shown_.isNull())
        return;
    surface_.SetScale(scale);
    // The overlays follow first, then the picture with them over it.
    if (scaleChanged_)
        scaleChanged_();
    MakeShown();
}

void ImageControl::MakeShown()
{
    // Looking at the picture renders what is pending on it.
    const Raster *picture = surface_.picture();
    const Raster *over = overlays_ && overlays_->shows() ? overlays_->raster() : nullptr;
    if (!picture || !over || over->width() != picture->width() || over->height() != picture->height()) {
        composed_.reset();
        shown_ = ImageOf(picture);
        return;
    }
    composed_ = *picture;
    overlays_->CompositeOnto(*composed_, {0, 0, picture->width(), picture->height()});
    shown_ = ImageOf(&*composed_);
}

void ImageControl::OverlaysChanged(PixelRect damage)
{
    const Raster *picture = surface_.picture();
    if (composed_ && picture && overlays_ && overlays_->shows() && composed_->width() == picture->width() &&
        composed_->height() == picture->height()) {
        // Only the damage: the picture's pixels there again, the overlays
        // over them.
        const std::int32_t left = std::clamp(damage.left, 0, picture->width());
        const std::int32_t right = std::clamp(damage.right, left, picture->width());
        for (std::int32_t y = std::clamp(damage.top, 0, picture->height()),
                          bottom = std::clamp(damage.bottom, 0, picture->height());
             y < bottom; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(picture->width());
            std::copy(picture->pixels() + row + left, picture->pixels() + row + right,
                      composed_->pixels() + row + left);
        }
        overlays_->CompositeOnto(*composed_, damage);
    } else {
        MakeShown();
    }
    update();
}

void ImageControl::changeEvent(QEvent *event)
{
    // Moved to a screen of another density: rendered again at its ratio.
    if (event->type() == QEvent::ScreenChangeInternal) {
        Rescale();
        update();
    }
    QWidget::changeEvent(event);
}

void ImageControl::showEvent(QShowEvent *event)
{
    // The ratio of the screen it is shown on may differ from the one it was
    // made for.
    Rescale();
    QWidget::showEvent(event);
}

void ImageControl::paintEvent(QPaintEvent *)
{
    if (shown_.isNull())
        return;
    // One raster pixel on each device pixel, from the control's top left.
    shown_.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), shown_);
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
