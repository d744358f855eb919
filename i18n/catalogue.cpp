// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Reading a compiled catalogue: the .mo file's two sorted tables of
// strings, searched by halves.
#include "i18n/catalogue.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace vrh {
namespace {

// Checks a compiled gettext catalogue once, on construction, and then answers lookups straight
// from its own copy of the bytes. The constructor settles the byte order first, since every later
// read of a number goes through Word and depends on it, then checks both tables and each string's
// end. Tr, TrC and TrN share one binary search and fall back to the caller's own text when it
// finds nothing or an empty translation. A returned pointer therefore points either into the
// catalogue's bytes or at the caller's argument, and must not outlive it.
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;

// Reverses the four bytes: 0xde120495 becomes 0x950412de.
std::uint32_t Swap(std::uint32_t w)
{
    return (w >> 24) | ((w >> 8) & 0xff00) | ((w << 8) & 0xff0000) | (w << 24);
}

} // namespace

Catalogue::Catalogue() : language_(&SourceLanguage()) {}

Catalogue::Catalogue(const Language &language, std::span<const unsigned char> mo)
    : language_(&language), mo_(mo.begin(), mo.end())
{
    if (mo_.empty())
        return;
    if (mo_.size() < 28)
        throw std::invalid_argument("not a catalogue: too short");
    std::uint32_t magic;
    std::memcpy(&magic, mo_.data(), 4);
    if (magic == kSwappedMagic)
        swapped_ = true;
    else if (magic != kMagic)
        throw std::invalid_argument("not a catalogue: no .mo magic number");
    // The major revision is the upper half of this word; a differing minor one is accepted.
    if (Word(4) >> 16 != 0)
        throw std::invalid_argument("not a catalogue: unknown major revision");
    count_ = Word(8);
    originals_ = Word(12);
    translations_ = Word(16);
    if (originals_ + 8 * count_ > mo_.size() || translations_ + 8 * count_ > mo_.size())
        throw std::invalid_argument("not a catalogue: tables past its end");
    for (std::size_t i = 0; i < count_; ++i)
        for (const std::size_t table : {originals_, translations_}) {
            const std::size_t length = Word(table + 8 * i), offset = Word(table + 8 * i + 4);
            // The terminating zero must lie inside the file too, hence >= and not >. Tr and TrC
            // return bare pointers into these bytes, so callers rely on that zero.
            if (offset + length >= mo_.size() || mo_[offset + length] != 0)
                throw std::invalid_argument("not a catalogue: a string past its end");
        }
}

std::uint32_t Catalogue::Word(std::size_t offset) const
{
    if (offset + 4 > mo_.size())
        throw std::invalid_argument("not a catalogue: too short");
    // Copied rather than cast, as the offset need not be aligned for a 32-bit read.
    std::uint32_t w;
    std::memcpy(&w, mo_.data() + offset, 4);
    return swapped_ ? Swap(w) : w;
}

std::string_view Catalogue::StringAt(std::size_t table, std::size_t i) const
{
    // A table entry is eight bytes: the string's length, then its offset from the file's start.
    return {reinterpret_cast<const char *>(mo_.data()) + Word(table + 8 * i + 4), Word(table + 8 * i)};
}

std::string_view Catalogue::Original(std::size_t i) const
{
    return StringAt(originals_, i);
}

std::string_view Catalogue::Translation(std::size_t i) const
{
    return StringAt(translations_, i);
}

const char *Catalogue::Find(std::string_view key, std::size_t *length) const
{
    // msgfmt sorts the originals by their bytes; a plural entry's original
    // is its msgid, "\0", its msgid_plural, and the key ends at the msgid.
    std::size_t low = 0, high = count_;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const std::string_view original = Original(middle);
        // Without a "\0", find gives npos and substr keeps the whole original.
        const std::string_view id = original.substr(0, original.find('\0'));
        const int order = id.compare(key);
        if (order == 0) {
            const std::string_view translation = Translation(middle);
            *length = translation.size();
            return translation.data();
        }
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return nullptr;
}

const char *Catalogue::Tr(const char *id) const
{
    if (*id == '\0')
        return id;
    std::size_t length;
    const char *found = count_ ? Find(id, &length) : nullptr;
    return found && length ? found : id;
}

const char *Catalogue::TrC(const char *context, const char *id) const
{
    if (*id == '\0' || !context || !*context)
        return Tr(id);
    std::size_t length;
    // The key is the context, the byte 4 and the msgid. A miss gives the msgid itself, without
    // trying the entry that has no context.
    const char *found = count_ ? Find(std::string(context) + '\x04' + id, &length) : nullptr;
    return found && length ? found : id;
}

const char *Catalogue::TrN(const char *id, const char *plural, unsigned long n) const
{
    std::size_t length = 0;
    const char *found = count_ ? Find(id, &length) : nullptr;
    if (!found || !length)
        return n == 1 ? id : plural;
    // The form the rule picks; a catalogue with fewer forms gives its last.
    unsigned form = language_->plural(n);
    const char *text = found;
    const char *end = found + length;
    // The forms lie one after another, each ended by "\0". With "a\0bc", length 4, form 1 steps to
    // offset 2, "bc"; form 2 would step to 5, past the end, and stays at "bc".
    while (form-- > 0) {
        const char *next = text + std::strlen(text) + 1;
        if (next >= end)
            break;
        text = next;
    }
    return text;
}

} // namespace vrh
