#pragma once

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QGlyphRun>
#include <QLine>
#include <QList>
#include <QPalette>
#include <QRawFont>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "graphics/Surface.h"

class QPainter;

// gfx::Surface on a QPainter that is already active. The painter's own pen, brush and font are
// replaced by the surface's defaults (black 1-unit pen, white brush, 16-unit "Arial") and put back
// when the surface is destroyed.
class QtSurface : public gfx::Surface {
public:
    explicit QtSurface(QPainter& painter, const QPalette& palette = QPalette());
    ~QtSurface() override;
    QtSurface(const QtSurface&) = delete;
    QtSurface& operator=(const QtSurface&) = delete;

    gfx::Pen SelectPen(const gfx::Pen& pen) override;
    gfx::Brush SelectBrush(const gfx::Brush& brush) override;
    gfx::Font SelectFont(const gfx::Font& font) override;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void DrawLines(const std::vector<std::pair<gfx::Point, gfx::Point>>& lines) override;
    void Rectangle(const gfx::Rect& r) override;
    void Polygon(const std::vector<gfx::Point>& points) override;
    void Ellipse(const gfx::Rect& r) override;
    void FillRect(const gfx::Rect& r, const gfx::Brush& brush) override;

    void TextOut(int x, int y, std::string_view text) override;
    void DrawTextInRect(const gfx::Rect& r, std::string_view text, gfx::TextAlign align) override;
    void PlacedText(double x, double y, double height, double angle, double width, bool underline,
                    std::string_view text) override;
    int TextWidth(std::string_view text) override;
    gfx::Color SetTextColor(gfx::Color c) override;
    gfx::Color SetBackgroundColor(gfx::Color c) override;
    gfx::BackgroundMode SetBackgroundMode(gfx::BackgroundMode m) override;

    void FocusRect(const gfx::Rect& r) override;
    gfx::Color HighlightColor() override;
    gfx::Color HighlightTextColor() override;

    // Draws the texts held back so far. A page or a painter that ends must see them first.
    void FlushTexts();

    // The Qt font that stands for a font of the interface: "Arial" is drawn with Liberation Sans,
    // and the height is the height of the whole character cell, as a classic device font takes it.
    static QFont ToQFont(const gfx::Font& font, QPaintDevice* device);

private:
    // A text shaped once in the current font: its glyphs, placed on a baseline at y 0, and the
    // integer width and ascent of its cell.
    struct ShapedText {
        QList<QGlyphRun> runs;
        QRectF ink;   // the glyphs' bounds, from the start of the baseline
        int width = 0;
        int ascent = 0;
    };
    const ShapedText& Shape(std::string_view text);
    void UseTextsOfFont();
    // A width of the selected font's normal glyphs as drawn at its stretch.
    int StretchedWidth(int width) const;

    void ApplyPen();
    // A text leaves the painter with its own pen and its cell's brush, so that a run of texts
    // changes no more tools than it needs; the surface's own come back before the next figure.
    void RestorePen();
    void RestoreBrush();
    void ApplyBrush();
    void DrawCellBackground(const QRect& cell);
    // Texts in a row are held back and drawn as one glyph run per font and colour, since a print
    // engine writes its whole graphics state for every run. Figures and other texts drawn meanwhile
    // keep their order: anything that may cover a held text draws the held ones first.
    void HoldText(const ShapedText& shaped, QPointF baseline);
    void FlushTextsUnder(const QRect& area);

    QPainter& painter_;
    QPalette palette_;
    gfx::Pen pen_;
    gfx::Brush brush_;
    gfx::Font font_;
    QFont qfont_;
    gfx::Color textColor_ = gfx::kBlack;
    gfx::Color backColor_ = gfx::kWhite;
    gfx::BackgroundMode backMode_ = gfx::BackgroundMode::Opaque;
    QPoint current_;
    QPen qpen_;
    QBrush qbrush_;
    QBrush cellBrush_;
    bool painterHasPen_ = true;     // the painter holds qpen_
    bool painterHasBrush_ = true;   // the painter holds qbrush_
    std::vector<QLine> lineBatch_;
    struct HeldTexts {
        QRawFont font;
        QColor colour;
        QList<quint32> glyphs;
        QList<QPointF> positions;
        std::vector<QRectF> inks;
        QRectF bounds;
    } held_;
    int fontHeight_ = 0;   // of the cell, device units
    // Printouts repeat the same numbers and captions many times: each is shaped once per font.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    using TextCache = std::unordered_map<std::string, ShapedText, TextHash, std::equal_to<>>;
    std::map<std::string, TextCache> shaped_;   // by font
    TextCache* fontTexts_ = nullptr;            // of the font selected
    // The font of placed texts at its last size, and the capital height of its face per unit of size.
    QFont placedFont_;
    std::map<int, QRawFont> placedRaw_;  // by pixel size
    double placedCapRatio_ = 0;
    // The painter's own state, restored on destruction.
    bool saved_ = false;
};
