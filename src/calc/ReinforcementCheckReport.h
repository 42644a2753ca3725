#pragma once

#include <string>
#include <vector>

namespace dunmalet {

class Project;

// What the reinforcement check finds in a project, as the check's dialog shows it, its printout
// prints it and the command line writes it. All UTF-8.
struct ReinforcementCheckEntry {
    int row = 0;                         // 1-based position in the section table
    std::string section;                 // "Сечение 7"
    std::vector<std::string> findings;   // each face that fails, or "не рассчитано"

    // "Сечение 7: нижняя арматура 9Ø10 A-III, 7.07 см² (0.05 %) < 14.20 см² (0.1 % b·h0)"; two
    // failing faces are joined by "; ".
    std::string Line() const;
};

struct ReinforcementCheckReport {
    std::string heading;                          // "Проверка армирования"
    std::vector<std::string> norm;                // the requirement and its clauses, named once
    std::vector<ReinforcementCheckEntry> entries; // the sections that fail or were not calculated
    std::string conclusion;                       // on the other sections; empty when none is left

    // Everything below the heading line: the norm, an empty line, the entries and, after another
    // empty line, the conclusion.
    std::string Body() const;
    std::string PlainText() const { return heading + "\n" + Body(); }
};

ReinforcementCheckReport BuildReinforcementCheckReport(const Project& project);

}  // namespace dunmalet
