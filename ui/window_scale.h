// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The desktop's one scale factor for its windows: where a window would not
// fit the screen's available area at the screen's own scaling, every measure
// of the layout tables (positions, sizes, outer sizes, character heights) is
// multiplied by the same factor, as the page scales its whole window. The
// picture keeps its own 585 x 441 pixels and is rendered at the device
// pixels of its smaller place.
//
// Example: on 1280 x 800 at QT_SCALE_FACTOR 1.5 the available area is
// 853 x 533 logical pixels, the factor 533 / 567 = 0.94: the v0 field's
// 41 x 28 at (88, 64) becomes 39 x 26 at (83, 60), its 16-pixel font 15.
// At factor 1 every measure is the table's own.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;

namespace vrh {

class WindowScale {
public:
    explicit WindowScale(double factor = 1) : factor_(factor) {}

    // The factor for an available area in logical pixels (form's
    // WindowScaleFor, one logical pixel kept free each way).
    static WindowScale ForArea(const QRect &available);
    // The factor for a screen's available area (the primary screen's where
    // none is given).
    static WindowScale ForScreen(const QScreen *screen);

    double factor() const { return factor_; }
    bool operator==(const WindowScale &) const = default;

    // A table's measure at this scale, rounded to the nearest logical pixel.
    int operator()(int length) const;
    QPoint operator()(QPoint point) const { return {(*this)(point.x()), (*this)(point.y())}; }
    QSize operator()(QSize size) const { return {(*this)(size.width()), (*this)(size.height())}; }
    QRect operator()(const QRect &rect) const { return {(*this)(rect.topLeft()), (*this)(rect.size())}; }

    // The window font (window_frame.h) with the table's character height
    // at this scale, at least one pixel.
    QFont Font(int pixelHeight, bool bold = false) const;

private:
    double factor_;
};

} // namespace vrh
