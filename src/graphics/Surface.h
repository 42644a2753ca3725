#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// A small device-unit drawing surface in the manner of a classic GDI device context: y grows
// downwards, tools are selected and the previous one restored, texts are placed by the top-left
// corner of their cell. The screen, the printer and the tests' recorder implement it.
namespace gfx {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Color&) const = default;
};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

struct Pen {
    Color color;
    int width = 1;
    bool operator==(const Pen&) const = default;
};

enum class BrushStyle { Null, Solid, HatchBDiagonal, HatchVertical };
struct Brush {
    BrushStyle style = BrushStyle::Null;
    Color color;
    bool operator==(const Brush&) const = default;
};

struct Font {
    const char* face = "Arial";
    int height = 16;      // device units, cell height
    int weight = 400;     // 400 normal, 700 bold
    int stretch = 100;    // width of the characters in percent of their normal width
    bool operator==(const Font& o) const
    {
        return std::string_view(face) == o.face && height == o.height && weight == o.weight &&
               stretch == o.stretch;
    }
};

enum class TextAlign { Left, Center, Right };
enum class BackgroundMode { Opaque, Transparent };

class Surface {
public:
    virtual ~Surface() = default;

    // Each returns the tool it replaces, so that a caller can select it back.
    virtual Pen SelectPen(const Pen& pen) = 0;
    virtual Brush SelectBrush(const Brush& brush) = 0;
    virtual Font SelectFont(const Font& font) = 0;

    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    // Separate lines from first to second point each, as MoveTo and LineTo would draw them; a
    // surface may draw them in one go. The current position is left at the last line's end.
    virtual void DrawLines(const std::vector<std::pair<Point, Point>>& lines);
    // Outlined with the pen, filled with the brush.
    virtual void Rectangle(const Rect& r) = 0;
    virtual void Polygon(const std::vector<Point>& points) = 0;
    virtual void Ellipse(const Rect& r) = 0;
    // Fills without an outline.
    virtual void FillRect(const Rect& r, const Brush& brush) = 0;

    // Text is UTF-8. By default black on an opaque white cell.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // One line, vertically centred in the rectangle.
    virtual void DrawTextInRect(const Rect& r, std::string_view text, TextAlign align) = 0;
    // A text as a drawing places it: the left end of its base line at (x, y), its capitals `height`
    // high, turned counter-clockwise by `angle` degrees; stretched or squeezed along the base line
    // to `width` when that is above 0; underlined when asked. In the text colour of the surface,
    // the face of the current font, on a transparent ground.
    virtual void PlacedText(double x, double y, double height, double angle, double width, bool underline,
                            std::string_view text) = 0;
    // Width of the text's cell in the current font, device units.
    virtual int TextWidth(std::string_view text) = 0;
    virtual Color SetTextColor(Color c) = 0;
    virtual Color SetBackgroundColor(Color c) = 0;
    virtual BackgroundMode SetBackgroundMode(BackgroundMode m) = 0;

    virtual void FocusRect(const Rect& r) = 0;
    virtual Color HighlightColor() = 0;
    virtual Color HighlightTextColor() = 0;
};

// A coordinate computed in double precision, clamped to the int range and truncated toward zero.
int ToDevice(double v);

}  // namespace gfx
