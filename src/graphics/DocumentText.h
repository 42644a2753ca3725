#pragma once

#include <string>
#include <string_view>

// What the document writers (PDF, SVG) share in spelling out texts and numbers.
namespace gfx {

// The next code point of UTF-8 text; a broken sequence counts as U+FFFD.
char32_t NextCodePoint(std::string_view s, size_t& i);

// The character a document shows for c: a control character as a blank, as the DXF writes it
// (a reader would take a line feed for a new line, and XML has no room for ESC or BEL at all).
inline char32_t ShownCharacter(char32_t c) { return c < 0x20 ? U' ' : c; }

// A real in fixed notation with at most `decimals` decimals and no trailing zeros; a non-finite
// one as 0.
void AppendNumber(std::string& out, double v, int decimals);

}  // namespace gfx
