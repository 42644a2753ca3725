#pragma once

#include <string>
#include <vector>

namespace dunmalet {

class Project;
struct Section;
struct ReinforcementCheck;

// The rules of today's code that a signed grillage drawing is checked against, beside the
// calculation: they read the bars the calculation chose and the cage's geometry, and change nothing.
// Each rule belongs to one norm, named once at the head of the check.
enum class Norm {
    MinimumRatio,      // 0.1 % of b·h0
    Laps,              // laps of the longitudinal bars over the free ends at the cage joints
    Cover,             // concrete cover, and the pile heads below the bars
    Spacing,           // clear and axis distances between bars, side-face bars
    EndPiles,          // punching by the end piles of a multi-span run
    CompressedZone,    // ξ of the bars provided against ξR
    PileLayout,        // pile spacing, grillage no narrower than the wall
};
inline constexpr int kNormCount = 7;

struct NormText {
    const char* name;      // "Нахлестка на стыках каркасов"
    const char* clauses;   // what it asks and where, as the head of the check names it
};
const NormText& TextOf(Norm norm);

// One rule applied to one section.
struct RuleFinding {
    Norm norm = Norm::MinimumRatio;
    const char* rule = "";     // a stable key: "lap-bottom", "cover-side", …
    const char* clause = "";   // "СП 63.13330.2018 п. 10.3.24, 10.3.30"
    double value = 0;          // what the section has, in unit
    double limit = 0;          // what the rule asks, in unit
    const char* unit = "";     // "мм", "%", "кН", "см", "" for ξ
    bool ok = false;
    std::string text;          // the finding as the check writes it, with what would meet the rule;
                               // empty when the texts were not asked for
};

// Whether the findings carry their texts: the section table only needs to know which rules fail.
enum class RuleTexts { Written, Skipped };

// Every rule that applies to a done section, in the order of the norms; none for a section that is
// not done. The minimum ratio of the longitudinal bars of `ratios` is among them (rules
// "ratio-bottom", "ratio-top").
std::vector<RuleFinding> CheckCodeRules(const Project& project, const Section& section, const ReinforcementCheck& ratios,
                                        RuleTexts texts = RuleTexts::Written);

}  // namespace dunmalet
