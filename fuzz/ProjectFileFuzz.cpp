// libFuzzer target: any bytes given to the project reader must be refused or read and calculated
// without reading outside the buffer, overflowing or looping without end.
#include <cstddef>
#include <cstdint>

#include "io/ProjectFile.h"
#include "model/Project.h"
#include "model/ResultReport.h"

using dunmalet::BuildResultReport;
using dunmalet::LoadProjectFromBytes;
using dunmalet::Project;
using dunmalet::SerializeProject;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    Project project;
    if (LoadProjectFromBytes(project, data, size)) {
        for (const auto& s : project.Sections()) (void)BuildResultReport(*s);
        (void)SerializeProject(project);
    }
    return 0;
}
