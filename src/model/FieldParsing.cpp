#include "model/FieldParsing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "model/InputMessages.h"
#include "model/NumberFormat.h"

namespace dunmalet {

namespace fields {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The part of the text a number is read from: at most the first characters, blanks skipped; `cut`
// tells that the text went on past them. Every character a number can hold is ASCII, so counting
// bytes cuts at the same place.
std::string_view NumberPart(std::string_view text, bool& cut)
{
    cut = text.size() > kMaxNumberChars;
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

struct IntReading {
    std::optional<int> value;
    bool clamped = false;  // the text's value lies past the int range
};

IntReading ParseInt(std::string_view text, Extent extent)
{
    bool cut = false, negative = false;
    const std::string_view t = SplitSign(NumberPart(text, cut), negative);
    std::uint64_t magnitude = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), magnitude);
    if (ec == std::errc::invalid_argument || ptr == t.data()) return {};
    if (extent == Extent::Whole && (cut || ptr != t.data() + t.size())) return {};
    // The int range reaches one further on the negative side.
    const std::uint64_t limit = std::uint64_t{std::numeric_limits<int>::max()} + (negative ? 1u : 0u);
    const bool clamped = ec == std::errc::result_out_of_range || magnitude > limit;
    if (clamped) magnitude = limit;
    const auto v = static_cast<std::int64_t>(magnitude);
    return {static_cast<int>(negative ? -v : v), clamped};
}

}  // namespace

std::optional<int> ReadInt(std::string_view text, Extent extent) { return ParseInt(text, extent).value; }

std::optional<double> ReadReal(std::string_view text, Extent extent)
{
    bool cut = false, negative = false;
    // A Russian engineer types a decimal comma; read as a point it would end the number silently.
    std::string number(NumberPart(text, cut));
    if (const size_t comma = number.find(','); comma != std::string::npos && number.find('.') > comma)
        number[comma] = '.';
    const std::string_view t = SplitSign(number, negative);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    if (ptr == t.data()) return std::nullopt;
    if (extent == Extent::Whole && (cut || ptr != t.data() + t.size())) return std::nullopt;
    // Within 63 characters only an exponent can leave the double range: a positive one reads as
    // infinity, which no range accepts, a negative one as zero.
    if (ec == std::errc::result_out_of_range) {
        const std::string_view digits = t.substr(0, static_cast<size_t>(ptr - t.data()));
        const size_t e = digits.find_first_of("eE");
        const bool huge = e != std::string_view::npos && digits[e + 1] != '-';
        value = huge ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (extent == Extent::Whole && !std::isfinite(value)) return std::nullopt;
    // A zero keeps no sign: "-0" would show as "-0.0" in the table.
    if (value == 0) return 0.0;
    return negative ? -value : value;
}

Checked<int> CheckInt(std::string_view text, std::optional<inputranges::IntRange> range, Extent extent)
{
    const IntReading r = ParseInt(text, extent);
    if (!r.value || (extent == Extent::Whole && r.clamped && !range)) return {std::nullopt, std::string(inputmsg::kEnterInt)};
    if (range && !inputranges::In(*r.value, *range)) return {std::nullopt, inputmsg::IntOutside(*range)};
    return {r.value, {}};
}

Checked<double> CheckReal(std::string_view text, inputranges::RealRange range, Extent extent)
{
    const std::optional<double> v = ReadReal(text, extent);
    if (!v) return {std::nullopt, std::string(inputmsg::kEnterReal)};
    if (!inputranges::In(*v, range)) return {std::nullopt, inputmsg::RealOutside(range)};
    return {v, {}};
}

std::string ShowReal(double value) { return numberformat::General(value, 15); }

}  // namespace fields

}  // namespace dunmalet
