#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "graphics/Surface.h"
#include "graphics/TrueTypeFont.h"

namespace dunmalet { class ByteOutput; }

namespace gfx {

// An SVG picture written to an output as it is drawn, through the Surface calls: device units
// with y downwards, `unitsPerInch` of them to the inch. Texts stay text, in the named face with
// the sheet font's metrics, and are placed as the screen places them (whole pixel sizes, cell
// and base line rounded as the screen's font engine rounds them).
class SvgDocument : public Surface {
public:
    SvgDocument(dunmalet::ByteOutput& out, const TrueTypeFont& font, int width, int height, int unitsPerInch = 96);

    // Closes the picture. False when any write failed.
    bool Finish();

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
    int TextWidth(std::string_view text) override;
    Color SetTextColor(Color c) override;
    Color SetBackgroundColor(Color c) override;
    BackgroundMode SetBackgroundMode(BackgroundMode m) override;
    void FocusRect(const Rect& r) override;
    Color HighlightColor() override { return kBlack; }
    Color HighlightTextColor() override { return kWhite; }

private:
    // The fill of a brush, its hatch pattern defined on first use; hatch gaps in `ground` when
    // the ground is opaque, left clear otherwise.
    std::string Fill(const Brush& brush, bool opaqueGround);
    void Stroke();
    void ShapeEnd(const Brush& brush, bool opaqueGround, bool stroked);
    void EndPath();
    // The start of a <rect> over r, `inset` units narrower and lower (an outline runs on the last
    // units inside a device rectangle).
    void RectElement(const Rect& r, int inset);
    // The text of the selected font's face at a pixel size, without its closing "</text>".
    void TextStart(double size, bool underline);
    void TextBody(std::string_view text);
    // Total advance of the text's characters in font units.
    double Advance(std::string_view text) const;
    void Num(double v, int decimals = 3);
    void Int(long long v);
    // A device point, limited to what viewers draw.
    void XY(Point p);
    void Put(std::string_view s);
    void Flush();

    dunmalet::ByteOutput& out_;
    const TrueTypeFont& metrics_;
    bool ok_ = true;
    std::string buf_;
    std::set<std::string> patterns_;
    int clips_ = 0;

    Pen pen_{kBlack, 1};
    Brush brush_{BrushStyle::Solid, kWhite};
    Font font_;
    int em_ = 0, cell_ = 0, ascent_ = 0;   // pixel size, cell height and base line of the selected font
    Color text_ = kBlack;
    Color back_ = kWhite;
    BackgroundMode mode_ = BackgroundMode::Opaque;
    Point current_;
    bool pathOpen_ = false;
    Point pathEnd_;
};

}  // namespace gfx
