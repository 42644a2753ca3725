/*
 * Selects the longitudinal and vertical bars of one section, or records why none can be chosen.
 * The scheme values come first and feed each later check: punching, compressed strip, bending,
 * crack width, shear. Bending gives the smallest bars by strength, the crack check may only
 * enlarge them, and the shear step needs their final diameters, so the order matters. The first
 * failing check ends the run with a message through Fail. The scheme is worked out in the project
 * and copied into the section at the end, whether the checks passed or not.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "calc/BendingArea.h"
#include "calc/CornerPile.h"
#include "calc/Mul32.h"
#include "calc/SchemeFor.h"
#include "calc/SectionCalculator.h"
#include "model/NumberFormat.h"
#include "model/Project.h"
#include "model/SectionGeometry.h"

namespace dunmalet {

namespace {

const char* const kPrefix = "В продольном направлении:\n";
const char* const kStrip = "Требуется увеличить сечение или класс бетона ростверка";

// Returns nothing so that a caller can write "return Fail(...)". Bars already stored in the
// section stay there; longitudinalOk tells whether they count.
void Fail(Section& s, const std::string& text)
{
    s.longitudinalMessage = kPrefix + text;
    s.longitudinalOk = 0;
}

std::string PunchingText(const char* pile, double n, double capacity)
{
    return std::string("Не выполняется условие на продавливание ") + pile + " сваей Nsv=" + numberformat::Fixed(n, 2) +
           "кН>" + numberformat::Fixed(capacity, 2) + "кН";
}

// Bar index for a required area per flat cage: 0 when the smallest bar suffices, else the smallest
// bar at least as large; an undefined area (0/0) finds none and gives 0. Raised to minBarIndex.
int BarIndexForArea(const DesignTables& t, double as1, int minBarIndex)
{
    int index = 0;
    // Written as a negation so that an undefined area enters the search: comparisons with NaN are
    // false, no bar matches and the index stays 0.
    if (!(as1 <= t.barAreas[0])) {
        for (int i = 0; i < DesignTables::kBarCount; ++i) {
            if (t.barAreas[i] >= as1) {
                index = i;
                break;
            }
        }
    }
    return std::max(index, minBarIndex);
}

enum class BendingOutcome { Ok, Strip, TooLarge };

// Bars of one face by bending. h0 in cm, m in kN·m.
BendingOutcome BarsByBending(const Project& p, const Section& s, double h0, double m, int& index)
{
    const DesignTables& t = p.tables;
    const double b = s.width;
    const double alphaM = AlphaM(t, b, h0, m);
    const double xiR = BoundaryXi(t);
    // The limit also keeps the root in BendingArea real. With Rs = 350, xiR = 0.8 / 1.5 = 0.533
    // and alphaR = 0.533 · 0.733 = 0.391, so 1 − 2αm stays at or above 0.218.
    const double alphaR = xiR * (1 - 0.5 * xiR);
    if (alphaR < alphaM) return BendingOutcome::Strip;
    const double as = BendingArea(t, b, h0, alphaM);
    const double as1 = as / s.flatCageCount;
    // Must come before the search, which would answer index 0 for an area that no bar reaches.
    if (as1 > t.barAreas[DesignTables::kLargestBar]) return BendingOutcome::TooLarge;
    index = BarIndexForArea(t, as1, p.settings.minBarIndex);
    return BendingOutcome::Ok;
}

// Enlarges the bar of one face from `index` until the crack width is admissible. `axis` is the
// distance of this face's bars, `otherAxis` and `otherIndex` those of the opposite face.
// Returns false when even the largest bar cracks too wide.
bool BarsByCrackWidth(const Project& p, const Section& s, double axis, double otherAxis, int otherIndex,
                      double m, int& index)
{
    const DesignTables& t = p.tables;
    const int b = s.width;
    const int h = s.height;
    const int n = s.flatCageCount;
    const double h0 = h - axis;
    const double alphaS = t.es / t.eb;
    double acrc = 100;
    // Starts at the bar chosen by bending, so this check never makes a bar smaller.
    int i = index;
    bool exhausted = false;
    while (acrc > t.crackWidthLimit) {
        if (i > DesignTables::kLargestBar) {
            exhausted = true;
            break;
        }
        const double area = t.barAreas[i];
        const double mu = n * area / Mul32(b, h);
        const int y = h / 2;
        double w;
        // Below 0.5 % reinforcement the section modulus is that of plain concrete, b·h²/6;
        // otherwise the bars of both faces join the inertia, scaled by alphaS = Es / Eb.
        if (mu < 0.005) {
            w = Mul32(b, Mul32(h, h)) / 6;
        } else {
            const int i0 = Mul32(b, Mul32(h, Mul32(h, h))) / 12;
            const double half = h / 2.0;
            const double ired = (half - axis) * (half - axis) * n * area * alphaS + i0 +
                                (half - otherAxis) * (half - otherAxis) * n * t.barAreas[otherIndex] * alphaS;
            w = ired / y;
        }
        const double wpl = 1.3 * w;
        const double mcrc = wpl * t.rbtSer / 1000;
        // The moment does not reach the cracking moment, so the width is 0 and the loop ends with
        // i still on this bar.
        if (mcrc > m) {
            acrc = 0;
            break;
        }
        const double alphaS1 = 300 / t.rbSer;
        const double delta = m / (b * h0 * h0 * t.rbSer) * 1000;
        const double xi = 1 / (1.8 + (1 + 5 * delta) / (10 * mu * alphaS1));
        const double z = h0 * (1 - xi / 2);
        const double sigmaS = m / z / (n * area) * 1000;
        double yt = 0.9 * y;
        if (2 * axis > yt) yt = 2 * axis;
        if (y < yt) yt = y;
        const double abt = b * yt;
        const int d = t.barDiameters[i];
        double ls = 0.5 * abt / (n * area) * d / 10;
        // ls is in cm and d in mm, so the bounds are 10 cm and 10 diameters below, 40 cm and 40
        // diameters above. For d = 8 a raw value of 60 becomes 40, then 32.
        ls = std::max(ls, 10.0);
        ls = std::max(ls, static_cast<double>(d));
        ls = std::min(ls, 40.0);
        ls = std::min(ls, 4.0 * d);
        // The moment is at least mcrc here, so psiS runs from 0.2, when the two are equal, towards
        // 1.
        const double psiS = 1 - 0.8 * mcrc / m;
        acrc = 0.7 * psiS * sigmaS / t.es * ls * 10;
        ++i;
    }
    // The loop has already stepped past the bar it tested: if bar 5 passes, i is 6 and goes back
    // to 5. The uncracked exit did not step, hence the test.
    if (acrc != 0) --i;
    // The caller's index stays unchanged on failure.
    if (exhausted) return false;
    index = i;
    return true;
}

// Shear at distance c from the support, by load case.
double ShearAt(const SchemeValues& sv, double q, double l, double c)
{
    const double L = sv.designSpan;
    const double a = sv.a;
    switch (sv.loadCase) {
    case SeparateTriangles: {
        // The load falls linearly from p0 at the support to zero at a, so the shear loses the
        // trapezoid between p0 and pc. With q = 100, L = 300, a = 100 and c = 50, p0 = 300, pc =
        // 150 and the loss is 50 · 450 / 2 / 100 = 112.5.
        const double p0 = q * L / a;
        const double pc = p0 * (a - c) / a;
        double qc = sv.shear - c * (pc + p0) / 2 / 100;
        if (a < c) qc = 0;
        return qc;
    }
    case OverlappingTriangles:
    case UniformLoad:
        return sv.shear - q * c / 100;
    case OpeningPiers: {
        // The load is even over the length l and absent beyond it, so no shear is left once c
        // passes l.
        const double p0 = q * L / (2 * l);
        double qc = sv.shear - c * p0 / 100;
        if (l < c) qc = 0;
        return qc;
    }
    }
    return sv.shear;
}

// Vertical bars of the flat cages by shear; false when no bar up to 18 mm and no spacing carries it.
bool VerticalBars(const Project& p, Section& s)
{
    const DesignTables& t = p.tables;
    const SchemeValues& sv = p.scheme;
    const double b = s.width;
    const double h0 = s.height - p.settings.bottomAxisDistance;
    const double q = s.wallLoad;
    const int n = s.flatCageCount;
    const double mb = 1.5 * t.rbt * b * h0 * h0 / 1000;
    // Half of h0 in mm, rounded down to a whole centimetre: h0 = 45 gives 220. The 500 mm cap and
    // the project's own maximum then apply.
    double sStart = std::min(10 * std::floor(h0 * 0.5), 500.0);
    sStart = std::min(sStart, p.settings.verticalMaxSpacing);
    // Never above the start, so at least one spacing is tried when the start is positive.
    const double sLow = std::min(sStart, p.settings.verticalMinSpacing);
    // A quarter of the thicker longitudinal bar, which is why both faces must be settled first: 32
    // mm asks for at least 8 mm.
    const double dMin = std::max(s.topBarDiameter, s.bottomBarDiameter) / 4.0;
    int i0 = DesignTables::kBarCount;
    for (int i = 0; i < DesignTables::kBarCount; ++i) {
        if (t.barDiameters[i] >= dMin) {
            i0 = i;
            break;
        }
    }
    const double qbMax = 2.5 * t.rbt * b * h0 / 10;
    const double qbMin = 0.5 * t.rbt * b * h0 / 10;
    // Thin bars come before thick ones and wide spacings before narrow ones, so the first success
    // is the thinnest bar that works, at its widest tried spacing.
    for (int i = i0; i < DesignTables::kVerticalBarEnd; ++i) {
        // A spacing of 0 or less would mean infinitely many bars: it is never tried.
        for (double sp = sStart; sp >= sLow && sp > 0; sp -= 10) {
            s.verticalBarSpacing = sp;
            double qsw = 100 * t.barAreas[i] * t.rsw * n / sp;
            // Bars too sparse for the section's width count for nothing, and the concrete has to
            // carry the shear alone.
            if (2.5 * t.rbt * b > qsw) qsw = 0;
            double qc = sv.shear;
            double qb = 0;
            double qswForce = 0;
            double c = 0.56 * qsw < q ? 50 * std::sqrt(mb / (qsw + q)) : 50 * std::sqrt(mb / q);
            if (10 * c > sp) c = sp / 10;
            // Tries inclined sections of growing length c, 1 cm at a time up to 3·h0. A break
            // leaves the failing values in place, so the test after the loop passes only when each
            // tried length held.
            while (3 * h0 >= c) {
                qc = ShearAt(sv, q, sv.openingDistance, c);
                const double c1 = std::min(c, 2 * h0);
                qswForce = 0.75 * qsw * c1 / 100;
                qb = mb / c * 100;
                if (qb > qbMax) qb = qbMax;
                if (qb < qbMin) qb = qbMin;
                if (qswForce + qb < qc) break;
                c = c + 1;
            }
            if (qb + qswForce >= qc) {
                s.verticalBarIndex = i;
                s.verticalBarDiameter = t.barDiameters[i];
                s.verticalBarSpacing = sp;
                return true;
            }
        }
    }
    return false;
}

void ClearLongitudinalResults(Section& s)
{
    // A failed check returns early, so results of an earlier run would otherwise remain beside the
    // new message.
    s.bottomBarIndex = s.bottomBarDiameter = 0;
    s.topBarIndex = s.topBarDiameter = 0;
    s.verticalBarIndex = s.verticalBarDiameter = 0;
    s.verticalBarSpacing = 0;
    s.longitudinalOk = 0;
    s.longitudinalMessage.clear();
}

void Longitudinal(Project& p, Section& s)
{
    ClearLongitudinalResults(s);
    const DesignTables& t = p.tables;
    const ProjectSettings& st = p.settings;
    // A reference, so assigning to it below fills the project's scheme, which VerticalBars reads.
    SchemeValues& sv = p.scheme;

    const int b = s.width;
    const int h = s.height;
    const double pileLoad = s.pileLoad;
    const double d = st.pileSide;

    // Steps 1 to 5: load length, spans, load case, moments and shear.
    sv = SchemeFor(p, s);

    if (sectiongeometry::FreeEndsFillCage(s)) return Fail(s, "Сумма выпусков X и Y не меньше длины каркаса");

    // Step 6: punching by the piles.
    const PunchingPath path = PunchingPathOf(p, s);
    const double hp = path.hp;
    const double c0 = path.c0;
    if (path.Checked()) {
        // A single span is judged by the corner pile, any other section by the row pile below.
        const double fc = CornerPileCapacity(p, path);
        if (s.singleSpan) {
            if (fc < pileLoad) return Fail(s, PunchingText("угловой", pileLoad, fc));
        } else {
            // Past c0 = hp the 45° pyramid governs: a wider grillage takes no less.
            const double beta = std::min(std::max(c0 / hp, 0.3), 1.0);
            const double theta = std::atan(1 / beta);
            const double k1 = std::sqrt(2.0) * 0.6666666666666667;
            const double k2 = std::sqrt(beta * beta + 1) * (1 - beta / 3) / beta;
            const double u1 = (beta * hp + 2 * (d + 10)) * hp / std::sin(0.785398163397);
            const double u2 = (hp + d) * hp / std::sin(theta);
            const double fo = (u2 * k2 + k1 * u1) * 0.64 * t.rbt / 10;
            if (fo < pileLoad) return Fail(s, PunchingText("рядовой", pileLoad, fo));
        }
    }

    // Step 7: compressed strip.
    const double h0b = h - st.bottomAxisDistance;
    const double h0t = h - st.topAxisDistance;
    // For Rb = 11.5, b = 40 and h0b = 45 the limit is 0.3 · 11.5 · 40 · 45 / 10 = 621 kN.
    if (0.3 * t.rb * b * h0b / 10 < sv.shear) return Fail(s, kStrip);

    // Steps 8 and 9: bottom and top bars by bending.
    int bottom = 0;
    switch (BarsByBending(p, s, h0b, sv.spanMoment, bottom)) {
    case BendingOutcome::Strip: return Fail(s, kStrip);
    case BendingOutcome::TooLarge: return Fail(s, "Невозможно подобрать нижнюю рабочую арматуру");
    case BendingOutcome::Ok: break;
    }
    s.bottomBarIndex = bottom;
    s.bottomBarDiameter = t.barDiameters[bottom];

    int top = 0;
    switch (BarsByBending(p, s, h0t, sv.supportMoment, top)) {
    case BendingOutcome::Strip: return Fail(s, kStrip);
    case BendingOutcome::TooLarge: return Fail(s, "Невозможно подобрать верхнюю рабочую арматуру");
    case BendingOutcome::Ok: break;
    }
    // Stored before the crack checks because the bottom pass reads this index as its opposite
    // face.
    s.topBarIndex = top;
    s.topBarDiameter = t.barDiameters[top];

    // Steps 10 and 11: crack width, bottom bars first; the top pass sees the bottom bar chosen here.
    if (!BarsByCrackWidth(p, s, st.bottomAxisDistance, st.topAxisDistance, s.topBarIndex, sv.spanMoment, bottom))
        return Fail(s, "Не проходит расчет по трещиностойкости для нижней арматуры");
    s.bottomBarIndex = bottom;
    s.bottomBarDiameter = t.barDiameters[bottom];

    if (!BarsByCrackWidth(p, s, st.topAxisDistance, st.bottomAxisDistance, s.bottomBarIndex, sv.supportMoment, top))
        return Fail(s, "Не проходит расчет по трещиностойкости для верхней арматуры");
    s.topBarIndex = top;
    s.topBarDiameter = t.barDiameters[top];

    // Step 12.
    if (!VerticalBars(p, s))
        return Fail(s, "Невозможно подобрать вертикальную арматуру. Увеличте количество плоских каркасов.");
    s.longitudinalOk = 1;
}

}  // namespace

void SectionCalculator::CalculateLongitudinal(Project& p, Section& s)
{
    Longitudinal(p, s);
    // The project's scheme is overwritten by the next section calculated, so each section keeps
    // its own copy.
    s.scheme = p.scheme;
}

}  // namespace dunmalet
