// dunmalet-cli-draw: the commands of dunmalet-cli that draw with Qt. The tool hands them over with
// its own command line, so argv[1] is the command name.
#include <cstdio>
#include <cstring>

#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "cli/StandardOutput.h"

namespace {

struct Command {
    const char* name;
    int (*run)(int, char**, int);
};

const Command kDrawCommands[] = {
    {"scheme", RunScheme},
    {"print-section", RunPrintSection},
    {"print-table", RunPrintTable},
    {"drawing", RunDrawing},
};

int RunDrawCommand(int argc, char** argv)
{
    if (argc >= 2)
        for (const auto& c : kDrawCommands)
            if (std::strcmp(argv[1], c.name) == 0) return c.run(argc, argv, 2);
    std::fputs("dunmalet-cli-draw выполняет команды рисования dunmalet-cli; вызывайте dunmalet-cli\n", stderr);
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) { return RunToCompletion(RunDrawCommand, argc, argv); }
