/*
 * Common ground of the commands: it splits the arguments, loads the project, checks output names
 * and row or page choices, and writes the result. A command parses first, since the row and page
 * helpers read the parsed CliArgs, and loads the project before asking for a row or for failed
 * sections. The helpers that can refuse print their own message on stderr and return an empty
 * optional, false or an exit code, so the caller just stops.
 */
#include "cli/CliCommon.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "cli/StandardOutput.h"
#include "io/AtomicFile.h"
#include "io/FileFailureReason.h"
#include "io/ProjectFile.h"
#include "model/Project.h"

using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Progress;
using dunmalet::Project;
using dunmalet::WriteFileAtomically;

std::optional<std::string> CliArgs::Option(const std::string& name) const
{
    // ParseArgs refuses a repeated option, so the first match is also the sole one.
    for (const auto& [k, v] : options)
        if (k == name) return v;
    return std::nullopt;
}

bool CliArgs::Flag(const std::string& name) const
{
    for (const auto& f : flags)
        if (f == name) return true;
    return false;
}

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Looks in both lists, because an option is stored under options or flags depending on whether it
// takes a value.
bool Given(const CliArgs& args, const std::string& name)
{
    return args.Flag(name) || args.Option(name).has_value();
}

}  // namespace

namespace {

// Long spellings of short options, for the commands that take the short one.
constexpr std::pair<std::string_view, std::string_view> kLongSpellings[] = {{"--output", "-o"}};

}  // namespace

std::optional<CliArgs> ParseArgs(int argc, char** argv, int first, const std::vector<std::string>& valued)
{
    CliArgs args;
    bool optionsEnded = false;
    for (int i = first; i < argc; ++i) {
        std::string a = argv[i];
        // The length test lets a lone "-" through as a positional argument and keeps a[0] from
        // being read in an empty one.
        if (optionsEnded || a.size() < 2 || a[0] != '-') {
            args.positional.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        std::optional<std::string> value;
        if (a.rfind("--", 0) == 0) {
            // Splits at the first "=", so "--row=3" becomes "--row" and "3". "--row=" gives an
            // empty value, which still counts as given and does not take the next argument.
            if (const auto eq = a.find('='); eq != std::string::npos) {
                value = a.substr(eq + 1);
                a.erase(eq);
            }
        } else if (a.size() > 2 && Contains(valued, a.substr(0, 2))) {
            value = a.substr(2);  // "-oFILE"
            a.erase(2);
        }
        // Messages name the option as it was written.
        const std::string written = a;
        // Done before the duplicate test, so "-o a --output b" is refused as given twice. A
        // command that does not take "-o" keeps "--output" as written.
        for (const auto& [spelling, option] : kLongSpellings)
            if (a == spelling && Contains(valued, std::string(option))) a = option;
        if (Given(args, a)) {
            PrintError("Параметр " + written + " указан дважды");
            return std::nullopt;
        }
        // Names outside `valued` end up in flags, unknown ones included, so each command has to
        // check that list itself.
        if (Contains(valued, a)) {
            if (!value) {
                if (i + 1 >= argc) {
                    PrintError("Параметру " + written + " нужно значение");
                    return std::nullopt;
                }
                // The next argument is taken whatever it looks like, which lets "-o -" name
                // standard output; advancing i keeps it from being parsed again.
                value = argv[++i];
            }
            args.options.emplace_back(a, *value);
        } else if (value) {
            PrintError("Параметр " + written + " не принимает значения");
            return std::nullopt;
        } else {
            args.flags.push_back(a);
        }
    }
    return args;
}

void PrintError(const std::string& text)
{
    // Paths and values from files reach the terminal too: no control character of theirs may act,
    // and a line feed in a path cannot start a second message. Every message is one line.
    std::fprintf(stderr, "%s\n", Printable(text).c_str());
}

namespace {

std::string WithPathAndReason(const std::string& message, const std::string& path, const std::string& reason)
{
    return message + " " + path + (reason.empty() ? "" : ": " + reason);
}

}  // namespace

bool LoadProject(Project& project, const std::string& path, Progress* progress)
{
    // Cleared first so that an older error is not reported as the reason, and copied right after
    // the call, before printing can change it.
    errno = 0;
    const OpenOutcome outcome = OpenProjectFromPath(project, path, progress);
    const int error = errno;
    switch (outcome) {
    case OpenOutcome::Read: return true;
    case OpenOutcome::WrongFormat: PrintError("Неправильный формат файла. " + path); return false;
    case OpenOutcome::CannotOpen:
    case OpenOutcome::Cancelled:
        PrintError(CannotOpenMessage(path, error));
        return false;
    }
    return false;
}

bool OutputNameFits(const std::string& command, const std::string& path, std::initializer_list<std::string_view> extensions)
{
    if (path == kStdoutName) return true;
    auto lower = [](std::string s) {
        // Taken as unsigned char because tolower is undefined for negative values, which the bytes
        // of a UTF-8 path can have. Only the path is lowered, so the extensions must be passed in
        // lower case.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    const std::string name = lower(path);
    std::string list;
    for (const auto ext : extensions) {
        // The name must be longer than the extension: "a.DXF" fits ".dxf", a bare ".dxf" does not.
        if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0) return true;
        list += (list.empty() ? "" : ", ") + std::string(ext);
    }
    PrintError(command + ": имя выходного файла должно оканчиваться на " + list + ": " + path);
    return false;
}

std::string CannotOpenMessage(const std::string& path, int error)
{
    return WithPathAndReason("Невозможно открыть файл.", path, dunmalet::OpenFailureReason(path, error));
}

std::string CannotCreateMessage(const std::string& path, int error)
{
    return WithPathAndReason("Не удалось создать файл :(", path, dunmalet::CreateFailureReason(error));
}

int WriteOutput(const std::string& path, std::string_view bytes)
{
    if (path == kStdoutName) {
        StandardOutputBytes out;
        // Empty output counts as a failure. Finish has to succeed too before the command may
        // report success.
        if (!bytes.empty() && out.Write(bytes) && out.Finish()) return kExitOk;
        PrintStandardOutputError(out.Error());
        return kExitFailure;
    }
    int error = 0;
    // With no bytes the write is not attempted, so whatever is at the path stays as it was and
    // error remains 0.
    if (bytes.empty() || !WriteFileAtomically(path, bytes, &error)) {
        PrintError(CannotCreateMessage(path, error));
        return kExitFailure;
    }
    return kExitOk;
}

bool HasSections(const Project& project)
{
    if (!project.Sections().empty()) return true;
    PrintError("Нет исходных данных");
    return false;
}

namespace {

// "Ошибки в расчете: строки 3, 8", the table rows 1-based.
void PrintFailedRows(const std::vector<int>& rows)
{
    std::string list;
    for (const int row : rows) list += (list.empty() ? "" : ", ") + std::to_string(row);
    PrintError(std::string("Ошибки в расчете: ") + (rows.size() == 1 ? "строка " : "строки ") + list);
}

}  // namespace

bool NoFailedSections(const Project& project)
{
    if (project.ErrorCount() == 0) return true;
    std::vector<int> rows;
    int row = 0;
    // ErrorCount gives just a number, so the sections are walked again to collect the 1-based rows
    // for the message.
    for (const auto& s : project.Sections()) {
        ++row;
        if (!s->IsDone()) rows.push_back(row);
    }
    PrintFailedRows(rows);
    return false;
}

// Position is 0-based and must exist, as RowArgument returns it; the message adds 1 to name the
// table row.
bool RowIsDone(const Project& project, int position)
{
    if (project.SectionAt(position)->IsDone()) return true;
    PrintFailedRows({position + 1});
    return false;
}

namespace {
// The whole text must be a number that fits an int: "", "3x", "+3" and " 3" give nothing. "-3" is
// accepted, so callers check the range.
std::optional<int> ParseInt(const std::string& s)
{
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}
}  // namespace

std::optional<int> RowArgument(const Project& project, const CliArgs& args)
{
    auto text = args.Option("--row");
    if (!text) {
        PrintError("Нужен параметр --row K (строка таблицы)");
        return std::nullopt;
    }
    auto row = ParseInt(*text);
    if (!row || *row < 1 || *row > static_cast<int>(project.Sections().size())) {
        PrintError("Нет строки таблицы " + *text + " (сечений в проекте: " +
                   std::to_string(project.Sections().size()) + ")");
        return std::nullopt;
    }
    // Row 1 of the table is position 0.
    return *row - 1;
}

std::optional<PageRange> PagesArgument(const CliArgs& args)
{
    PageRange range;
    auto text = args.Option("--pages");
    // No option is not an error: the default range comes back, while an empty optional means a bad
    // value.
    if (!text) return range;
    // "2-5" gives 2 and 5. Without a dash "4" means page 4 alone, as the end copies the start.
    // "3-" and "-3" fail because one side is empty.
    const auto dash = text->find('-');
    auto from = ParseInt(text->substr(0, dash));
    auto to = dash == std::string::npos ? from : ParseInt(text->substr(dash + 1));
    if (!from || !to || *from < 1 || *to < *from) {
        PrintError("--pages: нужен диапазон страниц A-B, 1 <= A <= B");
        return std::nullopt;
    }
    range.from = *from;
    range.to = *to;
    return range;
}
