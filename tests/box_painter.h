// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Texts as empty boxes of a fixed size (7 pixels a byte, ascent 12, cell 15),
// for tests whose rules do not look at glyphs.
#pragma once

#include "plot/text_painter.h"

#include <span>
#include <string>

namespace vrh::test {

class BoxPainter : public TextPainter {
public:
    TextMeasures Measure(const std::string &text, int) override { return {7 * static_cast<int>(text.size()), 12, 15}; }
    void Coverage(std::span<const GlyphWindow>) override {}
};

} // namespace vrh::test
