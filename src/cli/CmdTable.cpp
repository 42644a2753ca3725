/*
 * Writes the section table as CSV text for a spreadsheet. The decimal mark chosen on the command
 * line selects one of two ready formats, and the table is formatted whole before WriteOutput gets
 * it.
 */
#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "io/SectionTableText.h"
#include "model/Project.h"

using dunmalet::Project;
namespace tabletext = dunmalet::tabletext;

int RunTable(int argc, char** argv, int first)
{
    auto args = ParseArgs(argc, argv, first, {"-o", "--decimal-point"});
    const auto out = args ? args->Option("-o") : std::nullopt;
    // Without the option the mark is ",". The empty mark of a failed parse is never used, as the
    // check below tests args first.
    const auto mark = args ? args->Option("--decimal-point").value_or(",") : "";
    // A decimal point calls for another cell separator: "," between cells, as its spreadsheets read.
    if (!args || args->positional.size() != 1 || !args->flags.empty() || !out || out->empty() ||
        (mark != "," && mark != ".")) {
        PrintError("Использование: dunmalet-cli table FILE.dml -o OUT.csv [--decimal-point ,|.]");
        return kExitUsage;
    }
    if (!OutputNameFits("table", *out, {".csv"})) return kExitUsage;
    Project project;
    if (!LoadProject(project, args->positional[0])) return kExitFailure;
    if (!HasSections(project)) return kExitFailure;
    return WriteOutput(*out, tabletext::FormatProject(project, mark == "." ? tabletext::kCsvDecimalPoint : tabletext::kCsv));
}
