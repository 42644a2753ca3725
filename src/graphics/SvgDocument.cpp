#include "graphics/SvgDocument.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "graphics/DocumentText.h"
#include "io/ByteOutput.h"

using dunmalet::ByteOutput;

namespace gfx {

namespace {

// Viewers overflow far below the int range; a degenerate section (an infinite load length, say)
// must still draw a straight line off the picture, as the screen does.
constexpr int kCoordinateLimit = 1 << 22;
int Limit(int v) { return std::clamp(v, -kCoordinateLimit, kCoordinateLimit); }
// A placed text keeps the whole pixel size nearest to its own when that is this close.
constexpr double kSizeTolerance = 0.04;
constexpr size_t kFlushSize = 1 << 16;
// The sheet font, and the face whose widths it has, for viewers without it.
constexpr const char* kSheetFamily = "Liberation Sans, Arial, sans-serif";

void AppendColour(std::string& out, Color c)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    out += '#';
    for (std::uint8_t v : {c.r, c.g, c.b}) {
        out += kDigits[v >> 4];
        out += kDigits[v & 0xF];
    }
}

constexpr char32_t kDiameterSign = 0x2300;
constexpr char32_t kSlashedO = 0x00F8;

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character a text is drawn with. The sheet font has no diameter sign; its slashed o stands
// for it, as on the screen and in the drawing's PDF, so that the picture measures what it shows.
char32_t SvgCharacter(char32_t c, const TrueTypeFont* font)
{
    c = ShownCharacter(c);
    if (font && c == kDiameterSign && font->Glyph(c) == 0) return kSlashedO;
    return c;
}

// UTF-8 text as XML character data: markup characters escaped, controls blank, and what XML
// cannot hold (surrogates, U+FFFE, U+FFFF, beyond U+10FFFF) as U+FFFD.
void AppendXmlText(std::string& out, std::string_view text, const TrueTypeFont* font = nullptr)
{
    for (size_t i = 0; i < text.size();) {
        char32_t c = SvgCharacter(NextCodePoint(text, i), font);
        if ((c >= 0xD800 && c < 0xE000) || c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF) c = 0xFFFD;
        switch (c) {
        case U'&': out += "&amp;"; break;
        case U'<': out += "&lt;"; break;
        case U'>': out += "&gt;"; break;
        case U'"': out += "&quot;"; break;
        default: AppendUtf8(out, c);
        }
    }
}

// One cell of an 8 × 8 hatch, as the screen's hatch brushes lay them from the device origin.
bool HatchCell(BrushStyle style, int x, int y)
{
    return style == BrushStyle::HatchBDiagonal ? x + y == 7 : x == 4;
}

}  // namespace

SvgDocument::SvgDocument(ByteOutput& out, const TrueTypeFont& font, int width, int height, int unitsPerInch)
    : out_(out), metrics_(font)
{
    const double mmPerUnit = 25.4 / std::max(1, unitsPerInch);
    Put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"");
    AppendNumber(buf_, width * mmPerUnit, 3);
    Put("mm\" height=\"");
    AppendNumber(buf_, height * mmPerUnit, 3);
    Put("mm\" viewBox=\"0 0 ");
    Int(width);
    buf_ += ' ';
    Int(height);
    Put("\" font-family=\"");
    Put(kSheetFamily);
    Put("\" xml:space=\"preserve\">\n");
    SelectFont(Font{});
}

bool SvgDocument::Finish()
{
    EndPath();
    Put("</svg>\n");
    Flush();
    return ok_;
}

void SvgDocument::Put(std::string_view s)
{
    buf_ += s;
    if (buf_.size() >= kFlushSize) Flush();
}

void SvgDocument::Flush()
{
    if (ok_ && !buf_.empty()) ok_ = out_.Write(buf_);
    buf_.clear();
}

void SvgDocument::Num(double v, int decimals)
{
    AppendNumber(buf_, v, decimals);
}

void SvgDocument::XY(Point p)
{
    Int(Limit(p.x));
    buf_ += ' ';
    Int(Limit(p.y));
}

void SvgDocument::Int(long long v)
{
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, v);
    buf_.append(digits, r.ptr);
}

// ---- state ----

Pen SvgDocument::SelectPen(const Pen& pen)
{
    EndPath();
    const Pen old = pen_;
    pen_ = pen;
    return old;
}

Brush SvgDocument::SelectBrush(const Brush& brush)
{
    const Brush old = brush_;
    brush_ = brush;
    return old;
}

Font SvgDocument::SelectFont(const Font& font)
{
    const Font old = font_;
    font_ = font;
    // The cell height is asked for; the em is what makes a cell of about that height, and the
    // cell and base line are then whole pixels, as the screen's font engine rounds them.
    const double ascentPerEm = double(metrics_.ascent) / metrics_.unitsPerEm;
    const double descentPerEm = -double(metrics_.descent) / metrics_.unitsPerEm;
    const int cell = std::max(1, font.height);
    em_ = std::max(1, static_cast<int>(std::lround(cell / (ascentPerEm + descentPerEm))));
    ascent_ = static_cast<int>(std::lround(em_ * ascentPerEm));
    cell_ = ascent_ + static_cast<int>(std::lround(em_ * descentPerEm));
    return old;
}

Color SvgDocument::SetTextColor(Color c)
{
    const Color old = text_;
    text_ = c;
    return old;
}

Color SvgDocument::SetBackgroundColor(Color c)
{
    const Color old = back_;
    back_ = c;
    return old;
}

BackgroundMode SvgDocument::SetBackgroundMode(BackgroundMode m)
{
    const BackgroundMode old = mode_;
    mode_ = m;
    return old;
}

// ---- shapes ----

std::string SvgDocument::Fill(const Brush& brush, bool opaqueGround)
{
    std::string fill;
    if (brush.style == BrushStyle::Null) return "none";
    if (brush.style == BrushStyle::Solid) {
        AppendColour(fill, brush.color);
        return fill;
    }
    std::string id = brush.style == BrushStyle::HatchBDiagonal ? "d" : "v";
    AppendColour(id, brush.color);
    if (opaqueGround) AppendColour(id, back_);
    id.erase(std::remove(id.begin(), id.end(), '#'), id.end());
    if (patterns_.insert(id).second) {
        EndPath();
        Put("<defs><pattern id=\"");
        Put(id);
        Put("\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\">");
        if (opaqueGround) {
            std::string ground;
            AppendColour(ground, back_);
            Put("<rect width=\"8\" height=\"8\" fill=\"" + ground + "\"/>");
        }
        std::string ink;
        AppendColour(ink, brush.color);
        Put("<path fill=\"" + ink + "\" d=\"");
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (HatchCell(brush.style, x, y)) {
                    buf_ += 'M';
                    Int(x);
                    buf_ += ' ';
                    Int(y);
                    Put("h1v1h-1z");
                }
        Put("\"/></pattern></defs>\n");
    }
    return "url(#" + id + ")";
}

void SvgDocument::Stroke()
{
    Put(" stroke=\"");
    AppendColour(buf_, pen_.color);
    Put("\"");
    if (pen_.width > 1) {
        Put(" stroke-width=\"");
        Int(pen_.width);
        Put("\"");
    }
    Put(" stroke-linecap=\"round\" stroke-linejoin=\"round\"");
}

void SvgDocument::ShapeEnd(const Brush& brush, bool opaqueGround, bool stroked)
{
    const std::string fill = Fill(brush, opaqueGround);
    Put(" fill=\"" + fill + "\"");
    if (stroked) Stroke();
    Put("/>\n");
}

void SvgDocument::EndPath()
{
    if (!pathOpen_) return;
    Put("\" fill=\"none\"");
    Stroke();
    Put("/>\n");
    pathOpen_ = false;
}

void SvgDocument::RectElement(const Rect& r, int inset)
{
    const int left = Limit(r.left), top = Limit(r.top);
    Put("<rect x=\"");
    Int(left);
    Put("\" y=\"");
    Int(top);
    Put("\" width=\"");
    Int(std::max(0, Limit(r.right) - left - inset));
    Put("\" height=\"");
    Int(std::max(0, Limit(r.bottom) - top - inset));
    Put("\"");
}

void SvgDocument::MoveTo(int x, int y) { current_ = {x, y}; }

void SvgDocument::LineTo(int x, int y)
{
    // Lines of one pen go into one path, and lines that follow one another continue it.
    if (!pathOpen_) Put("<path d=\"");
    if (!pathOpen_ || !(pathEnd_ == current_)) {
        buf_ += 'M';
        XY(current_);
    }
    buf_ += 'L';
    XY({x, y});
    pathOpen_ = true;
    current_ = pathEnd_ = {x, y};
}

void SvgDocument::Rectangle(const Rect& r)
{
    // A device rectangle excludes its right and bottom edge, and the outline runs on the last
    // units inside it.
    const std::string fill = Fill(brush_, false);
    EndPath();
    RectElement(r, 1);
    Put(" fill=\"" + fill + "\"");
    Stroke();
    Put("/>\n");
}

void SvgDocument::Polygon(const std::vector<Point>& points)
{
    if (points.empty()) return;
    // Hatch gaps take the background colour, as on an opaque device.
    const std::string fill = Fill(brush_, true);
    EndPath();
    Put("<path fill-rule=\"evenodd\" d=\"");
    for (size_t i = 0; i < points.size(); ++i) {
        buf_ += i == 0 ? 'M' : 'L';
        XY(points[i]);
    }
    Put("z\" fill=\"" + fill + "\"");
    Stroke();
    Put("/>\n");
}

void SvgDocument::Ellipse(const Rect& r)
{
    const std::string fill = Fill(brush_, false);
    EndPath();
    const int left = Limit(r.left), top = Limit(r.top);
    const double w = std::max(0, Limit(r.right) - left - 1), h = std::max(0, Limit(r.bottom) - top - 1);
    Put("<ellipse cx=\"");
    Num(left + w / 2);
    Put("\" cy=\"");
    Num(top + h / 2);
    Put("\" rx=\"");
    Num(w / 2);
    Put("\" ry=\"");
    Num(h / 2);
    Put("\" fill=\"" + fill + "\"");
    Stroke();
    Put("/>\n");
}

void SvgDocument::FillRect(const Rect& r, const Brush& brush)
{
    if (brush.style == BrushStyle::Null) return;
    const std::string fill = Fill(brush, true);
    EndPath();
    RectElement(r, 0);
    Put(" fill=\"" + fill + "\"/>\n");
}

void SvgDocument::FocusRect(const Rect& r)
{
    EndPath();
    RectElement(r, 1);
    Put(" fill=\"none\" stroke=\"#000000\" stroke-dasharray=\"1 1\"/>\n");
}

// ---- texts ----

double SvgDocument::Advance(std::string_view text) const
{
    double advance = 0;
    for (size_t i = 0; i < text.size();)
        advance += metrics_.Advance(metrics_.Glyph(SvgCharacter(NextCodePoint(text, i), &metrics_)));
    return advance;
}

int SvgDocument::TextWidth(std::string_view text)
{
    const double width = std::round(Advance(text) * em_ / metrics_.unitsPerEm);
    const int stretch = std::clamp(font_.stretch, 1, 4000);
    return stretch == 100 ? static_cast<int>(width) : static_cast<int>(std::lround(width * (stretch / 100.0)));
}

void SvgDocument::TextStart(double size, bool underline)
{
    Put("<text");
    if (std::string_view(font_.face) != "Arial") {
        Put(" font-family=\"");
        AppendXmlText(buf_, font_.face);
        Put("\"");
    }
    Put(" font-size=\"");
    Num(size);
    Put("\"");
    if (font_.weight >= 600) Put(" font-weight=\"bold\"");
    if (underline) Put(" text-decoration=\"underline\"");
    if (!(text_ == kBlack)) {
        Put(" fill=\"");
        AppendColour(buf_, text_);
        Put("\"");
    }
}

void SvgDocument::TextBody(std::string_view text)
{
    Put(">");
    AppendXmlText(buf_, text, &metrics_);
    Put("</text>\n");
}

void SvgDocument::TextOut(int x, int y, std::string_view text)
{
    EndPath();
    x = Limit(x);
    y = Limit(y);
    if (mode_ == BackgroundMode::Opaque) {
        const int width = TextWidth(text);
        FillRect(Rect{x, y, x + width, y + cell_}, Brush{BrushStyle::Solid, back_});
    }
    if (text.empty()) return;
    TextStart(em_, false);
    const int stretch = std::clamp(font_.stretch, 1, 4000);
    if (stretch == 100) {
        Put(" x=\"");
        Int(x);
        Put("\" y=\"");
        Int(y + ascent_);
        Put("\"");
    } else {
        // A narrower or wider font: the same glyphs, scaled along the base line.
        Put(" transform=\"matrix(");
        Num(stretch / 100.0, 4);
        Put(" 0 0 1 ");
        Int(x);
        buf_ += ' ';
        Int(y + ascent_);
        Put(")\"");
    }
    TextBody(text);
}

void SvgDocument::DrawTextInRect(const Rect& r, std::string_view text, TextAlign align)
{
    EndPath();
    const int w = TextWidth(text);
    int x = r.left;
    if (align == TextAlign::Center) x = r.left + (r.Width() - w) / 2;
    if (align == TextAlign::Right) x = r.right - w;
    const int y = r.top + (r.Height() - cell_) / 2;
    // One line, cut at the rectangle's edges.
    std::string id = "c";
    id += std::to_string(++clips_);
    Put("<clipPath id=\"" + id + "\">");
    RectElement(r, 0);
    Put("/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n");
    TextOut(x, y, text);
    Put("</g>\n");
}

void SvgDocument::PlacedText(double x, double y, double height, double angle, double width, bool underline,
                             std::string_view text)
{
    if (!(height > 0) || !std::isfinite(x) || !std::isfinite(y) || text.empty()) return;
    EndPath();
    // Whole pixel sizes, scaled to the exact height, as the screen draws them.
    const double capRatio = metrics_.capHeight > 0 ? double(metrics_.capHeight) / metrics_.unitsPerEm : 0.72;
    const double em = height / capRatio;
    const int size = std::max(1, static_cast<int>(std::lround(std::min(em, 1e6))));
    double sx = em / size;
    if (std::fabs(sx - 1) < kSizeTolerance) sx = 1;
    x = std::clamp(x, -double(kCoordinateLimit), double(kCoordinateLimit));
    y = std::clamp(y, -double(kCoordinateLimit), double(kCoordinateLimit));
    const double sy = sx;
    const double natural = Advance(text) * size / metrics_.unitsPerEm;
    if (width > 0 && natural > 0) sx = width / natural;
    const double rad = -angle * std::numbers::pi / 180;
    const double c = std::cos(rad), s = std::sin(rad);
    TextStart(size, underline);
    Put(" transform=\"matrix(");
    for (double v : {c * sx, s * sx, -s * sy, c * sy}) {
        Num(v, 5);
        buf_ += ' ';
    }
    Num(x);
    buf_ += ' ';
    Num(y);
    Put(")\"");
    TextBody(text);
}

}  // namespace gfx
