// The image control: shows the picture of its PlotSurface, rendered at the
// device pixels of its place on the screen, or lets the window's background
// through until the first drawing or erase.
#pragma once

#include "plot/plot_surface.h"
#include "plot/render_scale.h"

#include <QWidget>

namespace vrh {

class ImageControl : public QWidget {
    Q_OBJECT
public:
    // A picture of pictureSize pixels shown shownSize logical pixels large
    // (its size times the window's scale, rounded): rendered at the screen's
    // device pixel ratio times shown over picture width.
    ImageControl(QSize pictureSize, QSize shownSize, QWidget *parent);

    // The scale at which the picture lands 1:1 on the device's pixels.
    RenderScale DeviceScale() const;

    PlotSurface &surface() { return surface_; }
    const PlotSurface &surface() const { return surface_; }

    // Shows what the surface now holds: its picture and its visible flag.
    void Refresh();

protected:
    void changeEvent(QEvent *event) override;
    // Renders the picture again first when the ratio has changed. After the
    // first paint, once the program is idle, the warm-up.
    void paintEvent(QPaintEvent *event) override;

private:
    // Does what the first drawing would otherwise do for the first time,
    // before any drawing: the picture's raster made ready at the screen's
    // scale, and the warm-up drawing (form/warm_up_drawing.h) on a picture
    // of its own, drawn as the paint event draws, onto an image no one
    // sees. The first "Kreslení" then costs what a later one costs.
    void WarmUp();

    PlotSurface surface_;
    int shownWidth_;
    bool warmUpAsked_ = false;
};

} // namespace vrh
