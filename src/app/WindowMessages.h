#pragma once

#include <string>

namespace dunmalet { class Project; }

// "Ошибки в расчете" with the table rows (1-based) of the sections not done on a second line:
// "строка 8", "строки 8, 9"; a long list is cut after its first rows with the count of the rest.
namespace windowmessages {

std::string CalculationErrors(const dunmalet::Project& project);
std::string CalculationErrorInRow(int row);

}  // namespace windowmessages
