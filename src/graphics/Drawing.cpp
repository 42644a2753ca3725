/*
 * Groups a drawing's entities by the sheet they start on, so that painting can pass over a whole
 * sheet by its bounds. Sheets and entities meet through one key, the grid cell of a sheet's corner
 * or of an entity's start point. Index reorders the entity lists and fills parts_ with ranges into
 * them; changing the lists afterwards leaves those ranges stale, so MoveEntitiesOf has to come
 * first. Bounds reads parts_ too, and before Index it covers just the sheets.
 */
#include "graphics/Drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdint>
#include <unordered_map>

namespace gfx {

namespace {

// Sheets stand on a grid of 600 across and 450 down.
constexpr double kColumn = 600;
constexpr double kRow = 450;

// Rows count downwards, as y points up and sheets hang from their top-left corner: a sheet at
// (600, -450) and a line starting at (700, -500) both give column 1, row 1, key 1000004. Keys stay
// distinct while the rows span less than the multiplier.
std::int64_t CellOf(double x, double y)
{
    const auto col = static_cast<std::int64_t>(std::floor(x / kColumn));
    const auto row = static_cast<std::int64_t>(std::floor(-y / kRow));
    return col * 1'000'003 + row;
}

// Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. A code such as "%%C"
// counts as three, which errs towards a longer text.
size_t CodePoints(const std::string& s)
{
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

DrawingBounds Box(double x1, double y1, double x2, double y2, double pad)
{
    return {std::min(x1, x2) - pad, std::min(y1, y2) - pad, std::max(x1, x2) + pad, std::max(y1, y2) + pad};
}

// These overloads let the templates below treat the four entity types alike; a line crossing two
// sheets belongs to the one that holds its first point.
double StartX(const DrawingLine& e) { return e.x1; }
double StartY(const DrawingLine& e) { return e.y1; }
double StartX(const DrawingSegment& e) { return e.x1; }
double StartY(const DrawingSegment& e) { return e.y1; }
double StartX(const DrawingRing& e) { return e.x; }
double StartY(const DrawingRing& e) { return e.y; }
double StartX(const DrawingText& e) { return e.x; }
double StartY(const DrawingText& e) { return e.y; }

// Orders one entity list by part (sheet order, then the entities outside every sheet) and notes
// each part's range and bounds.
template <typename T>
void Group(std::vector<T>& list, const std::unordered_map<std::int64_t, size_t>& sheetOfCell,
           std::vector<Drawing::Part>& parts, Drawing::Range Drawing::Part::*range)
{
    // Entities that match no sheet go to the last part, so parts must hold at least one.
    const size_t outside = parts.size() - 1;
    std::vector<std::pair<size_t, size_t>> keyed(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const auto it = sheetOfCell.find(CellOf(StartX(list[i]), StartY(list[i])));
        keyed[i] = {it == sheetOfCell.end() ? outside : it->second, i};
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> sorted;
    sorted.reserve(list.size());
    for (size_t k = 0; k < keyed.size(); ++k) {
        Drawing::Part& part = parts[keyed[k].first];
        // Keys 0, 0, 2 give part 0 the range 0 to 2 and part 2 the range 2 to 3; part 1 keeps 0 to
        // 0, which a loop runs through as nothing.
        if (k == 0 || keyed[k - 1].first != keyed[k].first) (part.*range).begin = sorted.size();
        sorted.push_back(std::move(list[keyed[k].second]));
        (part.*range).end = sorted.size();
        const DrawingBounds b = Drawing::BoundsOf(sorted.back());
        // The first entity replaces the default box, which would otherwise pull the origin into
        // the bounds. The flag carries over from one entity list to the next.
        if (part.empty) part.bounds = b;
        else part.bounds.Include(b);
        part.empty = false;
    }
    list = std::move(sorted);
}

}  // namespace

void DrawingBounds::Include(const DrawingBounds& o)
{
    left = std::min(left, o.left);
    bottom = std::min(bottom, o.bottom);
    right = std::max(right, o.right);
    top = std::max(top, o.top);
}

DrawingBounds Drawing::BoundsOf(const DrawingLine& e) { return Box(e.x1, e.y1, e.x2, e.y2, 0); }
DrawingBounds Drawing::BoundsOf(const DrawingSegment& e) { return Box(e.x1, e.y1, e.x2, e.y2, e.width / 2); }
DrawingBounds Drawing::BoundsOf(const DrawingRing& e)
{
    return Box(e.x, e.y, e.x, e.y, (e.diameter + e.width) / 2);
}
DrawingBounds Drawing::BoundsOf(const DrawingText& e)
{
    // No letter of the sheet font is wider than its capital height plus a third.
    const double length = e.fitWidth > 0 ? e.fitWidth : 1.35 * e.height * static_cast<double>(CodePoints(e.text));
    const double rad = e.angle * std::numbers::pi / 180;
    const double c = std::cos(rad), s = std::sin(rad);
    const double x2 = e.x + c * length, y2 = e.y + s * length;
    // Descenders below the base line, accents above the capitals.
    return Box(e.x, e.y, x2, y2, 0.5 * e.height);
}

void Drawing::Index()
{
    parts_.assign(sheets.size() + 1, Part{});
    std::unordered_map<std::int64_t, size_t> sheetOfCell;
    // When two sheets share a cell, emplace keeps the first, and the part of the second stays
    // empty.
    for (size_t i = 0; i < sheets.size(); ++i) sheetOfCell.emplace(CellOf(sheets[i].x, sheets[i].y), i);
    Group(lines, sheetOfCell, parts_, &Part::lines);
    Group(segments, sheetOfCell, parts_, &Part::segments);
    Group(rings, sheetOfCell, parts_, &Part::rings);
    Group(texts, sheetOfCell, parts_, &Part::texts);
}

namespace {

template <typename T>
void MoveStartingIn(std::vector<T>& from, std::int64_t cell, std::vector<T>& into)
{
    auto on = [cell](const T& e) { return CellOf(StartX(e), StartY(e)) == cell; };
    // The entities that stay come first and the leaving ones last, both in their old order, so one
    // erase at the end closes the list.
    const auto firstOff = std::stable_partition(from.begin(), from.end(), [&](const T& e) { return !on(e); });
    into.insert(into.end(), std::make_move_iterator(firstOff), std::make_move_iterator(from.end()));
    from.erase(firstOff, from.end());
}

}  // namespace

void Drawing::MoveEntitiesOf(const DrawingSheet& sheet, Drawing& into)
{
    const std::int64_t cell = CellOf(sheet.x, sheet.y);
    MoveStartingIn(lines, cell, into.lines);
    MoveStartingIn(segments, cell, into.segments);
    MoveStartingIn(rings, cell, into.rings);
    MoveStartingIn(texts, cell, into.texts);
}

DrawingBounds Drawing::Bounds() const
{
    DrawingBounds all;
    bool first = true;
    auto add = [&](const DrawingBounds& b) {
        if (first) all = b;
        else all.Include(b);
        first = false;
    };
    for (const auto& s : sheets) add(s.Bounds());
    for (const auto& p : parts_)
        if (!p.empty) add(p.bounds);
    return all;
}

}  // namespace gfx
