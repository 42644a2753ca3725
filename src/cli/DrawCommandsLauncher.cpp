// The commands that draw run in a separate executable, so that the commands that only calculate
// start without loading Qt. Each forwards its whole command line, which the helper parses as the
// tool itself would.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "cli/CliCommon.h"
#include "cli/Commands.h"

namespace {

constexpr char kHelperName[] = "dunmalet-cli-draw";

std::string ExecutableFolder()
{
    std::vector<char> path(4096);
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0) return {};
    std::string p(path.data(), static_cast<size_t>(n));
    const auto slash = p.rfind('/');
    return slash == std::string::npos ? std::string() : p.substr(0, slash);
}

// Beside the executable in the build tree; in the program's libexec folder when installed.
std::string HelperPath()
{
    const std::string dir = ExecutableFolder();
    const std::string beside = dir + "/" + kHelperName;
    if (access(beside.c_str(), X_OK) == 0) return beside;
    return dir + "/" DUNMALET_CLI_HELPER_DIR "/" + kHelperName;
}

int RunInDrawingHelper(char** argv)
{
    const std::string helper = HelperPath();
    std::fflush(stdout);
    execv(helper.c_str(), argv);
    const int error = errno;
    PrintError(std::string(argv[1]) + ": " + helper + ": " + std::strerror(error));
    return kExitFailure;
}

}  // namespace

int RunScheme(int, char** argv, int) { return RunInDrawingHelper(argv); }
int RunPrintSection(int, char** argv, int) { return RunInDrawingHelper(argv); }
int RunPrintTable(int, char** argv, int) { return RunInDrawingHelper(argv); }
int RunDrawing(int, char** argv, int) { return RunInDrawingHelper(argv); }
