#pragma once

#include <cstddef>
#include <functional>

#include "graphics/Drawing.h"

namespace dunmalet {

class Progress;
class Project;

// Lays the drawing out and hands each sheet on as soon as all its entities are made: a drawing
// model of that sheet alone (its one sheet and what starts on it, indexed) and the sheet's place in
// the whole drawing (0-based). Memory stays that of a sheet or two, however large the project.
// False when progress asked to stop.
bool LayOutSheetBySheet(Project& project, const std::function<void(const gfx::Drawing&, size_t)>& onSheet,
                        Progress* progress = nullptr);

}  // namespace dunmalet
