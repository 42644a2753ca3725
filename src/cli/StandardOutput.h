#pragma once

#include <string>
#include <string_view>

#include "io/ByteOutput.h"

// Text for a terminal: control characters (C0, DEL and the C1 range) become blanks, so that a
// value read from a file cannot move the cursor, ring the bell or split a line. With
// keepLayout, line feeds and tabs of the program's own layout stay.
std::string Printable(std::string_view utf8, bool keepLayout = false);

// Flushes and closes standard output after a command; a write that failed at any point (a full
// disk, /dev/full) turns a successful exit code into a failure with the reason on stderr.
int FinishStandardOutput(int exitCode);

// Runs a command line of the tool to its end: an allocation failure ends it with "Недостаточно
// памяти" and exit 1 (files are written atomically, so no part of its output remains), and
// standard output is finished as above. Returns the exit code.
int RunToCompletion(int (*commandLine)(int, char**), int argc, char** argv);

// "Не удалось записать в стандартный вывод: <the system's reason>" on stderr (EIO when none is known).
void PrintStandardOutputError(int reason);

// Standard output as a byte output: a command's output goes out piece by piece as it is made, so
// that memory stays as small as for a file. A failure midway leaves what went out before it.
class StandardOutputBytes : public dunmalet::ByteOutput {
public:
    bool Write(std::string_view bytes) override;
    // Flushes what is buffered; false when this or any write failed.
    bool Finish();
    // The reason of the first failed write (an errno value), 0 while none has failed; kept here
    // because the writes may be made on another thread.
    int Error() const { return error_; }

private:
    bool Failed();
    int error_ = 0;
};
