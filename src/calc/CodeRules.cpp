/*
 * Checks one calculated section against the code rules and returns a finding for each rule that
 * applies. CheckCodeRules puts the project, the section and an empty list into a RuleContext, and
 * each Add function appends to that shared list. Most rules go through Compare, which settles the
 * verdict on unrounded numbers first and builds the Russian text only when texts are asked for;
 * the ratio rules fill their findings directly. Section and axis dimensions are in cm, bar
 * diameters, spacings and free ends in mm, bar areas in cm², so many formulas carry a factor of
 * 10, 20 or 1000. A final sort puts the findings in the order of Norm.
 */
#include "calc/CodeRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "calc/BendingArea.h"
#include "calc/CodeRuleParts.h"
#include "calc/CornerPile.h"
#include "calc/ReinforcementCheck.h"
#include "calc/RuleText.h"
#include "model/NumberFormat.h"
#include "model/Project.h"

namespace dunmalet {

namespace coderules {

// The returned reference points into c.out and holds only until the next finding is appended, so
// the text has to be written before another rule is added.
RuleFinding& AddComparison(RuleContext& c, const Comparison& k, double value, double limit)
{
    // Limits and values computed from areas and lengths in binary: a value that is the limit on
    // paper must not fail on the last bit.
    const double slack = 1e-9 * std::max(1.0, std::fabs(limit));
    RuleFinding& f = c.out.emplace_back();
    f.norm = k.norm;
    f.rule = k.rule;
    f.clause = k.clause;
    f.value = value;
    f.limit = limit;
    f.unit = k.unit;
    // The slack favours passing in both directions and grows with the limit: at 250 it is 2.5e-7,
    // while for limits up to 1 it stays 1e-9.
    f.ok = k.atLeast ? value >= limit - slack : value <= limit + slack;
    return f;
}

// Needs value, limit and ok already set by AddComparison. The sign follows the stored verdict, so
// the sentence cannot contradict it even where the rounded numbers look equal.
void WriteComparisonText(RuleFinding& f, const Comparison& k, const std::string& subject, const std::string& advice)
{
    const auto [v, l] = ruletext::Pair(f.value, f.limit, k.decimals, f.ok, k.atLeast);
    const std::string unit = *k.unit ? std::string(" ") + k.unit : std::string();
    const std::string limitName = *k.limitName ? std::string(k.limitName) + " " : std::string();
    f.text = subject + " " + v + unit + " " + ruletext::Sign(f.ok, k.atLeast) + " " + limitName + l + unit;
    // Compare passes empty advice for a rule that is met, and some rules have none to give; the
    // semicolon is then left out too.
    if (!advice.empty()) f.text += "; " + advice;
}

// The index is not tested here. CheckReinforcement lets a section through only when its four bar
// indices lie inside the table.
int Diameter(const RuleContext& c, int index) { return c.project.tables.barDiameters[static_cast<size_t>(index)]; }

std::string Bar(int diameter) { return "Ø" + numberformat::Int(diameter); }
std::string Bars(int count, int diameter) { return numberformat::Int(count) + Bar(diameter); }

}  // namespace coderules

using namespace coderules;

namespace {

constexpr const char* kSteel = " A-III (A400)";
constexpr const char* kRatioClause = "СП 63.13330.2018 п. 10.3.6";

// "2.36 см² (0.09 %) < 2.46 см² (0.10 % b·h0, b·h0 = 60 × 41.0 см²)": areas and ratios each
// with one precision.
std::string RatioText(double provided, double required, double ratio, bool ok, const char* unit, double b, double h0)
{
    // Area and percentage state the same test, so one verdict serves both pairs: 0.1 % of 60 ×
    // 41.0 = 2460 cm² is 2.46 cm².
    const auto [given, asked] = ruletext::Pair(provided, required, 2, ok, true);
    const auto [percent, limit] = ruletext::Pair(ratio, 0.1, 2, ok, true);
    return given + " " + unit + " (" + percent + " %) " + ruletext::Sign(ok, true) + " " + asked + " " + unit + " (" +
           limit + " % b·h0, b·h0 = " + ruletext::Number(b, 0) + " × " + ruletext::Number(h0, 1) + " см²)";
}

// The longitudinal bars of one face against 0.1 % of b·h0.
void AddRatio(RuleContext& c, const char* rule, const char* face, const BarRatio& r, double h0)
{
    // Numbers and verdict are taken over from the BarRatio instead of being worked out again, so
    // the finding agrees with the ratios the caller holds.
    RuleFinding& f = c.out.emplace_back();
    f.norm = Norm::MinimumRatio;
    f.rule = rule;
    f.clause = kRatioClause;
    f.value = r.ratio;
    f.limit = 0.1;
    f.unit = "%";
    f.ok = r.ok;
    if (c.texts)
        f.text = std::string(face) + " арматура " + Bars(r.count, r.diameter) + kSteel + ": " +
                 RatioText(r.provided, r.required, r.ratio, r.ok, "см²", c.section.width, h0);
}

// The bottom transverse bars of a one-metre strip, when the calculation designed them, at the depth
// that calculation takes.
void AddTransverseRatio(RuleContext& c)
{
    const Section& s = c.section;
    // Transverse bars that were not calculated get no finding at all, rather than one that passes.
    if (!s.bottomTransverseCalculated) return;
    const DesignTables& t = c.project.tables;
    // Dividing by 20 turns a diameter in mm into a radius in cm. The terms are added because the
    // transverse bars lie below the longitudinal ones: height 45, axis distance 4 and a 12 mm bar
    // give 45 − 4 + 0.6 + 0.5 = 42.1 cm.
    const double h0 = s.height - c.project.settings.bottomAxisDistance + Diameter(c, s.bottomBarIndex) / 20.0 + 0.5;
    const double area = t.barAreas[static_cast<size_t>(s.bottomTransverseIndex)];
    // Bars per metre may be a fraction: 0.785 cm² every 200 mm gives 3.925 cm²/m.
    const double perMetre = 1000 * area / s.bottomTransverseSpacing;
    const double required = 100 * h0 / 1000;
    RuleFinding& f = c.out.emplace_back();
    f.norm = Norm::MinimumRatio;
    f.rule = "ratio-transverse";
    f.clause = kRatioClause;
    // The strip is 100 cm wide, so the 100 of the width and the 100 of the percentage cancel:
    // 3.925 / 42.1 = 0.093 %.
    f.value = perMetre / h0;
    f.limit = 0.1;
    f.unit = "%";
    f.ok = perMetre >= required - 1e-9;
    if (!c.texts) return;
    f.text = "нижняя поперечная арматура " + Bar(Diameter(c, s.bottomTransverseIndex)) + " шаг " +
             ruletext::Number(s.bottomTransverseSpacing, 0) + kSteel + ": " +
             RatioText(perMetre, required, f.value, f.ok, "см²/м", 100, h0);
    if (!f.ok) {
        // The same bar closer, in the 10 mm steps the calculation tries.
        const double spacing = std::floor(1000 * area / required / 10 + 1e-9) * 10;
        // With 0.785 cm² and 4.21 cm²/m required, 186.5 mm is rounded down to 180. A result of 0
        // means that even a 10 mm spacing would not give enough steel, so no spacing is suggested.
        if (spacing >= 10) f.text += "; шаг не более " + ruletext::Number(spacing, 0) + " мм";
    }
}

// The basic anchorage length of a bar, mm: l0,an = Rs·As / (Rbond·us) = Rs·ds / (4·η1·η2·Rbt), with
// η1 = 2.5 for hot-rolled ribbed bars and η2 = 1.0 up to 32 mm, 0.9 above.
double BasicAnchorage(const DesignTables& t, int diameter)
{
    // Strengths enter only as the quotient rs / rbt, so both must be in the same unit. If it were
    // 350, a 12 mm bar would need 350 · 12 / 10 = 420 mm.
    const double eta1 = 2.5;
    const double eta2 = diameter <= 32 ? 1.0 : 0.9;
    return t.rs * diameter / (4 * eta1 * eta2 * t.rbt);
}

// A cage joint laps every bar of the face in one place: α = 2.0.
constexpr double kLapAlpha = 2.0;

void AddLap(RuleContext& c, const char* rule, const char* face, int index, double h0, double moment)
{
    const Section& s = c.section;
    const DesignTables& t = c.project.tables;
    const int d = t.barDiameters[static_cast<size_t>(index)];
    const double provided = s.flatCageCount * t.barAreas[static_cast<size_t>(index)];
    // Without a positive moment no steel is needed; the share becomes 0 and only the minimum
    // lengths below remain.
    const double needed = moment > 0 ? BendingArea(t, s.width, h0, AlphaM(t, s.width, h0, moment)) : 0;
    // The share is calculated over provided steel. It is capped at 1, and an area that is not
    // finite counts as bars in full use, which asks for the longest lap.
    const double share = std::isfinite(needed) ? std::clamp(needed / provided, 0.0, 1.0) : 1.0;
    const double l0 = BasicAnchorage(t, d);
    // For l0 = 420, d = 12 and a share of 0.6 the candidates are 504, 336, 240 and 250 mm, so 504
    // governs. Below a share of 0.4 the second term outweighs the first.
    const double lap = std::max({kLapAlpha * l0 * share, 0.4 * kLapAlpha * l0, 20.0 * d, 250.0});
    // Rounded up to a whole millimetre; the small subtraction keeps 504 plus a binary remainder
    // from becoming 505.
    const double limit = std::ceil(lap - 1e-9);
    // Both free ends must be long enough, so the shorter one is tested.
    Compare(c, {Norm::Laps, rule, "СП 63.13330.2018 п. 10.3.24, 10.3.30", "мм", 0, true},
            std::min(s.freeEndX, s.freeEndY), limit,
            [&] {
                return std::string("нахлестка ") + face + " стержней " + Bar(d) + ": выпуски X " +
                       numberformat::Int(s.freeEndX) + " и Y " + numberformat::Int(s.freeEndY) + " мм,";
            },
            [&] {
                // Lengthening both free ends to the lap adds steel the drawing's specification leaves out.
                const double extra = std::max(0.0, limit - s.freeEndX) + std::max(0.0, limit - s.freeEndY);
                // Ends of 300 and 400 mm against 504 lack 204 + 104 = 308 mm; six bars of 0.888
                // kg/m then add 1.64 kg. An end that is already long enough adds nothing.
                const double mass = s.flatCageCount * t.barUnitWeights[static_cast<size_t>(index)] * extra / 1000;
                return "выпуск не менее " + ruletext::Number(limit, 0) + " мм, это добавит к массе каркаса " +
                       ruletext::Number(mass, 2) + " кг";
            });
}

// ξ of the bars provided: past ξR the tensile bars no longer reach their design strength.
void AddCompressedZone(RuleContext& c, const char* rule, const char* face, int index, double h0)
{
    const Section& s = c.section;
    const DesignTables& t = c.project.tables;
    const double area = s.flatCageCount * t.barAreas[static_cast<size_t>(index)];
    // Uses the steel provided, not the steel needed, so choosing thicker bars can break this rule.
    // Areas in cm² cancel, leaving a number without unit.
    const double xi = t.rs * area / (t.rb * s.width * h0);
    Compare(c, {Norm::CompressedZone, rule, "СП 63.13330.2018 п. 8.1.6, 8.1.8", "", 3, false, "ξR ="}, xi,
            BoundaryXi(t),
            [&] {
                return std::string(face) + " арматура " + Bars(s.flatCageCount, t.barDiameters[static_cast<size_t>(index)]) +
                       ": ξ =";
            },
            [] { return std::string("арматура используется не полностью, увеличьте высоту ростверка"); });
}

// The least distance between pile axes, cm: along the grillage, between the rows and, staggered,
// between the piles of neighbouring rows.
double LeastPileDistance(const Project& p, const Section& s, bool& alongGoverns)
{
    const double along = s.pileSpacing;
    alongGoverns = true;
    // A single row has no distance across, and the division by pileRows − 1 below would be by
    // zero.
    if (s.pileRows < 2) return along;
    // The outer piles stand 10 cm inside each edge, hence the 20: width 120, pile side 30 and two
    // rows leave 70 cm between axes.
    const double pitch = (s.width - p.settings.pileSide - 20) / (s.pileRows - 1);
    double inRow = along;
    double across = pitch;
    if (s.staggeredPiles) {
        // Staggered, pileSpacing is the step along the grillage from a pile to the next one in the
        // neighbouring row, so piles of the same row are two steps apart. With 40 and 70 cm the
        // distances are 80 and 80.6.
        inRow = 2 * along;
        across = std::hypot(along, pitch);
        // From three rows on, every second row lines up again, and those piles stand two pitches
        // apart straight across.
        if (s.pileRows >= 3) across = std::min(across, 2 * pitch);
    }
    alongGoverns = inRow <= across;
    return std::min(inRow, across);
}

void AddPileRules(RuleContext& c)
{
    const Section& s = c.section;
    const PunchingPath path = PunchingPathOf(c.project, s);
    // A path that is not Checked() gives no end-pile finding, so its capacity is not calculated.
    if (!s.singleSpan && path.Checked()) {
        Compare(c, {Norm::EndPiles, "end-piles", "СП 63.13330.2018 п. 8.1.46–8.1.52", "кН", 2, true, "N ="},
                CornerPileCapacity(c.project, path), s.pileLoad,
                [] { return std::string("продавливание крайней сваей: Fc ="); }, [] { return std::string(); });
    }
    const double d = c.project.settings.pileSide;
    bool alongGoverns = true;
    const double least = LeastPileDistance(c.project, s, alongGoverns);
    Compare(c, {Norm::PileLayout, "pile-spacing", "СП 24.13330.2011 п. 8.13", "см", 1, true}, least, 3 * d,
            [] { return std::string("расстояние между осями висячих свай"); },
            [&] {
                // Advice is given only where a larger pile spacing raises the distance that
                // governs; when the rows are too close it would not help.
                return alongGoverns && !s.staggeredPiles ? "шаг свай не менее " + ruletext::Number(3 * d, 1) + " см"
                                                         : std::string();
            });
    Compare(c, {Norm::PileLayout, "wall-width", "конструктивное требование", "см", 0, true, "толщины стены"}, s.width,
            s.masonryThickness, [] { return std::string("ширина ростверка"); },
            [&] { return "ширина не менее " + numberformat::Int(s.masonryThickness) + " см"; });
}

}  // namespace

std::vector<RuleFinding> CheckCodeRules(const Project& p, const Section& s, const ReinforcementCheck& ratios,
                                        RuleTexts texts)
{
    std::vector<RuleFinding> out;
    // Everything below relies on this flag: it stands for a done section with valid bar indices.
    if (!ratios.calculated) return out;
    // At most 18 findings are added, so the list does not grow again.
    out.reserve(20);
    RuleContext c{p, s, texts == RuleTexts::Written, out};
    const double h0b = s.height - p.settings.bottomAxisDistance;
    const double h0t = s.height - p.settings.topAxisDistance;

    AddRatio(c, "ratio-bottom", "нижняя", ratios.bottom, h0b);
    if (ratios.top) AddRatio(c, "ratio-top", "верхняя", *ratios.top, h0t);
    AddTransverseRatio(c);
    AddLap(c, "lap-bottom", "нижних", s.bottomBarIndex, h0b, s.scheme.spanMoment);
    // A single span passes a zero support moment, yet its top bars must still meet the minimum
    // lap.
    AddLap(c, "lap-top", "верхних", s.topBarIndex, h0t, s.singleSpan ? 0 : s.scheme.supportMoment);
    AddCoverRules(c);
    AddSpacingRules(c);
    AddPileRules(c);
    AddCompressedZone(c, "xi-bottom", "нижняя", s.bottomBarIndex, h0b);
    if (!s.singleSpan) AddCompressedZone(c, "xi-top", "верхняя", s.topBarIndex, h0t);
    // AddPileRules adds its layout findings ahead of the compressed zone, which Norm places before
    // them. A stable sort corrects this and keeps the order of adding within a norm.
    std::stable_sort(out.begin(), out.end(), [](const RuleFinding& a, const RuleFinding& b) { return a.norm < b.norm; });
    return out;
}

// Entries are found by position, so their order must follow Norm, and a new norm needs its entry
// and a larger kNormCount. The table is static, so the reference stays valid.
const NormText& TextOf(Norm norm)
{
    static const std::array<NormText, kNormCount> texts{{
        {"Минимальное армирование",
         "0.1 % b·h0 для продольной арматуры и для рассчитанной нижней поперечной на метр ростверка "
         "(СП 63.13330.2018 п. 10.3.6)"},
        {"Нахлестка на стыках каркасов",
         "выпуски X и Y не короче l_l = α·l0,an·As,cal/As,ef, не менее 0.4·α·l0,an, 20ds и 250 мм; "
         "l0,an = Rs·ds/(4·η1·η2·Rbt), η1 = 2.5, η2 = 1.0 (0.9 при ds > 32 мм); α = 2.0: на стыке каркасов "
         "стыкуются все стержни (СП 63.13330.2018 п. 10.3.24, 10.3.29–10.3.31)"},
        {"Защитный слой бетона",
         "40 мм в грунте и по бетонной подготовке, 70 мм без бетонной подготовки, для конструктивной "
         "арматуры на 5 мм меньше (СП 63.13330.2018 п. 10.3.1–10.3.3, таблица 10.1); нижние стержни "
         "выше головы сваи, заделанной в ростверк на 50 мм"},
        {"Расстояния между стержнями",
         "в свету не менее ds и 25 мм для нижних, 30 мм для верхних стержней (СП 63.13330.2018 п. 10.3.5); "
         "между осями не более 1.5h и 400 мм, при h > 700 мм у боковых граней стержни не реже 400 мм "
         "по высоте (п. 10.3.8)"},
        {"Крайние сваи многопролетного ростверка",
         "продавливание угловой сваей Fc не меньше нагрузки на сваю N (СП 63.13330.2018 п. 8.1.46–8.1.52)"},
        {"Переармирование",
         "ξ = Rs·As/(Rb·b·h0) не больше ξR = 0.8/(1 + Rs/700) (СП 63.13330.2018 п. 8.1.6, 8.1.8)"},
        {"Сваи и ширина ростверка",
         "расстояние между осями висячих свай не менее 3d (СП 24.13330.2011 п. 8.13); ширина ростверка "
         "не меньше толщины стены"},
    }};
    return texts[static_cast<size_t>(norm)];
}

}  // namespace dunmalet
