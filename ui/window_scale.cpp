// Measures of the tables at the desktop's scale factor.
#include "ui/window_scale.h"

#include "form/window_layout.h"
#include "ui/window_frame.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace vrh {

WindowScale WindowScale::ForScreen(const QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return WindowScale();
    const QRect available = screen->availableGeometry();
    return WindowScale(WindowScaleFor(available.width(), available.height()));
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
