/*
 * Draws separate lines through the virtual MoveTo and LineTo, and turns computed coordinates into
 * whole device units.
 */
#include "graphics/Surface.h"

#include "model/TruncToInt.h"

using dunmalet::TruncToInt;

namespace gfx {

void Surface::DrawLines(const std::vector<std::pair<Point, Point>>& lines)
{
    for (const auto& [from, to] : lines) {
        MoveTo(from.x, from.y);
        LineTo(to.x, to.y);
    }
}

int ToDevice(double v)
{
    return TruncToInt(v);
}

}  // namespace gfx
