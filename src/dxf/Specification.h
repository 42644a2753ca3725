#pragma once

namespace dunmalet {

class DrawingSink;
struct DesignTables;
struct Section;

// The specification tables share six columns over 185 units from the left edge c: position,
// designation, name, quantity, unit mass, note.
void DrawSpecHeader(DrawingSink& w, int c, int y);

// The column lines of one 8-unit row from y down and its bottom line. A group row ("Материалы",
// "Каркасы пространственные") spans the designation and name columns.
void DrawSpecRowLines(DrawingSink& w, int c, int y, bool nameColumn);

// The reinforcement specification of one spatial cage: its mark and mass, then one row per bar
// position. 48 units tall.
void DrawCageSpecification(DrawingSink& w, int c, int y, const Section& s, const DesignTables& tables);

}  // namespace dunmalet
