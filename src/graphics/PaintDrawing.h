#pragma once

#include <string>
#include <string_view>

#include "graphics/Drawing.h"
#include "graphics/Surface.h"

namespace gfx {

// Where drawing millimetres (y upwards) land on a device (y downwards):
// device x = a·x + b·y + c, device y = d·x + e·y + f.
struct DrawingTransform {
    double a = 1, b = 0, c = 0, d = 0, e = -1, f = 0;

    // The bounds as large as they fit into the device rectangle, centred; turned a quarter
    // (the drawing's top to the device's right) when asked, for a landscape sheet on portrait paper.
    static DrawingTransform Fit(const DrawingBounds& bounds, const Rect& device, bool quarterTurn = false);
    // Upright at `scale` device units per millimetre with the drawing point (x, y) at the device
    // point (dx, dy).
    static DrawingTransform At(double scale, double x, double y, double dx, double dy);

    double Scale() const;  // device units per millimetre
    void ToDevice(double x, double y, double& dx, double& dy) const;
    void ToDrawing(double dx, double dy, double& x, double& y) const;
    // The drawing area that the device rectangle shows.
    DrawingBounds Shown(const Rect& device) const;
};

struct DrawingStyle {
    double lineWidth = 0.18;      // mm, for lines without a width of their own
    double smallestText = 1.5;    // device units of capital height below which a text is left out
    // On screen, zoomed out below a device unit per millimetre, lines turn grey as they crowd
    // together, so that a sheet still shows its tables instead of a black patch.
    bool fadeWhenSmall = false;
};

// Paints the entities of the drawing that lie in the device rectangle `clip`, black on the
// surface's ground (which is not cleared). Texts use the sheet font, "Arial".
void PaintDrawing(Surface& g, const Drawing& drawing, const DrawingTransform& t, const Rect& clip,
                  const DrawingStyle& style = {});

// The same for one part of the drawing (an index of Drawing::Parts(): a sheet's, or the last, of the
// entities on no sheet), for a view that places each sheet where it likes.
void PaintDrawingPart(Surface& g, const Drawing& drawing, size_t part, const DrawingTransform& t, const Rect& clip,
                      const DrawingStyle& style = {});

// A text as a reader shows it: the diameter code "%%C" (either case) as "⌀" and the underline
// code "%%u" taken out; `underline` tells whether any was there.
std::string ShownText(std::string_view text, bool& underline);

}  // namespace gfx
