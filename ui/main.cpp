// Vrh: the vertical upward throw, with and without air resistance.
#include "ui/main_window.h"

int main(int argc, char *argv[])
{
    return vrh::RunProgram(argc, argv);
}
