#pragma once

#include <cstdio>
#include <optional>

#include <QtGlobal>

// What the program answers on its command line before any window: "--help" and "--version" print
// their texts as the command-line tool does and end the program (the exit status is returned);
// nothing for a command line that opens the window.
std::optional<int> AnswerCommandLine(int argc, char** argv, std::FILE* out);

// Passes every message of the toolkit to the handler that was installed before, but the note that
// the runtime folder is not set, which a program started from a plain shell would print each time
// although it is harmless.
void QuietenRuntimeFolderNote();
