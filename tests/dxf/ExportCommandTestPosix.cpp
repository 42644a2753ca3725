// The export command run through the shell, as a user runs it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dxf/DxfTestSupport.h"
#include "dxf/ExportDrawing.h"
#include "io/ProjectFile.h"
#include "model/Project.h"
#include "support/TempFolder.h"

using dunmalet::BuildDrawing;
using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;
using dunmalet::SerializeProject;

namespace fs = std::filesystem;
using namespace dxftest;

namespace {

const std::string kSource = DUNMALET_SOURCE_DIR;
const std::string kExample = kSource + "/examples/with-errors.dml";
const std::string kDoneExample = kSource + "/tests/dxf/data/example-done.dml";

using TempDir = TempFolder;

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct CliRun {
    int exitCode;
    std::string err;
};

// Runs the command through the shell with its error output sent to a file in dir, which is read
// once the command has ended. args is pasted in as it stands, so blanks in it separate arguments.
CliRun RunCli(const TempDir& dir, const std::string& args)
{
    const std::string errFile = dir / "stderr.txt";
    const int status = std::system((std::string(DUNMALET_CLI) + " export " + args + " 2>" + errFile).c_str());
    // An exit status exists only after a normal exit; a command ended by a signal gives -1, which
    // matches no expected code.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(errFile)};
}

}  // namespace

TEST(ExportCommand, WritesTheDrawingOfADoneProject)
{
    TempDir dir;
    const CliRun run = RunCli(dir, kDoneExample + " -o " + (dir / "out.dxf"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    Project p;
    ASSERT_EQ(OpenProjectFromPath(p, kDoneExample), OpenOutcome::Read);
    // The file must equal, byte for byte, the drawing built in this process from the same project.
    EXPECT_EQ(ReadFile(dir / "out.dxf"), BuildDrawing(p));
}

TEST(ExportCommand, RefusesAsTheMainWindowDoes)
{
    TempDir dir;
    Project empty;
    std::ofstream(dir / "empty.dml", std::ios::binary) << SerializeProject(empty);

    struct Case { std::string args; int exitCode; std::string message; };
    // Code 1 is a refusal with its reason, code 2 a wrong command line: no output named, or a
    // second input. An empty message means the error text is not checked.
    const Case cases[] = {
        {dir / "empty.dml" + " -o " + (dir / "x.dxf"), 1, "Нет исходных данных\n"},
        {kExample + " -o " + (dir / "x.dxf"), 1, "Ошибки в расчете: строка 8\n"},
        {kDoneExample + " -o " + (dir / "no/such/folder.dxf"), 1,
         "Не удалось создать файл :( " + (dir / "no/such/folder.dxf") + ": "},
        {kDoneExample, 2, ""},
        {kDoneExample + " extra.dml -o " + (dir / "x.dxf"), 2, ""},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(dir, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args;
        if (!c.message.empty()) {
            // Compares the beginning alone, since the message for a file that cannot be created
            // goes on with a reason after the colon.
            EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << c.args << "\n" << run.err;
        }
    }
    // Checked after the loop, so it covers the cases that name x.dxf together.
    EXPECT_FALSE(fs::exists(dir / "x.dxf"));
}
