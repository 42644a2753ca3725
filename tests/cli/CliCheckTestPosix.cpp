#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/RunCommand.h"

namespace {

CommandResult Cli(const std::string& args, const std::string& env = "")
{
    return RunCommand(env + " '" DUNMALET_CLI "' " + args + " 2>/dev/null");
}

const std::string kExample = "'" DUNMALET_SOURCE_DIR "/examples/with-errors.dml'";

std::string Data(const char* name)
{
    std::ifstream in(std::string(DUNMALET_SOURCE_DIR "/tests/cli/data/") + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// The sample project: sections 2 to 7 below 0.1 % of b·h0 (section 7: 9 × 0.785 = 7.065 cm² of
// 200 × 71 / 1000 = 14.2), section 8 failed, and every done section with the short free ends and the
// thin top cover of the default settings. A Russian locale, whose decimal mark is a comma, changes
// nothing.
TEST(CliCheck, TextAndJsonOfTheSampleProject)
{
    for (const char* env : {"LC_ALL=C", "LC_ALL=ru_RU.UTF-8"}) {
        SCOPED_TRACE(env);
        EXPECT_EQ(Cli("check " + kExample, env).out, Data("with-errors-check.txt"));
        EXPECT_EQ(Cli("check " + kExample + " --json", env).out, Data("with-errors-check.json"));
    }
    const CommandResult text = Cli("check " + kExample);
    EXPECT_EQ(text.status, 0) << "a finding is no failure of the command";
    EXPECT_NE(text.out.find("\nСечение 7:\n    нижняя арматура 9Ø10 A-III (A400): 7.07 см² (0.05 %) < 14.20 см² "
                            "(0.10 % b·h0, b·h0 = 200 × 71.0 см²)\n"),
              std::string::npos);

    const CommandResult json = Cli("check " + kExample + " --json");
    EXPECT_EQ(json.status, 0);
    for (const char* piece : {"\"row\": 7,\n      \"number\": 7,\n      \"bottom\": {\n        \"provided\": 7.065,\n"
                              "        \"required\": 14.2,\n        \"ratio\": 0.04975352112676056,\n        \"ok\": false",
                              "\"row\": 8,\n      \"number\": 8,\n      \"bottom\": null,\n      \"top\": null,\n"
                              "      \"findings\": [\n      ]",
                              // The side faces of the 80 cm grillage: 800 − 90 − 40 = 670 mm between its bars.
                              "\"rule\": \"side-bars\",\n          \"clause\": \"СП 63.13330.2018 п. 10.3.8\",\n"
                              "          \"value\": 670,\n          \"limit\": 400,\n          \"unit\": \"мм\",\n"
                              "          \"ok\": false,"})
        EXPECT_NE(json.out.find(piece), std::string::npos) << piece;
}

TEST(CliCheck, ExitCodes)
{
    const struct { std::string args; int status; } cases[] = {
        {"check '" DUNMALET_SOURCE_DIR "/no-such-project.dml'", 1},
        {"check '" DUNMALET_SOURCE_DIR "/README.md'", 1},   // not a project file
        {"check " + kExample + " >/dev/full", 1},
        {"check " + kExample + " --json >/dev/full", 1},
        {"check", 2},
        {"check " + kExample + " --xml", 2},
        {"check " + kExample + " " + kExample, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(Cli(c.args).status, c.status) << c.args;
}
