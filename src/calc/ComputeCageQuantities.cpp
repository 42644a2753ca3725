#include <algorithm>
#include <limits>

#include "calc/RoundTo.h"
#include "calc/SectionCalculator.h"
#include "model/Project.h"
#include "model/TruncToInt.h"

namespace dunmalet {

namespace {

// The quotient a tiny spacing can push past the int range, kept 2 inside it so that the count's
// + 2 stays in range too.
int CountQuotient(double q)
{
    constexpr int lo = std::numeric_limits<int>::min() + 2;
    constexpr int hi = std::numeric_limits<int>::max() - 2;
    return std::clamp(TruncToInt(q), lo, hi);
}

// Bars at spacing s over e: a whole quotient k gives k + 1 bars, otherwise k + 2.
int BarCount(int e, double s)
{
    const double q = e / s;
    const int k = CountQuotient(q);
    return q == k ? k + 1 : k + 2;
}

}  // namespace

void SectionCalculator::ComputeCageQuantities(const Project& p, Section& s)
{
    if (s.longitudinalOk != 1 || s.transverseOk != 1) return;
    const ProjectSettings& st = p.settings;
    const auto& w = p.tables.barUnitWeights;
    const double ab = st.bottomAxisDistance;
    const double at = st.topAxisDistance;
    const int n = s.flatCageCount;
    const int lc = s.cageLength;

    s.verticalBarLength = (s.height - ab - at + 4) * 10;
    s.bottomTransverseLength = (s.width - at - at + 4) * 10;
    s.topTransverseLength = s.bottomTransverseLength;

    const int e = lc - s.freeEndY - s.freeEndX;
    s.verticalBarCount = BarCount(e, s.verticalBarSpacing);
    s.bottomTransverseCount = BarCount(e, s.bottomTransverseSpacing);
    s.topTransverseCount = BarCount(e, s.topTransverseSpacing);

    // The mass of one bar is rounded before it is multiplied by the number of bars.
    double weight = RoundTo(lc / 1000.0 * w[s.bottomBarIndex], 2) * n;
    weight += RoundTo(lc / 1000.0 * w[s.topBarIndex], 2) * n;
    weight += RoundTo(s.verticalBarLength / 1000 * w[s.verticalBarIndex], 2) * s.verticalBarCount * n;
    weight += RoundTo(s.bottomTransverseLength / 1000 * w[s.bottomTransverseIndex], 2) * s.bottomTransverseCount;
    weight += RoundTo(s.topTransverseLength / 1000 * w[s.topTransverseIndex], 2) * s.topTransverseCount;
    s.cageWeight = weight;
}

void SectionCalculator::Calculate(Project& p, Section& s)
{
    CalculateLongitudinal(p, s);
    CalculateTransverse(p, s);
    ComputeCageQuantities(p, s);
}

}  // namespace dunmalet
