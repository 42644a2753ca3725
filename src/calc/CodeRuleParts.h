#pragma once

#include <string>
#include <vector>

#include "calc/CodeRules.h"

namespace dunmalet {

class Project;
struct Section;

// The pieces the rules of CheckCodeRules are made of; nothing outside calc uses them.
namespace coderules {

// The section the rules are applied to and where their findings go.
struct RuleContext {
    const Project& project;
    const Section& section;
    bool texts;
    std::vector<RuleFinding>& out;
};

// A rule of the form value ≥ limit (`atLeast`) or value ≤ limit. Its text is the subject, the two
// numbers with the same decimals and the unit, and, when the rule is not met, the advice.
struct Comparison {
    Norm norm;
    const char* rule;
    const char* clause;
    const char* unit;
    int decimals;
    bool atLeast;
    const char* limitName = "";   // before the limit's number: "N =", "ξR ="
};

RuleFinding& AddComparison(RuleContext& c, const Comparison& k, double value, double limit);
void WriteComparisonText(RuleFinding& f, const Comparison& k, const std::string& subject, const std::string& advice);

// Subject and advice are made only when the texts are asked for.
template <class Subject, class Advice>
void Compare(RuleContext& c, const Comparison& k, double value, double limit, Subject subject, Advice advice)
{
    RuleFinding& f = AddComparison(c, k, value, limit);
    if (c.texts) WriteComparisonText(f, k, subject(), f.ok ? std::string() : advice());
}

// The diameter of a bar of the assortment, mm.
int Diameter(const RuleContext& c, int index);

// "Ø10", "4Ø10".
std::string Bar(int diameter);
std::string Bars(int count, int diameter);

void AddCoverRules(RuleContext& c);
void AddSpacingRules(RuleContext& c);

}  // namespace coderules

}  // namespace dunmalet
