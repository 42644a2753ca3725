/*
 * Runs the command-line program through a shell and judges it from outside: exit status, printed
 * text and the files it writes. PDFs are read back with pdfinfo and pdftotext, and script(1)
 * supplies a terminal where one is needed. Each test works in a temporary directory of its own,
 * made before it and removed after. Projects come from the examples or from DoneProject, which
 * calculates and saves as many sections as the test needs. In these tests status 1 goes with a
 * failed calculation and 2 with arguments the program does not accept.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "calc/SectionCalculator.h"
#include "io/ProjectFile.h"
#include "model/Project.h"
#include "support/RunCommand.h"
#include "support/SectionFixtures.h"

using dunmalet::Project;
using dunmalet::SaveOutcome;
using dunmalet::SaveProjectToPath;
using dunmalet::SectionCalculator;

namespace {

// Puts standard error into out as well, so that messages can be searched for there.
CommandResult Shell(const std::string& cmd) { return RunCommand(cmd + " 2>&1"); }

// The program's path is quoted here; args is pasted as it stands, so callers quote the paths in it
// themselves.
CommandResult Cli(const std::string& args) { return Shell("'" DUNMALET_CLI "' " + args); }

// The page count pdfinfo reads, or -1.
int PdfPages(const std::string& path)
{
    const CommandResult r = Shell("pdfinfo '" + path + "'");
    const auto at = r.out.find("Pages:");
    // -1 equals no real page count, so an unreadable PDF fails the comparison in the test. The 6
    // below is the length of "Pages:"; atoi skips the blanks after it.
    if (r.status != 0 || at == std::string::npos) return -1;
    return std::atoi(r.out.c_str() + at + 6);
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct CliPrint : ::testing::Test {
    std::string dir;
    // Already in single quotes, as DoneProject's result is, so both go into a command as they are.
    const std::string example = "'" DUNMALET_SOURCE_DIR "/examples/with-errors.dml'";

    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so it needs an array it may change, not a
        // string literal.
        char tmpl[] = "/tmp/dunmalet-print-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A project of `count` done sections.
    std::string DoneProject(int count)
    {
        Project project;
        for (int i = 1; i <= count; ++i) project.AppendSection() = MakeSection(kTypical, i);
        project.Recount();
        // Calculated before saving, so that the file holds finished sections; print-table refuses
        // a project with failed ones.
        for (const auto& s : project.Sections()) SectionCalculator::Calculate(project, *s);
        const std::string path = dir + "/done.dml";
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void. The
        // name is fixed, so a second call in one test would replace the first project.
        EXPECT_EQ(SaveProjectToPath(project, path), SaveOutcome::Written);
        return "'" + path + "'";
    }
};

}  // namespace

TEST_F(CliPrint, SectionPrintoutHasTwoSheetsOrTheChosenOne)
{
    const std::string out = dir + "/section.pdf";
    ASSERT_EQ(Cli("print-section " + example + " --row 1 -o '" + out + "'").status, 0);
    EXPECT_EQ(PdfPages(out), 2);
    EXPECT_NE(Shell("pdfinfo '" + out + "'").out.find("Сечение N 1"), std::string::npos);
    EXPECT_NE(Shell("pdfinfo '" + out + "'").out.find("595 x 842"), std::string::npos);   // A4 portrait
    // The same file is written again, so a count of one shows that the earlier two sheets were
    // replaced.
    ASSERT_EQ(Cli("print-section " + example + " --row 1 -o '" + out + "' --pages 2-2").status, 0);
    EXPECT_EQ(PdfPages(out), 1);
    // Sheet 2 alone still says it is sheet 2 of 2.
    const CommandResult text = Shell("pdftotext '" + out + "' -");
    EXPECT_NE(text.out.find("Расчетная схема"), std::string::npos);
    // The printout has two sheets, so a range that begins at 3 is refused as a bad argument.
    EXPECT_EQ(Cli("print-section " + example + " --row 1 -o '" + out + "' --pages 3-3").status, 2);
}

TEST_F(CliPrint, TablePrintoutHasFifteenSectionsToASheet)
{
    const std::string out = dir + "/table.pdf";
    // 16 is the smallest count that needs a second sheet: 15 sections on the first and the last
    // one alone on the other. So the text of sheet 2 must hold 16-16 and not 15-15.
    const std::string project = DoneProject(16);
    ASSERT_EQ(Cli("print-table " + project + " -o '" + out + "'").status, 0);
    EXPECT_EQ(PdfPages(out), 2);
    ASSERT_EQ(Cli("print-table " + project + " -o '" + out + "' --pages 2-2").status, 0);
    EXPECT_EQ(PdfPages(out), 1);
    const CommandResult text = Shell("pdftotext '" + out + "' -");
    EXPECT_NE(text.out.find("16-16"), std::string::npos);
    EXPECT_EQ(text.out.find("15-15"), std::string::npos);
}

// --progress writes its line only to a terminal; the printout itself is the same either way.
TEST_F(CliPrint, ProgressLineOnATerminalOnly)
{
    // At fifteen to a sheet, 31 sections make three sheets (15 + 15 + 1), so the progress covers
    // more than one.
    const std::string project = DoneProject(31);
    const std::string plain = dir + "/plain.pdf", quiet = dir + "/quiet.pdf", shown = dir + "/shown.pdf";
    ASSERT_EQ(Cli("print-table " + project + " -o '" + plain + "'").status, 0);
    const CommandResult piped = Shell("'" DUNMALET_CLI "' print-table " + project + " -o '" + quiet + "' --progress 2>&1");
    ASSERT_EQ(piped.status, 0);
    EXPECT_EQ(piped.out.find("Печать"), std::string::npos);
    // script(1) gives the command a terminal.
    const CommandResult terminal = Shell("script -qec \"'" DUNMALET_CLI "' print-table " + project + " -o '" + shown +
                                         "' --progress\" /dev/null");
    // With -e, script returns the status of the command it ran, so this still judges the program.
    ASSERT_EQ(terminal.status, 0);
    EXPECT_NE(terminal.out.find("Печать: 100 %"), std::string::npos) << terminal.out;
    EXPECT_EQ(Shell("pdftotext '" + plain + "' -").out, Shell("pdftotext '" + shown + "' -").out);
}

// The other commands that take --progress: nothing on standard error without a terminal, the line
// on one, and standard output as without the flag (the printout compared as text: its PDF holds the
// time it was made).
TEST_F(CliPrint, ProgressOfTheOtherCommandsLeavesTheirOutputAsItWas)
{
    const std::string done = "'" DUNMALET_SOURCE_DIR "/examples/example.dml'";
    // line is the progress message expected on the terminal; asText chooses a comparison of
    // extracted text instead of bytes.
    const struct {
        std::string args;
        std::string line;
        bool asText;
    } cases[] = {
        {"calc " + done, "Расчет: 100 %", false},
        {"calc " + done + " --json", "Расчет: 100 %", false},
        {"drawing " + done + " -o -", "Сохранение чертежа: 100 %", false},
        {"print-section " + done + " --row 2 -o -", "Печать: 100 %", true},
    };
    const std::string cli = "'" DUNMALET_CLI "' ";
    auto output = [&](const std::string& path, bool asText) {
        return asText ? RunCommand("pdftotext '" + path + "' -").out : ReadFile(path);
    };
    for (const auto& c : cases) {
        const std::string plain = dir + "/plain", piped = dir + "/piped", shown = dir + "/shown";
        // RunCommand and not Shell: the 2>&1 that Shell appends would come after the redirection
        // to the file and send standard error into it too.
        ASSERT_EQ(RunCommand(cli + c.args + " >'" + plain + "'").status, 0) << c.args;
        // The order of the redirections matters. Standard error first goes where standard output
        // points, then standard output alone moves to the file, so out holds standard error only.
        // The other way round, both would end up in the file.
        const CommandResult quiet = RunCommand(cli + c.args + " --progress 2>&1 >'" + piped + "'");
        EXPECT_EQ(quiet.status, 0) << c.args;
        EXPECT_EQ(quiet.out, "") << c.args;
        // script(1) gives the command a terminal for standard error; standard output goes to the file.
        const CommandResult terminal =
            Shell("script -qec \"" + cli + c.args + " --progress >'" + shown + "'\" /dev/null");
        EXPECT_EQ(terminal.status, 0) << c.args;
        EXPECT_NE(terminal.out.find(c.line), std::string::npos) << c.args << ": " << terminal.out;
        const std::string expected = output(plain, c.asText);
        // Guards the two comparisons below: missing or empty files all read as "" and would count
        // as equal.
        EXPECT_NE(expected, "") << c.args;
        EXPECT_EQ(output(piped, c.asText), expected) << c.args;
        EXPECT_EQ(output(shown, c.asText), expected) << c.args;
    }
}

TEST_F(CliPrint, RefusedAsTheWindowRefuses)
{
    // Both commands name the same output file, so the one check at the end shows that neither
    // refusal left a file behind.
    const std::string out = dir + "/refused.pdf";
    CommandResult r = Cli("print-table " + example + " -o '" + out + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("Ошибки в расчете"), std::string::npos);
    r = Cli("print-section " + example + " --row 8 -o '" + out + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("Ошибки в расчете"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(CliPrint, SchemePictureInEachFormat)
{
    // A failed section's scheme is drawn too.
    for (const char* ext : {"png", "svg", "pdf"}) {
        const std::string out = dir + "/scheme." + ext;
        ASSERT_EQ(Cli("scheme " + example + " --row 8 -o '" + out + "'").status, 0) << ext;
        const std::string bytes = ReadFile(out);
        if (std::string(ext) == "png") {
            // A PNG file begins with a byte that is not a letter; its name follows from the second
            // byte on.
            EXPECT_EQ(bytes.substr(1, 3), "PNG");
        }
        if (std::string(ext) == "svg") {
            // Searched for anywhere in the text, since an XML declaration may stand before the svg
            // element.
            EXPECT_NE(bytes.find("<svg"), std::string::npos);
        }
        if (std::string(ext) == "pdf") {
            EXPECT_EQ(PdfPages(out), 1);
        }
    }
    EXPECT_EQ(Cli("scheme " + example + " --row 1 -o '" + dir + "/scheme.bmp'").status, 2);
}

// The drawing commands follow the same conventions: a fitting extension in any case, "-o -" for
// standard output, refusals that name the failed row, and no toolkit notes on stderr.
TEST_F(CliPrint, OutputNamesAndStandardOutput)
{
    const std::string project = DoneProject(2);
    // In turn: two extensions that do not fit a printout, an output given twice, a page range
    // given twice in both spellings, and an extension that does not fit the scheme. Each must end
    // with status 2 and some message.
    for (const std::string& args : {"print-table " + project + " -o '" + dir + "/x.dxf'",
                                   "print-section " + project + " --row 1 -o '" + dir + "/x.png'",
                                   "print-section " + project + " --row 1 -o a.pdf -o b.pdf",
                                   "print-table " + project + " --pages 1-1 --pages=1-1 -o a.pdf",
                                   "scheme " + project + " --row 1 -o '" + dir + "/x.dxf'"}) {
        const CommandResult r = Cli(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.out, "") << args;
    }
    for (const char* name : {"x.dxf", "x.png", "a.pdf", "b.pdf"})
        EXPECT_FALSE(std::filesystem::exists(dir + "/" + name)) << name;

    const CommandResult table = Shell("env -u XDG_RUNTIME_DIR '" DUNMALET_CLI "' print-table " + project +
                                      " -o - 2>'" + dir + "/stderr'");
    EXPECT_EQ(table.status, 0);
    // rfind with position 0 can match only at the start, so this asks whether the output begins
    // with the PDF signature.
    EXPECT_EQ(table.out.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(ReadFile(dir + "/stderr"), "");
    const CommandResult scheme = Shell("env -u XDG_RUNTIME_DIR '" DUNMALET_CLI "' scheme " + project +
                                       " --row=2 -o - 2>'" + dir + "/stderr'");
    EXPECT_EQ(scheme.status, 0);
    // Standard output has no extension to choose a format by; the picture comes as PNG.
    EXPECT_EQ(scheme.out.substr(1, 3), "PNG");
    EXPECT_EQ(ReadFile(dir + "/stderr"), "");
    ASSERT_EQ(Cli("print-section " + project + " --row 1 -o '" + dir + "/S.PDF'").status, 0);
    EXPECT_EQ(PdfPages(dir + "/S.PDF"), 2);

    // out holds both streams, so the exact match also shows that no part of a PDF was sent before
    // the refusal.
    EXPECT_EQ(Cli("print-section " + example + " --row 8 -o -").out, "Ошибки в расчете: строка 8\n");
}
