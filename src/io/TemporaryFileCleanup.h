#pragma once

#include <string>

namespace dunmalet {

// Named temporary files that an interrupting SIGINT, SIGTERM or SIGHUP removes before the process
// ends the way the signal would have ended it. A signal the process ignores or handles itself is
// left alone.
namespace tmpcleanup {

// Registers the file `name` (one path component) in the folder open as `dirFd`; returns a slot
// for Release, or -1 when every slot is taken (the file then has no cleanup on a signal).
int Register(int dirFd, const std::string& name);
// The file is gone or complete: a signal no longer removes it.
void Release(int slot);

}  // namespace tmpcleanup

}  // namespace dunmalet
