#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/InputRanges.h"

namespace dunmalet {

// The four texts a refused input value is shown with, in the dialogs and in a pasted or imported
// table alike.
namespace inputmsg {

inline constexpr std::string_view kEnterInt = "Введите целое число";
inline constexpr std::string_view kEnterReal = "Введите число";
// "Введите целое число между %1 и %2" with the bounds as decimal integers.
std::string IntOutside(inputranges::IntRange range);
// "Введите число между %1 и %2" with the bounds as "%.15g" writes them.
std::string RealOutside(inputranges::RealRange range);

// A text the project file must keep as it is, refused by the message naming its first character
// that Windows-1251 lacks (saving would write "?" for it; a byte undefined there reads from a file
// as U+FFFD); nothing when the whole text can be written.
std::optional<std::string> UnwritableText(std::string_view utf8);
// A typed text: refused for that, or for a control character, which no drawing or printout shows.
std::optional<std::string> RefusedTypedText(std::string_view utf8);
// Pile rows that overlap across the grillage, with the most rows the width takes.
std::string PileRowsDoNotFit(int width, double pileSide);
// Free ends that leave nothing of the cage between them.
std::string FreeEndsFillCage(int cageLength);

}  // namespace inputmsg

}  // namespace dunmalet
