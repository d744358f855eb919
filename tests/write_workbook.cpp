// Writes the workbook of the curves given, for the tests that open it in
// real spreadsheets (tests/workbook/): write_workbook FILE V0 K [V0 K …],
// the curves in the order given, coloured as the form colours its 1st,
// 2nd … drawing, on the 585 x 441 picture.
#include "form/curves_workbook.h"
#include "throw/frame.h"

#include <cstdio>
#include <fstream>
#include <vector>

int main(int argc, char **argv)
{
    if (argc < 2 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: write_workbook FILE V0 K [V0 K ...]\n");
        return 2;
    }
    std::vector<vrh::CurveAccount> curves;
    for (int i = 2; i + 1 < argc; i += 2)
        curves.push_back({static_cast<std::int32_t>(curves.size()), argv[i], argv[i + 1], {}, {}});
    const std::string bytes = vrh::CurvesWorkbook(curves, vrh::kPictureWidth, vrh::kPictureHeight);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 1;
}
