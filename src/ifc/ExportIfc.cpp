#include "ifc/ExportIfc.h"

#include <cstdlib>

#include "dxf/ExportDrawing.h"
#include "ifc/IfcModelWriter.h"
#include "io/AtomicFile.h"
#include "io/AtomicFileOutput.h"
#include "io/ByteOutput.h"
#include "model/Progress.h"
#include "model/Project.h"

namespace dunmalet {

namespace {

enum class Outcome { Written, Stopped, WriteFailed };

Outcome Write(const Project& project, const IfcFileInfo& info, ByteOutput& out, Progress* progress)
{
    IfcModelWriter w(project, out);
    w.Header(info);
    w.Spatial();
    const auto& sections = project.Sections();
    double x = 0;
    for (size_t i = 0; i < sections.size(); ++i) {
        x = w.Section(*sections[i], x);
        if (w.Failed()) return Outcome::WriteFailed;
        if (progress && !progress->Advance(i + 1, sections.size())) return Outcome::Stopped;
    }
    w.Totals();
    return w.Finish() ? Outcome::Written : Outcome::WriteFailed;
}

}  // namespace

bool WriteIfc(const Project& project, const IfcFileInfo& info, ByteOutput& out, Progress* progress)
{
    return Write(project, info, out, progress) == Outcome::Written;
}

int ExportIfc(const Project& project, const std::string& path, std::time_t time, Progress* progress, int* error)
{
    if (project.Sections().empty()) return kExportNoSections;
    AtomicFileWriter file(path);
    const auto cannotCreate = [&] {
        if (error) *error = file.Error();
        return kExportCannotCreate;
    };
    if (!file.Ok()) return cannotCreate();
    AtomicFileOutput out(file);
    // The name without its folder, whichever separators the system's paths have.
    const IfcFileInfo info{FileNamePart(path), time};
    // Returning without a commit removes what was written.
    switch (Write(project, info, out, progress)) {
    case Outcome::Stopped: return kExportStopped;
    case Outcome::WriteFailed: return cannotCreate();
    case Outcome::Written: break;
    }
    return file.Commit() ? kExportDone : cannotCreate();
}

std::time_t IfcExportTime()
{
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        char* end = nullptr;
        const long long t = std::strtoll(epoch, &end, 10);
        if (end != epoch && *end == '\0' && t >= 0) return static_cast<std::time_t>(t);
    }
    return std::time(nullptr);
}

}  // namespace dunmalet
