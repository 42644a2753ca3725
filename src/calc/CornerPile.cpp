/*
 * Derives the punching geometry of a pile from the section, then the load a corner pile can carry;
 * PunchingPathOf supplies the path that CornerPileCapacity reads.
 */
#include "calc/CornerPile.h"

#include <cmath>

#include "model/Project.h"

namespace dunmalet {

PunchingPath PunchingPathOf(const Project& project, const SectionInputs& s)
{
    PunchingPath path;
    path.hp = s.height - project.tables.punchingAxisDistance;
    // An outer pile stands 10 cm inside the grillage edge, a single row under the wall's centre.
    const double d = project.settings.pileSide;
    path.c0 = s.pileRows == 1 ? (d - s.masonryThickness) * 0.5 : (s.width - s.masonryThickness) * 0.5 - 10 - d;
    return path;
}

double CornerPileCapacity(const Project& project, const PunchingPath& path)
{
    const double hp = path.hp;
    const double c0 = path.c0;
    // The curve meets the fixed values of both branches below: about 0.6 at hp / c0 = 1 and 1.0 at
    // 2.5.
    double k = 0.722158 * hp / c0 + 0.008514 - 0.13027 * hp * hp / (c0 * c0);
    double c = c0;
    const double r = hp / std::fabs(c0);
    if (r < 1) {
        c = hp;
        k = 0.6;
    } else if (r > 2.5) {
        c = 0.4 * hp;
        k = 1.0;
    }
    return (project.settings.pileSide + 10 + c / 2) * 2 * k * hp * project.tables.rbt / 10;
}

}  // namespace dunmalet
