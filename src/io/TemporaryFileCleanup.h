#pragma once

#include <string>

namespace dunmalet {

// Named temporary files that an interrupting signal removes before the process ends the way the
// signal would have ended it: every signal whose default action ends the process. A signal the
// process ignores or handles itself is left alone.
namespace tmpcleanup {

// Sets the handlers up, once, and ignores SIGXFSZ where it is at its default, so that a write over
// the file size limit fails with "File too large" rather than ending the process without a word.
// Register does it too; a program calls it first to have no signal's default end a write.
void InstallHandlers();

// Registers the file `name` (one path component) in the folder open as `dirFd`; returns a slot
// for Release, or -1 when every slot is taken (the file then has no cleanup on a signal).
int Register(int dirFd, const std::string& name);
// The file is gone or complete: a signal no longer removes it.
void Release(int slot);

}  // namespace tmpcleanup

}  // namespace dunmalet
