#pragma once

#include <cstdint>
#include <deque>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "graphics/Surface.h"
#include "graphics/TrueTypeFont.h"

namespace dunmalet { class ByteOutput; }

namespace gfx {

// A PDF document written page by page to an output as it is drawn, through the Surface calls:
// device units with y downwards, `unitsPerInch` of them to the inch. Texts are set in one embedded
// TrueType font, cut down to the glyphs used, and stay text (with their Unicode, so they can be
// selected and searched). Every stream is compressed.
class PdfDocument : public Surface {
public:
    // Pages of widthMm × heightMm; the title is the document's own, shown by readers.
    PdfDocument(dunmalet::ByteOutput& out, const TrueTypeFont& font, double widthMm, double heightMm,
                int unitsPerInch, std::string title);

    void BeginPage();
    void EndPage();
    // Writes the font, the page tree and the cross-reference table. False when any write failed.
    bool Finish();
    // The page's size in device units.
    Rect PageRect() const;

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
    void FocusRect(const Rect&) override {}
    Color HighlightColor() override { return kBlack; }
    Color HighlightTextColor() override { return kWhite; }

private:
    // Glyphs of a UTF-8 text and their total advance in font units.
    double Glyphs(std::string_view text, std::vector<std::uint16_t>& glyphs);
    void Text(double x, double y, double em, double angle, double stretch, const std::vector<std::uint16_t>& glyphs);
    // The size of the selected font whose cell is its height.
    double CellEm() const;
    void EndPath();
    void StrokeWidth();
    void FillColour(Color c);
    void PathOf(const std::vector<Point>& points);
    void PaintPath(bool fill);
    void Num(double v, int decimals = 3);
    void Int(long long v);
    void Put(std::string_view s) { page_ += s; }

    // Objects: numbers, offsets and the output.
    int NewObject();
    void StartObject(int number);
    void Write(std::string_view bytes);
    // The rest of an object: a stream of the bytes, compressed, with the dictionary's other entries.
    void WriteStream(const std::string& entries, std::string_view bytes);
    void WritePacked(const std::string& entries, const std::string& packed);
    // Writes the pages ended but not yet written, up to the `keep` last ones.
    void WritePending(size_t keep);

    dunmalet::ByteOutput& out_;
    const TrueTypeFont& font_;
    std::string title_;
    double widthPt_, heightPt_, unitsPerInch_;
    bool ok_ = true;
    size_t written_ = 0;
    std::vector<size_t> offsets_;   // by object number - 1
    std::vector<int> pages_;
    struct Pending {
        int content = 0, page = 0;
        std::future<std::string> packed;
        std::string dict;
    };
    std::deque<Pending> pending_;
    std::map<std::uint16_t, char32_t> used_;  // glyph → the character it was set for

    std::string page_;
    bool pageOpen_ = false;
    Pen pen_{kBlack, 1};
    Brush brush_{BrushStyle::Solid, kWhite};
    Font sheetFont_;
    Color text_ = kBlack;
    Color back_ = kWhite;
    BackgroundMode mode_ = BackgroundMode::Opaque;
    Point current_;
    bool pathOpen_ = false;
    Point pathEnd_;
    double strokeWidth_ = -1;
    Color fill_{1, 2, 3};
    bool fillSet_ = false;
    std::vector<std::uint16_t> glyphs_;
};

}  // namespace gfx
