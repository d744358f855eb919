// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// vrh-data: the numbers behind one drawing of the throw, as CSV, its help and
// messages in the language of the environment, as gettext's tools take it.
#include "cli/data_command.h"
#include "i18n/embedded_catalogues.h"

#include <cstdlib>
#include <iostream>

namespace {

const char *Environment(const char *name)
{
    return std::getenv(name);
}

} // namespace

int main(int argc, char *argv[])
{
    // Only the C++ streams write, so they need not keep step with C's stdio;
    // a million rows of --all come out faster.
    std::ios::sync_with_stdio(false);
    const vrh::Catalogue texts = vrh::CatalogueFor(vrh::LanguageFromEnvironment(Environment));
    return vrh::RunDataCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr, texts);
}
