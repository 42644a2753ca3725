/*
 * Runs the command-line program through the shell and checks what its commands share: how options
 * are written, exit codes, messages, help and output to files or standard output. The fixture
 * builds project files with the library in a scratch folder, and the tests hand those to the
 * program and compare status, text and files. Exit 2 means the command line was wrong, exit 1 that
 * the work itself failed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "calc/SectionCalculator.h"
#include "io/ProjectFile.h"
#include "model/Project.h"
#include "support/RunCommand.h"
#include "support/SectionFixtures.h"

using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;
using dunmalet::SaveOutcome;
using dunmalet::SaveProjectToPath;
using dunmalet::SectionCalculator;

namespace {

// Ends in a blank, so a command name can be appended directly.
const std::string kCli = "'" DUNMALET_CLI "' ";
const std::string kWithErrors = "'" DUNMALET_SOURCE_DIR "/examples/with-errors.dml'";

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A scratch folder with a project of done sections and one whose rows 8 and 9 fail.
struct CliConventions : ::testing::Test {
    std::string dir;
    // This and twoFailed already carry their shell quotes, while dir does not: paths built from
    // dir need quotes of their own wherever a blank could occur.
    std::string done;
    std::string twoFailed;

    void SetUp() override
    {
        // mkdtemp writes the unique name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/dunmalet-cli-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        Project project;
        for (int i = 1; i <= 2; ++i) project.AppendSection() = MakeSection(kTypical, i);
        project.Recount();
        for (const auto& s : project.Sections()) SectionCalculator::Calculate(project, *s);
        ASSERT_EQ(SaveProjectToPath(project, dir + "/done.dml"), SaveOutcome::Written);
        done = "'" + dir + "/done.dml'";

        Project failing;
        ASSERT_EQ(OpenProjectFromPath(failing, DUNMALET_SOURCE_DIR "/examples/with-errors.dml"), OpenOutcome::Read);
        // SectionAt counts from 0, so this copies row 8, the failed one, to the end as row 9. That
        // gives the export message two rows to name.
        failing.AppendSection() = *failing.SectionAt(7);
        failing.Recount();
        for (const auto& s : failing.Sections()) SectionCalculator::Calculate(failing, *s);
        ASSERT_EQ(SaveProjectToPath(failing, dir + "/failing.dml"), SaveOutcome::Written);
        twoFailed = "'" + dir + "/failing.dml'";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

}  // namespace

// Usage errors: exit 2 with a Russian reason on stderr, and nothing written.
TEST_F(CliConventions, UsageErrorsAreRefusedBeforeAnythingIsWritten)
{
    // OUT/ stands for the scratch folder and is filled in before the run. The short and long forms
    // of an option count as one: -o followed by --output is a repeat, and the message names the
    // spelling met second.
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"report " + kWithErrors + " --row 1 --row 2", "Параметр --row указан дважды"},
        {"report " + kWithErrors + " --row=1 --row 2", "Параметр --row указан дважды"},
        {"export " + done + " -o OUT/a.dxf -o OUT/b.dxf", "Параметр -o указан дважды"},
        {"export " + done + " -o OUT/x.pdf", "export: имя выходного файла должно оканчиваться на .dxf: "},
        {"export " + done + " -o OUT/dxf", "должно оканчиваться на .dxf"},
        {"export " + done + " -o", "Параметру -o нужно значение"},
        {"export " + done + " -o OUT/a.dxf --output=OUT/b.dxf", "Параметр --output указан дважды"},
        {"export " + done + " --output", "Параметру --output нужно значение"},
        {"calc " + done + " --output=OUT/a.dxf", "Параметр --output не принимает значения"},
        {"calc " + done + " --json=yes", "Параметр --json не принимает значения"},
        {"calc " + done + " --json --json", "Параметр --json указан дважды"},
        {"calc " + done + " --frob", "Неизвестный параметр: --frob"},
        {"report " + done, "Нужен параметр --row K"},
        {"report " + done + " --row 3", "Нет строки таблицы 3 (сечений в проекте: 2)"},
    };
    for (const auto& c : cases) {
        std::string args = c.args;
        // Replaces every occurrence, as some cases name two outputs.
        for (auto at = args.find("OUT/"); at != std::string::npos; at = args.find("OUT/"))
            args.replace(at, 4, dir + "/");
        // The order of the redirections matters: stderr first joins the captured pipe, then stdout
        // alone is dropped. The other way round both would go to /dev/null and the message would
        // be lost.
        const CommandResult r = RunCommand(kCli + args + " 2>&1 >/dev/null");
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << "\n" << r.out;
    }
    // Covers each output name used above; one of them existing would mean the file was opened
    // before the options were checked.
    for (const char* name : {"a.dxf", "b.dxf", "x.pdf", "dxf"})
        EXPECT_FALSE(std::filesystem::exists(dir + "/" + name)) << name;
}

// "--opt=value" means "--opt value"; an extension in capitals fits; "-o -" is standard output.
TEST_F(CliConventions, OptionFormsAndStandardOutput)
{
    EXPECT_EQ(RunCommand(kCli + "report " + kWithErrors + " --row=2").out,
              RunCommand(kCli + "report " + kWithErrors + " --row 2").out);
    const std::string file = dir + "/DRAWING.DXF";
    ASSERT_EQ(RunCommand(kCli + "export " + done + " -o '" + file + "'").status, 0);
    // This output becomes the reference for all the spellings below, so it is first matched byte
    // for byte with the file.
    const CommandResult piped = RunCommand(kCli + "export " + done + " -o -");
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.out, ReadFile(file));

    // Every spelling of the output, and "--" before arguments that look like options.
    for (const std::string& output : {"-o" + dir + "/a.dxf", "--output " + dir + "/a.dxf", "--output=" + dir + "/a.dxf",
                                      "-o " + dir + "/a.dxf -- " + dir + "/done.dml"}) {
        // Without this a file left by the previous spelling could pass for the output of this one.
        std::filesystem::remove(dir + "/a.dxf");
        // The last spelling brings its own input after "--"; adding done as well would give the
        // command two.
        const std::string input = output.find(" -- ") == std::string::npos ? done : "";
        EXPECT_EQ(RunCommand(kCli + "export " + input + " " + output).status, 0) << output;
        EXPECT_EQ(ReadFile(dir + "/a.dxf"), piped.out) << output;
    }
    // The name starts with a dash, so from inside the folder it can only be passed after "--".
    std::filesystem::copy_file(dir + "/done.dml", dir + "/-v.dml");
    EXPECT_EQ(RunCommand("cd '" + dir + "' && " + kCli + "calc -- -v.dml").out, RunCommand(kCli + "calc " + done).out);
    const CommandResult notHelp = RunCommand("LC_ALL=C " + kCli + "calc -- --help 2>&1");
    // Status 1, not 2: after "--" the word is a file name, and it is the opening of that file that
    // fails.
    EXPECT_EQ(notHelp.status, 1);
    EXPECT_EQ(notHelp.out, "Невозможно открыть файл. --help: No such file or directory\n");

    // The section table and a project made from it, to files and to standard output alike.
    ASSERT_EQ(RunCommand(kCli + "table " + done + " -o '" + dir + "/t.CSV'").status, 0);
    EXPECT_EQ(RunCommand(kCli + "table " + done + " -o -").out, ReadFile(dir + "/t.CSV"));
    ASSERT_EQ(RunCommand(kCli + "import '" + dir + "/t.CSV' -o '" + dir + "/back.dml'").status, 0);
    EXPECT_EQ(RunCommand(kCli + "import '" + dir + "/t.CSV' -o -").out, ReadFile(dir + "/back.dml"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/-"));
}

// Needs no scratch folder, so it stands outside the fixture.
TEST(CliHelp, VersionAndTheUsageOfEachCommand)
{
    for (const char* flag : {"--version", "-V"}) {
        const CommandResult r = RunCommand(kCli + flag);
        EXPECT_EQ(r.status, 0);
        // rfind with position 0 compares only the start of the text, so whatever follows the
        // version is free to change.
        EXPECT_EQ(r.out.rfind("Дунмалет 1.3\ndunmalet-cli 1.3", 0), 0u) << r.out;
    }
    const CommandResult all = RunCommand(kCli + "--help");
    EXPECT_EQ(all.status, 0);
    const std::pair<const char*, const char*> commands[] = {
        {"calc", "FILE.dml"},        {"report", "FILE.dml"},      {"export", "FILE.dml"},
        {"drawing", "FILE.dml"},     {"scheme", "FILE.dml"},      {"print-section", "FILE.dml"},
        {"print-table", "FILE.dml"}, {"table", "FILE.dml"},       {"import", "TABLE.csv"},
        {"check", "FILE.dml"}};
    EXPECT_NE(all.out.find("-o - пишет результат в стандартный вывод"), std::string::npos) << all.out;
    for (const auto& [command, input] : commands) {
        const std::string line = std::string("  dunmalet-cli ") + command + " " + input;
        EXPECT_NE(all.out.find(line), std::string::npos) << command;
        // Its own line only, wherever --help stands.
        const CommandResult own = RunCommand(kCli + command + " x.dml --help");
        // x.dml is only a word on the line, and report gets no --row here, which would otherwise
        // be a usage error: help has to win over such checks.
        EXPECT_EQ(own.status, 0) << command;
        EXPECT_EQ(own.out.rfind("Использование:\n" + line, 0), 0u) << own.out;
        // The search starts just past the newline that ends the heading, so the command's own
        // usage line cannot match and any hit is a second one.
        EXPECT_EQ(own.out.find("\n  dunmalet-cli", own.out.find('\n') + 1), std::string::npos) << own.out;
        // ...and the options of its own usage line, no other command's.
        const std::string usage = own.out.substr(0, own.out.find("Параметры:\n"));
        for (const char* option : {"-o OUT", "--json", "--progress", "--row", "--sheet", "--pages", "--settings",
                                   "--decimal-point"}) {
            // The usage line may give the value of -o another name than OUT, so only "-o " is
            // looked for there.
            const std::string name = option[1] == 'o' ? "-o " : option;
            // In the usage line an option follows a blank, or an opening bracket when it is
            // optional.
            const bool takes = usage.find(" " + name) != std::string::npos || usage.find("[" + name) != std::string::npos;
            // Searching from usage.size() on looks at the option list alone. The comparison works
            // both ways: an option the command takes must be described, and one it does not take
            // must be absent.
            EXPECT_EQ(own.out.find("\n  " + std::string(option), usage.size()) != std::string::npos, takes)
                << command << " " << option << "\n" << own.out;
        }
        // The note on "-o -" belongs only to commands that have -o.
        EXPECT_EQ(own.out.find("-o -") != std::string::npos, usage.find(" -o ") != std::string::npos) << own.out;
    }
    EXPECT_EQ(RunCommand(kCli + "frobnicate 2>&1").out.rfind("Неизвестная команда: frobnicate\n", 0), 0u);
}

// A file error names the path and the reason; a refused export names the failed rows.
TEST_F(CliConventions, MessagesSayWhatAndWhere)
{
    // The reasons after the colon are the system's own texts, which is why the runs below set
    // LC_ALL=C; the program's Russian part does not depend on it.
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"calc '" + dir + "/missing.dml'", "Невозможно открыть файл. " + dir + "/missing.dml: No such file or directory\n"},
        {"calc '" + dir + "'", "Невозможно открыть файл. " + dir + ": Is a directory\n"},
        {"export " + kWithErrors + " -o '" + dir + "/x.dxf'", "Ошибки в расчете: строка 8\n"},
        {"export " + twoFailed + " -o '" + dir + "/x.dxf'", "Ошибки в расчете: строки 8, 9\n"},
        {"export " + done + " -o '" + dir + "/no/x.dxf'",
         "Не удалось создать файл :( " + dir + "/no/x.dxf: No such file or directory\n"},
        // The atomic writer's own refusals carry their reason too.
        {"export " + done + " -o '" + dir + "/ro.dxf'", "Не удалось создать файл :( " + dir + "/ro.dxf: Permission denied\n"},
        {"export " + done + " -o '" + dir + "/loop.dxf'",
         "Не удалось создать файл :( " + dir + "/loop.dxf: Too many levels of symbolic links\n"},
    };
    std::ofstream(dir + "/ro.dxf") << "old";
    std::filesystem::permissions(dir + "/ro.dxf", std::filesystem::perms::owner_read);
    // A link to itself never resolves, which makes the system report too many levels. The
    // read-only file and this link must exist before the loop runs.
    std::filesystem::create_symlink(dir + "/loop.dxf", dir + "/loop.dxf");
    for (const auto& c : cases) {
        const CommandResult r = RunCommand("LC_ALL=C " + kCli + c.args + " 2>&1");
        EXPECT_EQ(r.status, 1) << c.args;
        // The whole output of both streams is compared, so an extra line fails as well.
        EXPECT_EQ(r.out, c.message) << c.args;
    }
}
