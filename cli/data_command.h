// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// vrh-data: the numbers behind one drawing, as CSV for teachers and
// spreadsheets. Built on the throw model alone; like the model it lives in the
// namespace of its arithmetic path, so both paths can be linked side by side.
#pragma once

#include "i18n/catalogue.h"
#include "numbers/extended.h"

#include <iosfwd>
#include <string>
#include <vector>

VRH_PATH_BEGIN

// The exit statuses of vrh-data.
enum DataExit : int {
    kDataDone = 0,
    kDataArithmeticError = 1, // the rows before the failure are printed
    kDataBadArguments = 2,    // nothing on standard output
    kDataStepLimit = 3,       // --all: kMaxCurveSteps rows, and still no landing
};

// Runs the command with its arguments (without the program name), writing the
// CSV to out and messages to err, and returns one of the exit statuses above.
// See DataCommandHelp() for the output.
// Its help and messages are in the catalogue's language (vrh-data takes it
// from the environment, as gettext's tools do: LanguageFromEnvironment);
// the CSV is the same in every language.
int RunDataCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
                   const Catalogue &texts);
// In Czech.
int RunDataCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

// The --help text, in Czech and English.
const char *DataCommandHelp(const Catalogue &texts = Catalogue());

VRH_PATH_END
