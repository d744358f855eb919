// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The program's languages: Czech, its own, and those with a catalogue in
// po/. Each has its code (the PO file's name and the page's lang=CODE), its
// name in itself (the "Jazyk" menu's item), and its plural rule, which must
// be the very rule of its PO file's Plural-Forms header (the catalogue
// tests compare them).
//
// Example: LanguageFor("uk")->ownName is "Українська", and its Plural(21)
// is 0 (the form of 1: "21 крок"), Plural(22) 1, Plural(25) 2.
#pragma once

#include <array>
#include <string_view>

namespace vrh {

struct Language {
    const char *code;
    const char *ownName;
    // The PO header's Plural-Forms, as msginit writes it for the language.
    const char *pluralForms;
    // Which of the catalogue's forms a count takes.
    unsigned (*plural)(unsigned long n);
};

// In the order of the "Jazyk" menu; Czech first, the default everywhere.
extern const std::array<Language, 6> kLanguages;

// The Czech one: the program's own texts, no catalogue.
const Language &SourceLanguage();

// The language of that code ("en", "cs" …), or nullptr for none the program has.
const Language *LanguageFor(std::string_view code);

// The language of a locale's name as the environment writes it: "uk_UA.UTF-8",
// "de_AT@euro", "en" -> uk, de, en; nullptr for one the program lacks
// ("fr_FR", "C").
const Language *LanguageForLocale(std::string_view locale);

// A command-line tool's language, read from the environment as gettext's
// tools read it: the first of LC_ALL, LC_MESSAGES and LANG that is set names
// the locale; unless that locale is "C" or "POSIX", the languages of
// LANGUAGE (a list such as "sk:cs:en") come first, then that locale's. The
// first the program has wins; none gives Czech.
// Example: LANGUAGE=pl:en LANG=de_DE.UTF-8 -> Polski; LANGUAGE=pl LANG=C -> Čeština;
// LC_ALL=en_GB.UTF-8 LANG=de_DE -> English.
const Language &LanguageFromEnvironment(const char *(*getenv)(const char *));

} // namespace vrh
