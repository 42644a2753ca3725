/*
 * Works out the concrete and bedding of all sections and draws them as rows of the specification.
 * ComputeMaterialVolumes sums over the sections, taking each length from ConcreteLength, and
 * DrawMaterials prints the two sums with one decimal. Widths and heights are in cm, lengths in mm.
 */
#include "dxf/Materials.h"

#include <algorithm>

#include "dxf/DrawingSink.h"
#include "dxf/Specification.h"
#include "model/Project.h"

namespace dunmalet {

namespace {

constexpr double kText = 3;
constexpr double kMm3PerCm2ToM3 = 1e7;  // cm × cm × mm to m³
constexpr double kReserve = 1.02;

}  // namespace

// Both ends are treated alike. With a cage of 3000 and bars of 12 the anchorage is max(96, 100) =
// 100: a free end of 300 gives 3000 - 300 + 300 - 50 = 2950, one of 500 gives 3000 - 500 + 50 =
// 2550, and one up to 100 changes nothing.
int ConcreteLength(int cageLength, int freeEndX, int freeEndY, int topBarDiameter)
{
    const int anchorage = std::max(8 * topBarDiameter, 100);
    int L = cageLength;
    if (freeEndX > 100) L -= freeEndX;
    if (freeEndY > 100) L -= freeEndY;
    if (freeEndX >= 400) L += 50;
    if (freeEndY >= 400) L += 50;
    if (freeEndX >= 150 && freeEndX <= 400) L += freeEndX - anchorage / 2;
    if (freeEndY >= 150 && freeEndY <= 400) L += freeEndY - anchorage / 2;
    return L;
}

MaterialVolumes ComputeMaterialVolumes(const Project& project)
{
    const ProjectSettings& st = project.settings;
    MaterialVolumes v;
    for (const auto& s : project.Sections()) {
        // Width 40, height 50 and L 3000 come to 0.6 m³ of concrete per cage.
        const int L = ConcreteLength(s->cageLength, s->freeEndX, s->freeEndY, s->topBarDiameter);
        // Real arithmetic from the first factor on: the product of the integers overflows 32 bits.
        v.concrete += static_cast<double>(s->width) * s->height * s->spatialCageCount * L / kMm3PerCm2ToM3;
        v.bedding += (s->width + 2 * st.beddingOverhang) * L * st.beddingThickness * s->spatialCageCount /
                     kMm3PerCm2ToM3;
    }
    v.concrete *= kReserve;
    v.bedding *= kReserve;
    return v;
}

void DrawMaterials(DrawingSink& w, int X, const Project& project)
{
    const ProjectSettings& st = project.settings;
    const MaterialVolumes v = ComputeMaterialVolumes(project);
    const int c = X + 24;

    DrawSpecRowLines(w, c, -30, false);
    // %%u switches underlining on in drawing text.
    w.AddText(c + 50, -36, kText, "%%uМатериалы");

    DrawSpecRowLines(w, c, -38, true);
    w.AddText(c + 20, -44, kText, "ГОСТ 25192-82");
    const int cls = st.concreteClass;
    // A class outside the table leaves the name blank instead of reading past the array.
    const char* className =
        cls >= 0 && cls < DesignTables::kClassCount ? project.tables.classNames[static_cast<size_t>(cls)] : "";
    w.AddText(c + 80, -44, kText, w.Compose().Str("Бетон класса ").Str(className).Str(", м3"));
    w.AddTextFit(c + 141, -44, 8, kText, w.Compose().Fixed(v.concrete, 4, 1));

    DrawSpecRowLines(w, c, -46, true);
    if (st.beddingMaterial == 0) {
        w.AddText(c + 20, -52, kText, "ГОСТ 25607-94");
        w.AddTextFit(c + 80, -52, 58, kText, "Смесь гравийно-песчаная, м3");
    } else {
        w.AddText(c + 20, -52, kText, "ГОСТ 25192-82");
        w.AddText(c + 80, -52, kText, "Бетон класса В7.5, м3");
    }
    w.AddTextFit(c + 141, -52, 8, kText, w.Compose().Fixed(v.bedding, 4, 1));
}

}  // namespace dunmalet
