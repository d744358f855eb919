// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Filling in a sentence's placeholders.
#include "i18n/fill_in.h"

namespace vrh {

// Builds the text in one pass over the pattern and never rescans what it has appended, so a value
// that itself contains %1$s or %% comes out unchanged.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string text;
    text.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '%' || i + 1 == pattern.size()) {
            text += c;
            continue;
        }
        if (pattern[i + 1] == '%') {
            text += '%';
            ++i;
            continue;
        }
        // %N$s, N one digit.
        if (i + 3 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9' && pattern[i + 2] == '$' &&
            pattern[i + 3] == 's') {
            // '1' becomes index 0; %3$s with two values gives 2, which fails the test below.
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < values.size())
                text.append(*(values.begin() + n));
            // Three here and the loop's own ++i pass all four characters, value or not.
            i += 3;
            continue;
        }
        text += c;
    }
    return text;
}

} // namespace vrh
