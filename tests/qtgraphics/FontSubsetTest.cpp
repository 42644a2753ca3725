// The sheet font cut down to the glyphs a document sets: what is kept draws as in the whole font.
#include <gtest/gtest.h>

#include <QPainterPath>
#include <QRawFont>

#include <cmath>
#include <string>
#include <vector>

#include "graphics/FontSubset.h"
#include "graphics/TrueTypeFont.h"
#include "platform/QtDrawingPdf.h"

namespace {

std::uint32_t FileCheckSum(const std::string& file)
{
    std::uint32_t sum = 0;
    for (size_t i = 0; i < file.size(); i += 4) {
        std::uint32_t word = 0;
        for (size_t k = 0; k < 4; ++k)
            word = word << 8 | (i + k < file.size() ? static_cast<unsigned char>(file[i + k]) : 0u);
        sum += word;
    }
    return sum;
}

QRawFont RawFont(const std::string& bytes)
{
    return QRawFont(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), 2048, QFont::PreferNoHinting);
}

// The same points to within a unit of the font's: the toolkit's rasteriser still fits the heights
// to the blue zones it finds among the font's other glyphs, which the subset lacks.
bool SameOutline(const QPainterPath& a, const QPainterPath& b)
{
    if (a.elementCount() != b.elementCount()) return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const auto p = a.elementAt(i), q = b.elementAt(i);
        if (p.type != q.type || std::abs(p.x - q.x) > 1 || std::abs(p.y - q.y) > 1) return false;
    }
    return true;
}

}  // namespace

TEST(FontSubset, KeepsTheGlyphsSetWithTheirPartsAndNumbersAndEmptiesTheRest)
{
    const gfx::TrueTypeFont* font = SheetFont();
    if (!font) GTEST_SKIP() << "Liberation Sans is not installed (fonts-liberation)";
    // "й" and "Ё" are composite glyphs in the sheet font: a letter and an accent of their own.
    const std::u32string used = U"Дунмалет йЁ ø20,5";
    std::vector<std::uint16_t> glyphs;
    for (char32_t c : used) glyphs.push_back(font->Glyph(c));
    const std::string subset = gfx::SubsetTrueType(font->Bytes(), glyphs);
    ASSERT_FALSE(subset.empty());
    EXPECT_LT(subset.size(), font->Bytes().size() / 4);
    // The tables' and the whole file's check sums hold, as strict readers check them.
    EXPECT_EQ(FileCheckSum(subset), 0xB1B0AFBAu);

    const auto parsed = gfx::TrueTypeFont::Parse(subset);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->unitsPerEm, font->unitsPerEm);
    const QRawFont whole = RawFont(font->Bytes()), cut = RawFont(subset);
    ASSERT_TRUE(cut.isValid());
    for (char32_t c : used) {
        const std::uint16_t g = font->Glyph(c);
        EXPECT_EQ(parsed->Glyph(c), g) << static_cast<unsigned>(c);
        EXPECT_EQ(parsed->Advance(g), font->Advance(g)) << static_cast<unsigned>(c);
        EXPECT_TRUE(SameOutline(cut.pathForGlyph(g), whole.pathForGlyph(g))) << static_cast<unsigned>(c);
        EXPECT_EQ(cut.pathForGlyph(g).isEmpty(), c == U' ') << static_cast<unsigned>(c);
    }
    // Glyph 0 stands for a missing character; a glyph not set is empty.
    EXPECT_TRUE(SameOutline(cut.pathForGlyph(0), whole.pathForGlyph(0)));
    EXPECT_FALSE(whole.pathForGlyph(font->Glyph(U'Z')).isEmpty());
    EXPECT_TRUE(cut.pathForGlyph(font->Glyph(U'Z')).isEmpty());
}

TEST(FontSubset, ABrokenFontGivesNothing)
{
    const gfx::TrueTypeFont* font = SheetFont();
    if (!font) GTEST_SKIP() << "Liberation Sans is not installed (fonts-liberation)";
    for (const std::string& bytes : {std::string(), std::string("OTTO") + std::string(400, '\0'),
                                     font->Bytes().substr(0, 12 + 16 * 3), font->Bytes().substr(0, 5000)})
        EXPECT_EQ(gfx::SubsetTrueType(bytes, {36, 37}), "") << bytes.size();
}
