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

// The example a new user opens is done and meets every rule its sections' geometry allows. Two
// remain: the 80 cm grillage of section 7 needs side-face bars its cages do not have, and the 40 cm
// grillage of section 8 is too low for its end piles' 400 kN (Fc = 222.08 kN).
TEST(CliCheck, TheExampleMeetsEveryRuleItsGeometryAllows)
{
    const std::string example = "'" DUNMALET_SOURCE_DIR "/examples/example.dml'";
    const CommandResult text = Cli("check " + example);
    EXPECT_EQ(text.status, 0);
    const std::string findings = text.out.substr(text.out.find("\n\n") + 2);
    EXPECT_EQ(findings,
              "Сечение 7:\n"
              "    расстояние по высоте между продольными стержнями у боковых граней (h > 700 мм) 650 мм > 400 мм; "
              "у каждой боковой грани нужно продольных стержней не менее 1\n"
              "Сечение 8:\n"
              "    продавливание крайней сваей: Fc = 222.08 кН < N = 400.00 кН\n"
              "\n"
              "Остальные сечения удовлетворяют требованиям\n");

    const std::string json = Cli("check " + example + " --json").out;
    size_t failing = 0;
    for (size_t at = json.find("\"ok\": false"); at != std::string::npos; at = json.find("\"ok\": false", at + 1)) ++failing;
    EXPECT_EQ(failing, 2u) << "no ratio of bottom or top and no other finding fails";
    for (const char* piece : {"\"rule\": \"side-bars\",\n          \"clause\": \"СП 63.13330.2018 п. 10.3.8\",\n"
                              "          \"value\": 650,\n          \"limit\": 400,\n          \"unit\": \"мм\",\n"
                              "          \"ok\": false,",
                              "\"rule\": \"end-piles\",\n          \"clause\": \"СП 63.13330.2018 п. 8.1.46–8.1.52\",\n"
                              "          \"value\": 222.075,\n          \"limit\": 400,\n          \"unit\": \"кН\",\n"
                              "          \"ok\": false,"})
        EXPECT_NE(json.find(piece), std::string::npos) << piece;
}
