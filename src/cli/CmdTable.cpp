#include <cstdio>

#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "io/AtomicFile.h"
#include "io/SectionTableText.h"
#include "model/Project.h"

int RunTable(int argc, char** argv, int first)
{
    auto args = ParseArgs(argc, argv, first, {"-o"});
    const auto out = args ? args->Option("-o") : std::nullopt;
    if (!args || args->positional.size() != 1 || !args->flags.empty() || !out || out->empty()) {
        PrintError("usage: dunmalet-cli table FILE.dml -o OUT.csv");
        return kExitUsage;
    }
    Project project;
    if (!LoadProject(project, args->positional[0])) return kExitFailure;
    if (!HasSections(project)) return kExitFailure;
    const std::string csv = tabletext::FormatProject(project, tabletext::kCsv);
    if (*out == "-") {
        if (std::fwrite(csv.data(), 1, csv.size(), stdout) != csv.size() || std::fflush(stdout) != 0) {
            PrintError("Не удалось создать файл :(");
            return kExitFailure;
        }
        return kExitOk;
    }
    if (!WriteFileAtomically(*out, csv)) {
        PrintError("Не удалось создать файл :(");
        return kExitFailure;
    }
    return kExitOk;
}
