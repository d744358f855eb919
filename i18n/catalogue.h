// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// A language's message catalogue: the program's Czech texts (the msgids)
// looked up in a compiled GNU gettext catalogue (a .mo file, as msgfmt
// writes it from po/CODE.po), or the Czech texts themselves for Czech,
// which needs no catalogue. A text missing from a catalogue stays Czech.
//
// Example, with the English catalogue:
//   Catalogue texts(*LanguageFor("en"), EmbeddedCatalogue("en"));
//   texts.Tr("Kreslení")                           -> "Draw"
//   texts.TrC("barva křivky", "černá")             -> "black"
//   texts.TrN("po %1$s kroku", "po %1$s krocích", 1) -> "after %1$s step"
//   Catalogue().Tr("Kreslení")                     -> "Kreslení"
// Each returned text lives as long as the catalogue. The catalogue belongs to
// whoever shows the texts (the form of each front end, vrh-data's run); none
// is global.
#pragma once

#include "i18n/language.h"
#include "i18n/marker.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vrh {

class Catalogue {
public:
    // Czech: every text is its own.
    Catalogue();
    // The language's catalogue from a .mo file's bytes (copied); throws
    // std::invalid_argument for bytes that are no .mo file. No bytes at all
    // give the Czech texts under that language's name.
    Catalogue(const Language &language, std::span<const unsigned char> mo);

    const Language &language() const { return *language_; }

    // The text in this language; "" for "" (the empty msgid is the
    // catalogue's header, never a text).
    const char *Tr(const char *id) const;
    const char *TrC(const char *context, const char *id) const;
    const char *Tr(Msg message) const { return TrC(message.context, message.id); }
    // The form of a sentence with a count: Czech takes `id` for 1 and
    // `plural` otherwise; a catalogue the form its language's rule gives.
    const char *TrN(const char *id, const char *plural, unsigned long n) const;

    // How many texts the catalogue translates (0 for Czech).
    std::size_t size() const { return count_; }
    // The i-th entry's msgid (with "context\x04" before it where it has one,
    // "\0plural" after it where it has plural forms) and its msgstr (the
    // forms separated by "\0"), as the .mo file keeps them; for the tests.
    std::string_view Original(std::size_t i) const;
    std::string_view Translation(std::size_t i) const;

private:
    // The translation of a key as the .mo file keeps it, or nullptr.
    const char *Find(std::string_view key, std::size_t *length) const;
    std::uint32_t Word(std::size_t offset) const;
    std::string_view StringAt(std::size_t table, std::size_t i) const;

    const Language *language_;
    std::vector<unsigned char> mo_;
    bool swapped_ = false;
    std::size_t count_ = 0;
    std::size_t originals_ = 0;
    std::size_t translations_ = 0;
};

} // namespace vrh
