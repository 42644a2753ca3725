#include "model/InputMessages.h"

#include "model/NumberFormat.h"

namespace dunmalet {

namespace inputmsg {

std::string IntOutside(inputranges::IntRange range)
{
    return numberformat::Substitute("Введите целое число между %1 и %2", {numberformat::Int(range.lo), numberformat::Int(range.hi)});
}

std::string RealOutside(inputranges::RealRange range)
{
    return numberformat::Substitute("Введите число между %1 и %2",
                           {numberformat::General(range.lo, 15), numberformat::General(range.hi, 15)});
}

}  // namespace inputmsg

}  // namespace dunmalet
