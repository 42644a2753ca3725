#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The working drawing as entities in millimetres of the printed sheet, y upwards, as the layout
// emits them, so that a Surface can paint any part of it at any scale.
namespace gfx {

struct DrawingLine {
    double x1, y1, x2, y2;
};

// An open two-vertex polyline of constant width.
struct DrawingSegment {
    double x1, y1, x2, y2, width;
};

// A closed polyline of two half circles whose centre line is the circle of `diameter` around
// (x, y), drawn `width` wide.
struct DrawingRing {
    double x, y, width, diameter;
};

struct DrawingText {
    double x, y;        // left end of the base line
    double height;      // of the capitals
    double fitWidth;    // > 0: stretched or squeezed to this length along the base line
    double angle;       // degrees, counter-clockwise
    std::string text;   // UTF-8 with the drawing codes ("%%C", "%%u") as the exchange file has them
};

struct DrawingBounds {
    double left = 0, bottom = 0, right = 0, top = 0;
    bool Intersects(const DrawingBounds& o) const
    {
        return left <= o.right && o.left <= right && bottom <= o.top && o.bottom <= top;
    }
    void Include(const DrawingBounds& o);
};

// A sheet of 594 × 420 by its top-left corner.
struct DrawingSheet {
    int x = 0, y = 0;
    DrawingBounds Bounds() const { return {double(x), double(y) - kHeight, double(x) + kWidth, double(y)}; }
    static constexpr double kWidth = 594;
    static constexpr double kHeight = 420;
};

class Drawing {
public:
    // Entities of one part of the drawing: those that start on one sheet, or those that start on
    // none. Ranges index the entity lists.
    struct Range {
        size_t begin = 0, end = 0;
    };
    struct Part {
        DrawingBounds bounds;  // of all its entities
        Range lines, segments, rings, texts;
        bool empty = true;
    };

    std::vector<DrawingSheet> sheets;   // in the order the layout makes them
    std::vector<DrawingLine> lines;
    std::vector<DrawingSegment> segments;
    std::vector<DrawingRing> rings;
    std::vector<DrawingText> texts;

    // Groups the entities by the sheet they start on (keeping their order within a sheet) so that
    // painting a part of the drawing looks at the sheets in view only. Call once all is added.
    void Index();
    const std::vector<Part>& Parts() const { return parts_; }
    // All sheets and everything outside them.
    DrawingBounds Bounds() const;
    // Moves the entities that start on the sheet into `into`, in their order (before Index).
    void MoveEntitiesOf(const DrawingSheet& sheet, Drawing& into);

    // The extent of each entity, a text's by a generous estimate of its length.
    static DrawingBounds BoundsOf(const DrawingLine& e);
    static DrawingBounds BoundsOf(const DrawingSegment& e);
    static DrawingBounds BoundsOf(const DrawingRing& e);
    static DrawingBounds BoundsOf(const DrawingText& e);

private:
    std::vector<Part> parts_;
};

}  // namespace gfx
