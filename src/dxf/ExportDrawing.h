#pragma once

#include <string>

class Project;

// The working drawing of the whole project as the bytes of a drawing-exchange file: cage sheets
// with their specifications, the specification of elements with the steel schedule and materials,
// and, with a drawing scale set, the sheets of grillage cross-sections. Numbers the cross-sections
// of the project's sections first.
std::string BuildDrawing(Project& project);

// Writes the drawing to path, replacing an existing file only once the new one is complete.
// Returns 1 when the project has no section (nothing is written), 0 when the file was written and
// -1 when it could not be created.
int ExportDrawing(Project& project, const std::string& path);
