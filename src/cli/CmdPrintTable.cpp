#include "cli/CliCommon.h"
#include "cli/Commands.h"

#include "cli/DrawingOutput.h"
#include "graphics/PrintSectionTable.h"
#include "model/Project.h"

int RunPrintTable(int argc, char** argv, int first)
{
    auto args = ParseArgs(argc, argv, first, {"-o", "--pages"});
    const auto out = args ? args->Option("-o") : std::nullopt;
    if (!args || args->positional.size() != 1 || !args->flags.empty() || !out) {
        PrintError("Использование: dunmalet-cli print-table FILE.dml -o OUT.pdf [--pages A-B]");
        return kExitUsage;
    }
    if (!OutputNameFits("print-table", *out, {".pdf"})) return kExitUsage;
    const auto pages = PagesArgument(*args);
    if (!pages) return kExitUsage;
    Project project;
    if (!LoadProject(project, args->positional[0])) return kExitFailure;
    if (!HasSections(project) || !NoFailedSections(project)) return kExitFailure;

    return PrintToPdf(argc, argv, *pages, *out, [&](gfx::PrintDialog& dialog, gfx::MessageSink& messages) {
        gfx::PrintSectionTable(project, dialog, messages);
    });
}
