// vrh-data: the numbers behind one drawing of the throw, as CSV.
#include "cli/data_command.h"

#include <iostream>

int main(int argc, char *argv[])
{
    // Only the C++ streams write, so they need not keep step with C's stdio;
    // a million rows of --all come out faster.
    std::ios::sync_with_stdio(false);
    return vrh::RunDataCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
