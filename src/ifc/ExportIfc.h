#pragma once

#include <ctime>
#include <string>

namespace dunmalet {

class ByteOutput;
class Progress;
class Project;

// The grillages and their reinforcement as an IFC 4 model (ISO 10303-21, reference view): one
// footing of the section's width and height and the cage's length per spatial cage, the cage as an
// element assembly of its five bar positions with every bar at its place, concrete and steel as
// materials, and quantities that add up to the drawing's specification and steel schedule. The
// program has no plan of the building: the cages stand one after another along x in section order.

struct IfcFileInfo {
    std::string name;         // the file's own name, as the header records it
    std::time_t time = 0;     // when it was written
};

// The model to out as it is made. With a progress, reports the sections done; false when it asked
// to stop or a write failed. Every section must be done.
bool WriteIfc(const Project& project, const IfcFileInfo& info, ByteOutput& out, Progress* progress = nullptr);

// The same written to path atomically (ExportAtomically: kExportDone and the rest);
// *error is the system's reason when the file cannot be written.
int ExportIfc(const Project& project, const std::string& path, std::time_t time, Progress* progress = nullptr,
              int* error = nullptr);

// The time an export records: SOURCE_DATE_EPOCH when it is set, so that builds can be repeated
// byte for byte, else now.
std::time_t IfcExportTime();

}  // namespace dunmalet
