#include <algorithm>
#include <cmath>

#include "calc/SectionCalculator.h"
#include "model/Project.h"
#include "model/SectionGeometry.h"

namespace dunmalet {

namespace {

const char* const kPrefix = "В поперечном направлении:\n";

void ClearTransverseResults(Section& s)
{
    s.topTransverseIndex = s.topTransverseDiameter = 0;
    s.topTransverseSpacing = 0;
    s.bottomTransverseIndex = s.bottomTransverseDiameter = 0;
    s.bottomTransverseSpacing = 0;
    s.bottomTransverseCalculated = 0;
    s.transverseOk = 0;
    s.transverseMessage.clear();
}

// Crack width of the bottom transverse bars of a one-metre strip; 0 when the strip does not crack.
double CrackWidth(const Project& p, const Section& s, int i, double ap, double h0, double mt)
{
    const DesignTables& t = p.tables;
    const ProjectSettings& st = p.settings;
    const double h = s.height;
    const double ab = st.bottomAxisDistance;
    const double at = st.topAxisDistance;
    const double alphaS = t.es / t.eb;
    const double mu = ap / 100 / h;
    const double y = h * 0.5;
    double w;
    if (mu < 0.005) {
        w = 100 * h * h / 6;
    } else {
        const double topArea = 1000 * t.barAreas[s.topTransverseIndex] / s.topTransverseSpacing;
        const double ired = (h / 2 - ab) * (h / 2 - ab) * alphaS * ap + 100 * h * h * h / 12 +
                            (h / 2 - at) * (h / 2 - at) * alphaS * topArea;
        w = ired / y;
    }
    const double wpl = 1.3 * w;
    const double mcrc = wpl * t.rbtSer / 1000;
    if (mcrc > mt) return 0;
    const double alphaS1 = 300 / t.rbSer;
    const double delta = mt / (100 * h0 * h0 * t.rbSer) * 1000;
    const double xi = 1 / (1.8 + (1 + 5 * delta) / (10 * mu * alphaS1));
    const double z = h0 * (1 - xi / 2);
    const double sigmaS = mt / z / ap * 1000;
    double yt = 0.9 * y;
    if (2 * ab > yt) yt = 2 * ab;
    if (y < yt) yt = y;
    const double abt = 100 * yt;
    const int d = t.barDiameters[i];
    double ls = 0.5 * abt / ap * d / 10;
    ls = std::max(ls, 10.0);
    ls = std::max(ls, static_cast<double>(d));
    ls = std::min(ls, 40.0);
    ls = std::min(ls, 4.0 * d);
    const double psiS = 1 - 0.8 * mcrc / mt;
    return 0.7 * psiS * sigmaS / t.es * ls * 10;
}

}  // namespace

void SectionCalculator::CalculateTransverse(Project& p, Section& s)
{
    ClearTransverseResults(s);
    const DesignTables& t = p.tables;
    const ProjectSettings& st = p.settings;
    const double smax = st.bottomTransverseMaxSpacing;
    const double smin = st.bottomTransverseMinSpacing;
    const double d = st.pileSide;
    const int m = s.pileRows;

    // Step 1: the top bars are always the 10 mm bar at the set spacing.
    s.topTransverseIndex = 2;
    s.topTransverseDiameter = t.barDiameters[2];
    s.topTransverseSpacing = st.topTransverseSpacing;

    if (sectiongeometry::PileRowsOverlap(s, d)) {
        s.transverseMessage = std::string(kPrefix) + "Ряды свай не помещаются в ширине ростверка";
        return;
    }

    // Steps 2 and 3: from the wall face to the axis of the outer pile row.
    const double e = (s.width - s.masonryThickness - d - 20) * 0.5;
    if (e <= 0 || m == 1) {
        s.bottomTransverseIndex = 2;
        s.bottomTransverseDiameter = t.barDiameters[2];
        s.bottomTransverseCalculated = 0;
        s.bottomTransverseSpacing = smax;
        s.transverseOk = 1;
        return;
    }

    // Step 4: a one-metre strip as a cantilever from the wall face carrying the piles of one side.
    s.bottomTransverseCalculated = 1;
    const double pitch = sectiongeometry::PileRowPitch(s, d);
    const int k = m / 2;
    double m1 = 0;
    // A row whose axis lies under the wall carries its load straight into the wall: it adds
    // nothing to the cantilever, and never relieves it.
    for (int j = 0; j < k; ++j) m1 += std::max(0.0, e - j * pitch) * s.pileLoad / 100;
    const double L = p.scheme.designSpan;
    const double mt = s.staggeredPiles ? m1 / L * 0.5 * 100 : m1 / L * 100;
    const double db = s.bottomBarDiameter;
    const double h0 = s.height - st.bottomAxisDistance + db / 20 + 0.5;

    const double alphaM = mt * 1000 / (t.rb * 100 * h0 * h0);
    const double xiR = 0.8 / (1 + t.rs / 700);
    const double alphaR = xiR * (1 - 0.5 * xiR);
    if (alphaR < alphaM) {
        s.transverseMessage = std::string(kPrefix) + "Требуется увеличить сечение или класс бетона ростверка";
        s.transverseOk = 0;
        return;
    }
    const double as = (1 - std::sqrt(1 - 2 * alphaM)) * 100 * t.rb * h0 / t.rs;

    int first = DesignTables::kSmallestBottomTransverseBar;
    for (int i = 0; i < DesignTables::kBarCount; ++i) {
        if (t.barDiameters[i] >= db / 4) {
            first = std::max(i, DesignTables::kSmallestBottomTransverseBar);
            break;
        }
    }
    // The smallest admissible diameter and, for it, the largest spacing.
    for (int i = first; i <= DesignTables::kLargestBar; ++i) {
        // A spacing of 0 or less would mean infinitely many bars: it is never tried.
        for (double sp = smax; sp >= smin && sp > 0; sp -= 10) {
            s.bottomTransverseSpacing = sp;
            const double ap = 1000 * t.barAreas[i] / sp;
            const double acrc = CrackWidth(p, s, i, ap, h0, mt);
            if (as <= ap && acrc <= t.crackWidthLimit) {
                s.bottomTransverseIndex = i;
                s.bottomTransverseDiameter = t.barDiameters[i];
                s.bottomTransverseSpacing = sp;
                s.transverseOk = 1;
                return;
            }
        }
    }
    s.transverseMessage = std::string(kPrefix) + "Невозможно подобрать нижнюю рабочую арматуру";
    s.transverseOk = 0;
}

}  // namespace dunmalet
