// The SVG writer lays texts out with the sheet font's own metrics; the pictures it makes must be
// the ones the screen draws (Qt with FreeType, as on Linux), so its sizes, cells and widths are held
// against Qt's.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <regex>
#include <string>

#include "graphics/SvgDocument.h"
#include "io/StringOutput.h"
#include "platform/QtDrawingPdf.h"
#include "platform/QtSurface.h"

TEST(SvgDocument, TextsMeasureAsOnTheScreen)
{
    const gfx::TrueTypeFont* font = SheetFont();
    ASSERT_NE(font, nullptr) << "Liberation Sans is not installed (fonts-liberation)";
    QImage image(400, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    QtSurface screen(painter);
    const char* const texts[] = {"Сечение №1", "Расчетная схема", "Моп=-200.1, Мпр=82.0", "Lсв=400.0см", "W"};
    for (const int height : {12, 16, 20, 33, 82}) {
        const gfx::Font f{"Arial", height, 400};
        dunmalet::StringOutput out;
        gfx::SvgDocument svg(out, *font, 400, 200);
        svg.SelectFont(f);
        screen.SelectFont(f);
        svg.TextOut(0, 0, "A");
        svg.Finish();
        // The same whole pixel size and cell as the screen's font engine gives.
        const QFont qfont = QtSurface::ToQFont(f, &image);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(out.text, m, std::regex("height=\"(\\d+)\" fill=\"#ffffff\"/>\n<text font-size=\"(\\d+)\"")));
        EXPECT_EQ(std::stoi(m[2]), qfont.pixelSize()) << height;
        EXPECT_EQ(std::stoi(m[1]), QFontMetrics(qfont, &image).height()) << height;
        for (const char* text : texts) {
            const int qt = screen.TextWidth(text);
            EXPECT_LE(std::abs(svg.TextWidth(text) - qt), 2 + qt / 50) << height << " " << text;
        }
    }
}
