#pragma once

namespace dunmalet {

class DrawingSink;
class Project;
struct ProjectSettings;
struct Section;

// The second row of sheets, at y −450: one cross-section of the grillage per distinct section
// number, in increasing order of the numbers, drawn at the project's drawing scale. Nothing when
// the drawing scale is "НЕТ".
void DrawSectionSheets(DrawingSink& w, const Project& project);
// The number of sheets DrawSectionSheets makes.
int SectionSheetCount(const Project& project);

// The cross-section of one grillage with its bedding, piles, cage, dimensions and leaders; (x, y)
// is the grillage's top-left corner and s the sheet millimetres per centimetre of structure.
void DrawSectionView(DrawingSink& w, int x, int y, double s, const Section& section, const ProjectSettings& st);

}  // namespace dunmalet
