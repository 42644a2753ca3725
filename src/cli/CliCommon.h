#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunmalet { class Progress; }
namespace dunmalet { class Project; }

// Exit codes of the command-line tool.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

struct CliArgs {
    std::vector<std::string> positional;                 // after the command name
    std::vector<std::pair<std::string, std::string>> options;  // "--row" "3", "-o" "out.dxf"
    std::vector<std::string> flags;                      // "--json"

    std::optional<std::string> Option(const std::string& name) const;
    bool Flag(const std::string& name) const;
};

// Splits argv after the command name. Options listed in `valued` take the next argument or, written
// "--opt=value" (a short one also "-oVALUE"), their own; "--output" is "-o". After "--" every
// argument is positional. An option given twice, a missing value or a value given to an option
// without one is printed on stderr and gives nothing: the command exits with its usage.
std::optional<CliArgs> ParseArgs(int argc, char** argv, int first, const std::vector<std::string>& valued);

// Opens a project file as the main window opens it; on failure prints the window's message on stderr,
// followed by the path and the system's reason when the file could not be read. The calculation of
// the sections is reported to the progress given.
bool LoadProject(dunmalet::Project& project, const std::string& path, dunmalet::Progress* progress = nullptr);

// The name an output option gives for standard output.
inline constexpr std::string_view kStdoutName = "-";

// Whether an output name fits the command: standard output, or a name with one of the extensions
// (".dxf"), in any letter case. Otherwise prints why on stderr; the command then exits with kExitUsage.
bool OutputNameFits(const std::string& command, const std::string& path, std::initializer_list<std::string_view> extensions);

// Writes a command's single output to standard output ("-") or, atomically, to the file. On failure
// prints the program's message with the path and the reason. Returns the exit code.
int WriteOutput(const std::string& path, std::string_view bytes);

// The texts of a failed write to and a failed read of path, with the system's reason when `error`
// (errno) holds one; a folder given for a file is named as such.
std::string CannotCreateMessage(const std::string& path, int error);
std::string CannotOpenMessage(const std::string& path, int error);

// "--row K" (1-based) as a 0-based position of an existing section; prints the reason on stderr.
std::optional<int> RowArgument(const dunmalet::Project& project, const CliArgs& args);

// "--pages A-B"; absent means all pages.
struct PageRange { int from = 1; int to = 0; };  // to 0: to the last page
std::optional<PageRange> PagesArgument(const CliArgs& args);

// One line on stderr, every control character of the text (line feeds too) printed as a blank.
void PrintError(const std::string& text);

// The main window's refusals, on stderr: "Нет исходных данных" for a project without sections and
// "Ошибки в расчете" for a project or section whose calculation failed, naming the failed table rows.
bool HasSections(const dunmalet::Project& project);
bool NoFailedSections(const dunmalet::Project& project);
bool RowIsDone(const dunmalet::Project& project, int position);
