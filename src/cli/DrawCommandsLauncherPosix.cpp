/*
 * Finds the running executable through /proc and replaces this process with the helper.
 */
#include "cli/DrawCommandsLauncher.h"

#include <unistd.h>

#include <vector>

const char* const kDrawHelperFile = "dunmalet-cli-draw";

std::string ExecutableFolder()
{
    std::vector<char> path(4096);
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0) return {};
    std::string p(path.data(), static_cast<size_t>(n));
    const auto slash = p.rfind('/');
    return slash == std::string::npos ? std::string() : p.substr(0, slash);
}

bool IsExecutableFile(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

int RunProgram(const std::string& path, char** argv)
{
    // On success this does not return, and unflushed stdio output is lost, so the caller flushes
    // first.
    execv(path.c_str(), argv);
    return -1;
}
