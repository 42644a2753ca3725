#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/BuildVersion.h"
#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "cli/StandardOutput.h"

namespace {

// One line per command; "COMMAND --help" prints the command's own lines.
const char* const kUsage =
    "Использование:\n"
    "  dunmalet-cli calc FILE.dml [--json] [--progress]   таблица сечений с результатами (или JSON)\n"
    "  dunmalet-cli report FILE.dml --row K         результаты расчета строки K таблицы\n"
    "  dunmalet-cli export FILE.dml -o OUT.dxf [--progress]   чертеж армирования в DXF\n"
    "  dunmalet-cli drawing FILE.dml -o OUT.pdf|OUT.svg|OUT.png [--sheet N] [--progress]   чертеж армирования на листах\n"
    "  dunmalet-cli scheme FILE.dml --row K -o OUT.png|OUT.svg|OUT.pdf   расчетная схема строки K\n"
    "  dunmalet-cli print-section FILE.dml --row K -o OUT.pdf [--pages A-B] [--progress]   печать расчета строки K\n"
    "  dunmalet-cli print-table FILE.dml -o OUT.pdf [--pages A-B] [--progress]   печать таблицы сечений\n"
    "  dunmalet-cli table FILE.dml -o OUT.csv [--decimal-point ,|.]   таблица сечений для электронной таблицы (CSV)\n"
    "  dunmalet-cli import TABLE.csv -o OUT.dml [--settings FROM.dml]   проект из таблицы CSV\n"
    "  dunmalet-cli check FILE.dml [--json]         проверка минимального армирования (или JSON)\n"
    "  dunmalet-cli --version | --help | COMMAND --help\n";

const char* const kConventions =
    "Параметры можно писать и как --параметр=значение; -o - пишет результат в стандартный вывод.\n";

struct Command {
    const char* name;
    int (*run)(int, char**, int);
};

const Command kCommands[] = {
    {"calc", RunCalc},           {"report", RunReport},
    {"export", RunExport},       {"scheme", RunScheme},
    {"print-section", RunPrintSection}, {"print-table", RunPrintTable},
    {"table", RunTable},
    {"import", RunImport},
    {"check", RunCheck},
    {"drawing", RunDrawing},
};

bool IsHelp(const char* a) { return std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0; }

// The usage lines of one command.
void PrintCommandUsage(const char* name)
{
    const std::string usage = kUsage;
    const std::string prefix = std::string("  dunmalet-cli ") + name + " ";
    std::string out = "Использование:\n";
    for (size_t at = usage.find(prefix); at != std::string::npos; at = usage.find(prefix, at + 1))
        out += usage.substr(at, usage.find('\n', at) - at + 1);
    std::fputs(out.c_str(), stdout);
    std::fputs(kConventions, stdout);
}

int RunCommandLine(int argc, char** argv)
{
    // The system's reasons for failed file operations in the user's language.
    std::setlocale(LC_MESSAGES, "");
    // ...in the user's letters too: with the "C" character set the C library spells them in Latin.
    std::setlocale(LC_CTYPE, "");
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    if (IsHelp(argv[1])) {
        std::fputs(kUsage, stdout);
        std::fputs(kConventions, stdout);
        return kExitOk;
    }
    if (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-V") == 0) {
        std::printf("Дунмалет 1.3\ndunmalet-cli %s\n", kBuildVersion);
        return kExitOk;
    }
    for (const auto& c : kCommands) {
        if (std::strcmp(argv[1], c.name) != 0) continue;
        for (int i = 2; i < argc; ++i) {
            if (IsHelp(argv[i])) {
                PrintCommandUsage(c.name);
                return kExitOk;
            }
        }
        return c.run(argc, argv, 2);
    }
    PrintError(std::string("Неизвестная команда: ") + argv[1]);
    std::fputs(kUsage, stderr);
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) { return RunToCompletion(RunCommandLine, argc, argv); }
