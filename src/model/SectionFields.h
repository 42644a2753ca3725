#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/InputRanges.h"
#include "model/ProjectSettings.h"
#include "model/Section.h"

namespace dunmalet {

// The 18 input columns of the section table, in the table's order: what each holds, how it is
// captioned and named, and the range a value must lie in. The ranges are the input dialog's, as far
// as a project file may hold them: the pile distance within the dialog's range for any pile side the
// settings allow, the number and the mark unlimited (copying raises the mark past the dialog's
// bound), so that the table of any project reads back. The text forms of a table (clipboard, CSV)
// are read and written from this one list.
namespace sectionfields {

enum class Kind {
    Int,         // a whole number, in intRange when it has one
    Real,        // a real in realRange
    SpanScheme,  // singleSpan: "однопрол." 1, "многопрол." 0
    PileLayout,  // staggeredPiles: "прямоуг." 0, "шахматн." 1
};

struct Field {
    std::string_view caption;   // the table's caption on one line
    std::string_view name;      // the caption without its unit, for messages
    std::string_view key;       // the member's name, the key of the JSON
    Kind kind;
    int SectionInputs::*intMember = nullptr;
    double SectionInputs::*realMember = nullptr;
    std::optional<inputranges::IntRange> intRange{};
    inputranges::RealRange realRange{};
};

inline constexpr size_t kInputCount = 18;
// In the table's order: the table, its printout, the clipboard and the CSV.
const std::array<Field, kInputCount>& InputFields();
// In the section's own order: the project file's record and the JSON.
const std::array<const Field*, kInputCount>& InputFieldsInRecordOrder();

// The value of an Int field (also SpanScheme and PileLayout: 0 or 1) and of a Real field.
int IntValue(const Field& f, const SectionInputs& s);
double RealValue(const Field& f, const SectionInputs& s);
// The text of the section table's cell: integers as "%u", reals as "%.1f", the choices by name.
std::string TableText(const Field& f, const SectionInputs& s);
// The value lies in the field's range (a choice is 0 or 1).
bool Holds(const Field& f, const SectionInputs& s);

// How the input dialog checks a field, and with it a pasted or imported cell: its range, then,
// once it is read, the layout of the fields read so far. Two ranges differ from what a file may
// hold: the pile distance follows the pile side of the settings (1.5 to 10 sides), and the spatial
// cage mark is bounded.
struct DialogRule {
    std::optional<inputranges::IntRange> intRange;  // Int fields
    inputranges::RealRange realRange{};             // Real fields
    // The refusal of a layout that cannot be built, or empty.
    std::string (*layoutRefusal)(const SectionInputs& s, double pileSide) = nullptr;
};
struct DialogRules {
    std::array<DialogRule, kInputCount> fields;  // in the order of InputFields()
    double pileSide;
    // The refusal of field i's layout check for the values read so far, or empty.
    std::string LayoutRefusal(size_t i, const SectionInputs& s) const;
};
DialogRules InputDialogRules(const ProjectSettings& settings);

// The table's texts of the two choices.
inline constexpr std::string_view kSingleSpanText = "однопрол.";
inline constexpr std::string_view kMultiSpanText = "многопрол.";
inline constexpr std::string_view kRectangularText = "прямоуг.";
inline constexpr std::string_view kStaggeredText = "шахматн.";

inline constexpr std::string_view kStatusCaption = "Статус расчета";
inline constexpr std::string_view kDoneText = "Выполнен";
inline constexpr std::string_view kFailedText = "Ошибка";

}  // namespace sectionfields

}  // namespace dunmalet
