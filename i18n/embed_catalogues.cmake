# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# Writes the compiled catalogues into a C++ source as bytes:
#   cmake -DOUTPUT=embedded_catalogues_data.cpp -DCATALOGUES="en.mo;de.mo" -P embed_catalogues.cmake
# Each catalogue's code is its file's name.
set(_entries "")
set(_arrays "")
foreach(mo IN LISTS CATALOGUES)
  get_filename_component(_code ${mo} NAME_WE)
  file(READ ${mo} _hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_hex}")
  string(REGEX REPLACE "((0x..,){24})" "\\1\n" _bytes "${_bytes}")
  string(APPEND _arrays "const unsigned char kCatalogue_${_code}[] = {\n${_bytes}\n};\n")
  string(APPEND _entries "    {\"${_code}\", kCatalogue_${_code}, sizeof kCatalogue_${_code}},\n")
endforeach()
if(_entries STREQUAL "")
  set(_entries "    {nullptr, nullptr, 0},\n")
endif()
file(WRITE ${OUTPUT}.new "// Written by i18n/embed_catalogues.cmake from po/*.po; not to be edited.
#include <cstddef>

namespace vrh::embedded {

${_arrays}
struct EmbeddedEntry {
    const char *code;
    const unsigned char *bytes;
    std::size_t size;
};

extern const EmbeddedEntry kEmbeddedCatalogues[];
extern const std::size_t kEmbeddedCatalogueCount;
const EmbeddedEntry kEmbeddedCatalogues[] = {
${_entries}};
const std::size_t kEmbeddedCatalogueCount = sizeof kEmbeddedCatalogues / sizeof kEmbeddedCatalogues[0];

} // namespace vrh::embedded
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
