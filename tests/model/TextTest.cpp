/*
 * Checks number formatting and the conversion between UTF-8 and Windows-1251. The format cases
 * come from one function that two tests share, the second under a Russian locale, where printf
 * itself writes a decimal comma. The code page tests go there and back with text it can hold, then
 * try characters and bytes it cannot.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "model/Cp1251.h"
#include "model/NumberFormat.h"

namespace cp1251 = dunmalet::cp1251;
namespace numberformat = dunmalet::numberformat;

namespace {

struct FormatCase {
    std::string got, expected;
};

// The formatting happens while this list is built, so each call formats afresh under the locale
// then in force. A list built once and kept would make the Russian test compare old strings.
std::vector<FormatCase> FormatCases()
{
    // A width is a minimum: 12345.678 at width 5 comes out in full as 12345.68, while 150 at width
    // 4 gets one blank after it.
    return {
        {numberformat::Fixed(420.126, 2), "420.13"},
        {numberformat::Fixed(2.5, 0), "2"},           // printf rounds exact ties to even
        {numberformat::Fixed(-0.04, 1), "-0.0"},
        {numberformat::FixedLeft(150, 4, 0), "150 "},
        {numberformat::FixedLeft(7.5, 5, 2), "7.50 "},
        {numberformat::FixedLeft(12345.678, 5, 2), "12345.68"},
        {numberformat::FixedRight(3.14159, 5, 2), " 3.14"},
        {numberformat::General(25.01, 15), "25.01"},
        {numberformat::General(0.1 + 0.2, 15), "0.3"},
        {numberformat::General(1e20, 15), "1e+20"},
        {numberformat::General(300, 15), "300"},
        {numberformat::Unsigned(-1), "4294967295"},
        {numberformat::Int(-12), "-12"},
        {numberformat::Round17(0.1), "0.10000000000000001"},
        {numberformat::Round17(1.0 / 0.0), "inf"},
        {numberformat::Round17(-1.0 / 0.0), "-inf"},
        {numberformat::Substitute("Введите число между %1 и %2", {"45", "300"}), "Введите число между 45 и 300"},
    };
}

TEST(NumberFormat, PrintfFormats)
{
    for (const auto& c : FormatCases()) EXPECT_EQ(c.got, c.expected);
}

// A Russian locale writes a decimal comma through printf; the program's numbers must not follow it.
TEST(NumberFormat, SameUnderRussianLocale)
{
    const char* set = std::setlocale(LC_ALL, "ru_RU.UTF-8");
    if (!set) GTEST_SKIP() << "locale ru_RU.UTF-8 is not installed (scripts/setup generates it)";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5") << "the locale should be in effect for this test to mean anything";
    for (const auto& c : FormatCases()) EXPECT_EQ(c.got, c.expected);
    // setlocale acts on the whole process, so without this the tests that follow would run under
    // the Russian locale.
    std::setlocale(LC_ALL, "C");
}

TEST(Cp1251, RoundTripOfCyrillicAndPunctuation)
{
    const std::string text = "Ростверк №5 «Ёлка» — ё, Ґ, €";
    const std::string bytes = cp1251::FromUtf8(text);
    EXPECT_EQ(bytes.size(), 28u);  // one byte a character
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xD0);  // Р
    EXPECT_EQ(static_cast<unsigned char>(bytes[9]), 0xB9);  // №
    EXPECT_EQ(cp1251::ToUtf8(bytes), text);
}

TEST(Cp1251, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // The question mark stands for a character, not a byte: the three UTF-8 bytes of the middle
    // letter give one.
    EXPECT_EQ(cp1251::FromUtf8("a中b"), "a?b");
    EXPECT_EQ(cp1251::FromUtf8("x\xFFy"), "x?y");         // a stray byte
    EXPECT_EQ(cp1251::FromUtf8("\xD0"), "?");              // a cut multi-byte sequence
    EXPECT_EQ(cp1251::ToUtf8("\x98"), "\xEF\xBF\xBD");     // the undefined byte
}

}  // namespace
