/*
 * Runs the caller's write against a temporary file and commits only when it reports Written,
 * turning each outcome into an export result.
 */
#include "io/AtomicExport.h"

#include "io/AtomicFile.h"
#include "io/AtomicFileOutput.h"

namespace dunmalet {

int ExportAtomically(const std::string& path, const std::function<WriteOutcome(ByteOutput&)>& write, int* error)
{
    AtomicFileWriter file(path);
    // Sets *error only on failure; a finished or stopped export leaves it untouched.
    const auto cannotCreate = [&] {
        if (error) *error = file.Error();
        return kExportCannotCreate;
    };
    if (!file.Ok()) return cannotCreate();
    AtomicFileOutput out(file);
    // Returning without a commit removes what was written.
    switch (write(out)) {
    case WriteOutcome::Stopped: return kExportStopped;
    case WriteOutcome::WriteFailed: return cannotCreate();
    case WriteOutcome::Written: break;
    }
    return file.Commit() ? kExportDone : cannotCreate();
}

}  // namespace dunmalet
