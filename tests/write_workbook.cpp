// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Writes the workbook of the curves given, for the tests that open it in
// real spreadsheets (tests/workbook/): write_workbook FILE V0 K [V0 K …],
// the curves in the order given, coloured as the form colours its 1st,
// 2nd … drawing, on the 585 x 441 picture.
#include "form/curves_workbook.h"
#include "throw/frame.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    std::vector<std::int32_t> colours;
    int first = 1;
    if (argc > 2 && std::string(argv[1]) == "--colours") {
        for (const char *p = argv[2]; *p != '\0';) {
            char *end = nullptr;
            colours.push_back(static_cast<std::int32_t>(std::strtol(p, &end, 10)));
            p = *end == ',' ? end + 1 : end;
        }
        first = 3;
    }
    if (argc - first < 1 || (argc - first) % 2 != 1) {
        std::fprintf(stderr, "usage: write_workbook [--colours I,J,...] FILE V0 K [V0 K ...]\n");
        return 2;
    }
    std::vector<vrh::CurveAccount> curves;
    for (int i = first + 1; i + 1 < argc; i += 2) {
        const std::size_t n = curves.size();
        const std::int32_t colour = n < colours.size() ? colours[n] : static_cast<std::int32_t>(n);
        curves.push_back({colour, argv[i], argv[i + 1], {}, {}});
    }
    const std::string bytes = vrh::CurvesWorkbook(curves, vrh::kPictureWidth, vrh::kPictureHeight);
    std::ofstream out(argv[first], std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 1;
}
