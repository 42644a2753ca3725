/*
 * Prints the whole section table to a PDF. RunPrintTable checks the arguments, output name and
 * page range, loads the project and passes PrintToPdf a callback that prints the table.
 */
#include "cli/CliCommon.h"
#include "cli/Commands.h"

#include "cli/DrawingOutput.h"
#include "cli/TerminalProgress.h"
#include "graphics/PrintSectionTable.h"
#include "model/Project.h"

using dunmalet::Project;

int RunPrintTable(int argc, char** argv, int first)
{
    auto args = ParseArgs(argc, argv, first, {"-o", "--pages"});
    const auto out = args ? args->Option("-o") : std::nullopt;
    const bool progressFlag = args && args->Flag("--progress");
    if (!args || args->positional.size() != 1 || args->flags.size() != (progressFlag ? 1u : 0u) || !out) {
        PrintError("Использование: dunmalet-cli print-table FILE.dml -o OUT.pdf [--pages A-B] [--progress]");
        return kExitUsage;
    }
    if (!OutputNameFits("print-table", *out, {".pdf"})) return kExitUsage;
    const auto pages = PagesArgument(*args);
    if (!pages) return kExitUsage;
    Project project;
    if (!LoadProject(project, args->positional[0])) return kExitFailure;
    // One failed section is enough to refuse, since the table covers all rows and not a chosen
    // one.
    if (!HasSections(project) || !NoFailedSections(project)) return kExitFailure;

    const auto progress = TerminalProgress::IfWanted(progressFlag, "Печать");
    // The progress pointer is borrowed; its owner above stays alive until the printing has
    // returned.
    return PrintToPdf(argc, argv, *pages, *out, [&](gfx::PrintDialog& dialog, gfx::MessageSink& messages) {
        gfx::PrintSectionTable(project, dialog, messages, progress.get());
    });
}
