// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The markers that put a text into the message catalogue. Every text a
// person sees or hears is written once, in Czech, inside one of them; the
// template po/vrh.pot is extracted from these calls by xgettext
// (scripts/update-pot), and Catalogue (i18n/catalogue.h) looks them up.
//
//   N_("Kreslení")                 a text kept for later lookup (tables, constants)
//   NC_("barva křivky", "černá")  the same with a context, for a text with two roles
//   texts.Tr("Obrázek je prázdný.")            looked up now
//   texts.TrC("barva křivky", "černá")
//   texts.TrN("po %1$s kroku", "po %1$s krocích", n)   a sentence with a count
//
// A comment starting "Translators:" right before the marked text goes into
// the template for the translator. Placeholders are c-format positional
// ones, %1$s, %2$s …, filled in by FillIn (i18n/fill_in.h), so msgfmt
// --check verifies that each translation keeps them.
#pragma once

namespace vrh {

// A text with its context, as NC_ marks it.
struct Msg {
    const char *context;
    const char *id;
};

} // namespace vrh

// The text itself, marked for extraction.
#define N_(text) text
// A text and its context, marked for extraction.
#define NC_(context, text) (::vrh::Msg{context, text})
