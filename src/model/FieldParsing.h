#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/InputRanges.h"

namespace dunmalet {

// How the dialogs read their edit fields, whatever the user's locale: a number is taken from at
// most the first 63 characters, after leading blanks, and whatever follows it is ignored, so
// "12abc" is 12. A spreadsheet cell is read by the same rules, but only as a whole.
namespace fields {

inline constexpr size_t kMaxNumberChars = 63;

enum class Extent {
    Leading,  // the number the text begins with (an edit field)
    Whole,    // the text is the number and nothing else, finite (a table cell: "12abc", "inf" are no numbers)
};

// A signed decimal integer; a value past the int range is clamped to it, so it fails any range.
std::optional<int> ReadInt(std::string_view text, Extent extent = Extent::Leading);
// A decimal real with a point or a comma as separator (an exponent is allowed): "110,5" and
// "110.5" are both 110.5. A comma after a point ends the number, as any other character does.
// "-0" is 0, and a value too small to hold is 0 too.
std::optional<double> ReadReal(std::string_view text, Extent extent = Extent::Leading);

// The outcome of checking one field: the value, or the message to show.
template <typename T>
struct Checked {
    std::optional<T> value;
    std::string message;  // UTF-8; empty when value is set
};

// "Введите целое число" when nothing can be read; "Введите целое число между %1 и %2" outside the
// range. Without a range every integer passes, but a whole cell past the int range is no integer.
Checked<int> CheckInt(std::string_view text, std::optional<inputranges::IntRange> range = std::nullopt,
                      Extent extent = Extent::Leading);
// "Введите число", or "Введите число между %1 и %2" with the bounds as "%.15g" writes them.
Checked<double> CheckReal(std::string_view text, inputranges::RealRange range, Extent extent = Extent::Leading);

// "%.15g": how the dialogs show a real.
std::string ShowReal(double value);

}  // namespace fields

}  // namespace dunmalet
