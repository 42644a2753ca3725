/*
 * Draws nothing and instead appends each drawing or selecting call to a list, stamped with the
 * pen, brush and font in force at that moment. The setters keep the current state and return the
 * former one, so code that selects and restores works as on a real surface. The search functions
 * at the end read the list in the order of the calls. Measuring text leaves no entry.
 */
#include "graphics/RecordingSurface.h"

namespace gfx {

// Callers fill in what belongs to their own operation, such as points or text, through the
// returned reference.
DrawCall& RecordingSurface::Add(DrawCall::Op op)
{
    DrawCall& c = calls.emplace_back();
    c.op = op;
    c.pen = pen_;
    c.brush = brush_;
    c.font = font_;
    return c;
}

Pen RecordingSurface::SelectPen(const Pen& pen)
{
    Pen old = pen_;
    // Set before Add, so the entry for the selection itself already carries the new pen. Brush and
    // font are handled in the same order.
    pen_ = pen;
    Add(DrawCall::Op::SelectPen);
    return old;
}

Brush RecordingSurface::SelectBrush(const Brush& brush)
{
    Brush old = brush_;
    brush_ = brush;
    Add(DrawCall::Op::SelectBrush);
    return old;
}

Font RecordingSurface::SelectFont(const Font& font)
{
    Font old = font_;
    font_ = font;
    Add(DrawCall::Op::SelectFont);
    return old;
}

void RecordingSurface::MoveTo(int x, int y)
{
    current_ = Point{x, y};
    Add(DrawCall::Op::MoveTo).points = {current_};
}

void RecordingSurface::LineTo(int x, int y)
{
    const Point to{x, y};
    // Stores both ends, so an entry can be read without the MoveTo before it. After MoveTo(0, 0),
    // LineTo(5, 0) and LineTo(5, 7), the second line is kept as (5, 0) to (5, 7).
    Add(DrawCall::Op::LineTo).points = {current_, to};
    current_ = to;
}

void RecordingSurface::Rectangle(const Rect& r) { Add(DrawCall::Op::Rectangle).rect = r; }

void RecordingSurface::Polygon(const std::vector<Point>& points)
{
    Add(DrawCall::Op::Polygon).points = points;
}

void RecordingSurface::Ellipse(const Rect& r) { Add(DrawCall::Op::Ellipse).rect = r; }

void RecordingSurface::FillRect(const Rect& r, const Brush& brush)
{
    DrawCall& c = Add(DrawCall::Op::FillRect);
    c.rect = r;
    // Replaces the stamped brush in this entry only; the selected brush stays as it was.
    c.brush = brush;
}

void RecordingSurface::TextOut(int x, int y, std::string_view text)
{
    DrawCall& c = Add(DrawCall::Op::TextOut);
    c.points = {Point{x, y}};
    c.text = std::string(text);
}

// The alignment is not recorded, so entries do not differ by it.
void RecordingSurface::DrawTextInRect(const Rect& r, std::string_view text, TextAlign)
{
    DrawCall& c = Add(DrawCall::Op::DrawTextInRect);
    c.rect = r;
    c.text = std::string(text);
}

void RecordingSurface::PlacedText(double x, double y, double height, double angle, double width, bool underline,
                                  std::string_view text)
{
    DrawCall& c = Add(DrawCall::Op::PlacedText);
    // The position is reduced to whole device units, while height, angle and width are kept as
    // given.
    c.points = {Point{ToDevice(x), ToDevice(y)}};
    c.text = std::string(text);
    c.height = height;
    c.angle = angle;
    c.width = width;
    c.underline = underline;
}

int RecordingSurface::TextWidth(std::string_view text)
{
    int chars = 0;
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++chars;
    // A nominal width that ignores the font's height but follows its stretch, so narrowed text
    // measures narrower. With a character width of 10 and a stretch of 75, 7 characters give 7 ×
    // 10 × 75 / 100 = 52.
    return chars * charWidth_ * font_.stretch / 100;
}

Color RecordingSurface::SetTextColor(Color c)
{
    Color old = text_;
    text_ = c;
    // The entry marks that a change took place but is not given the colour; the same goes for the
    // background colour and mode.
    Add(DrawCall::Op::SetTextColor);
    return old;
}

Color RecordingSurface::SetBackgroundColor(Color c)
{
    Color old = back_;
    back_ = c;
    Add(DrawCall::Op::SetBackgroundColor);
    return old;
}

BackgroundMode RecordingSurface::SetBackgroundMode(BackgroundMode m)
{
    BackgroundMode old = mode_;
    mode_ = m;
    Add(DrawCall::Op::SetBackgroundMode);
    return old;
}

void RecordingSurface::FocusRect(const Rect& r) { Add(DrawCall::Op::FocusRect).rect = r; }

// Returns pointers into the list, not copies, so they must not outlive this surface.
std::vector<const DrawCall*> RecordingSurface::Of(DrawCall::Op op) const
{
    std::vector<const DrawCall*> found;
    for (const DrawCall& c : calls)
        if (c.op == op) found.push_back(&c);
    return found;
}

// Finds the first exact match among TextOut entries; text from DrawTextInRect or PlacedText is
// passed over. Null means not found.
const DrawCall* RecordingSurface::FindText(std::string_view text) const
{
    for (const DrawCall& c : calls)
        if (c.op == DrawCall::Op::TextOut && c.text == text) return &c;
    return nullptr;
}

const DrawCall* RecordingSurface::FindTextStartingWith(std::string_view prefix) const
{
    for (const DrawCall& c : calls)
        if (c.op == DrawCall::Op::TextOut && std::string_view(c.text).substr(0, prefix.size()) == prefix)
            return &c;
    return nullptr;
}

// Covers LineTo entries alone, so the sides of rectangles and polygons do not appear. It relies on
// LineTo storing exactly two points.
std::vector<std::pair<Point, Point>> RecordingSurface::Lines() const
{
    std::vector<std::pair<Point, Point>> lines;
    for (const DrawCall& c : calls)
        if (c.op == DrawCall::Op::LineTo) lines.emplace_back(c.points[0], c.points[1]);
    return lines;
}

}  // namespace gfx
