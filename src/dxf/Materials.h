#pragma once

namespace dunmalet {

class DrawingSink;
class Project;

// Concrete of the grillages and their bedding, m³, with 2 % added.
struct MaterialVolumes {
    double concrete = 0;
    double bedding = 0;
};

// The length of grillage a spatial cage stands for, mm: the cage less the free ends that reach
// into the next grillage, plus their anchorage.
int ConcreteLength(int cageLength, int freeEndX, int freeEndY, int topBarDiameter);

MaterialVolumes ComputeMaterialVolumes(const Project& project);

// The rows "Материалы", concrete and bedding at the top of the first column of the sheet at X.
void DrawMaterials(DrawingSink& w, int X, const Project& project);

}  // namespace dunmalet
