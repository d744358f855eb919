// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The desktop program's help and version on its command line.
#include "form/program_command_line.h"

namespace vrh {

const char *ProgramHelp(const Catalogue &texts)
{
    // Translators: the desktop program's --help, in Czech followed by
    // English. Give it in your language alone, keeping the options and the
    // example as they are and the lines under 80 characters.
    return texts.Tr(R"(Vrh [--lang=KÓD] [ODKAZ]

Otevře okno programu Vrh svisle vzhůru: graf výšky v závislosti na čase
pro vrh svisle vzhůru bez odporu a s odporem prostředí.

  ODKAZ        křivky k nakreslení, jak je zaznamenává adresa webové
               stránky programu: celá adresa, nebo jen text za "#",
               např. 'v0=10&k=0.008,0,0.1'
  --lang=KÓD   jazyk oken: cs, en, sk, uk, de, pl (jinak ten naposledy
               zvolený v nabídce Jazyk, nebo čeština)
  --help, -h   tato nápověda
  --version    verze programu

Opens the window of Vrh, the vertical upward throw: the height against time
of a vertical upward throw, with and without air resistance.

  LINK         the curves to draw, as the address of the program's web
               page records them: the whole address, or only the text
               after "#", e.g. 'v0=10&k=0.008,0,0.1'
  --lang=CODE  the windows' language: cs, en, sk, uk, de, pl (else the one
               last chosen in the Jazyk menu, or Czech)
  --help, -h   this help
  --version    the program's version

Čísla jednoho grafu vypíše jako CSV vrh-data (vrh-data --help).
vrh-data prints the numbers of one graph as CSV (vrh-data --help).
)");
}

std::string ProgramVersion()
{
    return std::string("Vrh ") + VRH_VERSION + "\n";
}

std::optional<std::string> ProgramCommandLineAnswer(const std::vector<std::string> &args, const Catalogue &texts)
{
    if (args.empty())
        return std::nullopt;
    if (args.front() == "--help" || args.front() == "-h")
        return std::string(ProgramHelp(texts));
    if (args.front() == "--version")
        return ProgramVersion();
    return std::nullopt;
}

} // namespace vrh
