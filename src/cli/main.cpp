/*
 * Finds the command named by argv[1] and runs it under RunToCompletion. Help and version options
 * are answered before kCommands is searched, and a command's own help request is answered without
 * running it. Help that was asked for goes to stdout with kExitOk, a usage error to stderr with
 * kExitUsage.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/BuildVersion.h"
#include "cli/CliCommon.h"
#include "cli/CommandHelp.h"
#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "cli/SystemStart.h"

namespace {

struct Command {
    const char* name;
    // Gets the whole command line and the index of the command's first own argument, which is 2
    // after the program and command names.
    int (*run)(int, char**, int);
};

const Command kCommands[] = {
    {"calc", RunCalc},           {"report", RunReport},
    {"export", RunExport},       {"ifc", RunIfc},
    {"scheme", RunScheme},
    {"print-section", RunPrintSection}, {"print-table", RunPrintTable},
    {"table", RunTable},
    {"import", RunImport},
    {"check", RunCheck},
    {"drawing", RunDrawing},
};

bool IsHelp(const char* a) { return std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0; }

// Whether argv[first..] asks for help before "--" ends the options.
bool AsksForHelp(int argc, char** argv, int first)
{
    // Stopping at "--" leaves a later operand such as a file named -h to the command.
    for (int i = first; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        if (IsHelp(argv[i])) return true;
    return false;
}

int RunCommandLine(int argc, char** argv)
{
    UseSystemMessageLanguage();
    if (argc < 2) {
        std::fputs(ToolUsage().c_str(), stderr);
        return kExitUsage;
    }
    if (IsHelp(argv[1])) {
        std::fputs(ToolHelp().c_str(), stdout);
        return kExitOk;
    }
    if (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-V") == 0) {
        std::printf("Дунмалет 1.3\ndunmalet-cli %s\n", kBuildVersion);
        return kExitOk;
    }
    for (const auto& c : kCommands) {
        if (std::strcmp(argv[1], c.name) != 0) continue;
        // Checked once the name is known, so a help option after an unknown command still ends in
        // the usage error.
        if (AsksForHelp(argc, argv, 2)) {
            std::fputs(CommandHelp(c.name).c_str(), stdout);
            return kExitOk;
        }
        return c.run(argc, argv, 2);
    }
    PrintError(std::string("Неизвестная команда: ") + argv[1]);
    std::fputs(ToolUsage().c_str(), stderr);
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) { return RunToCompletion(RunCommandLine, argc, argv); }
