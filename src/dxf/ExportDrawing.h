#pragma once

#include <string>

#include "io/AtomicExport.h"

namespace dunmalet {

class ByteOutput;
class DrawingSink;
class Progress;
class Project;

// The working drawing of the whole project: cage sheets with their specifications, the
// specification of elements with the steel schedule and materials, and, with a drawing scale set,
// the sheets of grillage cross-sections. Each entry numbers the cross-sections of the project's
// sections first.

// Lays the drawing out once and emits its entities to sink. With a progress, reports the sheets
// begun of all sheets as each begins; returns false when it asked to stop (the sink then holds
// part of the drawing).
bool LayOutDrawing(Project& project, DrawingSink& sink, Progress* progress = nullptr);
// The number of sheets LayOutDrawing makes.
int DrawingSheetCount(const Project& project);

// The bytes of the drawing-exchange file, in memory.
std::string BuildDrawing(Project& project);

// The bytes of the drawing-exchange file to out, in blocks of a few megabytes as they are made.
// False when progress asked to stop or a write failed.
bool WriteDrawing(Project& project, ByteOutput& out, Progress* progress = nullptr);


// Writes the drawing to path as it is made, replacing an existing file only once the new one is
// complete; a failed or stopped export leaves the previous file as it was and nothing beside it.
// For kExportCannotCreate, *error (when given) is the system's reason of the first step that failed.
int ExportDrawing(Project& project, const std::string& path, Progress* progress = nullptr, int* error = nullptr);

}  // namespace dunmalet
