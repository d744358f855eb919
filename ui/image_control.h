// The image control: shows the picture of its PlotSurface, rendered at the
// device pixels of its place on the screen, or lets the window's background
// through until the first drawing or erase.
#pragma once

#include "plot/plot_surface.h"
#include "plot/render_scale.h"

#include <functional>
#include <optional>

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

    // What is shown over the picture (the probe's marker): given the
    // picture's raster at its render scale, the raster to show instead, or
    // nothing for the picture itself. The picture is never changed by it.
    using Overlay = std::function<std::optional<Raster>(const Raster &picture, RenderScale scale)>;
    void SetOverlay(Overlay overlay) { overlay_ = std::move(overlay); }

    // Does what the first drawing would otherwise do for the first time,
    // before any drawing: the picture's raster made ready at the screen's
    // scale, and the warm-up drawing (form/warm_up_drawing.h) on a picture
    // of its own, drawn as the paint event draws, onto an image no one
    // sees. Nothing shown changes; once there is a picture it does nothing.
    // Its window calls it while idle after its first paint.
    void WarmUp();

protected:
    void changeEvent(QEvent *event) override;
    // Renders the picture again first when the ratio has changed.
    void paintEvent(QPaintEvent *event) override;

private:
    PlotSurface surface_;
    int shownWidth_ = 0;
    Overlay overlay_;
};

} // namespace vrh
