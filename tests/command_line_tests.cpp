// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The desktop program's command line: what answers without a window, and
// what opens it.
#include "form/program_command_line.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace vrh {
namespace {

// The outcomes a command line can have here. The window stands for no answer at all, so a damaged
// link counts as window too.
enum class Answer { window, help, version };

struct CommandLineCase {
    const char *scenario;
    // The arguments without the program's own name, so an empty list is a start with none.
    std::vector<std::string> args;
    Answer answer;
};

// The two rows that mix --help with a link differ only in order and expect different answers: the
// first argument decides.
const CommandLineCase kCommandLines[] = {
    {"no arguments open the window", {}, Answer::window},
    {"a link opens the window", {"v0=10&k=0.008,0,0.1"}, Answer::window},
    {"the page's whole address opens the window", {"https://skola.example/vrh/index.html#v0=10&k=0"}, Answer::window},
    {"--help", {"--help"}, Answer::help},
    {"-h", {"-h"}, Answer::help},
    {"--version", {"--version"}, Answer::version},
    {"--help before a link still helps", {"--help", "v0=10&k=0"}, Answer::help},
    {"a link before --help is read as the link", {"v0=10&k=0", "--help"}, Answer::window},
    {"an unknown option is a damaged link, drawing nothing", {"--helpme"}, Answer::window},
    {"an option's name is not matched in another case", {"--HELP"}, Answer::window},
};

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, AnswersOrOpensTheWindow)
{
    const CommandLineCase &c = GetParam();
    const std::optional<std::string> answer = ProgramCommandLineAnswer(c.args);
    switch (c.answer) {
    // The window is signalled by an empty optional. An empty string would still hold a value and
    // fail here.
    case Answer::window:
        EXPECT_FALSE(answer.has_value());
        break;
    // Comparing whole optionals makes a missing answer fail as a mismatch, with no unchecked
    // dereference.
    case Answer::help:
        EXPECT_EQ(answer, std::optional<std::string>(ProgramHelp()));
        break;
    case Answer::version:
        EXPECT_EQ(answer, std::optional<std::string>(ProgramVersion()));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, CommandLineTest, testing::ValuesIn(kCommandLines),
                         [](const testing::TestParamInfo<CommandLineCase> &info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, and they must be unique: "--help" becomes "__help", so
                             // scenarios differing only in punctuation would collide.
                             std::string name;
                             for (const char c : std::string(info.param.scenario))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// help2man reads the version from the first line, "name version".
TEST(CommandLine, VersionIsTheProgramsNameAndAVersionOnOneLine)
{
    // regex_match must consume the whole text, so "Vrh 1.2.3" without its newline fails, as does a
    // second line.
    EXPECT_TRUE(std::regex_match(ProgramVersion(), std::regex("Vrh [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << ProgramVersion();
}

// The help lists every option that answers, in both languages' sections.
TEST(CommandLine, HelpNamesEveryOptionThatAnswers)
{
    const std::string help = ProgramHelp();
    // Leading spaces and the newline belong to each match, so changed column spacing or trailing
    // text fails; the order of the lines is not checked.
    for (const char *line : {"  --help, -h   tato nápověda\n", "  --version    verze programu\n",
                             "  --help, -h   this help\n", "  --version    the program's version\n"})
        EXPECT_NE(help.find(line), std::string::npos) << line;
}

} // namespace
} // namespace vrh
