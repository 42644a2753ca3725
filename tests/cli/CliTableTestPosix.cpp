// `table` and `import`: the section table out to a spreadsheet and back into a project.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/RunCommand.h"

namespace fs = std::filesystem;

namespace {

CommandResult Cli(const std::string& args, bool withStderr = false)
{
    // Left folded out, stderr is dropped, so `out` holds standard output alone and can be compared
    // byte for byte with a file.
    return RunCommand("'" DUNMALET_CLI "' " + args + (withStderr ? " 2>&1" : " 2>/dev/null"));
}

std::string Slurp(const fs::path& p)
{
    // Binary mode keeps the byte order mark and line ends as written. A file that cannot be opened
    // reads as an empty string, not as an error.
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class CliTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep tests that run side by side out of each other's
        // files; clearing the folder first drops whatever an earlier process with the same id left
        // there.
        dir = fs::temp_directory_path() /
              ("cli-table-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The full path in single quotes, ready for the shell, so `name` must not contain an
    // apostrophe itself.
    std::string Q(const std::string& name) const { return "'" + (dir / name).string() + "'"; }

    const std::string example = "'" DUNMALET_SOURCE_DIR "/examples/with-errors.dml'";
    fs::path dir;
};

TEST_F(CliTable, TableThenImportGivesBackTheSameSections)
{
    ASSERT_EQ(Cli("table " + example + " -o " + Q("t.csv")).status, 0);
    // Seven bytes: three of the UTF-8 byte order mark, three of "№" and one of the separator.
    EXPECT_EQ(Slurp(dir / "t.csv").substr(0, 7), "\xEF\xBB\xBF№;");
    ASSERT_EQ(Cli("import " + Q("t.csv") + " -o " + Q("back.dml") + " --settings " + example).status, 0);
    // The same inputs under the same settings: the same table, results and all.
    EXPECT_EQ(Cli("calc " + Q("back.dml") + " --json").out, Cli("calc " + example + " --json").out);
    // Comparing standard output with the saved file checks two things at once: the round trip
    // loses nothing, and "-o -" gives the same bytes as a named file.
    EXPECT_EQ(Cli("table " + Q("back.dml") + " -o -").out, Slurp(dir / "t.csv"));
    EXPECT_EQ(Cli("import " + Q("t.csv") + " -o - --settings " + example).out, Slurp(dir / "back.dml"));
}

// A decimal point for spreadsheets of other languages: "," between cells then, and the same table.
TEST_F(CliTable, TheDecimalPointTableReadsBackAsTheCommaOne)
{
    ASSERT_EQ(Cli("table " + example + " -o " + Q("comma.csv") + " --decimal-point ,").status, 0);
    EXPECT_EQ(Slurp(dir / "comma.csv"), Cli("table " + example + " -o -").out);
    // This call also covers the "--option=value" spelling and the option standing before "-o".
    ASSERT_EQ(Cli("table " + example + " --decimal-point=. -o " + Q("point.csv")).status, 0);
    const std::string point = Slurp(dir / "point.csv");
    EXPECT_EQ(point.substr(0, 7), "\xEF\xBB\xBF№,");
    EXPECT_EQ(point.find(';'), std::string::npos);
    // Import is not told which decimal point the table uses; it has to find that out from the
    // table.
    ASSERT_EQ(Cli("import " + Q("point.csv") + " -o " + Q("back.dml") + " --settings " + example).status, 0);
    EXPECT_EQ(Cli("table " + Q("back.dml") + " -o -").out, Slurp(dir / "comma.csv"));
}

TEST_F(CliTable, ImportWithoutSettingsTakesTheDefaults)
{
    ASSERT_EQ(Cli("table " + example + " -o " + Q("t.csv")).status, 0);
    ASSERT_EQ(Cli("import " + Q("t.csv") + " -o " + Q("back.dml")).status, 0);
    // The order number comes from the default settings, while the eight sections come from the
    // table.
    const std::string json = Cli("calc " + Q("back.dml") + " --json").out;
    EXPECT_NE(json.find("\"orderNumber\": \"1\""), std::string::npos);
    EXPECT_NE(Cli("calc " + Q("back.dml")).out.find("Количество сечений 8"), std::string::npos);
}

TEST_F(CliTable, ABadTableWritesNoFileAndSaysWhy)
{
    std::ofstream(dir / "bad.csv") << "№;Расчетная cхема\n1;однопрол.;60;50;51;300;прямоуг.;1;3;4450;25;25;1;4;200;90;0;2500\n"
                                      "2;0;29;50;51;120;0;1;3;5950;25;25;2;6;250;110;0;2500\n";
    // An existing target shows that a refused import leaves the old contents alone.
    std::ofstream(dir / "old.dml") << "previous";
    const CommandResult r = Cli("import " + Q("bad.csv") + " -o " + Q("old.dml"), true);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Строка 3, столбец «Ширина ростверка»: Введите целое число между 30 и 500\n");
    EXPECT_EQ(Slurp(dir / "old.dml"), "previous");

    struct Case {
        std::string args;
        int status;
        std::string message;
    } const cases[] = {
        {"import /nonexistent.csv -o " + Q("x.dml"), 1,
         "Невозможно открыть файл. /nonexistent.csv: No such file or directory\n"},
        {"import /dev/zero -o " + Q("x.dml"), 1, "Невозможно открыть файл. /dev/zero: не обычный файл\n"},
        {"import /tmp -o " + Q("x.dml"), 1, "Невозможно открыть файл. /tmp: Is a directory\n"},
        {"import " + Q("bad.csv") + " -o " + Q("x.dml") + " --settings /nonexistent.dml", 1,
         "Невозможно открыть файл. /nonexistent.dml: No such file or directory\n"},
        {"import " + Q("bad.csv"), 2, "Использование: dunmalet-cli import TABLE.csv -o OUT.dml [--settings FROM.dml]\n"},
        {"table " + example, 2, "Использование: dunmalet-cli table FILE.dml -o OUT.csv [--decimal-point ,|.]\n"},
        {"table " + example + " -o " + Q("x.csv") + " --decimal-point ';'", 2,
         "Использование: dunmalet-cli table FILE.dml -o OUT.csv [--decimal-point ,|.]\n"},
    };
    for (const Case& c : cases) {
        const CommandResult got = Cli(c.args, true);
        EXPECT_EQ(got.status, c.status) << c.args;
        EXPECT_EQ(got.out, c.message) << c.args;
    }
    // The failing imports above name x.dml as their target, and none may leave it behind.
    EXPECT_FALSE(fs::exists(dir / "x.dml"));
}

}  // namespace
