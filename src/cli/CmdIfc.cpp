/*
 * Exports a project as an IFC model. RunIfc follows the usual path of arguments, output name,
 * project and refusals, and then writes through WriteIfc to standard output or through ExportIfc
 * to a named file. Both ways take the export time from IfcExportTime at the moment of writing.
 */
#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "cli/TerminalProgress.h"
#include "ifc/ExportIfc.h"
#include "model/Project.h"

using dunmalet::ExportIfc;
using dunmalet::IfcExportTime;
using dunmalet::Project;
using dunmalet::WriteIfc;

int RunIfc(int argc, char** argv, int first)
{
    auto args = ParseArgs(argc, argv, first, {"-o"});
    const auto out = args ? args->Option("-o") : std::nullopt;
    const bool progressFlag = args && args->Flag("--progress");
    if (!args || args->positional.size() != 1 || args->flags.size() != (progressFlag ? 1u : 0u) || !out ||
        out->empty()) {
        PrintError("Использование: dunmalet-cli ifc FILE.dml -o OUT.ifc [--progress]");
        return kExitUsage;
    }
    if (!OutputNameFits("ifc", *out, {".ifc"})) return kExitUsage;
    Project project;
    if (!LoadProject(project, args->positional[0])) return kExitFailure;
    // The drawing export's refusals: a model of failed sections would show bars nobody designed.
    if (!HasSections(project) || !NoFailedSections(project)) return kExitFailure;
    const auto progress = TerminalProgress::IfWanted(progressFlag, "Сохранение модели");
    if (*out == kStdoutName) {
        StandardOutputBytes bytes;
        // There is no file path here, so "-" is passed along with the time. Success needs both the
        // model written and the stream finished.
        if (WriteIfc(project, {"-", IfcExportTime()}, bytes, progress.get()) && bytes.Finish()) return kExitOk;
        PrintStandardOutputError(bytes.Error());
        return kExitFailure;
    }
    int error = 0;
    // As with the stream above, nothing but full success gives kExitOk: any result other than 0 is
    // reported with the code left in error.
    if (ExportIfc(project, *out, IfcExportTime(), progress.get(), &error) != 0) {
        PrintError(CannotCreateMessage(*out, error));
        return kExitFailure;
    }
    return kExitOk;
}
