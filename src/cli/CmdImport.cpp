/*
 * Makes a new project file from a CSV table of sections. The settings come first, because the
 * table is parsed against them; then the parsed sections are appended and calculated, and the
 * project is serialized. WriteOutput is the last step, so a table that cannot be read or parsed
 * leaves the output untouched.
 */
#include <cerrno>

#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "io/ProjectFile.h"
#include "io/SectionTableText.h"
#include "io/TextFileRead.h"
#include "model/Project.h"

using dunmalet::Project;
using dunmalet::ReadRegularFile;
using dunmalet::SerializeProject;
namespace tabletext = dunmalet::tabletext;

int RunImport(int argc, char** argv, int first)
{
    auto args = ParseArgs(argc, argv, first, {"-o", "--settings"});
    const auto out = args ? args->Option("-o") : std::nullopt;
    if (!args || args->positional.size() != 1 || !args->flags.empty() || !out || out->empty()) {
        PrintError("Использование: dunmalet-cli import TABLE.csv -o OUT.dml [--settings FROM.dml]");
        return kExitUsage;
    }
    if (!OutputNameFits("import", *out, {".dml"})) return kExitUsage;
    Project project;
    if (const auto from = args->Option("--settings")) {
        if (!LoadProject(project, *from)) return kExitFailure;
        // Only the settings of the other project are wanted; its sections would otherwise end up
        // ahead of the imported ones.
        project.ClearSections();
    }
    // Cleared so that the message below does not show an error left from loading the settings.
    errno = 0;
    const std::optional<std::string> text = ReadRegularFile(args->positional[0], tabletext::kMaxTextBytes);
    if (!text) {
        PrintError(CannotOpenMessage(args->positional[0], errno));
        return kExitFailure;
    }
    const tabletext::Parsed parsed = tabletext::Parse(*text, project.settings);
    if (!parsed.error.empty()) {
        PrintError(parsed.error);
        return kExitFailure;
    }
    tabletext::AppendCalculated(project, parsed.sections);
    return WriteOutput(*out, SerializeProject(project));
}
