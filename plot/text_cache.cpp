// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The remembering text painter: a map per kind of question, emptied when
// full.
#include "plot/text_cache.h"

#include <algorithm>

namespace vrh {
namespace {

std::size_t MaskBytes(const PixelRect &window)
{
    if (window.right <= window.left || window.bottom <= window.top)
        return 0;
    return static_cast<std::size_t>(window.right - window.left) * static_cast<std::size_t>(window.bottom - window.top);
}

} // namespace

TextCache::TextCache(TextPainter &painter, std::size_t glyphBytes, std::size_t measureCount)
    : painter_(painter), glyphBytesLimit_(glyphBytes), measureCountLimit_(measureCount)
{
}

TextMeasures TextCache::Measure(const std::string &text, int pixelSize)
{
    MeasureKey key{text, pixelSize};
    if (const auto known = measures_.find(key); known != measures_.end())
        return known->second;
    const TextMeasures measures = painter_.Measure(text, pixelSize);
    if (measures_.size() >= measureCountLimit_)
        measures_.clear();
    measures_.emplace(std::move(key), measures);
    return measures;
}

void TextCache::Coverage(std::span<const GlyphWindow> texts)
{
    // What is known is copied at once; the rest is asked of the painter in
    // one go, as the surface asked, and then kept.
    std::vector<GlyphWindow> unknown;
    for (const GlyphWindow &t : texts) {
        const PixelRect &w = t.window;
        const auto known = glyphs_.find(GlyphKey{t.text, t.pixelSize, t.baseline, w.left, w.top, w.right, w.bottom});
        if (known != glyphs_.end())
            std::copy(known->second.begin(), known->second.end(), t.mask);
        else
            unknown.push_back(t);
    }
    if (unknown.empty())
        return;
    painter_.Coverage(unknown);
    for (const GlyphWindow &t : unknown) {
        const std::size_t bytes = MaskBytes(t.window);
        if (bytes > glyphBytesLimit_)
            continue;
        if (glyphBytes_ + bytes > glyphBytesLimit_) {
            glyphs_.clear();
            glyphBytes_ = 0;
        }
        const PixelRect &w = t.window;
        // (The same window twice in one batch is kept once.)
        if (glyphs_.try_emplace(GlyphKey{t.text, t.pixelSize, t.baseline, w.left, w.top, w.right, w.bottom},
                                t.mask, t.mask + bytes)
                .second)
            glyphBytes_ += bytes;
    }
}

} // namespace vrh
