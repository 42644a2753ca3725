#include "cli/CliCommon.h"

#include <charconv>
#include <cstdio>

#include "io/ProjectFile.h"
#include "model/Project.h"

std::optional<std::string> CliArgs::Option(const std::string& name) const
{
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

std::optional<CliArgs> ParseArgs(int argc, char** argv, int first, const std::vector<std::string>& valued)
{
    CliArgs args;
    for (int i = first; i < argc; ++i) {
        std::string a = argv[i];
        if (a.size() > 1 && a[0] == '-') {
            bool takesValue = false;
            for (const auto& v : valued) takesValue = takesValue || v == a;
            if (takesValue) {
                if (i + 1 >= argc) return std::nullopt;
                args.options.emplace_back(a, argv[++i]);
            } else {
                args.flags.push_back(a);
            }
        } else {
            args.positional.push_back(a);
        }
    }
    return args;
}

void PrintError(const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
}

bool LoadProject(Project& project, const std::string& path)
{
    switch (OpenProjectFromPath(project, path)) {
    case OpenOutcome::Read: return true;
    case OpenOutcome::WrongFormat: PrintError("Неправильный формат файла."); return false;
    case OpenOutcome::CannotOpen:
    case OpenOutcome::Cancelled: PrintError("Невозможно открыть файл."); return false;
    }
    return false;
}

bool HasSections(const Project& project)
{
    if (!project.Sections().empty()) return true;
    PrintError("Нет исходных данных");
    return false;
}

bool NoFailedSections(const Project& project)
{
    if (project.ErrorCount() == 0) return true;
    PrintError("Ошибки в расчете");
    return false;
}

namespace {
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
        PrintError("--row K is required");
        return std::nullopt;
    }
    auto row = ParseInt(*text);
    if (!row || *row < 1 || *row > static_cast<int>(project.Sections().size())) {
        PrintError("no table row " + *text + " (the project has " + std::to_string(project.Sections().size()) +
                   " sections)");
        return std::nullopt;
    }
    return *row - 1;
}

std::optional<PageRange> PagesArgument(const CliArgs& args)
{
    PageRange range;
    auto text = args.Option("--pages");
    if (!text) return range;
    const auto dash = text->find('-');
    auto from = ParseInt(text->substr(0, dash));
    auto to = dash == std::string::npos ? from : ParseInt(text->substr(dash + 1));
    if (!from || !to || *from < 1 || *to < *from) {
        PrintError("--pages expects A-B with 1 <= A <= B");
        return std::nullopt;
    }
    range.from = *from;
    range.to = *to;
    return range;
}
