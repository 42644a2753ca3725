#pragma once

#include <array>

namespace dunmalet {

class DrawingSink;
class Project;

// Steel of all spatial cages of the project by class and bar size, in kg.
struct SteelTotals {
    std::array<double, 7> classI{};      // A-I, bar indexes 0 to 6
    std::array<double, 14> classIII{};   // A-III, bar indexes 0 to 13
    double totalI = 0;
    double totalIII = 0;
};

SteelTotals ComputeSteelTotals(const Project& project);

// "ВЕДОМОСТЬ РАСХОДА СТАЛИ НА ЭЛЕМЕНТ" at the foot of the sheet at X: a column per bar size that is
// used, a total per class and the grand total.
void DrawSteelSchedule(DrawingSink& w, int X, const Project& project);

}  // namespace dunmalet
