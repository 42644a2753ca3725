#pragma once

#include <string>

// How the tool starts its drawing helper on this system.

// The helper's file name.
extern const char* const kDrawHelperFile;
// The folder of the running executable; empty when it cannot be told.
std::string ExecutableFolder();
// Whether an executable file is at the path.
bool IsExecutableFile(const std::string& path);
// Runs the program at `path` with the arguments of argv after its first, on the same standard
// streams, and returns its exit code (on the POSIX systems it takes this process's place and
// returns only when that failed). -1 with errno set when it could not be started.
int RunProgram(const std::string& path, char** argv);
