// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Vrh: the vertical upward throw, with and without air resistance.
#include "form/program_command_line.h"
#include "i18n/embedded_catalogues.h"
#include "ui/main_window.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    // --help and --version answer before there is an application, so they
    // need no display.
    // Their language is the environment's, as for any command-line tool.
    const vrh::Catalogue texts = vrh::CatalogueFor(
        vrh::LanguageFromEnvironment([](const char *name) -> const char * { return std::getenv(name); }));
    if (const std::optional<std::string> answer =
            vrh::ProgramCommandLineAnswer(std::vector<std::string>(argv + 1, argv + argc), texts)) {
        std::cout << *answer;
        return 0;
    }
    return vrh::RunProgram(argc, argv);
}
