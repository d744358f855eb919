// Tests of vrh-data, the CSV companion: its blocks, its rows (the drawing's
// own points), its bounds, its messages and exit statuses, and the exact top
// with the square root, arc tangent and logarithm written for it. Expected
// reals are written as their 80 bits (true values rounded to the nearest), so
// the tables hold on either arithmetic path; on the x87 path the platform's
// libm also judges many random arguments.
#include "cli/data_command.h"
#include "cli/exact_top.h"
#include "model/arithmetic.h"
#include "model/constants.h"
#include "model/decimal.h"
#include "model/reading.h"
#include "model/trajectory.h"
#include "tests/real_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#if !VRH_SOFT_ARITHMETIC
#include <cmath>
#endif

using namespace vrh;

namespace {

struct Result {
    int status;
    std::vector<std::string> lines;
    std::string err;
};

Result RunData(std::vector<std::string> args)
{
    std::ostringstream out, err;
    Result r{RunDataCommand(args, out, err), {}, err.str()};
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        r.lines.push_back(line);
    return r;
}

// The pixel point at the end of a step row.
std::string Point(const std::string &row)
{
    const std::size_t y = row.rfind(',');
    const std::size_t x = row.rfind(',', y - 1);
    return row.substr(x + 1);
}

using test::Full;

Real Read(const char *text)
{
    const std::optional<Real> x = ReadReal(text);
    EXPECT_TRUE(x.has_value()) << text;
    return x.value_or(constants::kZero);
}

// Within four units of 2^-64 of the true value (relative, about 2.2e-19),
// judged in the model's own arithmetic; exact zeros must match exactly.
testing::AssertionResult CloseTo(Real got, RealBits want)
{
    using namespace detail;
    const Real w = FromBits(want);
    const Real tolerance = QuietMul(Abs(w), FromBits({0x3FFF - 62, 0x8000000000000000}));
    const Real difference = Abs(QuietAdd(got, Negate(w)));
    if (IsFinite(got) && SignBit(got) == SignBit(w) && detail::LessEqual(difference, tolerance))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << Full(got) << ", want " << Full(w);
}

// Keeps only the count of lines and the last one: for the million rows of a
// run that reaches the step limit.
class TailBuffer : public std::streambuf {
public:
    std::int64_t lines = 0;
    std::string last;

protected:
    int_type overflow(int_type c) override
    {
        if (c == traits_type::eof())
            return c;
        if (c == '\n') {
            ++lines;
            last = current_;
            current_.clear();
        } else {
            current_ += static_cast<char>(c);
        }
        return c;
    }

private:
    std::string current_;
};

} // namespace

TEST(DataCommand, ReferenceThrow)
{
    const Result r = RunData({"10", "0.008"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_GE(r.lines.size(), 6u);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.lines[0], "t_v,h_max,t_top,h_top");
    // atan(10 sqrt(0.008)) / (10 sqrt(0.008)) and ln(1.8) / 0.16, each the
    // extended value nearest to the true top.
    EXPECT_EQ(r.lines[1], "1.02,5.10,0.81586032219254724649,3.6736666556382438012");
    EXPECT_EQ(r.lines[2], "");
    EXPECT_EQ(r.lines[3], "step,t,v,h,x,y");
    EXPECT_EQ(r.lines[4], "0,0,10,0,40,382");
    // Every number exactly, to 21 digits: the same bytes on either path.
    EXPECT_EQ(r.lines[5], "1,0.00458142917683171265243,9.91753427481702917214,0.0454364808888752782495,41,378");
    // The drawing's points: (41, 378), (42, 374), (43, 371) ... (395, 382).
    EXPECT_EQ(Point(r.lines[6]), "42,374");
    EXPECT_EQ(Point(r.lines[7]), "43,371");
    EXPECT_EQ(r.lines.size(), 4u + 1 + 355);
    EXPECT_EQ(Point(r.lines.back()), "395,382");
    EXPECT_EQ(r.lines.back().substr(0, 4), "355,");
}

TEST(DataCommand, TopsInClosedForm)
{
    struct Case {
        const char *v0;
        const char *k;
        const char *line;
    };
    const Case cases[] = {
        {"10", "0", "1.02,5.10,1,5"},  // v0/10 and v0^2/20
        {"2", "-0.25", "0.20,0.20,,"}, // never turns: no top
        // atanh(0.5)/1 = 0.549306144334054845696..., ln(0.75)/-0.2 = 1.438410362258904637191...
        {"5", "-0.01", "0.51,1.27,0.54930614433405484568,1.43841036225890463727"},
        // A negative v0: t changes its sign, h does not.
        {"-10", "0.008", "-1.02,5.10,-0.81586032219254724649,3.6736666556382438012"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.v0) + " " + c.k);
        const Result r = RunData({c.v0, c.k});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.lines[1], c.line);
    }
}

TEST(DataCommand, RowsAreBounded)
{
    // Never lands: as in the drawing, the rows end once the curve has left
    // the picture (585 wide) on the right.
    const Result edge = RunData({"2", "-0.25"});
    ASSERT_EQ(edge.status, 0);
    EXPECT_EQ(Point(edge.lines.back()), "588,-1496");
    // k v0^2 = -0.975: the curve lands far right of the picture. A smaller
    // picture ends the rows at its own edge; --all goes on until it lands.
    const Result small = RunData({"5", "-0.039", "--size", "300x200"});
    EXPECT_EQ(Point(small.lines.back()), "303,-308");
    const Result all = RunData({"5", "-0.039", "--all"});
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(Point(all.lines.back()), "1162,384");
}

TEST(DataCommand, StepLimitWithAllIsReported)
{
    // Never turns, so never lands: --all stops at the model's step limit,
    // says so and ends with 3, the rows up to there printed.
    TailBuffer tail;
    std::ostream out(&tail);
    std::ostringstream err;
    const int status = RunDataCommand({"2", "-0.25", "--all"}, out, err);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(tail.lines, 4 + 1 + kMaxCurveSteps);
    EXPECT_EQ(tail.last.substr(0, 8), "1000000,");
    EXPECT_NE(err.str().find("nedopadlo"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("had not landed after 1000000 steps"), std::string::npos) << err.str();
}

TEST(DataCommand, ArithmeticErrorsKeepTheRowsBefore)
{
    const Result zero = RunData({"0", "0"});
    EXPECT_EQ(zero.status, 1);
    EXPECT_EQ(zero.err, "Invalid floating point operation.\n");
    EXPECT_EQ(zero.lines.back(), "0,0,0,0,40,382");

    const Result runaway = RunData({"10", "-0.02"});
    EXPECT_EQ(runaway.status, 1);
    EXPECT_EQ(runaway.err, "Invalid floating point operation.\n");
    EXPECT_EQ(Point(runaway.lines.back()), "186,24647656");

    const Result overflow = RunData({"1e4932", "0"});
    EXPECT_EQ(overflow.status, 1);
    EXPECT_EQ(overflow.err, "Floating point overflow.\n");
    EXPECT_TRUE(overflow.lines.empty());
}

TEST(DataCommand, ArgumentsAndTheirMessages)
{
    const std::string hundred(100, 'q');
    const std::string forty(40, 'q');
    // 45 two-byte characters: cut after 40 of them, never inside one.
    std::string accented;
    for (int i = 0; i < 45; ++i)
        accented += "ž";
    std::string fortyAccented;
    for (int i = 0; i < 40; ++i)
        fortyAccented += "ž";

    struct Case {
        const char *name;
        std::vector<std::string> args;
        int status;
        std::vector<std::string> inErr; // each must appear in the message
        std::vector<std::string> notInErr;
        const char *firstRow; // the step block's first row, for status 0
    };
    const Case cases[] = {
        {"no arguments", {}, 2, {"zadejte v0 a k", "give v0 and k"}, {"too many"}, nullptr},
        {"one value", {"10"}, 2, {"give v0 and k"}, {"too many"}, nullptr},
        {"three values", {"10", "0.008", "3"}, 2, {"příliš mnoho", "too many arguments", "\"3\""}, {"give v0"}, nullptr},
        {"unreadable v0", {"abc", "0"}, 2, {"invalid v0: \"abc\""}, {}, nullptr},
        {"decimal comma in k", {"10", "0,008"}, 2, {"invalid k: \"0,008\""}, {}, nullptr},
        {"long argument cut", {hundred, "0"}, 2, {"\"" + forty + "…\""}, {forty + "q"}, nullptr},
        {"40 characters shown whole", {forty, "0"}, 2, {"\"" + forty + "\""}, {"…"}, nullptr},
        {"41 characters cut after 40", {forty + "x", "0"}, 2, {"\"" + forty + "…\""}, {"qx"}, nullptr},
        {"cut between characters", {accented, "0"}, 2, {"\"" + fortyAccented + "…\""}, {fortyAccented + "ž"}, nullptr},
        {"control characters hidden", {"1\x1b[2J", "0"}, 2, {"\"1?[2J\""}, {"\x1b"}, nullptr},
        {"broken UTF-8 hidden", {"1\xC3", "0"}, 2, {"\"1?\""}, {"\xC3\""}, nullptr},
        {"unknown option", {"10", "0", "--colour"}, 2, {"unknown option \"--colour\""}, {}, nullptr},
        {"--size without its value", {"10", "0", "--size"}, 2, {"--size", "141 to 100000", "41 to 100000", "141 až 100000"}, {}, nullptr},
        {"--size too small", {"10", "0", "--size", "140x41"}, 2, {"\"140x41\"", "width 141 to 100000, height 41 to 100000"}, {}, nullptr},
        {"--size too low", {"10", "0", "--size", "585x40"}, 2, {"\"585x40\""}, {}, nullptr},
        {"--size too wide", {"10", "0", "--size", "100001x441"}, 2, {"\"100001x441\""}, {}, nullptr},
        {"--size with a tail", {"10", "0", "--size", "585x441x"}, 2, {"\"585x441x\""}, {}, nullptr},
        {"--size beyond int", {"10", "0", "--size", "99999999999999999999x441"}, 2, {"--size"}, {}, nullptr},
        {"--size at its least", {"10", "0", "--size", "141x41"}, 0, {}, {}, "0,0,10,0,40,-18"},
        {"a negative value is no option", {"-5", "0.01"}, 0, {}, {}, "0,0,-5,0,40,382"},
        {"-- ends the options", {"--", "-5", "0.01"}, 0, {}, {}, "0,0,-5,0,40,382"},
        {"options before --", {"--size", "300x200", "--", "10", "0"}, 0, {}, {}, "0,0,10,0,40,141"},
        {"after -- an option is a value", {"--", "--all", "0"}, 2, {"invalid v0: \"--all\""}, {}, nullptr},
        {"after -- a value too many", {"10", "0", "--", "--size"}, 2, {"too many arguments", "\"--size\""}, {}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = RunData(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        for (const std::string &text : c.inErr)
            EXPECT_NE(r.err.find(text), std::string::npos) << "missing " << text << " in " << r.err;
        for (const std::string &text : c.notInErr)
            EXPECT_EQ(r.err.find(text), std::string::npos) << "unexpected " << text << " in " << r.err;
        if (c.status == 2) {
            EXPECT_TRUE(r.lines.empty());
            EXPECT_NE(r.err.find("vrh-data --help"), std::string::npos) << r.err;
        }
        if (c.firstRow) {
            ASSERT_GE(r.lines.size(), 5u);
            EXPECT_EQ(r.lines[4], c.firstRow);
            EXPECT_EQ(r.err, "");
        }
    }
}

TEST(DataCommand, HelpInCzechAndEnglish)
{
    for (const char *option : {"--help", "-h"}) {
        const Result r = RunData({"10", option});
        EXPECT_EQ(r.status, 0);
        std::string text;
        for (const std::string &line : r.lines)
            text += line + '\n';
        for (const char *part : {"Vypíše jako CSV", "Prints the numbers", "Kód ukončení", "Exit status",
                                 "šířka 141 až 100000", "width 141 to 100000", "3  s --all", "3  with --all",
                                 "konec voleb", "end of the options"})
            EXPECT_NE(text.find(part), std::string::npos) << option << ": " << part;
    }
}

TEST(ExactTop, AgainstTrueValues)
{
    struct Case {
        const char *name;
        const char *v0;
        const char *k;
        RealBits t;
        RealBits h;
    };
    // The true tops of the inputs as read, rounded to the nearest extended.
    const Case cases[] = {
        {"k = 0", "10", "0", {0x3FFF, 0x8000000000000000}, {0x4001, 0xA000000000000000}},
        {"small k", "10", "0.000001", {0x3FFE, 0xFFFDD0CB03460EAB}, {0x4001, 0x9FFDF3BF381C043C}},
        {"tiny k: the first terms of the series", "10", "1e-15", {0x3FFE, 0xFFFFFFFFFFF69E15}, {0x4001, 0x9FFFFFFFFFF73433}},
        {"the reference throw", "10", "0.008", {0x3FFE, 0xD0DC38D9EBC78966}, {0x4000, 0xEB1D5ABF97CE0C20}},
        {"large k", "10", "1000", {0x3FF7, 0xA270CC2909E58CB3}, {0x3FF4, 0x96E70042B3F0FE3A}},
        {"huge k v0^2", "1e6", "1e6", {0x3FF2, 0xA4B5BE28207BEBAC}, {0x3FEC, 0x8B124CB3877F874A}},
        {"negative k", "5", "-0.01", {0x3FFE, 0x8C9F53D5681854BB}, {0x3FFF, 0xB81DD4AC1093B8B2}},
        {"negative k, k v0^2 = -0.975", "5", "-0.039", {0x3FFF, 0xA410C879B391D876}, {0x4001, 0x9756B1641663226D}},
        {"negative k, k v0^2 = -0.999999", "1000", "-0.000000999999", {0x4008, 0xBE05CC68229014B8}, {0x4012, 0xA8A5837FB0C38117}},
        {"negative k, k v0^2 = -1 + 1e-15 exactly", "1", "-0.999999999999999", {0x3FFF, 0xE5EB9CFA6A08B28A}, {0x3FFF, 0xDD0C4EFAD2BE719E}},
        // Here k v0 and (k v0) v0 are rounded, and 1 + k v0^2 is about 1e-15.
        {"negative k, k v0^2 rounded near -1", "7", "-0.0204081632653061", {0x4002, 0xC8A591E5CA1E572D}, {0x4005, 0xA8C5E7F16105B4DB}},
        {"negative k, k v0^2 rounded nearer -1", "3", "-0.1111111111111111", {0x4001, 0xB77E8271410DD9F1}, {0x4003, 0x84A145F52BB08F7B}},
        {"negative v0", "-10", "0.008", {0xBFFE, 0xD0DC38D9EBC78966}, {0x4000, 0xEB1D5ABF97CE0C20}},
        {"negative v0 and k", "-5", "-0.01", {0xBFFE, 0x8C9F53D5681854BB}, {0x3FFF, 0xB81DD4AC1093B8B2}},
        {"zero v0", "0", "0.5", {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}},
        {"small v0, huge k", "1e-3", "1e20", {0x3FDB, 0x8A2B2FBF02BEFC7F}, {0x3FBD, 0x983B29FB4F258E02}},
        {"k so large that 20 k overflows", "1", "1e4931", {0x1FFE, 0x8AB3D7B9987FFDD4}, {0x000B, 0xD31111D86028EA25}},
        {"far in the range", "1e2400", "1e-4000", {0x59F0, 0x9196CA7163413F7E}, {0x73ED, 0x96E96DDACBF7BE63}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.v0 + " " + c.k);
        const std::optional<Top> top = ExactTop(Read(c.v0), Read(c.k));
        ASSERT_TRUE(top.has_value());
        EXPECT_TRUE(CloseTo(top->t, c.t)) << "t";
        EXPECT_TRUE(CloseTo(top->h, c.h)) << "h";
    }
}

TEST(ExactTop, NothingWhenTheBodyNeverTurns)
{
    const char *const cases[][2] = {
        {"2", "-0.25"},        // k v0^2 = -1 exactly
        {"10", "-0.02"},       // -2
        {"-10", "-0.02"},      // the sign of v0 does not matter
        {"1e3000", "-1e-4900"}, // -10^1100
    };
    for (const auto &c : cases)
        EXPECT_FALSE(ExactTop(Read(c[0]), Read(c[1])).has_value()) << c[0] << " " << c[1];
}

TEST(ExactTop, OutOfRangeIsNotFinite)
{
    // t = atan(10^1530)/(10^-2469) = 1.57e2469; h = ln(10^3060)/(2 10^-4939)
    // overflows.
    const std::optional<Top> top = ExactTop(Read("1e4000"), Read("1e-4940"));
    ASSERT_TRUE(top.has_value());
    EXPECT_TRUE(detail::IsFinite(top->t)) << Full(top->t);
    EXPECT_FALSE(detail::IsFinite(top->h)) << Full(top->h);
}

TEST(Elementary, ExactCases)
{
    using namespace elementary;
    using Function = Real (*)(Real);
    struct Case {
        const char *name;
        Function f;
        RealBits x;
        RealBits want;
    };
    const RealBits nan{0xFFFF, 0xC000000000000000};
    const Case cases[] = {
        {"Sqrt(4)", Sqrt, {0x4001, 0x8000000000000000}, {0x4000, 0x8000000000000000}},
        {"Sqrt(2), rounded down", Sqrt, {0x4000, 0x8000000000000000}, {0x3FFF, 0xB504F333F9DE6484}},
        {"Sqrt(smallest subnormal)", Sqrt, {0x0000, 0x0000000000000001}, {0x1FE0, 0xB504F333F9DE6484}},
        {"Sqrt(largest finite)", Sqrt, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x5FFE, 0xFFFFFFFFFFFFFFFF}},
        {"Sqrt(-0)", Sqrt, {0x8000, 0x0000000000000000}, {0x8000, 0x0000000000000000}},
        {"Sqrt(infinity)", Sqrt, {0x7FFF, 0x8000000000000000}, {0x7FFF, 0x8000000000000000}},
        {"Sqrt(-1)", Sqrt, {0xBFFF, 0x8000000000000000}, nan},
        {"Atan(1)", Atan, {0x3FFF, 0x8000000000000000}, {0x3FFE, 0xC90FDAA22168C235}},
        {"Atan(-1)", Atan, {0xBFFF, 0x8000000000000000}, {0xBFFE, 0xC90FDAA22168C235}},
        {"Atan(infinity)", Atan, {0x7FFF, 0x8000000000000000}, {0x3FFF, 0xC90FDAA22168C235}},
        {"Atan(largest finite)", Atan, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x3FFF, 0xC90FDAA22168C235}},
        {"Atan(smallest subnormal)", Atan, {0x0000, 0x0000000000000001}, {0x0000, 0x0000000000000001}},
        {"Atan(-0)", Atan, {0x8000, 0x0000000000000000}, {0x8000, 0x0000000000000000}},
        {"Log1p(1)", Log1p, {0x3FFF, 0x8000000000000000}, {0x3FFE, 0xB17217F7D1CF79AC}},
        {"Log1p(-0)", Log1p, {0x8000, 0x0000000000000000}, {0x8000, 0x0000000000000000}},
        {"Log1p(smallest subnormal)", Log1p, {0x0000, 0x0000000000000001}, {0x0000, 0x0000000000000001}},
        {"Log1p(-1 + 2^-64) = -64 ln 2", Log1p, {0xBFFE, 0xFFFFFFFFFFFFFFFF}, {0xC004, 0xB17217F7D1CF79AC}},
        {"Log1p(-1)", Log1p, {0xBFFF, 0x8000000000000000}, {0xFFFF, 0x8000000000000000}},
        {"Log1p(-2)", Log1p, {0xC000, 0x8000000000000000}, nan},
        {"Log1p(infinity)", Log1p, {0x7FFF, 0x8000000000000000}, {0x7FFF, 0x8000000000000000}},
    };
    for (const Case &c : cases) {
        const Real got = c.f(FromBits(c.x));
        if (c.want == nan)
            EXPECT_TRUE(detail::IsNan(got)) << c.name << ": " << Full(got);
        else
            EXPECT_EQ(BitsOf(got), c.want) << c.name << ": got " << Full(got) << ", want " << Full(FromBits(c.want));
    }
}

TEST(Elementary, AgainstTrueValues)
{
    using namespace elementary;
    struct Case {
        const char *name;
        Real (*f)(Real);
        RealBits x;
        RealBits want;
    };
    // The arguments are the extended values nearest to the named decimals.
    const Case cases[] = {
        {"Atan(0.3)", Atan, {0x3FFD, 0x999999999999999A}, {0x3FFD, 0x9539D330F5782F19}},
        {"Atan(1e-10)", Atan, {0x3FDD, 0xDBE6FECEBDEDD5BF}, {0x3FDD, 0xDBE6FECEBDEDD5BF}},
        {"Atan(3)", Atan, {0x4000, 0xC000000000000000}, {0x3FFF, 0x9FE0BB5BD42AFFEC}},
        {"Atan(-7.5)", Atan, {0xC001, 0xF000000000000000}, {0xBFFF, 0xB81867CA018CB71A}},
        {"Atan(1e10)", Atan, {0x4020, 0x9502F90000000000}, {0x3FFF, 0xC90FDAA1EA6F0281}},
        {"Atan(1e300)", Atan, {0x43E3, 0xBF21E44003ACDD2D}, {0x3FFF, 0xC90FDAA22168C235}},
        {"Log1p(1e-10)", Log1p, {0x3FDD, 0xDBE6FECEBDEDD5BF}, {0x3FDD, 0xDBE6FECE8EB493A6}},
        {"Log1p(-0.3)", Log1p, {0xBFFD, 0x999999999999999A}, {0xBFFD, 0xB69E192709FA762A}},
        {"Log1p(0.4)", Log1p, {0x3FFD, 0xCCCCCCCCCCCCCCCD}, {0x3FFD, 0xAC4616C899A47D2E}},
        {"Log1p(-0.75)", Log1p, {0xBFFE, 0xC000000000000000}, {0xBFFF, 0xB17217F7D1CF79AC}},
        {"Log1p(3)", Log1p, {0x4000, 0xC000000000000000}, {0x3FFF, 0xB17217F7D1CF79AC}},
        {"Log1p(1e300)", Log1p, {0x43E3, 0xBF21E44003ACDD2D}, {0x4008, 0xACB1A23FC3FDA9AB}},
        {"Log1p(-0.9999999)", Log1p, {0xBFFE, 0xFFFFFE5280D65435}, {0xC003, 0x80F1DC21F5535FD8}},
        {"Log1p(1e-4000)", Log1p, {0x0C17, 0x9C3D73864F3805C0}, {0x0C17, 0x9C3D73864F3805C0}},
        {"Log1p(largest finite)", Log1p, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x400C, 0xB17217F7D1CF79AC}},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(CloseTo(c.f(FromBits(c.x)), c.want)) << c.name;
}

#if !VRH_SOFT_ARITHMETIC

namespace {

// A random long double m * 2^e, m in [1, 2), e in [least, most].
long double RandomReal(std::mt19937_64 &random, int least, int most)
{
    const std::uint64_t mantissa = random() | std::uint64_t{1} << 63;
    const int e = least + static_cast<int>(random() % static_cast<std::uint64_t>(most - least + 1));
    return FromBits({static_cast<std::uint16_t>(0x3FFF + e), mantissa});
}

// |got - want| <= 1e-18 |want|: a few units of 2^-64 of ours plus libm's own.
testing::AssertionResult Within1e18(long double got, long double want)
{
    if (std::fabs(got - want) <= 1e-18L * std::fabs(want))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << Full(got) << ", libm " << Full(want);
}

} // namespace

TEST(Elementary, AsLibmForRandomArguments)
{
    std::mt19937_64 random(12345);
    for (int i = 0; i < 20000; ++i) {
        // Square roots are rounded once, exactly as the x87's own.
        const long double x = RandomReal(random, -16382, 16383);
        ASSERT_EQ(BitsOf(elementary::Sqrt(x)), BitsOf(std::sqrt(x))) << Full(x);

        const long double a = (random() & 1 ? -1 : 1) * RandomReal(random, -70, 70);
        ASSERT_TRUE(Within1e18(elementary::Atan(a), std::atan(a))) << "Atan " << Full(a);

        // ln(1 + y) over (-1, 0) and up to 2^70.
        const long double y = random() & 1 ? -RandomReal(random, -70, -1) : RandomReal(random, -70, 70);
        ASSERT_TRUE(Within1e18(elementary::Log1p(y), std::log1p(y))) << "Log1p " << Full(y);
    }
}

TEST(ExactTop, AsLibmForRandomThrows)
{
    // libm on the formulas as written, away from k v0^2 = -1, where the
    // formulas as written lose digits (and ours do not).
    std::mt19937_64 random(99);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 20000; ++i) {
        const long double v0 = (random() & 1 ? -1 : 1) * std::pow(10.0L, -1 + 4 * unit(random));
        const long double k = (random() & 1 ? -1 : 1) * std::pow(10.0L, -9 + 10 * unit(random));
        const long double kv2 = k * v0 * v0;
        if (kv2 < -0.75L)
            continue;
        const std::optional<Top> top = ExactTop(v0, k);
        ASSERT_TRUE(top.has_value());
        const long double root = std::sqrt(std::fabs(k));
        const long double t =
            k > 0 ? std::atan(v0 * root) / (10 * root) : std::atanh(v0 * root) / (10 * root);
        const long double h = std::log1p(kv2) / (20 * k);
        ASSERT_TRUE(Within1e18(top->t, t)) << "t of v0 " << Full(v0) << ", k " << Full(k);
        ASSERT_TRUE(Within1e18(top->h, h)) << "h of v0 " << Full(v0) << ", k " << Full(k);
    }
}

#endif
