#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/InputRanges.h"

// How the dialogs read their edit fields, whatever the user's locale: a number is taken from at
// most the first 63 characters, after leading blanks, and whatever follows it is ignored, so
// "12abc" is 12.
namespace fields {

inline constexpr size_t kMaxNumberChars = 63;

// A signed decimal integer; a value past the int range is clamped to it, so it fails any range.
std::optional<int> ReadInt(std::string_view text);
// A decimal real with a point or a comma as separator (an exponent is allowed): "110,5" and
// "110.5" are both 110.5. A comma after a point ends the number, as any other character does.
std::optional<double> ReadReal(std::string_view text);

// The outcome of checking one field: the value, or the message to show.
template <typename T>
struct Checked {
    std::optional<T> value;
    std::string message;  // UTF-8; empty when value is set
};

// "Введите целое число" when nothing can be read; "Введите целое число между %1 и %2" outside the
// range. Without a range every integer passes.
Checked<int> CheckInt(std::string_view text, std::optional<dunmalet::inputranges::IntRange> range = std::nullopt);
// "Введите число", or "Введите число между %1 и %2" with the bounds as "%.15g" writes them.
Checked<double> CheckReal(std::string_view text, dunmalet::inputranges::RealRange range);

// "%.15g": how the dialogs show a real.
std::string ShowReal(double value);

}  // namespace fields
