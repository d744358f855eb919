// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The placeholders of a catalogue's sentence filled in: %1$s … %9$s take the
// values in their order, "%%" is one "%". A sentence keeps its placeholders
// whole, so a translation may put them in any order.
//
// Example:
//   FillIn("%1$s: dopad v čase %2$s s.", {"Křivka 1, černá", "1.63"})
//     -> "Křivka 1, černá: dopad v čase 1.63 s."
//   FillIn("%2$s, then %1$s", {"a", "b"}) -> "b, then a"
// A placeholder without its value (%3$s of two values) is left out.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vrh {

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace vrh
