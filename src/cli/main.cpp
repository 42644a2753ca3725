#include <clocale>
#include <cstdio>
#include <cstring>

#include "cli/CliCommon.h"
#include "cli/Commands.h"

namespace {

const char* const kUsage =
    "usage:\n"
    "  dunmalet-cli calc FILE.dml [--json]\n"
    "  dunmalet-cli report FILE.dml --row K\n"
    "  dunmalet-cli export FILE.dml -o OUT.dxf\n"
    "  dunmalet-cli scheme FILE.dml --row K -o OUT.png|OUT.svg|OUT.pdf\n"
    "  dunmalet-cli print-section FILE.dml --row K -o OUT.pdf [--pages A-B]\n"
    "  dunmalet-cli print-table FILE.dml -o OUT.pdf [--pages A-B] [--progress]\n";

struct Command {
    const char* name;
    int (*run)(int, char**, int);
};

const Command kCommands[] = {
    {"calc", RunCalc},           {"report", RunReport},
    {"export", RunExport},       {"scheme", RunScheme},
    {"print-section", RunPrintSection}, {"print-table", RunPrintTable},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fputs(kUsage, stdout);
        return kExitOk;
    }
    for (const auto& c : kCommands)
        if (std::strcmp(argv[1], c.name) == 0) return c.run(argc, argv, 2);
    std::fprintf(stderr, "unknown command: %s\n", argv[1]);
    std::fputs(kUsage, stderr);
    return kExitUsage;
}
