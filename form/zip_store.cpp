// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The zip's records in little-endian order, as its format (PKWARE's
// APPNOTE) lays them out.
#include "form/zip_store.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace vrh {
namespace {

constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}();

void Put16(std::string &out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string &out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

constexpr std::uint32_t kVersion = 20;     // 2.0: stored files in folders
constexpr std::uint32_t kDosTime = 0;      // 00:00:00
constexpr std::uint32_t kDosDate = 0x0021; // 1980-01-01: year 0 from 1980, month 1, day 1

std::uint32_t Size32(std::size_t size)
{
    if (size > std::numeric_limits<std::uint32_t>::max() - 1)
        throw std::length_error("ZipStore: beyond 4 GiB");
    return static_cast<std::uint32_t>(size);
}

} // namespace

std::uint32_t Crc32(std::string_view bytes)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes)
        c = kCrcTable[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void ZipStore::Add(std::string_view name, std::string_view bytes)
{
    if (count_ == 0xFFFF)
        throw std::length_error("ZipStore: more than 65535 files");
    const std::uint32_t offset = Size32(files_.size());
    const std::uint32_t crc = Crc32(bytes);
    const std::uint32_t size = Size32(bytes.size());
    // What the local header and the directory entry have in common, from
    // "version needed" to the extra field's length.
    std::string common;
    Put16(common, kVersion);
    Put16(common, 0); // flags: none
    Put16(common, 0); // method: stored
    Put16(common, kDosTime);
    Put16(common, kDosDate);
    Put32(common, crc);
    Put32(common, size); // compressed
    Put32(common, size); // uncompressed
    Put16(common, Size32(name.size()));
    Put16(common, 0); // extra field

    Put32(files_, 0x04034B50);
    files_ += common;
    files_ += name;
    files_ += bytes;
    Size32(files_.size());

    Put32(directory_, 0x02014B50);
    Put16(directory_, kVersion); // made by: MS-DOS's attributes, version 2.0
    directory_ += common;
    Put16(directory_, 0); // comment
    Put16(directory_, 0); // disk
    Put16(directory_, 0); // internal attributes
    Put32(directory_, 0); // external attributes
    Put32(directory_, offset);
    directory_ += name;
    ++count_;
}

std::string ZipStore::Bytes() const
{
    std::string out = files_ + directory_;
    Put32(out, 0x06054B50);
    Put16(out, 0); // this disk
    Put16(out, 0); // the directory's disk
    Put16(out, count_);
    Put16(out, count_);
    Put32(out, Size32(directory_.size()));
    Put32(out, Size32(files_.size()));
    Put16(out, 0); // comment
    Size32(out.size());
    return out;
}

} // namespace vrh
