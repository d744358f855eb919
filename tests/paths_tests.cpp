// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The two arithmetic paths side by side: vrh-data built on the x87 and built
// on the portable arithmetic, linked into one program, must print the very
// same bytes and end with the same status for every argument list. The x87 is
// the judge: any difference is a fault of the portable path (or of code that
// lets the processor's own floating point decide a digit).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The two builds of cli/data_command.cpp: each arithmetic path's model lives
// in its own namespace, so both entry points exist in this one program.
namespace vrh::x87_path {
int RunDataCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
}
namespace vrh::soft_path {
int RunDataCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
}

namespace {

using Args = std::vector<std::string>;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

template <class Entry>
Outcome Run(Entry entry, const Args &args)
{
    std::ostringstream out, err;
    const int status = entry(args, out, err);
    return {status, out.str(), err.str()};
}

std::string Quoted(const Args &args)
{
    std::string text;
    for (const std::string &a : args)
        text += (text.empty() ? "\"" : " \"") + a + "\"";
    return text;
}

// The line `index` (from 0) of a text, without its newline.
std::string LineAt(const std::string &text, std::size_t index)
{
    std::size_t begin = 0;
    for (std::size_t n = 0; n < index && begin != std::string::npos; ++n) {
        begin = text.find('\n', begin);
        if (begin != std::string::npos)
            ++begin;
    }
    if (begin == std::string::npos || begin >= text.size())
        return "<none>";
    return text.substr(begin, text.find('\n', begin) - begin);
}

// Where two outputs part: the first differing line of each, with its number.
std::string FirstDifference(const std::string &x87, const std::string &soft)
{
    std::size_t at = 0;
    while (at < x87.size() && at < soft.size() && x87[at] == soft[at])
        ++at;
    std::size_t line = 0;
    for (std::size_t i = 0; i < at; ++i)
        line += x87[i] == '\n';
    return "line " + std::to_string(line + 1) + ":\n  x87:  " + LineAt(x87, line) + "\n  soft: " + LineAt(soft, line);
}

// Empty when both paths agree, else what differs.
std::string Compare(const Args &args, Outcome *x87Outcome = nullptr)
{
    const Outcome x87 = Run(vrh::x87_path::RunDataCommand, args);
    const Outcome soft = Run(vrh::soft_path::RunDataCommand, args);
    if (x87Outcome)
        *x87Outcome = x87;
    std::string report;
    if (x87.status != soft.status)
        report += "exit status x87 " + std::to_string(x87.status) + ", soft " + std::to_string(soft.status) + "\n";
    if (x87.out != soft.out)
        report += "stdout differs at " + FirstDifference(x87.out, soft.out) + "\n";
    if (x87.err != soft.err)
        report += "stderr differs at " + FirstDifference(x87.err, soft.err) + "\n";
    if (!report.empty())
        report = "arguments " + Quoted(args) + "\n" + report;
    return report;
}

// ------------------------------------------------------------- the corpus

// SplitMix64: small, and the same sequence with every compiler and library
// (the standard distributions are not), so a failing case can be found again
// from its place in the corpus.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n - 1
    std::uint64_t Below(std::uint64_t n) { return Next() % n; }
    bool Percent(unsigned p) { return Below(100) < p; }
    template <class T, std::size_t N>
    const T &Pick(const T (&items)[N])
    {
        return items[Below(N)];
    }

private:
    std::uint64_t state_;
};

std::string Digits(Random &r, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += static_cast<char>('0' + r.Below(10));
    return text;
}

// Integer part 0 .. limit and 0 .. 6 decimals, as a user types a number.
std::string PlainDecimal(Random &r, std::uint64_t limit)
{
    std::string text = std::to_string(r.Below(limit + 1));
    const int decimals = static_cast<int>(r.Below(7));
    if (decimals > 0)
        text += "." + Digits(r, decimals);
    return text;
}

// v0 = 9.81 * m / 1000 for m ending in 5: t_v = v0 / 9.81 is then an exact
// half hundredth in decimal, so its binary value lies a hair beside the half
// and the two roundings of the result labels decide its last digit.
std::string DoubleRoundingSpeed(Random &r)
{
    const std::uint64_t m = 10 * r.Below(10000) + 5; // 0.005 .. 99.995
    std::string digits = std::to_string(981 * m);   // v0 * 10^5
    if (digits.size() < 6)
        digits.insert(0, 6 - digits.size(), '0');
    return digits.substr(0, digits.size() - 5) + "." + digits.substr(digits.size() - 5);
}

// 1e1, 2.5E-3, .5e+2, 7.e0, 12345e-4 and the like, of ordinary size.
std::string ExponentForm(Random &r, int lowest, int highest)
{
    std::string mantissa;
    switch (r.Below(4)) {
    case 0: mantissa = std::to_string(1 + r.Below(9)); break;
    case 1: mantissa = std::to_string(1 + r.Below(9)) + "." + Digits(r, 1 + static_cast<int>(r.Below(4))); break;
    case 2: mantissa = "." + Digits(r, 1 + static_cast<int>(r.Below(3))); break;
    default: mantissa = std::to_string(r.Below(100000)) + (r.Percent(50) ? "." : ""); break;
    }
    const int exponent = lowest + static_cast<int>(r.Below(static_cast<std::uint64_t>(highest - lowest + 1)));
    std::string e = r.Percent(50) ? "e" : "E";
    if (exponent < 0)
        e += "-";
    else if (r.Percent(30))
        e += "+";
    return mantissa + e + std::to_string(exponent < 0 ? -exponent : exponent);
}

// Far from the everyday but within 10^+-300, and a long mantissa whose digit
// accumulation rounds at every step.
std::string FarMagnitude(Random &r)
{
    const char *fixed[] = {"1e300", "1e-300", "2.2e19", "1e-40", "1e20", "9.96e36", "1.06e37"};
    switch (r.Below(4)) {
    case 0: return r.Pick(fixed);
    case 1: return Digits(r, 1) + "." + Digits(r, 3) + "e" + std::to_string(r.Below(301));
    case 2: return Digits(r, 1) + "." + Digits(r, 3) + "e-" + std::to_string(r.Below(301));
    default: return "1" + Digits(r, 20 + static_cast<int>(r.Below(15))) + "e-" + std::to_string(r.Below(30));
    }
}

// Out to the ends of the extended range: huge values that overflow, and
// small ones down among the subnormals.
std::string ExtremeMagnitude(Random &r)
{
    const char *fixed[] = {"1e4000", "1e-2000", "1e-4940", "1e-4950", "1e4932", "1.18e4932",
                           "3.6e-4951", "1e2466", "1e2467", "1e-2466"};
    switch (r.Below(3)) {
    case 0: return r.Pick(fixed);
    case 1: return Digits(r, 1) + "." + Digits(r, 3) + "e" + std::to_string(r.Below(4933));
    default: return Digits(r, 1) + "." + Digits(r, 3) + "e-" + std::to_string(r.Below(4952));
    }
}

std::string Zero(Random &r)
{
    const char *zeros[] = {"0", "-0", "+0", "0.000", "-0.0", "0e5", "-0e-5", ".0", "0e-99999"};
    return r.Pick(zeros);
}

// Texts that the program must refuse (exit 2), and a few that look wrong but
// are read.
std::string Odd(Random &r)
{
    const char *texts[] = {"", " ", "abc", "1,5", "1e", "1e+", "-", "+", "1.2.3", "0x10", "10 ", "\t1", "1e5000",
                           "- 1", "+-1", "1e1.5", "nan", "inf", ".", "e5", "  10", "-.5e-1", "1e-99999999999"};
    return r.Pick(texts);
}

// k across [-1, 100]: mostly small resistance, as the lessons use it.
std::string Resistance(Random &r, bool &nonNegative)
{
    nonNegative = true;
    const unsigned pick = static_cast<unsigned>(r.Below(100));
    if (pick < 20)
        return "0";
    if (pick < 50)
        return "0." + std::string(r.Below(3), '0') + Digits(r, 1 + static_cast<int>(r.Below(4)));
    if (pick < 62)
        return PlainDecimal(r, 99);
    if (pick < 68)
        return ExponentForm(r, -4, 1);
    nonNegative = false;
    if (pick < 88)
        return r.Percent(90) ? "-0." + Digits(r, 1 + static_cast<int>(r.Below(5))) : "-1";
    if (pick < 91)
        return FarMagnitude(r);
    if (pick < 94)
        return ExtremeMagnitude(r);
    if (pick < 97)
        return Zero(r);
    return Odd(r);
}

// One argument list, with the speed, the resistance, perhaps a picture size
// and perhaps --all, options in any place.
Args NextArgs(Random &r)
{
    std::string v0;
    bool ordinarySpeed = true; // lands within a few picture widths for k >= 0
    // The exact printing of a number far beyond 10^+-300 takes up to a few
    // milliseconds, so such speeds get the smallest pictures, where the body
    // lands in a step or two.
    bool smallPicture = false;
    const unsigned pick = static_cast<unsigned>(r.Below(100));
    if (pick < 38)
        v0 = PlainDecimal(r, 100);
    else if (pick < 53)
        v0 = DoubleRoundingSpeed(r);
    else if (pick < 63)
        v0 = ExponentForm(r, -3, 2);
    else if (pick < 73)
        v0 = "-" + (r.Percent(50) ? PlainDecimal(r, 100) : DoubleRoundingSpeed(r));
    else if (pick < 77)
        v0 = Zero(r);
    else {
        ordinarySpeed = false;
        if (pick < 85) {
            v0 = FarMagnitude(r);
        } else if (pick < 88) {
            v0 = ExtremeMagnitude(r);
            smallPicture = true;
        } else if (pick < 92) {
            v0 = Odd(r);
        } else if (pick < 96) {
            // The curve's failures: 0 / 0, a runaway climb, an overflowing square.
            const char *speeds[] = {"0", "10", "12.5", "1e2466", "1e2467", "50", "1e2000"};
            Args args{r.Pick(speeds), r.Percent(50) ? "-0.02" : "-0.5"};
            return args;
        } else {
            v0 = PlainDecimal(r, 100);
            if (r.Percent(50))
                v0 = "+" + v0;
            else
                v0 = std::string(1 + r.Below(3), ' ') + v0;
        }
    }
    bool nonNegativeK = true;
    const std::string k = Resistance(r, nonNegativeK);

    Args args{v0, k};
    if (smallPicture || r.Percent(45)) {
        const char *sizes[] = {"585x441", "141x41", "142x42", "1000x800", "300x200", "200x100",
                               "640x480", "800x600", "300X200", "150x300", "1920x1080"};
        const char *smallSizes[] = {"141x41", "142x42", "141X300"};
        const char *badSizes[] = {"140x41", "585x40", "100001x41", "585x441x", "585", "x441", "-585x441", "585*441"};
        const bool bad = r.Percent(4);
        std::vector<std::string> option{"--size", bad            ? r.Pick(badSizes)
                                                  : smallPicture ? r.Pick(smallSizes)
                                                                 : r.Pick(sizes)};
        if (bad && r.Percent(20))
            option.pop_back(); // --size without its value
        args.insert(args.begin() + static_cast<std::ptrdiff_t>(r.Below(args.size() + 1)), option.begin(), option.end());
    }
    // Stepping to the landing stays short only where the body surely lands
    // within a few picture widths.
    if (ordinarySpeed && nonNegativeK && r.Percent(8))
        args.insert(args.begin() + static_cast<std::ptrdiff_t>(r.Below(args.size() + 1)), "--all");
    if (r.Percent(1)) {
        const char *extras[] = {"--help", "--verbose", "3", "-h", "--"};
        args.insert(args.begin() + static_cast<std::ptrdiff_t>(r.Below(args.size() + 1)), r.Pick(extras));
    }
    return args;
}

constexpr std::uint64_t kSeed = 0x5652482D44415441ull; // "VRH-DATA"
constexpr int kCorpusSize = 24000;

} // namespace

TEST(BothPaths, SameOutputForAGeneratedCorpus)
{
    Random r(kSeed);
    int mismatches = 0;
    std::map<int, int> byStatus;
    for (int n = 0; n < kCorpusSize; ++n) {
        const Args args = NextArgs(r);
        Outcome x87;
        const std::string report = Compare(args, &x87);
        ++byStatus[x87.status];
        if (!report.empty() && ++mismatches <= 20)
            ADD_FAILURE() << "case " << n << ": " << report;
    }
    EXPECT_EQ(mismatches, 0) << "argument lists whose output differs between the paths";
    // A corpus that only reached one outcome (say, every text refused) would
    // agree without proving anything.
    EXPECT_GT(byStatus[0], kCorpusSize / 2) << "finished drawings";
    EXPECT_GT(byStatus[1], kCorpusSize / 50) << "arithmetic errors";
    EXPECT_GT(byStatus[2], kCorpusSize / 100) << "refused arguments";
}

TEST(BothPaths, SameOutputForChosenArguments)
{
    struct Case {
        const char *name;
        Args args;
        int status; // on both paths
    };
    const Case cases[] = {
        {"the reference throw", {"10", "0.008"}, 0},
        {"t_v a hair below a half hundredth", {"4.95405", "0"}, 0},
        {"halfway speeds at once", {"0.04905", "0.5", "--all"}, 0},
        {"long mantissa", {"123456789012345678901234567890", "-1e-9"}, 1},
        {"readings that end halfway", {"18446744073709551619e-18", "18446744073709551617e-20"}, 0},
        {"subnormal speed", {"1e-4940", "0.008"}, 1},
        {"tiny normal speed", {"1e-2000", "0", "--size", "300x200"}, 0},
        {"huge flight", {"2.2e19", "1e-40"}, 0},
        {"results in the exponent form", {"1e20", "0", "--size", "300x200"}, 0},
        {"huge negative speed", {"-1e300", "0.008"}, 1},
        {"square at the top of the range", {"1e2466", "0"}, 0},
        {"the curve's step overflows", {"1e2466", "0.008"}, 1},
        {"overflowing square", {"1e2467", "0"}, 1},
        {"zero speed", {"0", "0"}, 1},
        {"minus zero speed", {"-0", "0.008"}, 1},
        {"runaway climb", {"10", "-0.02"}, 1},
        {"resistance term overflows", {"10", "1e4931"}, 1},
        {"one column for the flight", {"10", "0", "--size", "141x41"}, 0},
        {"step limit", {"2", "-0.25", "--all"}, 3},
        {"a very wide picture", {"10", "0", "--size", "100000x41"}, 0},
        {"unreadable speed", {"1,5", "0"}, 2},
        {"unreadable resistance", {"10", "1e5000"}, 2},
        {"help", {"--help"}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Outcome x87;
        EXPECT_EQ(Compare(c.args, &x87), "");
        EXPECT_EQ(x87.status, c.status) << Quoted(c.args) << "\n" << x87.err;
    }
}
