#include "graphics/PaintDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace gfx {

namespace {

constexpr std::string_view kDiameter = "\u2300";
// The grey of lines drawn at the smallest scale.
constexpr double kLightestInk = 200;

Point At(const DrawingTransform& t, double x, double y)
{
    double dx, dy;
    t.ToDevice(x, y, dx, dy);
    return {ToDevice(dx), ToDevice(dy)};
}

// A wide segment is the rectangle around its centre line, square at both ends.
void PaintSegment(Surface& g, const DrawingTransform& t, const DrawingSegment& s)
{
    const double len = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    if (len == 0) return;
    const double nx = -(s.y2 - s.y1) / len * s.width / 2;
    const double ny = (s.x2 - s.x1) / len * s.width / 2;
    g.Polygon({At(t, s.x1 + nx, s.y1 + ny), At(t, s.x2 + nx, s.y2 + ny), At(t, s.x2 - nx, s.y2 - ny),
               At(t, s.x1 - nx, s.y1 - ny)});
}

// A ring as wide as its diameter is a disc twice the diameter; a thinner one is drawn as a disc too,
// its hole far below a pen's width on every sheet of this drawing.
void PaintRing(Surface& g, const DrawingTransform& t, const DrawingRing& r)
{
    const double radius = (r.diameter + r.width) / 2 * t.Scale();
    double cx, cy;
    t.ToDevice(r.x, r.y, cx, cy);
    g.Ellipse({ToDevice(cx - radius), ToDevice(cy - radius), ToDevice(cx + radius) + 1, ToDevice(cy + radius) + 1});
}

}  // namespace

DrawingTransform DrawingTransform::Fit(const DrawingBounds& bounds, const Rect& device, bool quarterTurn)
{
    const double w = std::max(bounds.right - bounds.left, 1e-9);
    const double h = std::max(bounds.top - bounds.bottom, 1e-9);
    const double across = quarterTurn ? h : w;
    const double down = quarterTurn ? w : h;
    const double k = std::min(device.Width() / across, device.Height() / down);
    const double cx = (bounds.left + bounds.right) / 2, cy = (bounds.bottom + bounds.top) / 2;
    const double dcx = (device.left + device.right) / 2.0, dcy = (device.top + device.bottom) / 2.0;
    DrawingTransform t;
    if (quarterTurn) {
        // The drawing's x runs down the device, its y to the right.
        t = {0, k, dcx - k * cy, k, 0, dcy - k * cx};
    } else {
        t = {k, 0, dcx - k * cx, 0, -k, dcy + k * cy};
    }
    return t;
}

DrawingTransform DrawingTransform::At(double scale, double x, double y, double dx, double dy)
{
    return {scale, 0, dx - scale * x, 0, -scale, dy + scale * y};
}

double DrawingTransform::Scale() const { return std::sqrt(std::fabs(a * e - b * d)); }

void DrawingTransform::ToDevice(double x, double y, double& dx, double& dy) const
{
    dx = a * x + b * y + c;
    dy = d * x + e * y + f;
}

void DrawingTransform::ToDrawing(double dx, double dy, double& x, double& y) const
{
    const double det = a * e - b * d;
    const double u = dx - c, v = dy - f;
    x = (e * u - b * v) / det;
    y = (a * v - d * u) / det;
}

DrawingBounds DrawingTransform::Shown(const Rect& device) const
{
    double x1, y1, x2, y2;
    ToDrawing(device.left, device.top, x1, y1);
    ToDrawing(device.right, device.bottom, x2, y2);
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

std::string ShownText(std::string_view text, bool& underline)
{
    underline = false;
    std::string out;
    out.reserve(text.size() + 2);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && text[i + 1] == '%') {
            const char code = text[i + 2];
            if (code == 'C' || code == 'c') {
                out += kDiameter;
                i += 2;
                continue;
            }
            if (code == 'U' || code == 'u') {
                underline = true;
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

namespace {

// The parts [first, last) of the drawing.
void PaintParts(Surface& g, const Drawing& drawing, size_t first, size_t last, const DrawingTransform& t,
                const Rect& clip, const DrawingStyle& style)
{
    const DrawingBounds shown = t.Shown(clip);
    const double k = t.Scale();
    // The direction of the drawing's x axis on the device, for the angle of texts.
    const double axis = std::atan2(-t.d, t.a) * 180 / std::numbers::pi;

    Color ink = kBlack;
    if (style.fadeWhenSmall && k < 1) {
        const auto grey = static_cast<std::uint8_t>(std::lround(kLightestInk * (1 - k)));
        ink = Color{grey, grey, grey};
    }
    const Pen linePen{ink, std::max(1, static_cast<int>(std::lround(style.lineWidth * k)))};
    const Pen oldPen = g.SelectPen(linePen);
    const Brush oldBrush = g.SelectBrush(Brush{BrushStyle::Solid, ink});
    const Color oldText = g.SetTextColor(kBlack);
    const BackgroundMode oldMode = g.SetBackgroundMode(BackgroundMode::Transparent);
    const bool texts = 3.0 * k >= style.smallestText;  // the sheet's texts are 2.5 and 3 high
    // Below a device unit an entity shows as nothing: a whole drawing zoomed out to fit a window
    // has hundreds of thousands of them.
    const double least = 0.5 / k;
    auto visible = [&](const DrawingBounds& b, bool wholePart) {
        return (b.right - b.left >= least || b.top - b.bottom >= least) && (wholePart || b.Intersects(shown));
    };
    std::vector<std::pair<Point, Point>> batch;

    for (size_t index = first; index < last && index < drawing.Parts().size(); ++index) {
        const Drawing::Part& part = drawing.Parts()[index];
        if (part.empty || !part.bounds.Intersects(shown)) continue;
        // A part wholly in view needs no test of each entity against the view.
        const bool whole = part.bounds.left >= shown.left && part.bounds.right <= shown.right &&
                           part.bounds.bottom >= shown.bottom && part.bounds.top <= shown.top;
        g.SelectPen(linePen);
        batch.clear();
        for (size_t i = part.lines.begin; i < part.lines.end; ++i) {
            const DrawingLine& l = drawing.lines[i];
            if (!visible(Drawing::BoundsOf(l), whole)) continue;
            batch.emplace_back(At(t, l.x1, l.y1), At(t, l.x2, l.y2));
        }
        g.DrawLines(batch);
        // Wide bars and dots are filled shapes whose outline adds no width of its own.
        g.SelectPen(Pen{ink, 1});
        for (size_t i = part.segments.begin; i < part.segments.end; ++i)
            if (visible(Drawing::BoundsOf(drawing.segments[i]), whole)) PaintSegment(g, t, drawing.segments[i]);
        for (size_t i = part.rings.begin; i < part.rings.end; ++i)
            if (visible(Drawing::BoundsOf(drawing.rings[i]), whole)) PaintRing(g, t, drawing.rings[i]);
        if (!texts) continue;
        for (size_t i = part.texts.begin; i < part.texts.end; ++i) {
            const DrawingText& e = drawing.texts[i];
            if (e.height * k < style.smallestText || !visible(Drawing::BoundsOf(e), whole)) continue;
            double dx, dy;
            t.ToDevice(e.x, e.y, dx, dy);
            bool underline = false;
            const std::string text = ShownText(e.text, underline);
            g.PlacedText(dx, dy, e.height * k, e.angle + axis, e.fitWidth * k, underline, text);
        }
    }

    g.SetBackgroundMode(oldMode);
    g.SetTextColor(oldText);
    g.SelectBrush(oldBrush);
    g.SelectPen(oldPen);
}

}  // namespace

void PaintDrawing(Surface& g, const Drawing& drawing, const DrawingTransform& t, const Rect& clip,
                  const DrawingStyle& style)
{
    PaintParts(g, drawing, 0, drawing.Parts().size(), t, clip, style);
}

void PaintDrawingPart(Surface& g, const Drawing& drawing, size_t part, const DrawingTransform& t, const Rect& clip,
                      const DrawingStyle& style)
{
    PaintParts(g, drawing, part, part + 1, t, clip, style);
}

}  // namespace gfx
