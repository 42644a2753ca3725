/*
 * Starts the drawing helper as a child process on Windows, waits for it and returns its exit code.
 * Paths and arguments are UTF-8 outside and converted to wide text for the system calls.
 */
#include "cli/DrawCommandsLauncher.h"

#include <windows.h>

#include <cerrno>
#include <vector>

#include "cli/ArgumentQuoting.h"
#include "io/WideText.h"

using dunmalet::FailWithLastError;
using dunmalet::Utf8FromWide;
using dunmalet::WideFromUtf8;

const char* const kDrawHelperFile = "dunmalet-cli-draw.exe";

std::string ExecutableFolder()
{
    std::vector<wchar_t> path(32768);
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A result equal to the buffer size means the path was cut off, so it is treated as unknown.
    if (n == 0 || n >= path.size()) return {};
    const std::string p = Utf8FromWide(std::wstring_view(path.data(), n));
    const auto slash = p.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : p.substr(0, slash);
}

bool IsExecutableFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(WideFromUtf8(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

int RunProgram(const std::string& path, char** argv)
{
    // The helper's path takes the place of argv[0], and each argument is quoted so that it arrives
    // as one.
    std::string line = QuotedArgument(path);
    for (char** a = argv + 1; *a; ++a) {
        line += ' ';
        line += QuotedArgument(*a);
    }
    // CreateProcessW may write into its command line, so it needs a modifiable buffer.
    std::wstring commandLine = WideFromUtf8(line);
    // The helper writes to the tool's own standard streams.
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    for (HANDLE h : {startup.hStdInput, startup.hStdOutput, startup.hStdError})
        if (h && h != INVALID_HANDLE_VALUE) SetHandleInformation(h, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(WideFromUtf8(path).c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process))
        return FailWithLastError() ? 0 : -1;
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    // Stays 1, a failure, if the exit code cannot be read.
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}
