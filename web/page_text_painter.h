// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The picture's texts measured and rasterised by the browser with the
// page's own Liberation Sans (web/picture.js); the surface boxes, scales and
// blends them. Every text of a batch goes out in one call.
//
// Example: Measure("5.10", 13) asks the page once for that text's advance,
// ascent and cell height in pixels at 13 pixels; a TextCache before it keeps
// the answer.
#pragma once

#include "plot/text_painter.h"

namespace vrh {

class PageTextPainter : public TextPainter {
public:
    TextMeasures Measure(const std::string &text, int pixelSize) override;
    void Coverage(std::span<const GlyphWindow> texts) override;
};

} // namespace vrh
