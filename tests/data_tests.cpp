// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Tests of vrh-data, the CSV companion: its blocks, its rows (the drawing's
// own points), its bounds, its messages and exit statuses. The exact top and
// the functions it is made of have their own tests (elementary_tests.cpp).
#include "cli/data_command.h"
#include "throw/trajectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <streambuf>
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
        {"three values", {"10", "0.008", "3"}, 2, {"příliš mnoho", "too many arguments", "\"3\""}, {"give v0"},
         nullptr},
        {"unreadable v0", {"abc", "0"}, 2, {"invalid v0: \"abc\""}, {}, nullptr},
        {"decimal comma in k", {"10", "0,008"}, 2, {"invalid k: \"0,008\""}, {}, nullptr},
        {"long argument cut", {hundred, "0"}, 2, {"\"" + forty + "…\""}, {forty + "q"}, nullptr},
        {"40 characters shown whole", {forty, "0"}, 2, {"\"" + forty + "\""}, {"…"}, nullptr},
        {"41 characters cut after 40", {forty + "x", "0"}, 2, {"\"" + forty + "…\""}, {"qx"}, nullptr},
        {"cut between characters", {accented, "0"}, 2, {"\"" + fortyAccented + "…\""}, {fortyAccented + "ž"}, nullptr},
        {"control characters hidden", {"1\x1b[2J", "0"}, 2, {"\"1?[2J\""}, {"\x1b"}, nullptr},
        {"broken UTF-8 hidden", {"1\xC3", "0"}, 2, {"\"1?\""}, {"\xC3\""}, nullptr},
        {"unknown option", {"10", "0", "--colour"}, 2, {"unknown option \"--colour\""}, {}, nullptr},
        {"--size without its value", {"10", "0", "--size"}, 2,
         {"--size", "141 to 100000", "41 to 100000", "141 až 100000"}, {}, nullptr},
        {"--size too small", {"10", "0", "--size", "140x41"}, 2,
         {"\"140x41\"", "width 141 to 100000, height 41 to 100000"}, {}, nullptr},
        {"--size too low", {"10", "0", "--size", "585x40"}, 2, {"\"585x40\""}, {}, nullptr},
        {"--size too wide", {"10", "0", "--size", "100001x441"}, 2, {"\"100001x441\""}, {}, nullptr},
        {"--size with a tail", {"10", "0", "--size", "585x441x"}, 2, {"\"585x441x\""}, {}, nullptr},
        {"--size beyond int", {"10", "0", "--size", "99999999999999999999x441"}, 2, {"--size"}, {}, nullptr},
        {"--size at its least", {"10", "0", "--size", "141x41"}, 0, {}, {}, "0,0,10,0,40,-18"},
        {"a negative value is no option", {"-5", "0.01"}, 0, {}, {}, "0,0,-5,0,40,382"},
        {"-- ends the options", {"--", "-5", "0.01"}, 0, {}, {}, "0,0,-5,0,40,382"},
        {"options before --", {"--size", "300x200", "--", "10", "0"}, 0, {}, {}, "0,0,10,0,40,141"},
        {"after -- an option is a value", {"--", "--all", "0"}, 2, {"invalid v0: \"--all\""}, {}, nullptr},
        {"after -- a value too many", {"10", "0", "--", "--size"}, 2, {"too many arguments", "\"--size\""}, {},
         nullptr},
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
