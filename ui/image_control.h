// The image control: shows the picture of its PlotSurface, rendered at the
// screen's device pixel ratio, or lets the window's background through until
// the first drawing or erase.
#pragma once

#include "plot/plot_surface.h"

#include <QWidget>

namespace vrh {

class ImageControl : public QWidget {
    Q_OBJECT
public:
    ImageControl(QSize size, QWidget *parent);

    PlotSurface &surface() { return surface_; }
    const PlotSurface &surface() const { return surface_; }

    // Shows what the surface now holds: its picture and its visible flag.
    void Refresh();

protected:
    void changeEvent(QEvent *event) override;
    // Renders the picture again first when the ratio has changed.
    void paintEvent(QPaintEvent *event) override;

private:
    PlotSurface surface_;
};

} // namespace vrh
