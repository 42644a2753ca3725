// The concrete cover, the pile heads below the bars and the distances between bars, from the
// axis distances of the settings, the bar diameters and the 20 mm that the vertical and the
// transverse bars reach past the bars they cross (the "20" of the cage drawings).
#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/CodeRuleParts.h"
#include "calc/RuleText.h"
#include "model/NumberFormat.h"
#include "model/Project.h"

namespace dunmalet::coderules {

namespace {

constexpr double kBarEnd = 20;           // mm past the crossing bar's axis
constexpr double kInSoil = 40;           // mm, in soil and on a concrete bedding
constexpr double kNoConcreteBedding = 70;
constexpr double kConstructiveLess = 5;  // mm less for bars no calculation asks for
constexpr double kPileHead = 50;         // mm of pile head inside the grillage

// One bar nearest a face: its cover (mm) = the face's axis distance (mm) less `offset`.
struct Steel {
    const char* what;
    double offset;
    bool working;
};

struct Face {
    const char* rule;
    const char* where;    // "снизу"
    const char* axis;     // the setting that moves these bars
    double axisMm;
    double base;          // cover asked of working bars
    std::vector<Steel> steel;
};

double Required(const Face& f, const Steel& s) { return f.base - (s.working ? 0 : kConstructiveLess); }

// The axis distance (cm, up to the next millimetre) that gives every bar of the face `extra` mm more
// than it asks.
double AxisFor(const Face& f, double asked, bool byBar)
{
    double mm = 0;
    for (const Steel& s : f.steel) mm = std::max(mm, (byBar ? Required(f, s) : asked) + s.offset);
    return std::ceil(mm - 1e-9) / 10;
}

void AddFace(RuleContext& c, const Face& f)
{
    const Steel* governing = &f.steel.front();
    for (const Steel& s : f.steel)
        if (f.axisMm - s.offset - Required(f, s) < f.axisMm - governing->offset - Required(f, *governing)) governing = &s;
    Compare(c, {Norm::Cover, f.rule, "СП 63.13330.2018 п. 10.3.1–10.3.3, табл. 10.1", "мм", 0, true},
            f.axisMm - governing->offset, Required(f, *governing),
            [&] { return std::string("защитный слой ") + f.where + " (" + governing->what + ")"; },
            [&] {
                return std::string("расстояние до оси ") + f.axis + " не менее " +
                       ruletext::Number(AxisFor(f, 0, true), 1) + " см";
            });
}

}  // namespace

void AddCoverRules(RuleContext& c)
{
    const Section& s = c.section;
    const ProjectSettings& st = c.project.settings;
    const double db = Diameter(c, s.bottomBarIndex);
    const double dt = Diameter(c, s.topBarIndex);
    const bool designedTransverse = s.bottomTransverseCalculated != 0;
    const bool concreteBedding = st.beddingMaterial == 1 && st.beddingThickness > 0;

    // The bottom transverse bars lie under the longitudinal bars, the top ones over them.
    const Face bottom{"cover-bottom", "снизу", "нижних стержней", 10 * st.bottomAxisDistance,
                      concreteBedding ? kInSoil : kNoConcreteBedding,
                      {{"нижние продольные стержни", db / 2, true},
                       {"концы вертикальных стержней", kBarEnd, true},
                       {"нижние поперечные стержни", db / 2 + Diameter(c, s.bottomTransverseIndex), designedTransverse}}};
    const Face top{"cover-top", "сверху", "верхних стержней", 10 * st.topAxisDistance, kInSoil,
                   {{"верхние продольные стержни", dt / 2, !s.singleSpan},
                    {"концы вертикальных стержней", kBarEnd, true},
                    {"верхние поперечные стержни", dt / 2 + Diameter(c, s.topTransverseIndex), false}}};
    const Face side{"cover-side", "сбоку", "верхних стержней (она же от боковых граней)", 10 * st.topAxisDistance,
                    kInSoil,
                    {{"концы нижних поперечных стержней", kBarEnd, designedTransverse},
                     {"концы верхних поперечных стержней", kBarEnd, false},
                     {"крайние продольные стержни", std::max(db, dt) / 2, true}}};
    for (const Face* f : {&bottom, &top, &side}) AddFace(c, *f);

    double lowest = bottom.axisMm;
    for (const Steel& b : bottom.steel) lowest = std::min(lowest, bottom.axisMm - b.offset);
    Compare(c, {Norm::Cover, "pile-head", "СП 24.13330.2011, заделка головы сваи в ростверк", "мм", 0, true}, lowest,
            kPileHead, [] { return std::string("нижние стержни над головой сваи:"); },
            [&] {
                return "расстояние до оси нижних стержней не менее " +
                       ruletext::Number(AxisFor(bottom, kPileHead, false), 1) + " см";
            });
}

void AddSpacingRules(RuleContext& c)
{
    const Section& s = c.section;
    const double h = 10.0 * s.height;
    const int n = s.flatCageCount;
    const double across = s.bottomTransverseLength - 2 * kBarEnd;   // between the outer flat cages
    const double pitch = across / (n - 1);                          // "М" of the cage table
    const char* const clear = "СП 63.13330.2018 п. 10.3.5";
    const char* const axes = "СП 63.13330.2018 п. 10.3.8";

    struct Clear {
        const char* rule;
        const char* face;
        int diameter;
        double least;
    };
    for (const Clear& b : {Clear{"clear-bottom", "нижними", Diameter(c, s.bottomBarIndex), 25},
                           Clear{"clear-top", "верхними", Diameter(c, s.topBarIndex), 30}}) {
        const double limit = std::max<double>(b.diameter, b.least);
        Compare(c, {Norm::Spacing, b.rule, clear, "мм", 1, true}, pitch - b.diameter, limit,
                [&] { return std::string("расстояние в свету между ") + b.face + " стержнями " + Bar(b.diameter); },
                [&] {
                    const int most = static_cast<int>(std::floor(across / (limit + b.diameter) + 1e-9)) + 1;
                    return most >= 2 ? "не более " + numberformat::Int(most) + " плоских каркасов" : std::string();
                });
    }

    const double widest = std::min(1.5 * h, 400.0);
    Compare(c, {Norm::Spacing, "axis-spacing", axes, "мм", 1, false}, pitch, widest,
            [] { return std::string("расстояние между осями продольных стержней"); },
            [&] {
                const int fewest = static_cast<int>(std::ceil(across / widest - 1e-9)) + 1;
                return "не менее " + numberformat::Int(fewest) + " плоских каркасов";
            });

    // Above 700 mm the side faces need bars between the top and the bottom ones; the cages have none.
    if (h > 700) {
        const double height = s.verticalBarLength - 2 * kBarEnd;
        Compare(c, {Norm::Spacing, "side-bars", axes, "мм", 0, false}, height, 400,
                [] { return std::string("расстояние по высоте между продольными стержнями у боковых граней (h > 700 мм)"); },
                [&] {
                    const int bars = static_cast<int>(std::ceil(height / 400 - 1e-9)) - 1;
                    return "у каждой боковой грани нужно продольных стержней не менее " + numberformat::Int(bars);
                });
    }
}

}  // namespace dunmalet::coderules
