// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The picture's texts through the page's canvas.
#include "web/page_text_painter.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

// A text's advance, ascent and cell height at a pixel size.
EM_JS(void, vrh_js_measure_text, (const char *text, int pixelSize, int *measures), {
    const m = VrhPicture.measureText(UTF8ToString(text), pixelSize);
    HEAP32.set([m.advance, m.ascent, m.height], measures >> 2);
});

// The texts, UTF-8, each ended by 0, one after the other in `texts`; each
// record is a text's pixel size, baseline, window (left, top, right, bottom)
// and mask pointer.
EM_JS(void, vrh_js_text_coverages, (const char *texts, int textBytes, const std::int32_t *records, int count), {
    const strings = new TextDecoder().decode(HEAPU8.subarray(texts, texts + textBytes)).split(String.fromCharCode(0));
    const windows = [];
    for (let i = 0, r = records >> 2; i < count; i++, r += 7) {
        const left = HEAP32[r + 2], top = HEAP32[r + 3], width = HEAP32[r + 4] - left, height = HEAP32[r + 5] - top;
        windows.push({text: strings[i], pixelSize: HEAP32[r], baseline: HEAP32[r + 1], left, top, width, height,
                      mask: HEAPU8.subarray(HEAP32[r + 6], HEAP32[r + 6] + width * height)});
    }
    VrhPicture.textCoverages(windows);
});

namespace vrh {

TextMeasures PageTextPainter::Measure(const std::string &text, int pixelSize)
{
    int measures[3] = {0, 0, 0};
    vrh_js_measure_text(text.c_str(), pixelSize, measures);
    return {measures[0], measures[1], measures[2]};
}

void PageTextPainter::Coverage(std::span<const GlyphWindow> texts)
{
    std::string joined;
    std::vector<std::int32_t> records;
    records.reserve(7 * texts.size());
    for (const GlyphWindow &text : texts) {
        // (A text ends at its first 0, as a C string.)
        joined.append(text.text.c_str());
        joined += '\0';
        const PixelRect &w = text.window;
        records.insert(records.end(), {text.pixelSize, text.baseline, w.left, w.top, w.right, w.bottom,
                                       static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(text.mask))});
    }
    vrh_js_text_coverages(joined.data(), static_cast<int>(joined.size()), records.data(),
                          static_cast<int>(texts.size()));
}

} // namespace vrh
