// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// What the desktop program answers on its command line without opening a
// window: its help and its version. They need no display, so a manual page
// is made from them when the program is built. Every other command line
// opens the window (a link given there draws its curves).
//
//   ProgramCommandLineAnswer({"--help"})          the help below, Czech and English
//   ProgramCommandLineAnswer({"-h"})              the same
//   ProgramCommandLineAnswer({"--version"})       "Vrh 1.0.0\n"
//   ProgramCommandLineAnswer({"v0=10&k=0.008"})   nothing: the window, drawing the link
//   ProgramCommandLineAnswer({})                  nothing: the window
//
// Only the first argument counts, as only the first is read as a link.
#pragma once

#include "i18n/catalogue.h"

#include <optional>
#include <string>
#include <vector>

namespace vrh {

// The text to print on standard output before quitting with status 0, or
// nothing when the window opens. args are the arguments after the program's
// name. The help is in the catalogue's language (the program's main takes
// it from the environment, as a command-line tool does; the windows never
// do).
std::optional<std::string> ProgramCommandLineAnswer(const std::vector<std::string> &args,
                                                    const Catalogue &texts = Catalogue());

// The --help text.
const char *ProgramHelp(const Catalogue &texts = Catalogue());

// The --version text: the program's name and version, then a newline.
std::string ProgramVersion();

} // namespace vrh
