/*
 * Checks the bar ratios and reinforcement rules of each section in a project and prints the result
 * as a plain-text report or, with --json, as JSON. RunCheck validates the command line, loads the
 * project and picks the form. The text report is built whole and handed to WriteOutput, while
 * PrintJson streams to stdout section by section and learns of a failed write from Finish at the
 * end.
 */
#include <cerrno>
#include <cstdio>
#include <string>

#include "calc/ReinforcementCheck.h"
#include "calc/ReinforcementCheckReport.h"
#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/StandardOutput.h"
#include "model/Project.h"

using dunmalet::BarRatio;
using dunmalet::BuildReinforcementCheckReport;
using dunmalet::CheckReinforcement;
using dunmalet::Project;
using dunmalet::ReinforcementCheck;

namespace {

void WriteFace(JsonWriter& j, const char* key, const BarRatio& r)
{
    j.BeginObject(key);
    j.Real("provided", r.provided);
    j.Real("required", r.required);
    j.Real("ratio", r.ratio);
    j.Bool("ok", r.ok);
    j.EndObject();
}

// Every rule applied to the section, met or not.
void WriteFindings(JsonWriter& j, const ReinforcementCheck& c)
{
    j.BeginArray("findings");
    for (const dunmalet::RuleFinding& f : c.findings) {
        j.BeginObject();
        j.String("rule", f.rule);
        j.String("clause", f.clause);
        j.Real("value", f.value);
        j.Real("limit", f.limit);
        j.String("unit", f.unit);
        j.Bool("ok", f.ok);
        j.String("text", f.text);
        j.EndObject();
    }
    j.EndArray();
}

// Every section in table order; a section that is not calculated has neither face and no findings,
// a single-span one no top face.
int PrintJson(const Project& p)
{
    JsonWriter j(stdout);
    j.BeginObject();
    j.BeginArray("sections");
    int row = 0;
    for (const auto& s : p.Sections()) {
        const ReinforcementCheck c = CheckReinforcement(p, *s);
        j.BeginObject();
        // The row is counted here from 1 in table order, apart from the number the section itself
        // carries.
        j.Int("row", ++row);
        j.Int("number", s->number);
        // Writing null keeps both face keys in each section's object, and top is dereferenced only
        // when it holds a value.
        if (c.calculated) WriteFace(j, "bottom", c.bottom);
        else j.Null("bottom");
        if (c.top) WriteFace(j, "top", *c.top);
        else j.Null("top");
        WriteFindings(j, c);
        j.EndObject();
    }
    j.EndArray();
    j.EndObject();
    j.Newline();
    // errno is read right after Finish, before another call can change it. Unmet rules do not
    // alter the exit code here; they show in the ok fields.
    if (!j.Finish()) {
        PrintStandardOutputError(errno);
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace

int RunCheck(int argc, char** argv, int first)
{
    auto args = ParseArgs(argc, argv, first, {});
    bool usage = !args || args->positional.size() != 1;
    // The flags are looked at only when parsing succeeded. Any flag other than --json, say
    // --progress, leads to the usage message before a project is loaded.
    if (args)
        for (const auto& f : args->flags) usage = usage || f != "--json";
    if (usage) {
        PrintError("Использование: dunmalet-cli check FILE.dml [--json]");
        return kExitUsage;
    }
    Project project;
    if (!LoadProject(project, args->positional[0])) return kExitFailure;
    if (args->Flag("--json")) return PrintJson(project);
    return WriteOutput(std::string(kStdoutName), BuildReinforcementCheckReport(project).PlainText());
}
