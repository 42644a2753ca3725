#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/RunCommand.h"

namespace {

// Runs the command-line tool through the shell; stderr is folded into the output when asked.
CommandResult Cli(const std::string& args, bool withStderr = false, const std::string& env = "")
{
    return RunCommand(env + " '" DUNMALET_CLI "' " + args + (withStderr ? " 2>&1" : " 2>/dev/null"));
}

const std::string kExample = "'" DUNMALET_SOURCE_DIR "/examples/with-errors.dml'";

TEST(Cli, CalcListsEverySectionAndTheFailureMessages)
{
    const CommandResult r = Cli("calc " + kExample);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Выполнен"), std::string::npos);
    EXPECT_NE(r.out.find("Ошибка"), std::string::npos);
    EXPECT_NE(r.out.find("Не выполняется условие на продавливание"), std::string::npos);
    EXPECT_NE(r.out.find("Количество сечений 8   Ошибок 1"), std::string::npos);
}

TEST(Cli, JsonCarriesSettingsMaterialsAndSectionsWithTheirScheme)
{
    const CommandResult r = Cli("calc " + kExample + " --json");
    ASSERT_EQ(r.status, 0);
    for (const char* key : {"\"settings\": {", "\"materials\": {", "\"rbtSer\": 1.1",
                            "\"sections\": [", "\"scheme\": {", "\"loadCase\": 5", "\"cageWeight\": ",
                            "\"longitudinalMessage\": \"В продольном направлении:\\nНе выполняется"})
        EXPECT_NE(r.out.find(key), std::string::npos) << key;
}

// Every value of the sample project as its own calculation leaves it, each section with the scheme
// values of its own longitudinal calculation, reals in their shortest round-trip form.
TEST(Cli, JsonOfTheSampleProjectIsUnchanged)
{
    std::ifstream in(DUNMALET_SOURCE_DIR "/tests/cli/data/with-errors.json", std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Cli("calc " + kExample + " --json").out, expected);
}

// A full disk is a failure, not a truncated listing reported as success.
TEST(Cli, JsonThatCannotBeWrittenFails)
{
    EXPECT_EQ(Cli("calc " + kExample + " --json >/dev/full").status, 1);
}

// The commands that only calculate start without Qt; the dynamic loader lists every library it maps.
TEST(Cli, CommandsThatDrawNothingDoNotLoadQt)
{
    for (const std::string& args : {"calc " + kExample, "calc " + kExample + " --json", "report " + kExample + " --row 1",
                                   "export " + kExample + " -o /nonexistent/x.dxf", "check " + kExample,
                                   "table " + kExample + " -o -", std::string("import /nonexistent/x.csv -o /nonexistent/x.dml")}) {
        const CommandResult r = RunCommand("LD_DEBUG=libs '" DUNMALET_CLI "' " + args + " 2>&1 >/dev/null");
        EXPECT_NE(r.out.find("libstdc++"), std::string::npos) << args;
        EXPECT_EQ(r.out.find("libQt6"), std::string::npos) << args;
    }
}

// The JSON and the table read the same under a Russian locale, which writes decimal commas.
TEST(Cli, OutputDoesNotFollowTheLocale)
{
    const CommandResult c = Cli("calc " + kExample + " --json", false, "LC_ALL=C");
    const CommandResult ru = Cli("calc " + kExample + " --json", false, "LC_ALL=ru_RU.UTF-8");
    EXPECT_EQ(c.out, ru.out);
    EXPECT_EQ(Cli("calc " + kExample, false, "LC_ALL=C").out, Cli("calc " + kExample, false, "LC_ALL=ru_RU.UTF-8").out);
}

TEST(Cli, ReportOfADoneAndAFailedRow)
{
    const CommandResult done = Cli("report " + kExample + " --row 1");
    EXPECT_EQ(done.status, 0);
    EXPECT_EQ(done.out.rfind("\t\t\tСечение №\t1\n\nМарка каркаса\t\t1\n\n", 0), 0u) << done.out;
    const CommandResult failed = Cli("report " + kExample + " --row 8");
    EXPECT_EQ(failed.out.rfind("\t\t\tСечение №\t8\n\nОшибки в расчете:\n\nВ продольном направлении:\n", 0), 0u);
    EXPECT_EQ(Cli("report " + kExample + " --row 9").status, 2);
}

TEST(Cli, FilesThatAreNotProjectsAreRefusedWithTheProgramsMessage)
{
    CommandResult r = Cli("calc /nonexistent/x.dml", true);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.rfind("Невозможно открыть файл. /nonexistent/x.dml: ", 0), 0u) << r.out;
    r = Cli("calc '" DUNMALET_SOURCE_DIR "/README.md'", true);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Неправильный формат файла. " DUNMALET_SOURCE_DIR "/README.md\n");
    EXPECT_EQ(Cli("frobnicate").status, 2);
    EXPECT_EQ(Cli("calc").status, 2);
}

}  // namespace

// The example a new user opens has every section done, so the drawing can be made from it.
TEST(Cli, TheExampleProjectIsDoneAndExports)
{
    const std::string example = "'" DUNMALET_SOURCE_DIR "/examples/example.dml'";
    const CommandResult calc = Cli("calc " + example);
    EXPECT_EQ(calc.out.rfind("Заказ 24-117, ", 0), 0u) << calc.out;
    EXPECT_NE(calc.out.find("Количество сечений 8   Ошибок 0"), std::string::npos);
    const CommandResult drawing = Cli("export " + example + " -o -");
    EXPECT_EQ(drawing.status, 0);
    EXPECT_EQ(drawing.out.rfind("  0\r\nSECTION\r\n", 0), 0u) << drawing.out.substr(0, 40);
}
