// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The program exactly as it starts, with the first-paint probe linked in.
#include "ui/main_window.h"

int main(int argc, char *argv[])
{
    return vrh::RunProgram(argc, argv);
}
