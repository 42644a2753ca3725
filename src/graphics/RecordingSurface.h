#pragma once

#include <string>
#include <vector>

#include "graphics/Surface.h"

namespace gfx {

// One call made on a RecordingSurface, with its integer coordinates as drawn.
struct DrawCall {
    enum class Op {
        SelectPen, SelectBrush, SelectFont, MoveTo, LineTo, Rectangle, Polygon, Ellipse, FillRect,
        TextOut, DrawTextInRect, PlacedText, FocusRect, SetTextColor, SetBackgroundColor, SetBackgroundMode,
    };
    Op op;
    std::vector<Point> points;   // MoveTo/TextOut: the point; LineTo: from and to; Polygon: all
    Rect rect;                   // Rectangle, Ellipse, FillRect, DrawTextInRect, FocusRect
    std::string text;            // TextOut, DrawTextInRect, PlacedText
    // PlacedText: capital height, angle, fitted width (points holds the base line's start).
    double height = 0, angle = 0, width = 0;
    bool underline = false;
    Pen pen;                     // SelectPen; for drawing calls the pen then selected
    Brush brush;                 // SelectBrush, FillRect; for drawing calls the brush then selected
    Font font;                   // SelectFont; for texts the font then selected
};

// A surface that draws nothing and lists every call, so that a layout can be checked to the
// device unit. Text widths are a fixed advance per character, so centred texts are predictable.
class RecordingSurface : public Surface {
public:
    explicit RecordingSurface(int charWidth = 10) : charWidth_(charWidth) {}

    std::vector<DrawCall> calls;

    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    Font SelectFont(const Font& font) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(const Rect& r) override;
    void Polygon(const std::vector<Point>& points) override;
    void Ellipse(const Rect& r) override;
    void FillRect(const Rect& r, const Brush& brush) override;
    void TextOut(int x, int y, std::string_view text) override;
    void DrawTextInRect(const Rect& r, std::string_view text, TextAlign align) override;
    void PlacedText(double x, double y, double height, double angle, double width, bool underline,
                    std::string_view text) override;
    // Characters (UTF-8 code points) times the advance.
    int TextWidth(std::string_view text) override;
    Color SetTextColor(Color c) override;
    Color SetBackgroundColor(Color c) override;
    BackgroundMode SetBackgroundMode(BackgroundMode m) override;
    void FocusRect(const Rect& r) override;
    Color HighlightColor() override { return Color{0, 120, 215}; }
    Color HighlightTextColor() override { return kWhite; }

    // The calls of one kind, in order.
    std::vector<const DrawCall*> Of(DrawCall::Op op) const;
    // The first TextOut whose text is exactly `text`, or nullptr.
    const DrawCall* FindText(std::string_view text) const;
    // The first TextOut whose text starts with `prefix`, or nullptr.
    const DrawCall* FindTextStartingWith(std::string_view prefix) const;
    // The lines drawn (LineTo calls) as from/to pairs.
    std::vector<std::pair<Point, Point>> Lines() const;
    void Clear() { calls.clear(); }

private:
    DrawCall& Add(DrawCall::Op op);

    int charWidth_;
    Pen pen_{kBlack, 1};
    Brush brush_{BrushStyle::Solid, kWhite};
    Font font_;
    Point current_;
    Color text_ = kBlack;
    Color back_ = kWhite;
    BackgroundMode mode_ = BackgroundMode::Opaque;
};

}  // namespace gfx
