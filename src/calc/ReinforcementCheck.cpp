#include "calc/ReinforcementCheck.h"

#include "model/Project.h"

namespace dunmalet {

namespace {

// Bar areas have three decimals; the margin only keeps a ratio of exactly 0.1 % from failing on the
// binary rounding of n × A or of b × h0 / 1000.
constexpr double kAreaMargin = 1e-9;

BarRatio Check(const DesignTables& t, int count, int index, double b, double h0)
{
    BarRatio r;
    r.count = count;
    r.diameter = t.barDiameters[static_cast<size_t>(index)];
    r.provided = count * t.barAreas[static_cast<size_t>(index)];
    // Dividing keeps a required area of whole hundredths exact, as 0.001 × b × h0 would not.
    r.required = b * h0 / 1000;
    r.ratio = r.provided / (b * h0) * 100;
    r.ok = r.provided >= r.required - kAreaMargin;
    return r;
}

bool IsBarIndex(int index) { return index >= 0 && index < DesignTables::kBarCount; }

}  // namespace

int ReinforcementCheck::Remarks() const
{
    int n = 0;
    for (const RuleFinding& f : findings) n += f.ok ? 0 : 1;
    return n;
}

ReinforcementCheck CheckReinforcement(const Project& project, const Section& section, RuleTexts texts)
{
    ReinforcementCheck c;
    if (!section.IsDone() || !IsBarIndex(section.bottomBarIndex) || !IsBarIndex(section.topBarIndex) ||
        !IsBarIndex(section.bottomTransverseIndex) || !IsBarIndex(section.topTransverseIndex))
        return c;
    c.calculated = true;
    const DesignTables& t = project.tables;
    const ProjectSettings& st = project.settings;
    const double b = section.width;
    const double h = section.height;
    c.bottom = Check(t, section.flatCageCount, section.bottomBarIndex, b, h - st.bottomAxisDistance);
    if (!section.singleSpan) c.top = Check(t, section.flatCageCount, section.topBarIndex, b, h - st.topAxisDistance);
    c.findings = CheckCodeRules(project, section, c, texts);
    return c;
}

}  // namespace dunmalet
