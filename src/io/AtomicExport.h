#pragma once

#include <functional>
#include <string>

namespace dunmalet {

class ByteOutput;

// What an export to a file gives back.
enum ExportResult {
    kExportDone = 0,
    kExportNoSections = 1,   // nothing is written
    kExportCannotCreate = -1,
    kExportStopped = 2,      // the progress asked to stop; nothing is written
};

// How writing an export's bytes to an output ended.
enum class WriteOutcome { Written, Stopped, WriteFailed };

// Writes what write gives to path as it is made, replacing an existing file only once the new one
// is complete: a failed or stopped export leaves the previous file as it was and nothing beside it.
// Gives kExportDone, kExportStopped or kExportCannotCreate; for the last, *error (when given) is the
// system's reason of the first step that failed.
int ExportAtomically(const std::string& path, const std::function<WriteOutcome(ByteOutput&)>& write, int* error);

}  // namespace dunmalet
