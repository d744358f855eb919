// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The built-in catalogues, by code.
#include "i18n/embedded_catalogues.h"

#include <cstddef>

namespace vrh::embedded {

// Finds a language code's catalogue bytes by a linear search of an extern table and builds a
// Catalogue from them; a code without an entry gives an empty span, which that constructor takes
// as the Czech texts.
struct EmbeddedEntry {
    const char *code;
    const unsigned char *bytes;
    std::size_t size;
};

extern const EmbeddedEntry kEmbeddedCatalogues[];
extern const std::size_t kEmbeddedCatalogueCount;

} // namespace vrh::embedded

namespace vrh {

std::span<const unsigned char> EmbeddedCatalogue(std::string_view code)
{
    for (std::size_t i = 0; i < embedded::kEmbeddedCatalogueCount; ++i) {
        const embedded::EmbeddedEntry &entry = embedded::kEmbeddedCatalogues[i];
        // The null test comes first because comparing a string_view with a null pointer would read
        // through it.
        if (entry.code && code == entry.code)
            return {entry.bytes, entry.size};
    }
    return {};
}

Catalogue CatalogueFor(const Language &language)
{
    return Catalogue(language, EmbeddedCatalogue(language.code));
}

} // namespace vrh
