// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// A zip archive of stored (uncompressed) files, for the saved workbook: an
// Office Open XML package is such an archive. Written by the program itself
// so that the desktop and the page give the very same bytes and the page
// needs no library beside its module.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vrh {

// The CRC-32 of the zip format (ISO 3309, polynomial 0xEDB88320 reflected,
// started at and finished by ~0). Example: Crc32("123456789") is 0xCBF43926.
std::uint32_t Crc32(std::string_view bytes);

// The archive, file by file in the order added; Bytes() is the whole zip:
// each file's local header and its bytes as they are (method 0, "stored"),
// then the central directory and its end record. Every file carries the same
// time, 1980-01-01 00:00, the earliest a zip can tell (its times are local
// times without a zone, so any real one would make the same workbook differ
// from run to run and from one time zone to another); no extra fields, no
// comment, names in ASCII as given. Without the zip64 extension: the whole
// archive below 4 GiB and 65535 files, far beyond any picture's workbook
// (Add throws std::length_error past them).
//
// Example:
//   ZipStore zip;
//   zip.Add("a.txt", "hi");
//   zip.Bytes()   // 30 + 5 + 2 bytes of the file, 46 + 5 of its directory
//                 // entry, 22 of the end record: 110 bytes, starting "PK\3\4"
class ZipStore {
public:
    void Add(std::string_view name, std::string_view bytes);
    std::string Bytes() const;

private:
    std::string files_;     // the local headers and the files
    std::string directory_; // the central directory's entries
    std::uint32_t count_ = 0;
};

} // namespace vrh
