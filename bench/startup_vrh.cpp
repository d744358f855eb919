// The program exactly as it starts, with the first-paint probe linked in.
#include "ui/Unit1.h"

int main(int argc, char *argv[])
{
    return vrh::RunProgram(argc, argv);
}
