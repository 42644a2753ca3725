#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

// Runs a shell command and collects what it prints on stdout (add "2>&1" to fold in stderr).
struct CommandResult {
    int status = -1;  // the exit code, or -1 when the command did not exit normally
    std::string out;
};

inline CommandResult RunCommand(const std::string& cmd)
{
    CommandResult r;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
    const int st = pclose(pipe);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}
