/*
 * Checks how texts reach the SVG and PDF writers: escaping, control characters, broken UTF-8,
 * widths and base lines. Each test draws into a StringOutput, calls Finish and only then reads the
 * collected text. A shared table of inputs and expected texts serves two SVG tests, one comparing
 * element contents and one handing the whole picture to xmllint. All of them need the installed
 * Liberation Sans and skip without it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "graphics/PdfDocument.h"
#include "graphics/SvgDocument.h"
#include "graphics/TrueTypeFont.h"
#include "io/StringOutput.h"

using dunmalet::StringOutput;

namespace {

// Parsed once, on the first call, and kept until the program ends, so the documents may refer to
// it freely. A file that is not there reads as an empty string, and the null returned when parsing
// fails is what makes the tests skip.
const gfx::TrueTypeFont* SheetFont()
{
    static const std::optional<gfx::TrueTypeFont> font = [] {
        std::ifstream in("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return gfx::TrueTypeFont::Parse(s.str());
    }();
    return font ? &*font : nullptr;
}

// The text between the first element <tag ...> after `from` and its end tag.
std::string ElementText(const std::string& svg, const std::string& tag, size_t& from)
{
    // The blank after the tag name keeps longer names with the same beginning from matching, but
    // also means that an element without attributes is not found.
    const size_t open = svg.find("<" + tag + " ", from);
    if (open == std::string::npos) return "(none)";
    const size_t start = svg.find('>', open) + 1;
    const size_t end = svg.find("</" + tag + ">", start);
    // Moving on to the end tag makes the next call find the next element. When none is found, the
    // position stays as it was.
    from = end;
    return svg.substr(start, end - start);
}

struct TextCase {
    std::string text;
    std::string shown;
};

// Each control character becomes its own blank, so \r\n gives two. ED A0 80 encodes the surrogate
// U+D800 and EF BF BE the noncharacter U+FFFE; each sequence of three bytes must give one
// replacement character, not three.
const TextCase kTexts[] = {
    {"Заказ 24-117", "Заказ 24-117"},
    // Controls are blanks, as in the exchange file: a reader would break the line or stop reading.
    {"24\x1b-117\a", "24 -117 "},
    {"A\tB\r\nC", "A B  C"},
    {"a<b & c>\"d\"", "a&lt;b &amp; c&gt;&quot;d&quot;"},
    // Broken UTF-8 and what XML cannot hold show as the replacement character.
    {"x\xff", "x\xEF\xBF\xBD"},
    {"\xED\xA0\x80", "\xEF\xBF\xBD"},
    {"\xEF\xBF\xBE", "\xEF\xBF\xBD"},
    // The sheet font's slashed o stands for the diameter sign it lacks.
    {"⌀10", "ø10"},
};

}  // namespace

TEST(SvgDocument, TextsAreCharacterDataWithControlsBlank)
{
    const gfx::TrueTypeFont* font = SheetFont();
    if (!font) GTEST_SKIP() << "Liberation Sans is not installed (fonts-liberation)";
    StringOutput out;
    gfx::SvgDocument svg(out, *font, 400, 300);
    // Three ways of writing text are used per entry. The check below reads the elements back in
    // the same order, so eight entries give 24 elements, and a changed order here must be changed
    // there too.
    for (const TextCase& c : kTexts) {
        svg.TextOut(10, 10, c.text);
        svg.PlacedText(20.5, 40.25, 10, 30, 0, true, c.text);
        svg.DrawTextInRect(gfx::Rect{0, 0, 100, 20}, c.text, gfx::TextAlign::Center);
    }
    ASSERT_TRUE(svg.Finish());
    size_t at = 0;
    for (const TextCase& c : kTexts)
        for (int call = 0; call < 3; ++call) EXPECT_EQ(ElementText(out.text, "text", at), c.shown) << c.text;
    // unsigned char keeps the bytes of UTF-8 letters, 0x80 and above, from counting as negative
    // and failing the comparison.
    for (const unsigned char b : out.text) EXPECT_TRUE(b >= 0x20 || b == '\n') << int(b);
}

TEST(SvgDocument, AnXmlParserOfItsOwnReadsThePicture)
{
    const gfx::TrueTypeFont* font = SheetFont();
    if (!font) GTEST_SKIP() << "Liberation Sans is not installed (fonts-liberation)";
    if (std::system("xmllint --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint (libxml2-utils) is not on this system";
    StringOutput out;
    gfx::SvgDocument svg(out, *font, 400, 300);
    // The hatched polygon and the line put more than text elements before the parser.
    svg.SelectBrush(gfx::Brush{gfx::BrushStyle::HatchBDiagonal, gfx::kBlack});
    svg.Polygon({{0, 0}, {50, 0}, {0, 50}});
    svg.MoveTo(0, 0);
    svg.LineTo(10, 10);
    for (const TextCase& c : kTexts) {
        svg.TextOut(10, 10, c.text);
        svg.PlacedText(20.5, 40.25, 10, 30, 0, true, c.text);
        svg.DrawTextInRect(gfx::Rect{0, 0, 100, 20}, c.text, gfx::TextAlign::Center);
    }
    ASSERT_TRUE(svg.Finish());
    const auto path = std::filesystem::temp_directory_path() / "dunmalet-svg-texts.svg";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before xmllint opens it.
    std::ofstream(path, std::ios::binary) << out.text;
    EXPECT_EQ(std::system(("xmllint --noout '" + path.string() + "'").c_str()), 0);
    std::filesystem::remove(path);
}

TEST(SvgDocument, TextsMeasureAndSitAsOnTheScreen)
{
    const gfx::TrueTypeFont* font = SheetFont();
    if (!font) GTEST_SKIP() << "Liberation Sans is not installed (fonts-liberation)";
    StringOutput out;
    gfx::SvgDocument svg(out, *font, 400, 300);
    // The scheme's font: a 16-unit cell is a 14-pixel face whose base line is 13 below the top.
    svg.TextOut(10, 5, "Сечение №1");
    // Widths of the sheet font's advances; a control character is as wide as the blank it becomes.
    EXPECT_EQ(svg.TextWidth("Сечение №1"), 83);
    // The literal is split because \x takes as many hex digits as follow: "\x1bb" would be read as
    // one escape.
    EXPECT_EQ(svg.TextWidth("a\x1b" "b"), svg.TextWidth("a b"));
    gfx::Font narrow;
    narrow.stretch = 50;
    svg.SelectFont(narrow);
    // Half of 83 is 41.5, and the expected width is 42.
    EXPECT_EQ(svg.TextWidth("Сечение №1"), 42);
    svg.Finish();
    // The text was drawn before the narrow font was selected, so its white ground keeps the full
    // width of 83. The base line is at 5 + 13 = 18.
    EXPECT_NE(out.text.find("<rect x=\"10\" y=\"5\" width=\"83\" height=\"16\" fill=\"#ffffff\"/>\n"
                            "<text font-size=\"14\" x=\"10\" y=\"18\">"),
              std::string::npos)
        << out.text;
}

TEST(PdfDocument, ControlCharactersAreSetAsBlanks)
{
    const gfx::TrueTypeFont* font = SheetFont();
    if (!font) GTEST_SKIP() << "Liberation Sans is not installed (fonts-liberation)";
    // Finish must come before the return, since the returned string is copied before the document
    // is destroyed. Comparing whole documents works only while equal input gives equal bytes; the
    // size, resolution and title are therefore fixed here.
    auto document = [&](std::string_view text) {
        StringOutput out;
        gfx::PdfDocument pdf(out, *font, 100, 100, 96, "t");
        pdf.BeginPage();
        pdf.TextOut(10, 10, text);
        pdf.PlacedText(10, 50, 5, 0, 0, false, text);
        pdf.Finish();
        return out.text;
    };
    for (const char* text : {"24\x1b-117", "24\a-117", "24\n-117", "24\t-117"})
        EXPECT_EQ(document(text), document("24 -117")) << text;
}
