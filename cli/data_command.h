// vrh-data: the numbers behind one drawing, as CSV for teachers and
// spreadsheets. Built on the throw model alone; like the model it lives in the
// namespace of its arithmetic path, so both paths can be linked side by side.
#pragma once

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
int RunDataCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

// The --help text, in Czech and English.
const char *DataCommandHelp();

VRH_PATH_END
