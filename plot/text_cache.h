// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// A text painter that remembers: what another painter measured and
// rasterised is kept, and the same text asked again at the same size (and,
// for glyphs, the same baseline and window) is answered from memory, the
// very bytes the painter gave. A drawing asks for the same frame texts,
// numbers and marks as the one before it, and on the page each question
// is a call out of the module into the browser's canvas, which reads its
// pixels back.
//
//   TextCache cache(painter);          // painter: the front end's own
//   PlotSurface picture(585, 441, cache);
//   ... draw, erase, draw again: the second drawing's texts are not asked
//   of `painter` a second time.
//
// Memory is bounded: once the glyphs kept pass `glyphBytes`, or the
// measures `measureCount`, that store is emptied and starts again.
#pragma once

#include "plot/text_painter.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace vrh {

class TextCache : public TextPainter {
public:
    static constexpr std::size_t kGlyphBytes = std::size_t{4} << 20;
    static constexpr std::size_t kMeasureCount = 4096;

    // `painter` answers what is not yet known; it must outlive the cache.
    explicit TextCache(TextPainter &painter, std::size_t glyphBytes = kGlyphBytes,
                       std::size_t measureCount = kMeasureCount);

    TextMeasures Measure(const std::string &text, int pixelSize) override;
    void Coverage(std::span<const GlyphWindow> texts) override;

private:
    using MeasureKey = std::tuple<std::string, int>;
    // Text, pixel size, baseline and the window's left, top, right, bottom.
    using GlyphKey = std::tuple<std::string, int, int, std::int32_t, std::int32_t, std::int32_t, std::int32_t>;

    TextPainter &painter_;
    std::size_t glyphBytesLimit_;
    std::size_t measureCountLimit_;
    std::map<MeasureKey, TextMeasures> measures_;
    std::map<GlyphKey, std::vector<std::uint8_t>> glyphs_;
    std::size_t glyphBytes_ = 0;
};

} // namespace vrh
