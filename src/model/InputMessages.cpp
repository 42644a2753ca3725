#include "model/InputMessages.h"

#include "model/NumberFormat.h"

namespace inputmsg {

std::string IntOutside(ranges::IntRange range)
{
    return fmt::Substitute("Введите целое число между %1 и %2", {fmt::Int(range.lo), fmt::Int(range.hi)});
}

std::string RealOutside(ranges::RealRange range)
{
    return fmt::Substitute("Введите число между %1 и %2",
                           {fmt::General(range.lo, 15), fmt::General(range.hi, 15)});
}

}  // namespace inputmsg
