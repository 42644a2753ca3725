/*
 * Translates between UTF-8 and Windows-1251 with one table for the bytes 0x80 to 0xBF and plain
 * arithmetic for the Cyrillic range above it. Text going to Windows-1251 is split by DecodeAt and
 * looked up by ByteOf. FirstUnencodable walks the text with the same two steps as AppendFromUtf8,
 * so it reports just where the conversion would substitute a character.
 */
#include "model/Cp1251.h"

#include <array>
#include <cstdint>
#include <optional>

#include "model/Utf8.h"

namespace dunmalet {

namespace cp1251 {
namespace {

// Unicode code points of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F.
constexpr std::array<char32_t, 64> kHigh{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// The byte of a code point, or nothing when Windows-1251 lacks it.
int ByteOf(char32_t c)
{
    if (c < 0x80) return static_cast<int>(c);
    if (c >= 0x0410 && c <= 0x044F) return static_cast<int>(0xC0 + (c - 0x0410));
    // The index gives the byte: U+2116 stands at index 57, so it becomes 0xB9. U+FFFD only fills
    // the undefined place in the table and must not encode to 0x98.
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c && c != 0xFFFD) return static_cast<int>(0x80 + i);
    return -1;
}

char Encode(char32_t c)
{
    const int b = ByteOf(c);
    return b < 0 ? '?' : static_cast<char>(b);
}

// The character at s[i] and its length in bytes; a malformed byte is a character of its own.
struct Decoded {
    char32_t c = 0;
    size_t length = 1;
    bool valid = false;
};

Decoded DecodeAt(std::string_view s, size_t i)
{
    const auto b = static_cast<std::uint8_t>(s[i]);
    if (b < 0x80) return {b, 1, true};
    // Bytes 0x80 to 0xBF only continue a character and cannot start one, so they get -1 as 0xF8
    // and above do.
    const int extra = b >= 0xF8 ? -1 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) return {};
    // The mask keeps the lead byte's payload, five bits when one byte follows. For 0xD0 0x96 that
    // is 0x10, and the loop makes it 0x416, which ByteOf turns into 0xC6.
    char32_t c = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto cb = static_cast<std::uint8_t>(s[i + static_cast<size_t>(k)]);
        // Returning the default length of 1 lets the caller resume at the very next byte, which
        // may start a good character.
        if ((cb & 0xC0) != 0x80) return {};
        c = (c << 6) | (cb & 0x3F);
    }
    return {c, static_cast<size_t>(extra) + 1, true};
}

}  // namespace

bool Encodable(char32_t c) { return ByteOf(c) >= 0; }

void AppendFromUtf8(std::string& out, std::string_view s)
{
    for (size_t i = 0; i < s.size();) {
        const Decoded d = DecodeAt(s, i);
        out += d.valid ? Encode(d.c) : '?';
        i += d.length;
    }
}

std::optional<std::string_view> FirstUnencodable(std::string_view utf8)
{
    for (size_t i = 0; i < utf8.size();) {
        const Decoded d = DecodeAt(utf8, i);
        if (!d.valid || !Encodable(d.c)) return utf8.substr(i, d.length);
        i += d.length;
    }
    return std::nullopt;
}

std::string FromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    AppendFromUtf8(out, utf8);
    return out;
}

std::string ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto b = static_cast<std::uint8_t>(ch);
        if (b < 0x80) out += ch;
        else if (b >= 0xC0) AppendUtf8(out, 0x0410 + (b - 0xC0));
        else AppendUtf8(out, kHigh[b - 0x80]);
    }
    return out;
}

}  // namespace cp1251

}  // namespace dunmalet
