/*
 * Builds the help texts of the tool from two tables that must agree: the usage lines in kUsage and
 * the options in Commands. ToolUsage returns the usage lines alone, and ToolHelp adds the notes on
 * how options are written. CommandHelp cuts one command's line out of kUsage, lists its options
 * and adds only the notes that apply to them.
 */
#include "cli/CommandHelp.h"

#include <cstdio>
#include <vector>

namespace {

// One line per command; "COMMAND --help" prints the command's own line and options.
const char* const kUsage =
    "Использование:\n"
    "  dunmalet-cli calc FILE.dml [--json] [--progress]   таблица сечений с результатами (или JSON)\n"
    "  dunmalet-cli report FILE.dml --row K         результаты расчета строки K таблицы\n"
    "  dunmalet-cli export FILE.dml -o OUT.dxf [--progress]   чертеж армирования в DXF\n"
    "  dunmalet-cli ifc FILE.dml -o OUT.ifc [--progress]   модель ростверков и каркасов в IFC 4\n"
    "  dunmalet-cli drawing FILE.dml -o OUT.pdf|OUT.svg|OUT.png [--sheet N] [--progress]   чертеж армирования на листах\n"
    "  dunmalet-cli scheme FILE.dml --row K -o OUT.png|OUT.svg|OUT.pdf   расчетная схема строки K\n"
    "  dunmalet-cli print-section FILE.dml --row K -o OUT.pdf [--pages A-B] [--progress]   печать расчета строки K\n"
    "  dunmalet-cli print-table FILE.dml -o OUT.pdf [--pages A-B] [--progress]   печать таблицы сечений\n"
    "  dunmalet-cli table FILE.dml -o OUT.csv [--decimal-point ,|.]   таблица сечений для электронной таблицы (CSV)\n"
    "  dunmalet-cli import TABLE.csv -o OUT.dml [--settings FROM.dml]   проект из таблицы CSV\n"
    "  dunmalet-cli check FILE.dml [--json]         проверка минимального армирования (или JSON)\n"
    "  dunmalet-cli --version | --help | COMMAND --help\n";

// These notes are joined into one sentence: the first three end in "; " and the last in a full
// stop and newline, so kOptionsEnd has to come last.
const char* const kValueForms = "Значение параметра можно писать и как --параметр=значение; ";
const char* const kOutputForms = "-o OUT также как -oOUT, --output OUT, --output=OUT; ";
const char* const kStandardOutput = "-o - пишет результат в стандартный вывод; ";
const char* const kOptionsEnd = "-- завершает параметры, дальше идут только имена файлов.\n";

// Both pointers refer to string literals, so copying an Option is cheap and nothing has to be
// freed.
struct Option {
    const char* spelling;  // as the user writes it
    const char* meaning;
};

// CommandHelp compares spellings with this one to tell whether a command writes an output file, so
// commands with -o should list this constant and not a variant of it.
constexpr Option kOutput{"-o OUT, --output OUT", "выходной файл; -o - пишет его в стандартный вывод"};
constexpr Option kProgress{"--progress", "ход работы в стандартном потоке ошибок, если это терминал"};
constexpr Option kRow{"--row K", "строка K таблицы сечений, с 1"};
constexpr Option kPages{"--pages A-B", "только листы распечатки с A по B"};
constexpr Option kJson{"--json", "результат в формате JSON"};
constexpr Option kHelp{"-h, --help", "эта справка"};

struct CommandOptions {
    const char* name;
    std::vector<Option> options;
};

// Built on the first call and kept afterwards. Each name needs its own line in kUsage, written as
// two spaces, "dunmalet-cli", the name and a space, or CommandHelp will not find it.
const std::vector<CommandOptions>& Commands()
{
    static const std::vector<CommandOptions> commands = {
        {"calc", {kJson, kProgress}},
        {"report", {kRow}},
        {"export", {kOutput, kProgress}},
        {"ifc", {kOutput, kProgress}},
        {"drawing", {kOutput, {"--sheet N", "только лист N чертежа, с 1 (SVG и PNG: один лист, по умолчанию первый)"}, kProgress}},
        {"scheme", {kRow, kOutput}},
        {"print-section", {kRow, kOutput, kPages, kProgress}},
        {"print-table", {kOutput, kPages, kProgress}},
        {"table", {kOutput, {"--decimal-point ,|.", "десятичная запятая (ячейки через «;») или точка (через «,»)"}}},
        {"import", {kOutput, {"--settings FROM.dml", "настройки нового проекта из проекта FROM.dml"}}},
        {"check", {kJson}},
    };
    return commands;
}

}  // namespace

std::string ToolUsage() { return kUsage; }

std::string ToolHelp()
{
    // At least one operand must be a std::string here, because two character pointers cannot be
    // added.
    return kUsage + std::string(kValueForms) + kOutputForms + kStandardOutput + kOptionsEnd;
}

std::string CommandHelp(std::string_view command)
{
    for (const auto& c : Commands()) {
        if (command != c.name) continue;
        const std::string usage = kUsage;
        const std::string prefix = "  dunmalet-cli " + std::string(command) + " ";
        // A name absent from kUsage would give npos, and substr would then throw. The trailing
        // space in the prefix keeps a name from matching the start of a longer one; the + 1 takes
        // the newline along.
        const size_t at = usage.find(prefix);
        std::string out = "Использование:\n" + usage.substr(at, usage.find('\n', at) - at + 1) + "Параметры:\n";
        bool valued = false;
        bool output = false;
        std::vector<Option> options = c.options;
        // Help is added to a copy, so the shared table stays as it is and help is listed last.
        options.push_back(kHelp);
        for (const Option& o : options) {
            char line[256];
            // The width of 21 leaves room for the longest spelling, "-o OUT, --output OUT" with 20
            // characters, so the meanings line up.
            std::snprintf(line, sizeof line, "  %-21s %s\n", o.spelling, o.meaning);
            out += line;
            const std::string_view spelling = o.spelling;
            // An option takes a value if it begins with "--" and contains a space: "--row K" does,
            // "--json" does not. "-h, --help" has a space but begins with a single dash, so it
            // does not count.
            valued = valued || (spelling.rfind("--", 0) == 0 && spelling.find(' ') != std::string_view::npos);
            output = output || spelling == kOutput.spelling;
        }
        // For report only the value note is added, for export the output note as well, and for
        // check neither.
        if (valued || output) out += std::string(kValueForms) + (output ? kOutputForms : "");
        return out + kOptionsEnd;
    }
    return {};
}
