#include "model/InputMessages.h"

#include "model/NumberFormat.h"
#include "model/SectionGeometry.h"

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

std::string PileRowsDoNotFit(int width, double pileSide)
{
    const int most = sectiongeometry::MostPileRows(width, pileSide);
    // "не более 1 ряда", "не более 21 ряда", "не более 2 рядов", "не более 11 рядов"
    const bool one = most % 10 == 1 && most % 100 != 11;
    return numberformat::Substitute("Ряды свай не помещаются в ширине ростверка:\nпри ширине %1 см и стороне сваи "
                                    "%2 см не более %3 " + std::string(one ? "ряда" : "рядов"),
                                    {numberformat::Int(width), numberformat::General(pileSide, 15),
                                     numberformat::Int(most)});
}

std::string FreeEndsFillCage(int cageLength)
{
    return numberformat::Substitute("Сумма выпусков X и Y должна быть меньше длины каркаса (%1 мм)",
                                    {numberformat::Int(cageLength)});
}

}  // namespace inputmsg

}  // namespace dunmalet
