#pragma once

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
// Pile rows that overlap across the grillage, with the most rows the width takes.
std::string PileRowsDoNotFit(int width, double pileSide);
// Free ends that leave nothing of the cage between them.
std::string FreeEndsFillCage(int cageLength);

}  // namespace inputmsg

}  // namespace dunmalet
