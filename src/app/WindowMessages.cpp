/*
 * Builds the Russian messages that name table rows with calculation errors, either gathered from a
 * project or given by the caller.
 */
#include "app/WindowMessages.h"

#include <vector>

#include "model/NumberFormat.h"
#include "model/Project.h"

namespace windowmessages {

namespace {

constexpr std::string_view kCalcErrors = "Ошибки в расчете";
// Rows named before the list is cut; a message box shows them on one line.
constexpr std::size_t kRowsNamed = 10;

}  // namespace

std::string CalculationErrors(const dunmalet::Project& project)
{
    std::vector<int> rows;
    int row = 0;
    for (const auto& section : project.Sections()) {
        // Counted for done sections too, so that the number is the table row and not the position
        // among the failures.
        ++row;
        if (!section->IsDone()) rows.push_back(row);
    }
    if (rows.empty()) return std::string(kCalcErrors);
    std::string text(kCalcErrors);
    text += rows.size() == 1 ? "\nстрока " : "\nстроки ";
    for (std::size_t i = 0; i < rows.size() && i < kRowsNamed; ++i) {
        if (i > 0) text += ", ";
        text += dunmalet::numberformat::Int(rows[i]);
    }
    // With 12 failed rows the first 10 are named and " и еще 2" follows; with exactly 10 nothing
    // is added.
    if (rows.size() > kRowsNamed) text += " и еще " + dunmalet::numberformat::Int(static_cast<int>(rows.size() - kRowsNamed));
    return text;
}

std::string CalculationErrorInRow(int row)
{
    return std::string(kCalcErrors) + "\nстрока " + dunmalet::numberformat::Int(row);
}

}  // namespace windowmessages
