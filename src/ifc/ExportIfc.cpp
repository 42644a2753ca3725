/*
 * Drives IfcModelWriter through its fixed order: header, spatial structure, sections, totals, end.
 * WriteIfc and ExportIfc share Write; the first reduces its outcome to a bool, the second runs it
 * inside ExportAtomically.
 */
#include "ifc/ExportIfc.h"

#include <cstdlib>

#include "ifc/IfcModelWriter.h"
#include "io/AtomicExport.h"
#include "io/AtomicFile.h"
#include "io/ByteOutput.h"
#include "model/Progress.h"
#include "model/Project.h"

namespace dunmalet {

namespace {

WriteOutcome Write(const Project& project, const IfcFileInfo& info, ByteOutput& out, Progress* progress)
{
    IfcModelWriter w(project, out);
    w.Header(info);
    w.Spatial();
    const auto& sections = project.Sections();
    double x = 0;
    for (size_t i = 0; i < sections.size(); ++i) {
        // x carries the end of one section's row into the next, so their cages do not overlap.
        x = w.Section(*sections[i], x);
        // Tested before the progress, so a failed section is not reported as done.
        if (w.Failed()) return WriteOutcome::WriteFailed;
        if (progress && !progress->Advance(i + 1, sections.size())) return WriteOutcome::Stopped;
    }
    w.Totals();
    return w.Finish() ? WriteOutcome::Written : WriteOutcome::WriteFailed;
}

}  // namespace

bool WriteIfc(const Project& project, const IfcFileInfo& info, ByteOutput& out, Progress* progress)
{
    return Write(project, info, out, progress) == WriteOutcome::Written;
}

int ExportIfc(const Project& project, const std::string& path, std::time_t time, Progress* progress, int* error)
{
    if (project.Sections().empty()) return kExportNoSections;
    // The name without its folder, whichever separators the system's paths have.
    const IfcFileInfo info{FileNamePart(path), time};
    return ExportAtomically(path, [&](ByteOutput& out) { return Write(project, info, out, progress); }, error);
}

std::time_t IfcExportTime()
{
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        char* end = nullptr;
        const long long t = std::strtoll(epoch, &end, 10);
        // Something must parse and nothing may follow it: 1700000000 is taken, while 12x, an empty
        // value or -5 falls back to the clock.
        if (end != epoch && *end == '\0' && t >= 0) return static_cast<std::time_t>(t);
    }
    return std::time(nullptr);
}

}  // namespace dunmalet
