/*
 * Tallies the sections by flat-cage count, numbers the counts in use, then gives each section its
 * number: counts of 2, 4 and 2 become 1, 2 and 1.
 */
#include "dxf/NumberCrossSections.h"

#include <array>

#include "model/Project.h"

namespace dunmalet {

void NumberCrossSections(Project& project)
{
    constexpr int kMaxFlatCages = 20;
    std::array<int, kMaxFlatCages + 1> count{};
    for (const auto& s : project.Sections())
        if (s->flatCageCount >= 0 && s->flatCageCount <= kMaxFlatCages) ++count[static_cast<size_t>(s->flatCageCount)];

    std::array<int, kMaxFlatCages + 1> number{};
    int next = 1;
    // Starting at 1 leaves number[0] at 0, so a section without flat cages gets no cross-section
    // either.
    for (int f = 1; f <= kMaxFlatCages; ++f)
        if (count[static_cast<size_t>(f)] > 0) number[static_cast<size_t>(f)] = next++;

    // A count the dialogs never accept gets no cross-section.
    for (const auto& s : project.Sections())
        s->crossSectionNo = s->flatCageCount >= 0 && s->flatCageCount <= kMaxFlatCages
                                ? number[static_cast<size_t>(s->flatCageCount)]
                                : 0;
}

}  // namespace dunmalet
