/*
 * Works out where the bars of a spatial cage lie, as start points of their axes in millimetres.
 * CageBars takes the five positions from BarPositions and gives each run a direction, then fills
 * the longitudinal and vertical starts flat cage by flat cage and the transverse ones along the
 * cage. SpacedAlong supplies the x offsets for vertical and transverse bars alike.
 */
#include "ifc/CageBars.h"

#include <algorithm>

#include "model/ProjectSettings.h"
#include "model/Section.h"

namespace dunmalet {

// Bars before the last are held to e, so a large count cannot overrun it: e = 1000, s = 300, count
// = 5 gives 0, 300, 600, 900, 1000. A single bar lies at 0, and a count of zero or less gives
// none.
std::vector<double> SpacedAlong(double e, double s, long long count)
{
    std::vector<double> x;
    if (count <= 0) return x;
    x.reserve(static_cast<size_t>(count));
    for (long long i = 0; i + 1 < count; ++i) x.push_back(std::min(static_cast<double>(i) * s, e));
    x.push_back(count == 1 ? 0 : e);
    return x;
}

std::array<BarRun, 5> CageBars(const Section& s, const ProjectSettings& st, const DesignTables& tables)
{
    const auto positions = BarPositions(s, tables);
    std::array<BarRun, 5> runs;
    for (size_t k = 0; k < 5; ++k) runs[k].position = positions[k];
    BarRun& top = runs[0];
    BarRun& vertical = runs[1];
    BarRun& bottom = runs[2];
    BarRun& topTransverse = runs[3];
    BarRun& bottomTransverse = runs[4];

    const int F = s.flatCageCount;
    const double zBottom = st.bottomAxisDistance * 10;
    const double zTop = s.height * 10 - st.topAxisDistance * 10;
    // The transverse bars reach 20 mm past the outer flat cages, which stand at the top axis distance.
    const double yFirst = st.topAxisDistance * 10;
    // The 40 is 20 mm at each end: a length of 440 with F = 3 gives 200. With one flat cage F - 1
    // would divide by zero.
    const double pitch = F > 1 ? (s.bottomTransverseLength - 40) / (F - 1) : 0;
    const double e = s.cageLength - s.freeEndY - s.freeEndX;
    const double d1 = top.position.diameter, d2 = vertical.position.diameter, d3 = bottom.position.diameter;
    const double d4 = topTransverse.position.diameter, d5 = bottomTransverse.position.diameter;

    top.direction = bottom.direction = {1, 0, 0};
    vertical.direction = {0, 0, 1};
    topTransverse.direction = bottomTransverse.direction = {0, 1, 0};

    const std::vector<double> verticalX = SpacedAlong(e, s.verticalBarSpacing, s.verticalBarCount);
    for (int j = 0; j < F; ++j) {
        const double y = yFirst + j * pitch;
        top.starts.push_back({0, y, zTop});
        bottom.starts.push_back({0, y, zBottom});
        // Beside the longitudinal bars, touching the larger of them.
        const double yVertical = y + (std::max(d1, d3) + d2) / 2;
        // Each flat cage adds one whole row; IfcModelWriter::Section cuts the starts into equal
        // rows by this order.
        for (const double x : verticalX) vertical.starts.push_back({s.freeEndX + x, yVertical, zBottom - 20});
    }
    // Beside the vertical bars along the cage, on the top bars and under the bottom ones.
    const auto across = [&](BarRun& run, double spacing, long long count, double z) {
        // Half of each diameter parts the axes of touching bars: 10 and 8 mm give 9.
        const double shift = (d2 + run.position.diameter) / 2;
        for (const double x : SpacedAlong(e, spacing, count)) run.starts.push_back({s.freeEndX + x + shift, yFirst - 20, z});
    };
    across(topTransverse, s.topTransverseSpacing, s.topTransverseCount, zTop + (d1 + d4) / 2);
    across(bottomTransverse, s.bottomTransverseSpacing, s.bottomTransverseCount, zBottom - (d3 + d5) / 2);
    return runs;
}

}  // namespace dunmalet
