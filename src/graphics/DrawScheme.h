#pragma once

#include <optional>

#include "graphics/Surface.h"

namespace dunmalet { struct ProjectSettings; }
namespace dunmalet { struct SchemeValues; }
namespace dunmalet { struct Section; }

namespace gfx {

struct PrintSheet;

// Where and how large the scheme of one section is drawn: X = x0 + s × x, Y = y0 + s × y for model
// centimetres, and every offset that differs between the screen and a printed sheet. An offset
// named "…Units" is multiplied by `unit` (1 on the screen, s on paper).
struct SchemeLayout {
    double x0 = 0;
    double y0 = 0;
    double s = 1;                 // device units per model centimetre
    // The device x the elevation may reach on the right: a span too long for it at the scale s is
    // drawn at the smaller scale that fits (none: s always).
    std::optional<double> right;
    double unit = 1;              // 1 on the screen, s on the sheet
    double top = 0;               // 0 on the screen, T on the sheet: base of the derived rows
    double grillageTopBase = 0;   // Yg = trunc(grillageTopBase + 50 s)
    Point caption;

    std::optional<Rect> clearArea;   // drawn first as one white rectangle (the screen only)
    Pen linePen;                     // elevation, dimensions, scheme
    Pen loadPen;                     // load and diagrams

    double labelRise = 17;           // dimension labels above their line
    double loadLineModel = 50;       // load-length line y = trunc(top + s (h + model) + fixed)
    double loadLineFixed = 100;
    double schemeTitleModel = 150;   // Yt = trunc(top + s (h + model) + fixed)
    double schemeTitleFixed = 90;
    double hingeRadius = 5;
    double loadHeight = 50;          // H
    double loadLabelRise = 70;       // "p0=" at Yg − this
    double momentTitleModel = 150;   // Ym = trunc(top + s (h + model) + fixed)
    double momentTitleFixed = 210;
    double momentHeight = 40;        // kM = momentHeight / (Mпр + Mоп)
    double momentGap = 20;           // Y0m = Ym + trunc(kM Mоп + gap)
    double shearGap = 40;            // Y0q = Yq + trunc(shearGap)
    double shearHeight = 40;         // kQ = shearHeight / (2Q)
};

// The client area of the scheme view at its template size, 338 × 406 dialog units.
inline constexpr int kSchemeViewWidth = 507;
inline constexpr int kSchemeViewHeight = 660;

// The screen layout for a client area; the scale follows its height and the grillage height, and
// shrinks for a span too long for the area's width.
SchemeLayout ScreenSchemeLayout(const Rect& clientArea, const dunmalet::Section& section);
// The printed-sheet layout of the section printout's second sheet; a span too long for the frame is
// drawn at the scale that fits it.
SchemeLayout SheetSchemeLayout(const PrintSheet& sheet);

// The model-to-device scale a drawing modelWidth centimetres wide gets under the layout.
double FittedScale(const SchemeLayout& layout, double modelWidth);

// Draws the elevation, the dimensions, the calculation scheme and, for load cases 1, 3, 4 and 5,
// the load and the moment and shear diagrams of the section, from the scheme values given (the
// section's own: SchemeFor). Selects back the surface's own pen and brush.
void DrawScheme(Surface& surface, const SchemeLayout& layout, const dunmalet::Section& section,
                const dunmalet::ProjectSettings& settings, const dunmalet::SchemeValues& scheme);

}  // namespace gfx
