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

}  // namespace inputmsg

}  // namespace dunmalet
