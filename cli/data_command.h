// vrh-data: the numbers behind one drawing, as CSV for teachers and
// spreadsheets. Built on the throw model alone.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vrh {

// Runs the command with its arguments (without the program name), writing the
// CSV to out and messages to err. Returns the exit status: 0 done, 1 the
// arithmetic failed (the rows before the failure are printed), 2 bad
// arguments. See DataCommandHelp() for the output.
int RunDataCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

// The --help text, in Czech and English.
const char *DataCommandHelp();

} // namespace vrh
