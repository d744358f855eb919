// vrh-data: the numbers behind one drawing of the throw, as CSV.
#include "cli/data_command.h"

#include <iostream>

int main(int argc, char *argv[])
{
    return vrh::RunDataCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
