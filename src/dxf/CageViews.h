#pragma once

#include <memory>
#include <span>

namespace dunmalet {

class DrawingSink;
struct Section;

using SectionSpan = std::span<const std::unique_ptr<Section>>;

// The drawings of one cage sheet at (x0, 0): the general flat cage, one cross-section of the
// spatial cage per cross-section number in the group, and a pair of cut marks for each.
void DrawCageViews(DrawingSink& w, int x0, SectionSpan group, double topTransverseSpacing);

// The flat cage, not to scale, with letters for its dimensions and position numbers 1 to 3.
void DrawFlatCageGeneral(DrawingSink& w, int x, int y);

// Cross-section m-m of a spatial cage of flatCages flat cages, with positions 4 and 5.
void DrawCageCrossSection(DrawingSink& w, int x, int y, int m, int flatCages, double topTransverseSpacing);

}  // namespace dunmalet
