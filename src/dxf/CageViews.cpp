/*
 * Draws the cage sheet: one side view of a flat cage, then a cross-section for each cross-section
 * number from 1 to 20 that occurs in the group. DrawCageViews lays the cross-sections out in rows
 * and adds a cutting mark with the same number to the side view. The shapes are schematic with
 * fixed offsets, and most dimensions are letters whose values the cage table gives. Coordinates
 * grow upwards, so lower parts have smaller y.
 */
#include "dxf/CageViews.h"

#include "dxf/DrawingSink.h"
#include "model/Section.h"

namespace dunmalet {

namespace {

constexpr double kBar = 0.5;
// Serves as the bar width in cross-sections and also as both size arguments of their rings.
constexpr double kSectionBar = 0.6;
constexpr double kText = 3;
constexpr double kSmallText = 2.5;

// The drawing step between flat cages, tighter as their number grows.
int CrossSectionStep(int flatCages)
{
    // The step shrinks so that the width stays moderate: 9 cages span 80 units, 13 span 96 and 14
    // span 78.
    if (flatCages == 2) return 17;
    if (flatCages <= 9) return 10;
    if (flatCages <= 13) return 8;
    return 6;
}

}  // namespace

// Takes no section, because the 110 by 20 outline is the same for all cages. (x, y) is its upper
// left corner; dimensions reach down to y - 42 and right to x + 125.
void DrawFlatCageGeneral(DrawingSink& w, int x, int y)
{
    // Bars.
    w.AddWideSegment(x, y - 3, x + 110, y - 3, kBar);
    w.AddWideSegment(x, y - 17, x + 110, y - 17, kBar);
    w.AddWideSegment(x + 6, y, x + 6, y - 20, kBar);
    w.AddWideSegment(x + 104, y, x + 104, y - 20, kBar);
    // Each ring lies in a corner between two bars, one unit inward from the vertical bar and one
    // unit outward from the longitudinal bar.
    w.AddRing(x + 7, y - 2, 0.75, 0.75);
    w.AddRing(x + 103, y - 2, 0.75, 0.75);
    w.AddRing(x + 7, y - 18, 0.75, 0.75);
    w.AddRing(x + 103, y - 18, 0.75, 0.75);

    // Dimensions along the cage: Г, Б, Д and А.
    w.AddLine(x - 3, y - 33, x + 113, y - 33);
    w.AddLine(x - 3, y - 40, x + 113, y - 40);
    w.AddLine(x, y - 25, x, y - 42);
    w.AddLine(x + 6, y - 28, x + 6, y - 35);
    w.AddLine(x + 104, y - 28, x + 104, y - 35);
    w.AddLine(x + 110, y - 25, x + 110, y - 42);
    // Slanted ticks two units high, centred where the extension lines meet the dimension line;
    // their offsets must match those of the extension lines above.
    for (int dx : {0, 6, 104, 110}) w.AddLine(x + dx - 1, y - 34, x + dx + 1, y - 32);
    for (int dx : {0, 110}) w.AddLine(x + dx - 1, y - 41, x + dx + 1, y - 39);

    // Dimensions across the cage: 20, К, 20 and Е.
    w.AddLine(x + 115, y + 5, x + 115, y - 25);
    w.AddLine(x + 123, y + 2, x + 123, y - 22);
    w.AddLine(x + 111, y, x + 125, y);
    w.AddLine(x + 111, y - 3, x + 117, y - 3);
    w.AddLine(x + 111, y - 17, x + 117, y - 17);
    w.AddLine(x + 111, y - 20, x + 125, y - 20);
    for (int dy : {0, -3, -17, -20}) w.AddLine(x + 114, y + dy - 1, x + 116, y + dy + 1);
    for (int dy : {0, -20}) w.AddLine(x + 122, y + dy - 1, x + 124, y + dy + 1);

    // Leaders of positions 2, 1 and 3.
    w.AddLine(x - 10, y - 7, x, y - 7);
    w.AddLine(x, y - 7, x + 6, y - 11);
    w.AddLine(x + 75, y + 2, x + 81, y + 2);
    w.AddLine(x + 81, y + 2, x + 88, y - 3);
    w.AddLine(x + 75, y - 23, x + 81, y - 23);
    w.AddLine(x + 81, y - 23, x + 88, y - 17);

    w.AddText(x + 77, y + 3, kText, "1");
    w.AddText(x + 77, y - 22, kText, "3");
    w.AddText(x - 7, y - 6, kText, "2");
    w.AddText(x - 14, y - 11, kText, "Шаг В");
    w.AddText(x + 1, y - 32, kText, "Г");
    w.AddText(x + 50, y - 32, kText, "Б");
    w.AddText(x + 105, y - 32, kText, "Д");
    w.AddText(x + 50, y - 39, kText, "А");
    w.AddTextVertical(x + 114, y + 1, kText, "20");
    w.AddTextVertical(x + 114, y - 25, kText, "20");
    w.AddTextVertical(x + 114, y - 11, kText, "К");
    w.AddTextVertical(x + 122, y - 11, kText, "Е");
}

// (x, y) is the upper left corner, with the title at the top and the dimensions down to y - 59. W
// is the distance between the first and last flat cage, and the transverse bars project one unit
// beyond each. With 4 cages the step is 10, W is 30, the overall width 32 and the centre cx is x +
// 16.
void DrawCageCrossSection(DrawingSink& w, int x, int y, int m, int flatCages, double topTransverseSpacing)
{
    const int s = CrossSectionStep(flatCages);
    const int W = (flatCages - 1) * s;
    const int cx = x + (W + 2) / 2;

    for (int i = 0; i < flatCages; ++i)
        w.AddWideSegment(x + 1 + i * s, y - 20, x + 1 + i * s, y - 34, kSectionBar);
    // Runs over the gaps, one fewer than the cages: each pass draws the rings to the right of a
    // cage, a tick of the dimension chain and the letter М in the gap.
    for (int i = 0; i < flatCages - 1; ++i) {
        const int p = x + 2 + i * s;
        w.AddRing(p, y - 22, kSectionBar, kSectionBar);
        w.AddRing(p, y - 32, kSectionBar, kSectionBar);
        w.AddLine(p, y - 48, p, y - 52);
        w.AddLine(p - 1, y - 51, p + 1, y - 49);
        w.AddText(x + 1 + s / 2 + i * s, y - 49, kSmallText, "М");
    }
    // The last flat cage has its bars on its other side.
    w.AddRing(x + W, y - 22, kSectionBar, kSectionBar);
    w.AddRing(x + W, y - 32, kSectionBar, kSectionBar);
    // The last tick follows its rings to the left side of the cage, so the last interval is drawn
    // 2 units shorter than the others, 8 at a step of 10.
    w.AddLine(x + W, y - 48, x + W, y - 52);
    w.AddLine(x + W - 1, y - 51, x + W + 1, y - 49);

    // Transverse bars, positions 4 and 5.
    w.AddWideSegment(x, y - 21, x + W + 2, y - 21, kSectionBar);
    w.AddWideSegment(x, y - 33, x + W + 2, y - 33, kSectionBar);

    // Dimension chain 20, М…, 20 and the overall width Л.
    w.AddLine(x, y - 48, x, y - 59);
    w.AddLine(x - 1, y - 51, x + 1, y - 49);
    w.AddLine(x + W + 2, y - 48, x + W + 2, y - 59);
    w.AddLine(x + W + 1, y - 51, x + W + 3, y - 49);
    // Extends 7 units past both edges to carry the two texts "20", which do not fit in the
    // one-unit overhangs.
    w.AddLine(x - 7, y - 50, x + W + 9, y - 50);
    w.AddText(x - 5, y - 49, kSmallText, "20");
    w.AddText(x + W + 4, y - 49, kSmallText, "20");
    w.AddLine(x - 3, y - 57, x + W + 5, y - 57);
    w.AddLine(x - 1, y - 58, x + 1, y - 56);
    w.AddLine(x + W + 1, y - 58, x + W + 3, y - 56);
    w.AddText(x + W / 2, y - 56, kSmallText, "Л");

    // Leaders of positions 4 and 5.
    w.AddLine(cx - 19, y - 14, cx + 1, y - 14);
    w.AddLine(cx + 1, y - 14, cx + 5, y - 21);
    w.AddText(cx - 10, y - 13, kText, "4");
    // Position 4 shows its spacing as a number from the argument, while position 5 shows the
    // letter Н, which the cage table fills per section.
    w.AddText(cx - 19, y - 18, kText, w.Compose().Str("шаг ").Fixed(topTransverseSpacing, 3, 0));
    w.AddLine(cx - 1, y - 40, cx + 15, y - 40);
    w.AddLine(cx - 1, y - 40, cx - 5, y - 33);
    w.AddText(cx + 5, y - 39, kText, "5");
    w.AddText(cx + 1, y - 44, kText, "шаг Н");

    // Title m-m, underlined.
    w.AddWideSegment(cx - 5, y - 5, cx + 5, y - 5, kBar);
    w.AddText(cx - 4, y - 4, kText, w.Compose().Int(m).Str("-").Int(m));
}

// The caller chooses only the horizontal origin x0; the vertical places are fixed, with the side
// view at -25 and the first row of cross-sections at -220.
void DrawCageViews(DrawingSink& w, int x0, SectionSpan group, double topTransverseSpacing)
{
    DrawFlatCageGeneral(w, x0 + 55, -25);

    int x = x0 + 32;
    int y = -220;
    int sx = x0 + 65;
    int tx = x0 + 67;
    auto newRow = [&] {
        // A cross-section reaches down to y - 59, so rows 60 apart do not overlap.
        y -= 60;
        x = x0 + 32;
    };
    // Going by number gives ascending order whatever the order of the group. The first section
    // with a number stands for all that share it, so they should agree in flatCageCount.
    for (int m = 1; m <= 20; ++m) {
        const Section* first = nullptr;
        for (const auto& s : group) {
            if (s->crossSectionNo == m) {
                first = s.get();
                break;
            }
        }
        if (!first) continue;
        const int flatCages = first->flatCageCount;
        // More than 11 flat cages are too wide to share a row.
        if (x > x0 + 32 && flatCages > 11) newRow();
        DrawCageCrossSection(w, x, y, m, flatCages, topTransverseSpacing);
        x += 90;
        // A wide cross-section also closes its row. newRow resets x, so the next test cannot start
        // a second row.
        if (flatCages > 11) newRow();
        // Offsets from x0 go 32, 122 and then 212, so a row holds two cross-sections.
        if (x >= x0 + 212) newRow();

        // Cutting marks above and below the side view, whose bars lie between -25 and -45. They
        // advance only for numbers that were found, which leaves no gaps.
        w.AddWideSegment(sx, -18, sx, -24, kBar);
        w.AddWideSegment(sx, -47, sx, -53, kBar);
        w.AddText(tx, -23, kText, w.Compose().Int(m));
        w.AddText(tx, -52, kText, w.Compose().Int(m));
        sx += 10;
        tx += 10;
    }
}

}  // namespace dunmalet
