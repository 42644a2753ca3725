#pragma once

#include <optional>

namespace dunmalet {

class Project;
struct Section;

// The minimum ratio of the longitudinal bars of a bending element by today's code, 0.1 % of b·h0
// (СП 52-101-2003 п. 8.3.4, СП 63.13330.2018 п. 10.3.6). The calculation rules never apply it; this
// check reads the bars they chose and tells, and changes nothing in the section.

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

    bool Ok() const { return calculated && bottom.ok && (!top || top->ok); }
};

ReinforcementCheck CheckReinforcement(const Project& project, const Section& section);

}  // namespace dunmalet
