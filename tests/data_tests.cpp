// Tests of vrh-data, the CSV companion: its blocks, its rows (the drawing's
// own points), its bounds and its errors.
#include "cli/data_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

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

} // namespace

TEST(DataCommand, ReferenceThrow)
{
    const Result r = RunData({"10", "0.008"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_GE(r.lines.size(), 6u);
    EXPECT_EQ(r.lines[0], "t_v,h_max,t_top,h_top");
    EXPECT_EQ(r.lines[1].substr(0, 10), "1.02,5.10,");
    // atan(10 sqrt(0.008)) / (10 sqrt(0.008)) and ln(1.8) / 0.16.
    EXPECT_EQ(r.lines[1].substr(10, 10), "0.81586032");
    EXPECT_NE(r.lines[1].find(",3.67366665563"), std::string::npos);
    EXPECT_EQ(r.lines[2], "");
    EXPECT_EQ(r.lines[3], "step,t,v,h,x,y");
    EXPECT_EQ(r.lines[4], "0,0,10,0,40,382");
    // The drawing's points: (41, 378), (42, 374), (43, 371) ... (395, 382).
    EXPECT_EQ(Point(r.lines[5]), "41,378");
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
        {"10", "0", "1.02,5.10,1,5"},           // v0/10 and v0^2/20
        {"2", "-0.25", "0.20,0.20,,"},          // never turns: no top
        {"5", "-0.01", "0.51,1.27,0.549306144334054845734,1.43841036225890463716"}, // atanh(0.5)/1, ln(0.75)/-0.2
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

TEST(DataCommand, BadArguments)
{
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"10"},
        {"10", "0.008", "3"},
        {"abc", "0"},
        {"10", "0,008"},
        {"10", "0", "--size"},
        {"10", "0", "--size", "100x100"},
        {"10", "0", "--size", "585x441x"},
        {"10", "0", "--colour"},
    };
    for (const auto &args : cases) {
        const Result r = RunData(args);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
        EXPECT_TRUE(r.lines.empty());
        EXPECT_NE(r.err.find("--help"), std::string::npos);
    }
    // A negative value is a value, not an option.
    EXPECT_EQ(RunData({"-10", "-0.001"}).status, 0);
}

TEST(DataCommand, HelpInCzechAndEnglish)
{
    const Result r = RunData({"--help"});
    EXPECT_EQ(r.status, 0);
    std::string text;
    for (const std::string &line : r.lines)
        text += line + '\n';
    EXPECT_NE(text.find("Vypíše jako CSV"), std::string::npos);
    EXPECT_NE(text.find("Prints the numbers"), std::string::npos);
}
