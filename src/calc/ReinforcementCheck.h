#pragma once

#include <optional>
#include <vector>

#include "calc/CodeRules.h"

namespace dunmalet {

class Project;
struct Section;

// The minimum ratio of the longitudinal bars of a bending element by today's code, 0.1 % of b·h0
// (СП 63.13330.2018 п. 10.3.6), and the other rules of CheckCodeRules. The calculation never applies
// them; this check reads the bars it chose and tells, and changes nothing in the section.

// The longitudinal bars of one face: one bar in each flat cage.
struct BarRatio {
    int count = 0;          // bars, flatCageCount
    int diameter = 0;       // mm
    double provided = 0;    // cm², count × the area of one bar
    double required = 0;    // cm², 0.1 % of b × h0
    double ratio = 0;       // %, provided / (b × h0) × 100
    bool ok = false;        // provided reaches required
};

struct ReinforcementCheck {
    bool calculated = false;       // only a done section has bars to check
    BarRatio bottom;               // h0 = h − bottomAxisDistance
    std::optional<BarRatio> top;   // multi-span only, h0 = h − topAxisDistance: in a single span the
                                   // top bars are not in tension and carry no design moment
    std::vector<RuleFinding> findings;   // every rule applied, the two ratios among them

    // Rules the section does not meet.
    int Remarks() const;
    bool Ok() const { return calculated && Remarks() == 0; }
};

ReinforcementCheck CheckReinforcement(const Project& project, const Section& section,
                                      RuleTexts texts = RuleTexts::Written);

}  // namespace dunmalet
