// The reason an export that could not be written gives, whichever step failed: the file's creation,
// a block written as the drawing is made, or the final rename.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "dxf/DxfTestSupport.h"
#include "dxf/ExportDrawing.h"
#include "support/TempFolder.h"

using dunmalet::ExportDrawing;
using dunmalet::kExportCannotCreate;
using dunmalet::Project;

namespace fs = std::filesystem;
using namespace dxftest;

namespace {

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The export of project to target in a child process with a file size limit (0: none); its exit
// status is the reason it gave, 255 when it did not fail as it cannot create the file.
int ReasonInChild(Project& project, const std::string& target, rlim_t sizeLimit)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (sizeLimit) {
            const rlimit limit{sizeLimit, sizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        int error = 0;
        const int result = ExportDrawing(project, target, nullptr, &error);
        _exit(result == kExportCannotCreate && error > 0 && error < 255 ? error : 255);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(ExportFailure, TellsTheReasonOfTheStepThatFailedAndLeavesThePreviousFile)
{
    TempFolder dir;
    std::ofstream(dir / "previous.dxf", std::ios::binary) << "previous";
    fs::create_directory(dir / "folder.dxf");
    // A thousand sections make about 20 MB, written in several blocks: the limit fails a later one.
    Project p;
    for (int i = 1; i <= 1000; ++i) AddDoneSection(p, i, 2 + i % 5);

    const struct {
        const char* what;
        std::string target;
        rlim_t sizeLimit;
        int reason;
    } cases[] = {
        {"no such folder", dir / "missing/a.dxf", 0, ENOENT},
        {"a file for a folder", dir / "previous.dxf/a.dxf", 0, ENOTDIR},
        {"a folder for the file", dir / "folder.dxf", 0, EISDIR},
        {"the disk full after the first blocks", dir / "previous.dxf", 9u << 20, EFBIG},
        {"the disk full at once", dir / "previous.dxf", 4096, EFBIG},
    };
    for (const auto& c : cases) {
        const int reason = ReasonInChild(p, c.target, c.sizeLimit);
        EXPECT_EQ(reason, c.reason) << c.what << ": " << (reason > 0 && reason < 255 ? std::strerror(reason) : "no reason");
        EXPECT_EQ(ReadFile(dir / "previous.dxf"), "previous") << c.what;
    }
    // Nothing is left beside the files that were there.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2);
}
