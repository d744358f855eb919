// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The languages' table.
#include "i18n/language.h"

namespace vrh {
namespace {

// Czech and Slovak: 1, 2–4, 5 and more (and 0).
unsigned CzechPlural(unsigned long n)
{
    return n == 1 ? 0 : n >= 2 && n <= 4 ? 1 : 2;
}

// English and German: 1 and the rest.
unsigned GermanicPlural(unsigned long n)
{
    return n != 1 ? 1 : 0;
}

// Ukrainian: 1, 21, 31 … (not 11); 2–4, 22–24 … (not 12–14); the rest.
unsigned UkrainianPlural(unsigned long n)
{
    // The n % 100 tests take the teens out: 111 and 112 give 2, while 121 gives 0 and 122 gives 1.
    return n % 10 == 1 && n % 100 != 11                                 ? 0
           : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1
                                                                          : 2;
}

// Polish: 1 alone; 2–4, 22–24 … (not 12–14); the rest.
unsigned PolishPlural(unsigned long n)
{
    // Here 1 is compared whole, not by its last digit, so 21 gives 2 where the Ukrainian rule
    // gives 0.
    return n == 1                                                       ? 0
           : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1
                                                                          : 2;
}

} // namespace

// SourceLanguage() returns entry 0, so Czech must stay first. Each row states its plural rule
// twice, as text and as a function; change both together.
const std::array<Language, 6> kLanguages = {{
    {"cs", "Čeština", "nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;", CzechPlural},
    {"en", "English", "nplurals=2; plural=(n != 1);", GermanicPlural},
    {"sk", "Slovenčina", "nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;", CzechPlural},
    {"uk", "Українська",
     "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
     UkrainianPlural},
    {"de", "Deutsch", "nplurals=2; plural=(n != 1);", GermanicPlural},
    {"pl", "Polski", "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
     PolishPlural},
}};

const Language &SourceLanguage()
{
    return kLanguages[0];
}

// The match is exact, case included. The pointer leads into the static table, so the caller never
// frees it.
const Language *LanguageFor(std::string_view code)
{
    for (const Language &language : kLanguages)
        if (code == language.code)
            return &language;
    return nullptr;
}

const Language *LanguageForLocale(std::string_view locale)
{
    // language[_TERRITORY][.codeset][@modifier]: the language alone decides.
    const std::size_t end = locale.find_first_of("_.@");
    // Without a separator, end is npos and substr keeps the whole name; "uk_UA.UTF-8" is cut at 2
    // to "uk".
    return LanguageFor(locale.substr(0, end));
}

const Language &LanguageFromEnvironment(const char *(*getenv)(const char *))
{
    std::string_view locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *value = getenv(name);
        // A variable set to an empty string counts as unset, so the next name is tried.
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // This must precede the reading of LANGUAGE, which has no effect under a "C" locale or when no
    // locale is set.
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C."))
        return SourceLanguage();
    if (const char *list = getenv("LANGUAGE")) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            // An unknown or empty entry gives nullptr and is passed over: "fr::sk" ends at Slovak.
            if (const Language *language = LanguageForLocale(rest.substr(0, colon)))
                return *language;
            // After the last entry colon is npos, and npos + 1 wraps to 0: without this case the
            // same entry would be read forever.
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    if (const Language *language = LanguageForLocale(locale))
        return *language;
    return SourceLanguage();
}

} // namespace vrh
