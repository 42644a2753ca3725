#pragma once

#include <optional>
#include <string>
#include <vector>

class Project;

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

// Splits argv after the command name. Options listed in `valued` take the next argument.
std::optional<CliArgs> ParseArgs(int argc, char** argv, int first, const std::vector<std::string>& valued);

// Opens a project file as the main window opens it; on failure prints the window's message on stderr.
bool LoadProject(Project& project, const std::string& path);

// "--row K" (1-based) as a 0-based position of an existing section; prints the reason on stderr.
std::optional<int> RowArgument(const Project& project, const CliArgs& args);

// "--pages A-B"; absent means all pages.
struct PageRange { int from = 1; int to = 0; };  // to 0: to the last page
std::optional<PageRange> PagesArgument(const CliArgs& args);

void PrintError(const std::string& text);

// The main window's refusals, on stderr: "Нет исходных данных" for a project without sections and
// "Ошибки в расчете" for a project or section whose calculation failed.
bool HasSections(const Project& project);
bool NoFailedSections(const Project& project);
