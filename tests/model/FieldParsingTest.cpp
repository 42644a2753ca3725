/*
 * Checks how typed text becomes an integer or a real, and which message a refused text gets. The
 * Read functions return an empty optional when no number can be read; the Check functions also
 * take a range and give back a value or a message. By default a leading number is enough, while
 * Extent::Whole wants the entire text to be the number. Only the locale test touches process-wide
 * state, and it puts the old locale back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <climits>
#include <cmath>
#include <string>

#include "model/FieldParsing.h"

namespace fields = dunmalet::fields;
namespace inputranges = dunmalet::inputranges;

namespace {

struct IntCase {
    std::string text;
    std::optional<int> expected;
};

// Reading stops at the first character that cannot continue the number, so "1.9" gives 1 and
// "12abc" gives 12. A sign counts only with a digit right after it: "- 3" and "+-3" give nothing.
TEST(FieldParsing, IntegersTakeTheLeadingNumber)
{
    const IntCase cases[] = {
        {"12", 12},       {"12abc", 12},     {"   7", 7},      {"\t-15 ", -15}, {"+4", 4},
        {"0", 0},         {"1.9", 1},        {"", std::nullopt}, {"abc", std::nullopt},
        {"- 3", std::nullopt}, {"--3", std::nullopt}, {"+-3", std::nullopt},
        // Past the int range: clamped, so that no range accepts it.
        {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"2147483648", INT_MAX}, {"-2147483648", INT_MIN},
    };
    for (const IntCase& c : cases) EXPECT_EQ(fields::ReadInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(FieldParsing, OnlyTheFirst63CharactersCount)
{
    // The cut falls after character 63. With 62 blanks the 7 is character 63 and is read; with 63
    // blanks it is lost. After 61 blanks only "12" of "123" is left, and after 60 only "1.2" of
    // "1.25".
    EXPECT_EQ(fields::ReadInt(std::string(62, ' ') + "7"), 7);
    EXPECT_EQ(fields::ReadInt(std::string(63, ' ') + "7"), std::nullopt);
    EXPECT_EQ(fields::ReadInt(std::string(61, ' ') + "123"), 12);
    EXPECT_EQ(fields::ReadReal(std::string(60, ' ') + "1.25"), 1.2);
}

TEST(FieldParsing, RealsReadAPointOrACommaWhateverTheLocale)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // setlocale returns a pointer whose text a later call may overwrite, so the name is copied
    // before the locale changes.
    const std::string saved = previous ? previous : "C";
    const bool russian = std::setlocale(LC_ALL, "ru_RU.UTF-8") != nullptr;
    EXPECT_EQ(fields::ReadReal("1.5"), 1.5);
    EXPECT_EQ(fields::ReadReal("1,5"), 1.5);
    EXPECT_EQ(fields::ShowReal(1.5), "1.5");
    std::setlocale(LC_ALL, saved.c_str());
    // The checks above have already run in whichever locale was in force; the skip reports that
    // the Russian one was not tried.
    if (!russian) GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
}

TEST(FieldParsing, RealForms)
{
    struct Case {
        std::string text;
        std::optional<double> expected;
    } const cases[] = {
        {"45", 45},     {" 44.9", 44.9},  {".5", 0.5},   {"-0.1", -0.1}, {"+2", 2},  {"1e3", 1000},
        {"2.5x", 2.5},  {"", std::nullopt}, {"x1", std::nullopt}, {".", std::nullopt}, {"1e-400", 0},
        // A decimal comma reads as the point; a second separator ends the number.
        {"110,5", 110.5}, {"-2,25", -2.25}, {",5", 0.5}, {"1,5e2", 150}, {"1.5,3", 1.5}, {"1,5,3", 1.5},
        {",", std::nullopt}, {"+-5", std::nullopt}, {"-+5", std::nullopt}, {"-0", 0}, {"-0,0", 0},
    };
    // -0.0 == 0 holds, so this comparison cannot see the sign of a zero; the signbit loop below
    // does that.
    for (const Case& c : cases) EXPECT_EQ(fields::ReadReal(c.text), c.expected) << '"' << c.text << '"';
    // A zero has no sign: the table would show "-0.0".
    for (const char* zero : {"-0", "-0.0", "-1e-400"}) EXPECT_FALSE(std::signbit(*fields::ReadReal(zero))) << zero;
    // Too large to hold: no range accepts it.
    EXPECT_TRUE(std::isinf(*fields::ReadReal("1e400")));
    EXPECT_FALSE(fields::CheckReal("1e400", {0, 1000}).value);
    EXPECT_FALSE(fields::CheckReal("nan", {0, 1000}).value);
}

// A spreadsheet cell is a number only as a whole and only finite; otherwise the dialog's rules hold.
TEST(FieldParsing, AWholeCellIsTheNumberAndNothingElse)
{
    using fields::Extent;
    // The same text is read as a real and as an integer: "5." is a real but no integer. A blank
    // may stand before the number but not after it. The 64 sevens would fit a double, so it is
    // their length, one past 63, that refuses them.
    struct Case {
        std::string text;
        std::optional<double> real;
        std::optional<int> integer;
    } const cases[] = {
        {"12", 12, 12},       {"+4", 4, 4},        {" 7", 7, 7},             {"-0", 0, 0},
        {"1,5", 1.5, std::nullopt},                {"1e-400", 0, std::nullopt}, {"5.", 5, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},     {"1,5,3", std::nullopt, std::nullopt},
        {"1.234,5", std::nullopt, std::nullopt},   {"+-5", std::nullopt, std::nullopt},
        {"7 ", std::nullopt, std::nullopt},        {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},       {"1e400", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},          {std::string(64, '7'), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fields::ReadReal(c.text, Extent::Whole), c.real) << '"' << c.text << '"';
        EXPECT_EQ(fields::ReadInt(c.text, Extent::Whole), c.integer) << '"' << c.text << '"';
    }
    // Past the int range: outside any range, and no integer at all where the field has none.
    EXPECT_EQ(fields::CheckInt("99999999999", inputranges::kWidth, Extent::Whole).message,
              "Введите целое число между 30 и 500");
    // With no range to stop it, a clamped value would pass for a genuine entry, so a whole cell
    // past the int range is refused outright. The exact limits still pass, and the default reading
    // still gives INT_MAX.
    EXPECT_EQ(fields::CheckInt("99999999999", std::nullopt, Extent::Whole).message, "Введите целое число");
    EXPECT_EQ(fields::CheckInt("-2147483648", std::nullopt, Extent::Whole).value, INT_MIN);
    EXPECT_EQ(fields::CheckInt("2147483647", std::nullopt, Extent::Whole).value, INT_MAX);
    EXPECT_EQ(fields::CheckInt("99999999999").value, INT_MAX);
}

TEST(FieldParsing, MessagesNameTheBounds)
{
    EXPECT_EQ(fields::CheckInt("x", inputranges::kWidth).message, "Введите целое число");
    EXPECT_EQ(fields::CheckInt("x").message, "Введите целое число");
    EXPECT_EQ(fields::CheckInt("29", inputranges::kWidth).message, "Введите целое число между 30 и 500");
    EXPECT_EQ(fields::CheckInt("-5").value, -5);
    EXPECT_EQ(fields::CheckReal("x", inputranges::kGammaB).message, "Введите число");
    EXPECT_EQ(fields::CheckReal("2.5", inputranges::kGammaB).message, "Введите число между 0 и 2");
    // The bounds are 1.5 and 10 times the argument: 30 gives 45 and 300, 25.01 gives 37.515 and
    // 250.1.
    EXPECT_EQ(fields::CheckReal("1", inputranges::PileSpacing(30)).message, "Введите число между 45 и 300");
    EXPECT_EQ(fields::CheckReal("1", inputranges::PileSpacing(25.01)).message, "Введите число между 37.515 и 250.1");
    EXPECT_TRUE(fields::CheckReal("2", inputranges::kGammaB).message.empty());
}

}  // namespace
