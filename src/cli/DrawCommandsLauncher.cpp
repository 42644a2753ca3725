// The commands that draw run in a separate executable, so that the commands that only calculate
// start without loading Qt. Each forwards its whole command line, which the helper parses as the
// tool itself would.
#include "cli/DrawCommandsLauncher.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/CliCommon.h"
#include "cli/Commands.h"

namespace {

// Beside the executable in the build tree; in the program's libexec folder when installed.
std::string HelperPath()
{
    const std::string dir = ExecutableFolder();
    const std::string beside = dir + "/" + kDrawHelperFile;
    if (IsExecutableFile(beside)) return beside;
    return dir + "/" DUNMALET_CLI_HELPER_DIR "/" + kDrawHelperFile;
}

int RunInDrawingHelper(char** argv)
{
    const std::string helper = HelperPath();
    std::fflush(stdout);
    const int code = RunProgram(helper, argv);
    if (code >= 0) return code;
    const int error = errno;
    PrintError(std::string(argv[1]) + ": " + helper + ": " + std::strerror(error));
    return kExitFailure;
}

}  // namespace

int RunScheme(int, char** argv, int) { return RunInDrawingHelper(argv); }
int RunPrintSection(int, char** argv, int) { return RunInDrawingHelper(argv); }
int RunPrintTable(int, char** argv, int) { return RunInDrawingHelper(argv); }
int RunDrawing(int, char** argv, int) { return RunInDrawingHelper(argv); }
