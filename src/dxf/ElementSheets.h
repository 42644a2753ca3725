#pragma once

#include <cstddef>

namespace dunmalet {

class DrawingSink;
class Project;
struct Section;

// One row of the specification of elements: a spatial cage, its count and mass.
void DrawElementRow(DrawingSink& w, int c, int y, const Section& s);

// The sheets of the specification of elements from X on, three columns to a sheet. The first
// column of the first sheet starts below the materials rows.
void DrawElementSheets(DrawingSink& w, int X, const Project& project);
// The number of sheets DrawElementSheets makes for so many sections.
int ElementSheetCount(size_t sections);

}  // namespace dunmalet
