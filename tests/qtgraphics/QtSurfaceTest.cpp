/*
 * Draws through QtSurface onto small in-memory images and checks the pixels left by texts, fills,
 * rectangles and lines, along with the font metrics behind them. The default canvas is grey, so
 * opaque white cells, black ink and untouched ground can be told apart by exact colour. Tests that
 * read pixels first close the surface and then its painter in an inner block, because texts may be
 * held back until the surface is done. The last two tests compare whole images instead, one with a
 * plain QPainter text draw, the other with a surface that flushes after every text.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <climits>

#include "platform/QtSurface.h"

namespace {

QImage Canvas(int w = 200, int h = 100, QColor fill = Qt::gray)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// Counts exact matches only, so the blended pixels at the edges of smoothed letters are left out.
// The mask drops the alpha byte. QRect's bottom and right are inclusive: QRect(10, 10, 50, 50)
// covers 10 to 59 both ways. The area must lie inside the image.
int CountPixels(const QImage& image, QRect area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

}  // namespace

TEST(QtSurface, ArialIsLiberationSansWithTheCellHeightAsked)
{
    QImage image = Canvas();
    for (int height : {16, 82, 118}) {
        const QFont f = QtSurface::ToQFont(gfx::Font{"Arial", height, 400}, &image);
        // QFontInfo tells which font was really matched, while the QFont itself would only repeat
        // the family requested.
        EXPECT_EQ(QFontInfo(f).family(), "Liberation Sans");
        EXPECT_NEAR(QFontMetrics(f, &image).height(), height, 1) << height;
    }
}

TEST(QtSurface, TextIsBlackOnAnOpaqueWhiteCell)
{
    QImage image = Canvas();
    int width = 0;
    {
        QPainter p(&image);
        QtSurface g(p);
        g.SelectFont(gfx::Font{"Arial", 20, 400});
        width = g.TextWidth("Сечение №1");
        g.TextOut(10, 10, "Сечение №1");
    }
    ASSERT_GT(width, 40);
    const QRect cell(10, 10, width, 20);
    // The canvas began grey, so a cell that is more than half white proves the background was
    // painted along with the letters.
    EXPECT_GT(CountPixels(image, cell, qRgb(255, 255, 255)), cell.width() * cell.height() / 2);
    EXPECT_GT(CountPixels(image, cell, qRgb(0, 0, 0)), 10);
    // Nothing outside the cell.
    EXPECT_EQ(CountPixels(image, QRect(10, 35, width, 10), qRgb(255, 255, 255)), 0);
}

TEST(QtSurface, ANarrowFontDrawsItsTextNarrowerOnEveryDevice)
{
    // Print engines ignore a font's own stretch for some faces, so the surface draws it itself.
    QImage image = Canvas(400, 60);
    int normal = 0;
    int narrow = 0;
    {
        QPainter p(&image);
        QtSurface g(p);
        g.SelectFont(gfx::Font{"Arial", 20, 400});
        normal = g.TextWidth("24-117 Жилой дом");
        // The fourth field is the width in percent: 50 must halve the measured width, give or take
        // a pixel of rounding.
        g.SelectFont(gfx::Font{"Arial", 20, 400, 50});
        narrow = g.TextWidth("24-117 Жилой дом");
        g.TextOut(10, 10, "24-117 Жилой дом");
    }
    EXPECT_NEAR(narrow, normal / 2, 1);
    EXPECT_GT(CountPixels(image, QRect(10, 10, narrow, 20), qRgb(0, 0, 0)), 10);
    // Nothing of the text beyond its narrowed cell.
    EXPECT_EQ(CountPixels(image, QRect(12 + narrow, 10, normal, 20), qRgb(0, 0, 0)), 0);
}

TEST(QtSurface, HatchesAndFillsWithoutOutline)
{
    QImage image = Canvas();
    {
        QPainter p(&image);
        QtSurface g(p);
        // The right and bottom edges are exclusive, so 10 to 60 fills 50 by 50 pixels, the same
        // area as the QRect checked below.
        g.FillRect(gfx::Rect{10, 10, 60, 60}, gfx::Brush{gfx::BrushStyle::HatchVertical, gfx::Color{255, 0, 0}});
        g.FillRect(gfx::Rect{100, 10, 150, 60}, gfx::Brush{gfx::BrushStyle::HatchBDiagonal, gfx::kBlack});
    }
    const QRect red(10, 10, 50, 50);
    const int redPixels = CountPixels(image, red, qRgb(255, 0, 0));
    EXPECT_GT(redPixels, 50);
    EXPECT_LT(redPixels, 50 * 50 / 2);   // hatched, not solid
    // Vertical hatch: a red column is red from top to bottom.
    int fullColumns = 0;
    // A column counts only if all 50 of its pixels are red, which a slanted or horizontal hatch
    // could not give.
    for (int x = 10; x < 60; ++x) fullColumns += CountPixels(image, QRect(x, 10, 1, 50), qRgb(255, 0, 0)) == 50;
    EXPECT_GT(fullColumns, 2);
    // The gaps are white, the background of the surface, and no pen outline is drawn.
    EXPECT_GT(CountPixels(image, red, qRgb(255, 255, 255)), 50 * 50 / 2);
    EXPECT_GT(CountPixels(image, QRect(100, 10, 50, 50), qRgb(0, 0, 0)), 50);
    EXPECT_EQ(CountPixels(image, QRect(9, 9, 1, 52), qRgb(0, 0, 0)), 0);
}

TEST(QtSurface, RectanglesAreOutlinedAndFilledWithTheSelectedBrush)
{
    QImage image = Canvas();
    {
        QPainter p(&image);
        QtSurface g(p);
        g.Rectangle(gfx::Rect{10, 10, 50, 50});   // default: black pen, white brush
        g.SelectPen(gfx::Pen{gfx::Color{255, 0, 0}, 1});
        // A Null brush leaves the inside alone, so (120, 30) must keep the canvas grey, while the
        // first rectangle turns (30, 30) white.
        g.SelectBrush(gfx::Brush{gfx::BrushStyle::Null, {}});
        g.Rectangle(gfx::Rect{100, 10, 140, 50});
    }
    EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(49, 49)), QColor(Qt::black));   // the right/bottom edge is exclusive
    EXPECT_EQ(QColor(image.pixel(50, 50)), QColor(Qt::gray));
    EXPECT_EQ(QColor(image.pixel(30, 30)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(100, 30)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(120, 30)), QColor(Qt::gray));
}

TEST(QtSurface, HugeCoordinatesDrawAStraightLineOffTheCanvas)
{
    QImage image = Canvas();
    {
        QPainter p(&image);
        QtSurface g(p);
        g.MoveTo(20, 50);
        g.LineTo(INT_MAX, 50);
        // This line's length does not fit in an int, so its ends cannot simply be subtracted as
        // ints on the way to the painter.
        g.MoveTo(INT_MIN, 80);
        g.LineTo(INT_MAX, 80);
    }
    // Columns 20 to 199 make 180 pixels; the second line crosses the whole canvas and makes 200.
    EXPECT_EQ(CountPixels(image, QRect(20, 50, 180, 1), qRgb(0, 0, 0)), 180);
    EXPECT_EQ(CountPixels(image, QRect(0, 80, 200, 1), qRgb(0, 0, 0)), 200);
    EXPECT_EQ(CountPixels(image, QRect(0, 0, 20, 50), qRgb(0, 0, 0)), 0);
}

TEST(QtSurface, ThePaintersOwnToolsComeBack)
{
    QImage image = Canvas();
    QPainter p(&image);
    const QPen pen(Qt::green, 3);
    // The painter outlives the surface here, since the check is on the pen it holds once the
    // surface is gone.
    p.setPen(pen);
    {
        QtSurface g(p);
        g.SelectPen(gfx::Pen{gfx::kBlack, 7});
    }
    EXPECT_EQ(p.pen(), pen);
}

// Each text is shaped once and kept per font: the width and the pixels must still be those of the
// font selected at the time, as the font's own metrics and a plain text draw give them.
TEST(QtSurface, ShapedTextsMeasureAndDrawAsTheirFontDoes)
{
    // The second font differs from the first only in weight and the third only in height, so a
    // width cached under less than the whole font would come back wrong.
    const gfx::Font fonts[] = {{"Arial", 20, 400}, {"Arial", 20, 700}, {"Arial", 41, 400}};
    // The first text ends in a space, which must count towards the width.
    const char* const texts[] = {"Результаты расчета ", "12.5", "Сечение №1", "Ø 12 A400, шаг 150"};
    QImage canvas = Canvas();
    QPainter shared(&canvas);
    QtSurface one(shared);  // measures every text in every font, twice, through its cache
    for (int pass = 0; pass < 2; ++pass) {
        for (const gfx::Font& font : fonts) {
            const QFont qf = QtSurface::ToQFont(font, &canvas);
            const QFontMetrics fm(qf, &canvas);
            one.SelectFont(font);
            for (const char* text : texts) {
                SCOPED_TRACE(std::string(text) + " " + std::to_string(font.height) + "/" + std::to_string(font.weight));
                EXPECT_EQ(one.TextWidth(text), fm.horizontalAdvance(QString::fromUtf8(text)));
                // The second pass is for the cached widths alone. Drawing uses a new surface each
                // time, so repeating it would test nothing more.
                if (pass > 0) continue;
                // On white ground the opaque cell behind the text cannot be seen, so the result
                // can equal a plain drawText, which paints no cell.
                QImage drawn = Canvas(400, 60, Qt::white), expected = Canvas(400, 60, Qt::white);
                {
                    QPainter p(&drawn);
                    QtSurface g(p);
                    g.SelectFont(font);
                    g.TextOut(7, 5, text);
                }
                {
                    QPainter p(&expected);
                    p.setFont(qf);
                    p.setPen(Qt::black);
                    // TextOut takes the top of the cell but drawText the base line, hence the
                    // ascent added to 5.
                    p.drawText(QPoint(7, 5 + fm.ascent()), QString::fromUtf8(text));
                }
                EXPECT_EQ(drawn, expected);
            }
        }
    }
}

TEST(QtSurface, TextsHeldBackForOneRunLookAsIfEachWasDrawnAtOnce)
{
    // Each scene mixes texts with what may cover them: a later text's opaque cell over an earlier
    // text, a figure, a colour or font change, a decorated face, and more texts than one run holds.
    using Scene = void (*)(gfx::Surface&);
    const struct { const char* name; Scene draw; } scenes[] = {
        {"cells overlapping", [](gfx::Surface& g) {
             g.TextOut(10, 10, "Жилой дом");
             g.TextOut(30, 12, "перекрытие");
             // Blanks have no ink, but their opaque cell must still wipe out what it covers of the
             // two texts before.
             g.TextOut(20, 8, "  ");
         }},
        {"figures over texts", [](gfx::Surface& g) {
             g.TextOut(10, 10, "Сечение 1");
             g.SelectBrush(gfx::Brush{gfx::BrushStyle::Solid, gfx::Color{200, 0, 0}});
             // The filled figure must cover the text before it and lie under the "2" after it, so
             // texts held back have to be drawn before any figure.
             g.Rectangle(gfx::Rect{20, 5, 50, 30});
             g.TextOut(40, 20, "2");
             g.MoveTo(0, 25);
             g.LineTo(190, 25);
             g.FillRect(gfx::Rect{60, 15, 80, 35}, gfx::Brush{gfx::BrushStyle::Solid, gfx::Color{0, 0, 200}});
         }},
        {"colours, fonts, transparent cells", [](gfx::Surface& g) {
             g.TextOut(5, 5, "чёрный");
             g.SetTextColor(gfx::Color{255, 0, 0});
             g.TextOut(15, 9, "красный");
             g.SelectFont(gfx::Font{"Arial", 30, 700});
             g.SetBackgroundMode(gfx::BackgroundMode::Transparent);
             g.TextOut(25, 14, "Жирный");
             g.SelectFont(gfx::Font{"Arial", 20, 400, 60});
             g.TextOut(5, 40, "узкий");
             g.SetBackgroundMode(gfx::BackgroundMode::Opaque);
             g.TextOut(8, 45, "поверх");
         }},
        {"a long run", [](gfx::Surface& g) {
             // The positions repeat after 180 texts: number 180 lands at (0, 0), right on top of
             // number 0, and 299 on 119. The later text must win even when the two are far apart
             // in the run.
             for (int i = 0; i < 300; ++i) g.TextOut((i * 37) % 180, (i * 11) % 90, std::to_string(i));
         }},
    };
    for (const auto& scene : scenes) {
        QImage held = Canvas();
        QImage each = Canvas();
        {
            QPainter p(&held);
            QtSurface g(p);
            g.SelectFont(gfx::Font{"Arial", 20, 400});
            scene.draw(g);
        }
        {
            // The same scene with every text drawn as soon as it is asked for.
            struct Immediate : QtSurface {
                using QtSurface::QtSurface;
                // The scenes draw through a gfx::Surface reference, so their calls reach this
                // override and no text waits for the next one.
                void TextOut(int x, int y, std::string_view text) override
                {
                    QtSurface::TextOut(x, y, text);
                    FlushTexts();
                }
            };
            QPainter p(&each);
            Immediate g(p);
            g.SelectFont(gfx::Font{"Arial", 20, 400});
            scene.draw(g);
        }
        EXPECT_EQ(held, each) << scene.name;
        // Two blank images would also be equal, so the scene must have left some black or red ink.
        EXPECT_GT(CountPixels(held, held.rect(), qRgb(0, 0, 0)) + CountPixels(held, held.rect(), qRgb(255, 0, 0)), 20)
            << scene.name;
    }
}
