/*
 * Draws one cross-section for each section number and spreads the drawings over sheets 600 apart.
 * LayOutSectionSheets sorts the sections, walks rows and sheets and reports positions through two
 * callbacks. DrawSectionSheets draws a frame or a view at each, while SectionSheetCount only
 * counts the sheets, so the two agree. DrawSectionView turns the sizes of one section into lines,
 * rings and texts.
 */
#include "dxf/SectionSheets.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "dxf/DrawingSink.h"
#include "dxf/SheetFrame.h"
#include "model/Project.h"
#include "model/TruncToInt.h"

namespace dunmalet {

namespace {

constexpr double kText = 2.5;

struct Scale {
    double s;  // sheet mm per cm
    int V;     // step between rows of drawings
};

// By drawingScale 1 "1:10" to 5 "1:50".
constexpr Scale kScales[] = {{1.0, 180}, {0.5, 120}, {0.4, 100}, {0.3333333333, 100}, {0.2, 100}};

}  // namespace

// (xi, yi) is the top-left corner of the grillage, and y falls with depth. Sizes in cm are
// multiplied by s; offsets without s are sheet mm and stay the same at every scale.
void DrawSectionView(DrawingSink& w, int xi, int yi, double s, const Section& S, const ProjectSettings& st)
{
    const double x = xi;
    const double y = yi;
    const int B = S.width;
    const int H = S.height;
    const double P = st.pileSide;
    const double ab = st.bottomAxisDistance;
    const double at = st.topAxisDistance;
    const double t = st.beddingOverhang;
    const double e = st.beddingThickness;
    const double xr = x + (B + t) * s;

    // Grillage and bedding; the bedding's top line closes the grillage.
    w.AddLine(x, y, x + B * s, y);
    w.AddLine(x, y, x, y - H * s);
    w.AddLine(x + B * s, y, x + B * s, y - H * s);
    w.AddLine(x - t * s, y - H * s, xr, y - H * s);
    w.AddLine(x - t * s, y - (H + e) * s, xr, y - (H + e) * s);
    w.AddLine(x - t * s, y - H * s, x - t * s, y - (H + e) * s);
    w.AddLine(xr, y - H * s, xr, y - (H + e) * s);

    // Piles, their heads 5 cm inside the grillage, broken off below the bedding.
    const int rows = S.pileRows;
    // The outer piles stand 10 cm inside the edges: with B 100, P 30 and two rows the axes are
    // (100 - 50) / 1 = 50 cm apart. A single row is centred, which also avoids dividing by 0.
    const double d = rows == 1 ? 0.0 : (B - (P * 0.5 + 10) * 2) / (rows - 1);
    const double p0 = rows == 1 ? x + (B - P) * 0.5 * s : x + TruncToInt(10 * s);
    const double yh = y - (H - 5) * s;
    // e + 40 cm below the heads: 5 in the grillage, e through the bedding and 35 under it.
    const double yb = yh - (e + 40) * s;
    for (int k = 0; k < rows; ++k) {
        const double pk = p0 + k * d * s;
        const double ck = pk + 0.5 * P * s;
        w.AddLine(pk, yh, pk, yb);
        w.AddLine(pk + P * s, yh, pk + P * s, yb);
        w.AddLine(pk, yh, pk + P * s, yh);
        // Break mark: a zigzag of 2 mm steps about the pile's axis, between two short lines.
        w.AddLine(pk - 2, yb, ck - 2, yb);
        w.AddLine(ck + 2, yb, pk + P * s + 2, yb);
        w.AddLine(ck, yb - 2, ck, yb + 2);
        w.AddLine(ck - 2, yb, ck, yb + 2);
        w.AddLine(ck, yb - 2, ck + 2, yb);
        w.AddLine(pk + 5 * s, yh, pk + 5 * s, yh + 25 * s);
        w.AddLine(pk + (P - 5) * s, yh, pk + (P - 5) * s, yh + 25 * s);
    }

    // Flat cages: the longitudinal bars as dots, the vertical bars beside them.
    const int F = S.flatCageCount;
    const double g = (B - 2 * at) / (F - 1);
    for (int i = 0; i < F; ++i) {
        // With B 50, at 5 and three cages g is 20, and u runs 5, 25, 45.
        const double u = at + i * g;
        w.AddRing(x + u * s, y - at * s, 1.8 * s, 1.8 * s);
        w.AddRing(x + u * s, y - (H - ab) * s, 1.8 * s, 1.8 * s);
        // The last cage has its vertical bar on the right and the others on the left, so both
        // outer bars lie towards the edge.
        const double xv = i < F - 1 ? x + (u - 1.5) * s : x + (u + 1.5) * s;
        w.AddWideSegment(xv, y - (at - 3) * s, xv, y - (H - ab + 3) * s, s);
    }

    // Transverse bars.
    w.AddWideSegment(x + (at - 3) * s, y - (at - 1.5) * s, x + (B - at + 3) * s, y - (at - 1.5) * s, s);
    // Mirrors the upper bar: 1.5 cm outside the longitudinal bars, and 3 cm past the outer cages
    // at both ends.
    w.AddWideSegment(x + (at - 3) * s, y - (H - ab + 1.5) * s, x + (B - at + 3) * s, y - (H - ab + 1.5) * s, s);

    // Dimensions on the right.
    w.AddLine(xr + 8, y + 5, xr + 8, y - H * s - 5);
    // The nearer line, at xr + 8, carries the distances to the bar axes; this one carries the
    // height and the bedding.
    w.AddLine(xr + 16, y, xr + 16, y - (H + e) * s);
    w.AddLine(xr + 3, y, xr + 17, y);
    w.AddLine(xr + 3, y - H * s, xr + 17, y - H * s);
    w.AddLine(xr + 3, y - (H + e) * s, xr + 17, y - (H + e) * s);
    w.AddLine(xr + 3, y - at * s, xr + 9, y - at * s);
    w.AddLine(xr + 3, y - (H - ab) * s, xr + 9, y - (H - ab) * s);
    for (double v : {y, y - H * s, y - at * s, y - (H - ab) * s}) w.AddLine(xr + 7, v - 1, xr + 9, v + 1);
    for (double v : {y, y - H * s, y - (H + e) * s}) w.AddLine(xr + 15, v - 1, xr + 17, v + 1);

    // Dimensions are printed in mm, hence the factor 10 on sizes in cm.
    w.AddTextVertical(TruncToInt(xr + 7), TruncToInt(y + 1), kText, w.Compose().Fixed(10 * at, 0, 0));
    w.AddTextVertical(TruncToInt(xr + 7), TruncToInt(y - (H / 2) * s - 2), kText, w.Compose().Fixed(10 * (H - at - ab), 0, 0));
    w.AddTextVertical(TruncToInt(xr + 7), TruncToInt(y - (H + ab) * s - 3), kText, w.Compose().Fixed(10 * ab, 0, 0));
    w.AddTextVertical(TruncToInt(xr + 15), TruncToInt(y - (H / 2) * s - 2), kText, w.Compose().Int(10LL * H));
    w.AddTextVertical(TruncToInt(xr + 15), TruncToInt(y - (H + 0.5 * e) * s - 4), kText, w.Compose().Fixed(10 * e, 0, 0));

    // Dimensions on top.
    w.AddLine(x - 5, y + 8, x + B * s + 5, y + 8);
    // The upper line shows overhang, width and overhang; the lower one splits the width at the
    // outer cages.
    w.AddLine(x - t * s, y + 16, x + B * s + t * s, y + 16);
    w.AddLine(x - t * s, y + 11, x - t * s, y + 17);
    w.AddLine(x, y + 3, x, y + 17);
    w.AddLine(x + at * s, y + 3, x + at * s, y + 9);
    w.AddLine(x + (B - at) * s, y + 3, x + (B - at) * s, y + 9);
    w.AddLine(x + B * s, y + 3, x + B * s, y + 17);
    w.AddLine(xr, y + 11, xr, y + 17);
    for (double u : {x - t * s, x, x + B * s, xr}) w.AddLine(u - 1, y + 15, u + 1, y + 17);
    for (double u : {x, x + at * s, x + (B - at) * s, x + B * s}) w.AddLine(u - 1, y + 7, u + 1, y + 9);

    w.AddText(TruncToInt(x - 0.5 * t * s - 3), TruncToInt(y + 17), kText, w.Compose().Fixed(10 * t, 0, 0));
    w.AddText(TruncToInt(x + (B + 0.5 * t) * s - 2), TruncToInt(y + 17), kText, w.Compose().Fixed(10 * t, 0, 0));
    w.AddText(TruncToInt(x + (B / 2) * s - 3), TruncToInt(y + 17), kText, w.Compose().Int(10LL * B));
    w.AddText(TruncToInt(x - 5), TruncToInt(y + 9), kText, w.Compose().Fixed(10 * at, 0, 0));
    w.AddText(TruncToInt(x + B * s + 1), TruncToInt(y + 9), kText, w.Compose().Fixed(10 * at, 0, 0));
    w.AddText(TruncToInt(x + (B / 2) * s - 3), TruncToInt(y + 9), kText, w.Compose().Fixed(10 * (B - 2 * at), 0, 0));

    // Leader of the spatial cage from the top bar at the right.
    const double lx = x + (B - at) * s;
    const double ly = y - at * s;
    w.AddLine(lx, ly, lx + 10, ly + 10);
    w.AddLine(lx + 10, ly + 10, lx + 25, ly + 10);
    w.AddText(TruncToInt(lx + 10), TruncToInt(ly + 11), kText, w.Compose().Str("КПР-").Int(S.spatialCageMark));

    // Leader of the bedding from its bottom-right corner.
    const double by = y - (H + e) * s;
    w.AddLine(xr, by, xr + 10, by - 10);
    w.AddLine(xr + 10, by - 10, xr + 25, by - 10);
    // 15 is the length of the leader's flat part, from xr + 10 to xr + 25, and the longer text is
    // fitted into it.
    if (st.beddingMaterial == 1)
        w.AddTextFit(TruncToInt(xr + 10), TruncToInt(by - 9), 15, kText, "БЕТОН В7.5");
    else
        w.AddText(TruncToInt(xr + 10), TruncToInt(by - 9), kText, "ГПС");

    w.AddText(TruncToInt(x + (B / 2) * s - 15), yi + 25, kText,
              w.Compose().Str("Сечение ").Int(S.number).Str("-").Int(S.number));
}

namespace {

// Where the cross-section drawings go: onSheet(x0) as each sheet begins, then onView(x, y, S) for
// each drawing, (x, y) the top-left corner of its grillage on the sheet at (x0, -450).
template <typename OnSheet, typename OnView>
void LayOutSectionSheets(const Project& project, OnSheet onSheet, OnView onView)
{
    const ProjectSettings& st = project.settings;
    // kScales has five entries; with any other scale nothing is laid out, and the sheet count is
    // 0.
    if (st.drawingScale < 1 || st.drawingScale > 5) return;
    const Scale scale = kScales[st.drawingScale - 1];
    const double s = scale.s;
    const int V = scale.V;
    const double t = st.beddingOverhang;

    // By number; equal numbers keep their list order.
    std::vector<const Section*> sorted;
    sorted.reserve(project.Sections().size());
    for (const auto& section : project.Sections()) sorted.push_back(section.get());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Section* a, const Section* b) { return a->number < b->number; });

    const size_t n = sorted.size();
    // Leaves room for the bedding left of the corner: s 0.5 and an overhang of 10 give 30, so the
    // bedding begins at 25.
    const int rowStart = TruncToInt(s * t + 25);
    size_t i = 0;
    // i moves on inside the loop, by at least one section for each sheet.
    for (int x0 = 0; i < n; x0 += 600) {
        onSheet(x0);
        int xo = rowStart;
        int yo = -40;
        auto sheetFull = [&](const Section& S) {
            // With s 0.5, height 60 and bedding 10 this is yo + 10 < -360: rows at -40, -160 and
            // -280 fit, one at -400 does not.
            return yo - TruncToInt(s * (S.height + st.beddingThickness - 50) - 20) < -360;
        };
        for (;;) {
            const Section& S = *sorted[i];
            // Each number is drawn once, for the first section that has it.
            const bool draws = i == 0 || sorted[i - 1]->number != S.number;
            if (draws) {
                // The breaks below look at the drawing just made; a wider or taller one after it
                // would still run over the frame, so it moves to the next row or sheet first.
                if (xo != rowStart && xo + TruncToInt(s * (S.width + 2 * t)) > 570) {
                    yo -= V;
                    xo = rowStart;
                }
                // The first row is exempt: breaking there would leave i where it is and open
                // sheets without end. Further down, the section moves undrawn to the next sheet.
                if (yo != -40 && sheetFull(S)) break;
                onView(x0 + xo, yo - 450, s, S);
                // Width with both overhangs plus a gap of 30: 60 cm with an overhang of 10 at s
                // 0.5 advances by 70.
                xo += TruncToInt(s * (S.width + 2 * t) + 30);
            }
            // Leaves before a row or sheet is begun for a section that does not exist.
            if (++i == n) break;
            if (xo + TruncToInt(s * (S.width + 2 * t)) > 570) {
                yo -= V;
                xo = rowStart;
            }
            if (sheetFull(S)) break;
        }
    }
}

}  // namespace

void DrawSectionSheets(DrawingSink& w, const Project& project)
{
    const ProjectSettings& st = project.settings;
    LayOutSectionSheets(
        project,
        [&](int x0) {
            DrawDxfSheetFrame(w, x0, -450, st.orderNumber);
            w.AddText(x0 + 30, -860, 3, "1.Номера сечений взяты из 1 столбца таблицы исходных данных.");
        },
        [&](int x, int y, double s, const Section& S) { DrawSectionView(w, x, y, s, S, st); });
}

int SectionSheetCount(const Project& project)
{
    int sheets = 0;
    // The same walk with an empty view callback: each sheet begun counts one, and a project
    // without sections gives 0.
    LayOutSectionSheets(project, [&](int) { ++sheets; }, [](int, int, double, const Section&) {});
    return sheets;
}

}  // namespace dunmalet
