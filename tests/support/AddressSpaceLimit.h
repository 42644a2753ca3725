#pragma once

// POSIX only: a test that runs a piece of work in a child process whose address space may grow
// only a little, so that a reader which allocates what hostile input claims fails there.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <new>

enum class LimitedRun { Passed, Failed, OutOfMemory, Died };

// Runs `work` in a forked child allowed `extra` bytes of address space beyond what it holds.
inline LimitedRun RunWithinMemory(std::size_t extra, const std::function<bool()>& work)
{
    const pid_t pid = fork();
    if (pid == 0) {
        std::ifstream statm("/proc/self/statm");
        std::size_t pages = 0;
        statm >> pages;
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + extra;
        setrlimit(RLIMIT_AS, &limit);
        try {
            _exit(work() ? 0 : 1);
        } catch (const std::bad_alloc&) {
            _exit(2);
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status)) return LimitedRun::Died;
    switch (WEXITSTATUS(status)) {
    case 0: return LimitedRun::Passed;
    case 1: return LimitedRun::Failed;
    default: return LimitedRun::OutOfMemory;
    }
}
