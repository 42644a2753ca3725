#pragma once

#include <string>
#include <vector>

namespace dunmalet {

class Project;
struct ReinforcementCheck;

inline constexpr const char* kNotCalculated = "не рассчитано";
inline constexpr const char* kFindingIndent = "    ";

// The texts of the rules a checked section does not meet, in the order of the norms.
std::vector<std::string> RemarkTexts(const ReinforcementCheck& check);

// What the reinforcement check finds in a project, as the check's dialog shows it, its printout
// prints it and the command line writes it. All UTF-8.
struct ReinforcementCheckEntry {
    int row = 0;                         // 1-based position in the section table
    std::string section;                 // "Сечение 7"
    std::vector<std::string> findings;   // each rule not met, or "не рассчитано"

    // "Сечение 7: нижняя арматура 9Ø10 A-III (A400): 7.07 см² …; …": the findings joined by "; ".
    std::string Line() const;
    // "Сечение 7:" and each finding on an indented line of its own; "Сечение 8: не рассчитано".
    std::string Block() const;
};

struct ReinforcementCheckReport {
    std::string heading;                          // "Проверка армирования"
    std::vector<std::string> norm;                // each norm with its clauses, named once
    std::vector<ReinforcementCheckEntry> entries; // the sections with findings or not calculated
    std::string conclusion;                       // on the other sections; empty when none is left

    // Everything below the heading line: the norms, an empty line, the entries and, after another
    // empty line, the conclusion.
    std::string Body() const;
    std::string PlainText() const { return heading + "\n" + Body(); }
};

ReinforcementCheckReport BuildReinforcementCheckReport(const Project& project);

}  // namespace dunmalet
