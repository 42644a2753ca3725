/*
 * Turns numbers into text through std::to_chars, which ignores the locale. The Append functions
 * format into a stack buffer and add the result to the caller's string; the functions returning a
 * string wrap them around a fresh one. Substitute puts such texts into message templates.
 */
#include "model/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace dunmalet {

namespace numberformat {
namespace {

// Large enough for any double in fixed notation with the few decimals the program asks for.
constexpr size_t kBuf = 400;

size_t FormatFixed(char* buf, double value, int decimals)
{
    // NaN is spelled out by hand because to_chars may add more text in parentheses after it.
    if (std::isnan(value)) {
        const char* t = std::signbit(value) ? "-nan" : "nan";
        size_t n = std::char_traits<char>::length(t);
        std::char_traits<char>::copy(buf, t, n);
        return n;
    }
    // The result must fit kBuf: the largest double has 309 digits before the point, which with a
    // sign and the point leaves 89 of the 400 characters for decimals. No terminating zero is
    // written, so callers must use the returned length.
    auto r = std::to_chars(buf, buf + kBuf, value, std::chars_format::fixed, decimals);
    return static_cast<size_t>(r.ptr - buf);
}

void Pad(std::string& out, size_t len, int width)
{
    // Text as long as the field or longer is left whole, as printf does. The width is tested for
    // being positive before the cast, since a negative one would become a huge size.
    if (width > 0 && len < static_cast<size_t>(width)) out.append(static_cast<size_t>(width) - len, ' ');
}

}  // namespace

void AppendFixed(std::string& out, double value, int decimals)
{
    char buf[kBuf];
    out.append(buf, FormatFixed(buf, value, decimals));
}

void AppendFixedRight(std::string& out, double value, int width, int decimals)
{
    char buf[kBuf];
    // Formatting comes before padding because the number of blanks depends on the length: 2.5 in
    // width 6 with one decimal gives three blanks and "2.5".
    size_t n = FormatFixed(buf, value, decimals);
    Pad(out, n, width);
    out.append(buf, n);
}

void AppendFixedLeft(std::string& out, double value, int width, int decimals)
{
    char buf[kBuf];
    size_t n = FormatFixed(buf, value, decimals);
    out.append(buf, n);
    Pad(out, n, width);
}

void AppendGeneral(std::string& out, double value, int precision)
{
    if (std::isnan(value)) {
        out += std::signbit(value) ? "-nan" : "nan";
        return;
    }
    // With 17 digits the longest text has 24 characters: sign, digits, point and an exponent such
    // as e-308.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
    out.append(buf, r.ptr);
}

void AppendInt(std::string& out, int value)
{
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

void AppendUnsigned(std::string& out, int value)
{
    char buf[16];
    // The cast keeps the 32 bits, so -1 is written as 4294967295.
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint32_t>(value));
    out.append(buf, r.ptr);
}

std::string Fixed(double value, int decimals)
{
    std::string s;
    AppendFixed(s, value, decimals);
    return s;
}

std::string FixedLeft(double value, int width, int decimals)
{
    std::string s;
    AppendFixedLeft(s, value, width, decimals);
    return s;
}

std::string FixedRight(double value, int width, int decimals)
{
    std::string s;
    AppendFixedRight(s, value, width, decimals);
    return s;
}

std::string General(double value, int precision)
{
    std::string s;
    AppendGeneral(s, value, precision);
    return s;
}

std::string Int(int value)
{
    std::string s;
    AppendInt(s, value);
    return s;
}

std::string Unsigned(int value)
{
    std::string s;
    AppendUnsigned(s, value);
    return s;
}

std::string Round17(double value)
{
    // Unlike General, this drops the sign of a NaN.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // Seventeen significant digits are enough to read the same double back.
    return General(value, 17);
}

std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A marker is a percent sign and one digit from 1 to 9, so "%10" is the first argument
        // followed by "0". Inserted text is not scanned again, and a "%2" inside an argument stays
        // as it is.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            size_t k = static_cast<size_t>(pattern[i + 1] - '1');
            // A marker without an argument is copied literally: "%3" with two arguments stays
            // "%3".
            if (k < args.size()) {
                out += *(args.begin() + k);
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace numberformat

}  // namespace dunmalet
