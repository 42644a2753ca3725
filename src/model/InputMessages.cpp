/*
 * Composes the Russian texts that tell a user why an input was refused. Range and geometry
 * messages are templates whose %1, %2 and %3 go through numberformat::Substitute, integers in
 * decimal and reals with 15 significant digits. The two text checks return a message for a refusal
 * and nothing when the text may stay; the one for typed text looks for control characters first
 * and leaves the rest to the other.
 */
#include "model/InputMessages.h"

#include "model/Cp1251.h"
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
    // The word after %3 is joined to the template before substitution, so it must be chosen from
    // the same number that fills %3.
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

std::optional<std::string> UnwritableText(std::string_view utf8)
{
    const std::optional<std::string_view> lacking = cp1251::FirstUnencodable(utf8);
    if (!lacking) return std::nullopt;
    return "Символ «" + std::string(*lacking) + "» нельзя записать в файл проекта";
}

std::optional<std::string> RefusedTypedText(std::string_view utf8)
{
    const std::optional<std::string_view> lacking = cp1251::FirstUnencodable(utf8);
    // The subtraction relies on the returned view pointing into utf8 itself. It gives the byte
    // offset of the first character that cannot be encoded, and the scan stops there, so the
    // message names whichever offender comes first in the text.
    const std::size_t end = lacking ? static_cast<std::size_t>(lacking->data() - utf8.data()) : utf8.size();
    // Minus one means none found; zero cannot, because a NUL is itself a control character with
    // code 0.
    int control = -1;
    for (std::size_t i = 0; i < end && control < 0; ++i) {
        // Without the cast, the bytes of a Cyrillic letter could be negative chars and pass as
        // below 0x20.
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x20 || c == 0x7F) control = c;
    }
    // The second set of control characters, U+0080 to U+009F, is not in Windows-1251 either.
    if (control < 0 && lacking && lacking->size() == 2 && static_cast<unsigned char>((*lacking)[0]) == 0xC2 &&
        static_cast<unsigned char>((*lacking)[1]) < 0xA0)
        control = static_cast<unsigned char>((*lacking)[1]);
    // For U+0085 the UTF-8 bytes are C2 85, and the second byte equals the code, so the message
    // shows 133.
    if (control >= 0)
        return numberformat::Substitute("Управляющий символ (код %1) нельзя записать в файл проекта",
                                        {numberformat::Int(control)});
    return UnwritableText(utf8);
}

}  // namespace inputmsg

}  // namespace dunmalet
