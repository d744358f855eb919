// The image control: shows the picture of its PlotSurface, or lets the
// window's background through until the first drawing or erase.
#pragma once

#include "plot/plot_surface.h"

#include <QWidget>

namespace vrh {

class ImageControl : public QWidget {
    Q_OBJECT
public:
    ImageControl(QSize size, QWidget *parent);

    PlotSurface &surface() { return surface_; }

    // Shows what the surface now holds: its picture and its visible flag.
    void Refresh();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PlotSurface surface_;
};

// Refreshes the control when a drawing ends, also when it ends by an error.
class ImageRefresh {
public:
    explicit ImageRefresh(ImageControl *control) : control_(control) {}
    ~ImageRefresh() { control_->Refresh(); }
    ImageRefresh(const ImageRefresh &) = delete;
    ImageRefresh &operator=(const ImageRefresh &) = delete;

private:
    ImageControl *control_;
};

} // namespace vrh
