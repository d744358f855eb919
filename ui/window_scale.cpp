// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Measures of the tables at the desktop's scale factor.
#include "ui/window_scale.h"

#include "form/window_layout.h"
#include "ui/window_frame.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace vrh {

WindowScale WindowScale::ForArea(const QRect &available)
{
    // One logical pixel less each way: at a fractional device pixel ratio the
    // frame and the client area are rounded to device pixels each on its
    // own, and together may come out a device pixel larger.
    return WindowScale(WindowScaleFor(available.width() - 1, available.height() - 1));
}

WindowScale WindowScale::ForScreen(const QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return WindowScale();
    return ForArea(screen->availableGeometry());
}

int WindowScale::operator()(int length) const
{
    return static_cast<int>(std::lround(length * factor_));
}

QFont WindowScale::Font(int pixelHeight, bool bold) const
{
    return WindowFont(std::max(1, (*this)(pixelHeight)), bold);
}

} // namespace vrh
