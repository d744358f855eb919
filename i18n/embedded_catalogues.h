// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The catalogues built into the desktop program and vrh-data: every
// po/CODE.po compiled by msgfmt when the program is built and kept in the
// program as bytes (the page loads its languages as files instead, when
// asked). Library vrh_catalogues.
//
// Example: CatalogueFor(*LanguageFor("de")).Tr("Mazání") -> "Löschen";
// CatalogueFor(SourceLanguage()) is the Czech texts themselves, and so is a
// language whose PO file is not in po/.
#pragma once

#include "i18n/catalogue.h"

#include <span>
#include <string_view>

namespace vrh {

// The .mo bytes of po/CODE.po, or none.
std::span<const unsigned char> EmbeddedCatalogue(std::string_view code);

// That language's catalogue.
Catalogue CatalogueFor(const Language &language);

} // namespace vrh
