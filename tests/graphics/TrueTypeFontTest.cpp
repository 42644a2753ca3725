/*
 * Reads the installed Liberation Sans and checks the parser on the whole file, on cut copies and
 * on a scrambled one. The tests skip when the font is not there, which shows as an empty string.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "graphics/TrueTypeFont.h"

namespace {

std::string SheetFontBytes()
{
    std::ifstream in("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(TrueTypeFont, ReadsTheSheetFontsGlyphsAndMetrics)
{
    const std::string bytes = SheetFontBytes();
    if (bytes.empty()) GTEST_SKIP() << "Liberation Sans is not installed (fonts-liberation)";
    const auto font = gfx::TrueTypeFont::Parse(bytes);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->unitsPerEm, 2048);
    // The tolerance allows about 1372 to 1454 units.
    EXPECT_NEAR(font->capHeight / 2048.0, 0.69, 0.02);
    for (char32_t c : {U'A', U'Ж', U'я', U'ø', U'0'}) {
        // Glyph 0 is the TrueType glyph for a missing character, so it would mean the letter was
        // not found.
        EXPECT_NE(font->Glyph(c), 0) << static_cast<unsigned>(c);
        EXPECT_GT(font->Advance(font->Glyph(c)), 0) << static_cast<unsigned>(c);
    }
    // Liberation Sans has Arial's widths: a digit is 1139 units.
    EXPECT_EQ(font->Advance(font->Glyph(U'0')), 1139);
}

TEST(TrueTypeFont, ADamagedFileIsRefusedOrReadWithinItsBytes)
{
    const std::string bytes = SheetFontBytes();
    if (bytes.empty()) GTEST_SKIP() << "Liberation Sans is not installed (fonts-liberation)";
    // Either outcome of Parse is accepted. A font that does come back must answer without reading
    // past the cut, even though the cut string itself is gone by then.
    for (size_t length : {size_t{0}, size_t{4}, size_t{12}, size_t{200}, size_t{5000}, bytes.size() / 2, bytes.size() - 1}) {
        const auto font = gfx::TrueTypeFont::Parse(bytes.substr(0, length));
        if (font) {
            EXPECT_GE(font->Advance(font->Glyph(U'A')), 0);
        }
    }
    std::string garbage = bytes;
    // The first 12 bytes, the file header, stay whole so that parsing gets as far as the damaged
    // tables. XOR with a nonzero value changes every byte it touches.
    for (size_t i = 12; i < garbage.size(); i += 7) garbage[i] = static_cast<char>(garbage[i] ^ 0x5A);
    const auto font = gfx::TrueTypeFont::Parse(garbage);
    if (font) {
        EXPECT_GE(font->Advance(font->Glyph(U'A')), 0);
    }
}
