/*
 * Decodes UTF-8 one code point at a time and writes compact decimal numbers.
 */
#include "graphics/DocumentText.h"

#include <charconv>
#include <cmath>

namespace gfx {

// Needs i < s.size(), and moves i past the bytes used. The bytes D0 9F give 0x10 << 6 | 0x1F =
// U+041F.
char32_t NextCodePoint(std::string_view s, size_t& i)
{
    const auto c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (more < 0) return 0xFFFD;
    char32_t cp = c & (0x3F >> more);
    while (more-- > 0) {
        // The offending byte is not consumed; the next call starts with it.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = cp << 6 | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

void AppendNumber(std::string& out, double v, int decimals)
{
    char buf[64];
    if (!std::isfinite(v)) v = 0;
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    // Trailing zeros say nothing.
    char* end = r.ptr;
    // Without decimals the zeros are significant: 100 must not become 1.
    if (decimals > 0) {
        while (end > buf && end[-1] == '0') --end;
        if (end > buf && end[-1] == '.') --end;
    }
    out.append(buf, end);
}

}  // namespace gfx
