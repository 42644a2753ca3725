/*
 * Prints the result report of one table row as text on standard output. The row is resolved
 * against the loaded project, so the file is read before a bad row is refused.
 */
#include <cstdio>

#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "model/Project.h"
#include "model/ResultReport.h"

using dunmalet::BuildResultReport;
using dunmalet::Project;

int RunReport(int argc, char** argv, int first)
{
    auto args = ParseArgs(argc, argv, first, {"--row"});
    if (!args || args->positional.size() != 1 || !args->flags.empty()) {
        PrintError("Использование: dunmalet-cli report FILE.dml --row K");
        return kExitUsage;
    }
    Project project;
    if (!LoadProject(project, args->positional[0])) return kExitFailure;
    auto row = RowArgument(project, *args);
    if (!row) return kExitUsage;
    const std::string text = Printable(BuildResultReport(*project.SectionAt(*row)).PlainText(), true);
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Adds the closing newline only where the text lacks one; an empty text gives a single
    // newline.
    if (text.empty() || text.back() != '\n') std::fputc('\n', stdout);
    return kExitOk;
}
