// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The image control: shows the picture of its PlotSurface, rendered at the
// device pixels of its place on the screen, with the picture session's
// overlays over it (form/overlay_stack.h), or lets the window's background
// through until the first drawing or erase. What it shows is made when the
// surface, its scale or the overlays change; the paint event only copies it.
#pragma once

#include "form/overlay_stack.h"
#include "plot/plot_surface.h"
#include "plot/render_scale.h"

#include <functional>
#include <optional>

#include <QImage>

#include <QWidget>

namespace vrh {

class ImageControl : public QWidget {
    Q_OBJECT
public:
    // A picture of pictureSize pixels, shown as large until SetShownSize.
    ImageControl(QSize pictureSize, QWidget *parent);

    // Shown shownSize logical pixels large (the picture's size times the
    // window's scale, rounded): rendered at the screen's device pixel ratio
    // times shown over picture width, the surface's operations again at that
    // scale, so that what it shows stays.
    void SetShownSize(QSize shownSize);

    // The scale at which the picture lands 1:1 on the device's pixels.
    RenderScale DeviceScale() const;

    PlotSurface &surface() { return surface_; }
    const PlotSurface &surface() const { return surface_; }

    // Shows what the surface now holds: its picture and its visible flag.
    void Refresh();

    // What is shown over the picture: the overlay stack's opaque pixels,
    // composited onto a copy of the picture (the picture itself is never
    // changed). `scaleChanged` is called when the render scale changes, so
    // that the stack is drawn again at it. Both outlive the control.
    void SetOverlays(const OverlayStack *overlays, std::function<void()> scaleChanged);
    // The overlays changed inside `damage`, device pixels: only that part
    // of the copy is made again.
    void OverlaysChanged(PixelRect damage);

    // Does what the first drawing would otherwise do for the first time,
    // before any drawing: the picture's raster made ready at the screen's
    // scale, and the warm-up drawing (form/warm_up_drawing.h) on a picture
    // of its own, drawn as the paint event draws, onto an image no one
    // sees. Nothing shown changes; once there is a picture it does nothing.
    // Its window calls it while idle after its first paint.
    void WarmUp();

protected:
    // Moved to a screen of another density, or shown on one: rendered again
    // at its ratio.
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Copies what is shown, one raster pixel on each device pixel.
    void paintEvent(QPaintEvent *event) override;

private:
    // The surface at DeviceScale(), and what is shown made again where the
    // scale changed.
    void Rescale();
    // What is shown made from the picture and the overlays, whole.
    void MakeShown();

    PlotSurface surface_;
    int shownWidth_ = 0;
    const OverlayStack *overlays_ = nullptr;
    std::function<void()> scaleChanged_;
    // The picture with the overlays over it, while they show something.
    std::optional<Raster> composed_;
    // What the paint event copies: the picture's raster itself or
    // composed_, sharing their pixels; null before the first picture.
    QImage shown_;
};

} // namespace vrh
