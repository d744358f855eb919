// The program exactly as it starts, with the first-paint probe linked in.
#include "ui/main_window.h"

int main(int argc, char *argv[])
{
    return vrh::RunProgram(argc, argv);
}
