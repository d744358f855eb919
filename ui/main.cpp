// Vrh: the vertical upward throw, with and without air resistance.
#include "form/program_command_line.h"
#include "ui/main_window.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    // --help and --version answer before there is an application, so they
    // need no display.
    if (const std::optional<std::string> answer =
            vrh::ProgramCommandLineAnswer(std::vector<std::string>(argv + 1, argv + argc))) {
        std::cout << *answer;
        return 0;
    }
    return vrh::RunProgram(argc, argv);
}
