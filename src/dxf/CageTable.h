#pragma once

namespace dunmalet {

class DrawingSink;
struct Section;

// "ТАБЛИЦА ЧИСЛОВЫХ ЗНАЧЕНИЙ ПАРАМЕТРОВ КАРКАСОВ": the values in mm of the letters of the cage
// drawings. The header at (x, y), one 8-unit row per section below it.
void DrawCageTableHeader(DrawingSink& w, int x, int y);
void DrawCageTableRow(DrawingSink& w, int x, int y, const Section& s);

}  // namespace dunmalet
