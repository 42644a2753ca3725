#include "ui/FieldParsing.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

#include "model/InputMessages.h"
#include "model/NumberFormat.h"

namespace inputmsg = dunmalet::inputmsg;
namespace inputranges = dunmalet::inputranges;
namespace numberformat = dunmalet::numberformat;

namespace fields {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The part of the text a number is read from: at most the first characters, blanks skipped.
// Every character a number can hold is ASCII, so counting bytes cuts at the same place.
std::string_view NumberPart(std::string_view text)
{
    text = text.substr(0, std::min(text.size(), kMaxNumberChars));
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    return text.substr(i);
}

// from_chars takes no leading plus; the dialogs do. A sign followed by another sign is no number.
std::string_view SplitSign(std::string_view t, bool& negative)
{
    negative = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
        if (!t.empty() && (t[0] == '+' || t[0] == '-')) return {};
    }
    return t;
}

}  // namespace

std::optional<int> ReadInt(std::string_view text)
{
    bool negative = false;
    std::string_view t = SplitSign(NumberPart(text), negative);
    std::uint64_t magnitude = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), magnitude);
    if (ec == std::errc::invalid_argument || ptr == t.data()) return std::nullopt;
    constexpr std::uint64_t kMaxMagnitude = std::uint64_t{1} << 31;
    if (ec == std::errc::result_out_of_range || magnitude > kMaxMagnitude) magnitude = kMaxMagnitude;
    if (negative) return static_cast<int>(-static_cast<std::int64_t>(magnitude));
    return static_cast<int>(std::min<std::uint64_t>(magnitude, std::numeric_limits<int>::max()));
}

std::optional<double> ReadReal(std::string_view text)
{
    bool negative = false;
    // A Russian engineer types a decimal comma; read as a point it would end the number silently.
    std::string number(NumberPart(text));
    if (const size_t comma = number.find(','); comma != std::string::npos && number.find('.') > comma)
        number[comma] = '.';
    std::string_view t = SplitSign(number, negative);
    double value = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    if (ptr == t.data()) return std::nullopt;
    // Within 63 characters only an exponent can leave the double range: a positive one reads as
    // infinity, which no range accepts, a negative one as zero.
    if (ec == std::errc::result_out_of_range) {
        std::string digits(t.substr(0, static_cast<size_t>(ptr - t.data())));
        const bool huge = digits.find_first_of("eE") != std::string::npos &&
                          digits[digits.find_first_of("eE") + 1] != '-';
        value = huge ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

Checked<int> CheckInt(std::string_view text, std::optional<inputranges::IntRange> range)
{
    std::optional<int> v = ReadInt(text);
    if (!v) return {std::nullopt, std::string(inputmsg::kEnterInt)};
    if (range && !inputranges::In(*v, *range)) return {std::nullopt, inputmsg::IntOutside(*range)};
    return {v, {}};
}

Checked<double> CheckReal(std::string_view text, inputranges::RealRange range)
{
    std::optional<double> v = ReadReal(text);
    if (!v) return {std::nullopt, std::string(inputmsg::kEnterReal)};
    if (!inputranges::In(*v, range)) return {std::nullopt, inputmsg::RealOutside(range)};
    return {v, {}};
}

std::string ShowReal(double value) { return numberformat::General(value, 15); }

}  // namespace fields
