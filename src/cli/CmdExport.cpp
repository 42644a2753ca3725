/*
 * Exports the reinforcement drawing of a project as DXF. RunExport checks the arguments and the
 * output name before it loads the project, and refuses a project without sections or with failed
 * ones before any output is opened. The drawing then goes through WriteDrawing to standard output
 * or through ExportDrawing to a named file.
 */
#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "cli/TerminalProgress.h"
#include "dxf/ExportDrawing.h"
#include "model/Project.h"

using dunmalet::ExportDrawing;
using dunmalet::Project;
using dunmalet::WriteDrawing;

int RunExport(int argc, char** argv, int first)
{
    auto args = ParseArgs(argc, argv, first, {"-o"});
    const auto out = args ? args->Option("-o") : std::nullopt;
    const bool progressFlag = args && args->Flag("--progress");
    if (!args || args->positional.size() != 1 || args->flags.size() != (progressFlag ? 1u : 0u) || !out ||
        out->empty()) {
        PrintError("Использование: dunmalet-cli export FILE.dml -o OUT.dxf [--progress]");
        return kExitUsage;
    }
    if (!OutputNameFits("export", *out, {".dxf"})) return kExitUsage;
    Project project;
    if (!LoadProject(project, args->positional[0])) return kExitFailure;
    // The same refusals, in the same order, as the main window's export command.
    if (!HasSections(project) || !NoFailedSections(project)) return kExitFailure;
    const auto progress = TerminalProgress::IfWanted(progressFlag, "Сохранение чертежа");
    if (*out == kStdoutName) {
        StandardOutputBytes bytes;
        // Finish has to succeed too for the export to count as done; it is skipped when
        // WriteDrawing has already failed.
        if (WriteDrawing(project, bytes, progress.get()) && bytes.Finish()) return kExitOk;
        PrintStandardOutputError(bytes.Error());
        return kExitFailure;
    }
    int error = 0;
    // A result other than 0 means failure, and the reason comes back through error for the
    // message.
    if (ExportDrawing(project, *out, progress.get(), &error) != 0) {
        PrintError(CannotCreateMessage(*out, error));
        return kExitFailure;
    }
    return kExitOk;
}
