/*
 * Prints the calculation of one table row to a PDF. The page range is checked before the project
 * is loaded, while the row can be checked only afterwards, against the sections there are. The
 * printing itself is a callback that PrintToPdf runs with its dialog and message sink.
 */
#include "cli/CliCommon.h"
#include "cli/Commands.h"

#include "cli/DrawingOutput.h"
#include "cli/TerminalProgress.h"
#include "graphics/PrintSectionCalculation.h"
#include "model/Project.h"

using dunmalet::Project;
using dunmalet::Section;

int RunPrintSection(int argc, char** argv, int first)
{
    auto args = ParseArgs(argc, argv, first, {"--row", "-o", "--pages"});
    const auto out = args ? args->Option("-o") : std::nullopt;
    const bool progressFlag = args && args->Flag("--progress");
    if (!args || args->positional.size() != 1 || args->flags.size() != (progressFlag ? 1u : 0u) || !out) {
        PrintError("Использование: dunmalet-cli print-section FILE.dml --row K -o OUT.pdf [--pages A-B] [--progress]");
        return kExitUsage;
    }
    if (!OutputNameFits("print-section", *out, {".pdf"})) return kExitUsage;
    const auto pages = PagesArgument(*args);
    if (!pages) return kExitUsage;
    Project project;
    if (!LoadProject(project, args->positional[0])) return kExitFailure;
    if (!HasSections(project)) return kExitFailure;
    const auto row = RowArgument(project, *args);
    if (!row) return kExitUsage;
    const Section& section = *project.SectionAt(*row);
    // Only the chosen row has to be calculated; failed sections elsewhere in the table do not stop
    // this command, unlike print-table.
    if (!RowIsDone(project, *row)) return kExitFailure;

    const auto progress = TerminalProgress::IfWanted(progressFlag, "Печать");
    // The callback captures by reference, so the project, its section and the progress must
    // outlive the PrintToPdf call.
    return PrintToPdf(argc, argv, *pages, *out, [&](gfx::PrintDialog& dialog, gfx::MessageSink& messages) {
        gfx::PrintSectionCalculation(project, section, section.scheme, dialog, messages, progress.get());
    });
}
