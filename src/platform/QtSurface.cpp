#include "platform/QtSurface.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <QString>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Qt's rasteriser overflows far below the int range; a degenerate section (an infinite load
// length, say) must still draw a straight line off the page and nothing else.
constexpr int kCoordinateLimit = 1 << 22;
int Limit(int v) { return std::clamp(v, -kCoordinateLimit, kCoordinateLimit); }
constexpr double kSizeTolerance = 0.04;
QPoint ToQPoint(int x, int y) { return QPoint(Limit(x), Limit(y)); }

QColor ToQColor(gfx::Color c) { return QColor(c.r, c.g, c.b); }
gfx::Color FromQColor(const QColor& c)
{
    return gfx::Color{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                      static_cast<std::uint8_t>(c.blue())};
}

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A device rectangle excludes its right and bottom edge; Qt strokes a QRect one unit wider and
// higher than its size.
QRect ToQRect(const gfx::Rect& r)
{
    const int left = Limit(r.left), top = Limit(r.top);
    return QRect(left, top, std::max(0, Limit(r.right) - left - 1), std::max(0, Limit(r.bottom) - top - 1));
}

QRect ToQFillRect(const gfx::Rect& r)
{
    const int left = Limit(r.left), top = Limit(r.top);
    return QRect(left, top, std::max(0, Limit(r.right) - left), std::max(0, Limit(r.bottom) - top));
}

QBrush ToQBrush(const gfx::Brush& b)
{
    switch (b.style) {
    case gfx::BrushStyle::Null: return QBrush(Qt::NoBrush);
    case gfx::BrushStyle::Solid: return QBrush(ToQColor(b.color), Qt::SolidPattern);
    case gfx::BrushStyle::HatchBDiagonal: return QBrush(ToQColor(b.color), Qt::BDiagPattern);
    case gfx::BrushStyle::HatchVertical: return QBrush(ToQColor(b.color), Qt::VerPattern);
    }
    return QBrush(Qt::NoBrush);
}

// A hatch drawn at one device pixel per line vanishes at 600 dpi; space it like a screen hatch.
qreal HatchScale(QPaintDevice* device)
{
    const int dpi = device ? device->logicalDpiX() : 96;
    return dpi > 150 ? dpi / 96.0 : 1.0;
}

}  // namespace

QtSurface::QtSurface(QPainter& painter, const QPalette& palette)
    : painter_(painter), palette_(palette)
{
    painter_.save();
    saved_ = true;
    pen_ = gfx::Pen{gfx::kBlack, 1};
    brush_ = gfx::Brush{gfx::BrushStyle::Solid, gfx::kWhite};
    font_ = gfx::Font{};
    qfont_ = ToQFont(font_, painter_.device());
    fontHeight_ = QFontMetrics(qfont_, painter_.device()).height();
    UseTextsOfFont();
    painter_.setFont(qfont_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    ApplyPen();
    ApplyBrush();
}

QtSurface::~QtSurface()
{
    FlushTexts();
    if (saved_) painter_.restore();
}

QFont QtSurface::ToQFont(const gfx::Font& font, QPaintDevice* device)
{
    const QString face = std::string_view(font.face) == "Arial" ? QStringLiteral("Liberation Sans")
                                                                 : QString::fromUtf8(font.face);
    QFont f(face);
    f.setStyleHint(QFont::SansSerif);
    f.setWeight(font.weight >= 600 ? QFont::Bold : QFont::Normal);
    const int cell = std::max(1, font.height);
    f.setPixelSize(cell);
    // The requested height is the cell (ascent + descent); Qt's pixel size is the em.
    const QFontMetricsF fm(f, device);
    if (fm.height() > 0) {
        const int em = std::max(1, static_cast<int>(std::lround(cell * cell / fm.height())));
        f.setPixelSize(em);
    }
    // The stretch is applied when drawing (TextOut), not here: the print engines ignore a font's
    // stretch for some faces.
    return f;
}

void QtSurface::ApplyPen()
{
    QPen pen(ToQColor(pen_.color));
    pen.setWidth(std::max(1, pen_.width));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    qpen_ = pen;
    painter_.setPen(qpen_);
    painterHasPen_ = true;
}

void QtSurface::RestorePen()
{
    if (painterHasPen_) return;
    painter_.setPen(qpen_);
    painterHasPen_ = true;
}

void QtSurface::RestoreBrush()
{
    if (painterHasBrush_) return;
    painter_.setBrush(qbrush_);
    painterHasBrush_ = true;
}

void QtSurface::ApplyBrush()
{
    QBrush b = ToQBrush(brush_);
    if (b.style() == Qt::BDiagPattern || b.style() == Qt::VerPattern) {
        const qreal k = HatchScale(painter_.device());
        if (k != 1.0) b.setTransform(QTransform::fromScale(k, k));
    }
    qbrush_ = b;
    painter_.setBrush(qbrush_);
    painterHasBrush_ = true;
}

gfx::Pen QtSurface::SelectPen(const gfx::Pen& pen)
{
    gfx::Pen old = pen_;
    pen_ = pen;
    ApplyPen();
    return old;
}

gfx::Brush QtSurface::SelectBrush(const gfx::Brush& brush)
{
    gfx::Brush old = brush_;
    brush_ = brush;
    ApplyBrush();
    return old;
}

gfx::Font QtSurface::SelectFont(const gfx::Font& font)
{
    gfx::Font old = font_;
    font_ = font;
    qfont_ = ToQFont(font_, painter_.device());
    fontHeight_ = QFontMetrics(qfont_, painter_.device()).height();
    UseTextsOfFont();
    painter_.setFont(qfont_);
    return old;
}

void QtSurface::MoveTo(int x, int y) { current_ = ToQPoint(x, y); }

void QtSurface::LineTo(int x, int y)
{
    FlushTexts();
    RestorePen();
    const QPoint to = ToQPoint(x, y);
    painter_.drawLine(current_, to);
    current_ = to;
}

void QtSurface::DrawLines(const std::vector<std::pair<gfx::Point, gfx::Point>>& lines)
{
    if (lines.empty()) return;
    FlushTexts();
    RestorePen();
    lineBatch_.clear();
    lineBatch_.reserve(lines.size());
    for (const auto& [from, to] : lines) lineBatch_.emplace_back(ToQPoint(from.x, from.y), ToQPoint(to.x, to.y));
    painter_.drawLines(lineBatch_.data(), static_cast<int>(lineBatch_.size()));
    current_ = lineBatch_.back().p2();
}

void QtSurface::Rectangle(const gfx::Rect& r)
{
    FlushTexts();
    RestorePen();
    RestoreBrush();
    painter_.drawRect(ToQRect(r));
}

void QtSurface::Polygon(const std::vector<gfx::Point>& points)
{
    FlushTexts();
    RestorePen();
    RestoreBrush();
    QPolygon poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const gfx::Point& p : points) poly.append(ToQPoint(p.x, p.y));
    // Hatch gaps take the background colour, as on an opaque device.
    const Qt::BGMode mode = painter_.backgroundMode();
    const QBrush background = painter_.background();
    painter_.setBackgroundMode(Qt::OpaqueMode);
    painter_.setBackground(ToQColor(backColor_));
    painter_.drawPolygon(poly);
    painter_.setBackgroundMode(mode);
    painter_.setBackground(background);
}

void QtSurface::Ellipse(const gfx::Rect& r)
{
    FlushTexts();
    RestorePen();
    RestoreBrush();
    painter_.drawEllipse(ToQRect(r));
}

void QtSurface::FillRect(const gfx::Rect& r, const gfx::Brush& brush)
{
    FlushTexts();
    QBrush b = ToQBrush(brush);
    if (b.style() == Qt::BDiagPattern || b.style() == Qt::VerPattern) {
        const qreal k = HatchScale(painter_.device());
        if (k != 1.0) b.setTransform(QTransform::fromScale(k, k));
        painter_.fillRect(ToQFillRect(r), ToQColor(backColor_));
    }
    painter_.fillRect(ToQFillRect(r), b);
}

void QtSurface::DrawCellBackground(const QRect& cell)
{
    if (backMode_ != gfx::BackgroundMode::Opaque) return;
    FlushTextsUnder(cell);
    // The same fill as fillRect, with tools that stay selected over a run of texts.
    const QColor colour = ToQColor(backColor_);
    if (cellBrush_.style() != Qt::SolidPattern || cellBrush_.color() != colour) cellBrush_ = QBrush(colour);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(cellBrush_);
    painterHasPen_ = painterHasBrush_ = false;
    painter_.drawRect(cell);
}

void QtSurface::UseTextsOfFont()
{
    // The face is spelt out: its pointer may differ between callers.
    std::string key = font_.face;
    key += '\0';
    key += std::to_string(font_.height);
    key += '/';
    key += std::to_string(font_.weight);
    fontTexts_ = &shaped_[key];
}

const QtSurface::ShapedText& QtSurface::Shape(std::string_view text)
{
    TextCache& cache = *fontTexts_;
    auto found = cache.find(text);
    if (found != cache.end()) return found->second;

    constexpr size_t kCacheLimit = 8192;
    if (cache.size() >= kCacheLimit) cache.clear();
    const QFontMetrics fm(qfont_, painter_.device());
    QTextLayout layout(ToQString(text), qfont_, painter_.device());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    ShapedText shaped;
    shaped.ascent = fm.ascent();
    if (line.isValid()) {
        shaped.width = qRound(line.horizontalAdvance());
        // Glyph positions are relative to the line's top; put them on a baseline at 0, so that they
        // can be drawn on the integer baseline of the font's metrics, as a plain drawText does.
        for (QGlyphRun run : layout.glyphRuns()) {
            QList<QPointF> positions = run.positions();
            for (QPointF& p : positions) p.ry() -= line.ascent();
            run.setPositions(positions);
            const QRawFont font = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
                shaped.ink |= font.boundingRect(glyphs[i]).translated(positions[i]);
            shaped.runs.append(run);
        }
    }
    return cache.emplace(std::string(text), std::move(shaped)).first->second;
}

void QtSurface::TextOut(int x, int y, std::string_view text)
{
    const ShapedText& shaped = Shape(text);
    x = Limit(x);
    y = Limit(y);
    const int stretch = std::clamp(font_.stretch, 1, 4000);
    DrawCellBackground(QRect(x, y, StretchedWidth(shaped.width), fontHeight_));
    const QPointF baseline(x, y + shaped.ascent);
    if (stretch == 100) {
        HoldText(shaped, baseline);
        return;
    }
    // A narrower or wider font: the same glyphs, scaled along the base line.
    FlushTexts();
    painter_.setPen(ToQColor(textColor_));
    painterHasPen_ = false;
    painter_.save();
    painter_.translate(baseline);
    painter_.scale(stretch / 100.0, 1);
    for (const QGlyphRun& run : shaped.runs) painter_.drawGlyphRun(QPointF(0, 0), run);
    painter_.restore();
}

void QtSurface::DrawTextInRect(const gfx::Rect& r, std::string_view text, gfx::TextAlign align)
{
    FlushTexts();
    const QString s = ToQString(text);
    const QRect rect = ToQFillRect(r);
    int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    switch (align) {
    case gfx::TextAlign::Left: flags |= Qt::AlignLeft; break;
    case gfx::TextAlign::Center: flags |= Qt::AlignHCenter; break;
    case gfx::TextAlign::Right: flags |= Qt::AlignRight; break;
    }
    const QPen pen = painter_.pen();
    painter_.setPen(ToQColor(textColor_));
    if (backMode_ == gfx::BackgroundMode::Opaque) {
        const QRect bounds = painter_.boundingRect(rect, flags, s);
        painter_.fillRect(bounds.intersected(rect), ToQColor(backColor_));
    }
    painter_.save();
    painter_.setClipRect(rect);
    painter_.drawText(rect, flags, s);
    painter_.restore();
    painter_.setPen(pen);
}

void QtSurface::PlacedText(double x, double y, double height, double angle, double width, bool underline,
                           std::string_view text)
{
    if (!(height > 0) || !std::isfinite(x) || !std::isfinite(y) || text.empty()) return;
    FlushTexts();
    if (placedCapRatio_ == 0) {
        // The capital height of the face, measured once at a size where rounding does not matter.
        placedFont_ = qfont_;
        placedFont_.setPixelSize(1000);
        const QFontMetricsF fm(placedFont_, painter_.device());
        placedCapRatio_ = fm.capHeight() > 0 ? fm.capHeight() / 1000 : 0.72;
    }
    // Fonts come in whole pixel sizes; the painter scales the nearest one to the exact height.
    // Glyphs drawn unscaled come from Qt's glyph cache, so a size within a few per cent of the
    // exact one is kept as it is.
    const double em = height / placedCapRatio_;
    const int size = std::max(1, static_cast<int>(std::lround(std::min(em, 1e6))));
    double sx = em / size;
    if (std::fabs(sx - 1) < kSizeTolerance) sx = 1;
    const double sy = sx;
    const QString s = ToQString(text);

    // On screen and in pictures straight from the font's glyphs, without shaping, when the font
    // has every character: the sheet's texts are Cyrillic and Latin. Otherwise (underlined, or in a
    // document, where texts must stay text) through Qt's text layout, which finds a font for the rest.
    const bool raster = painter_.paintEngine() && painter_.paintEngine()->type() == QPaintEngine::Raster;
    auto raw = placedRaw_.find(size);
    if (raw == placedRaw_.end()) {
        QFont f = placedFont_;
        f.setPixelSize(size);
        f.setUnderline(false);
        raw = placedRaw_.emplace(size, QRawFont::fromFont(f)).first;
    }
    QList<quint32> glyphs =
        raster && raw->second.isValid() ? raw->second.glyphIndexesForString(s) : QList<quint32>();
    // The sheet font has no diameter sign; its slashed o stands for it, as in the drawing's PDF.
    for (qsizetype i = 0; i < glyphs.size() && i < s.size(); ++i)
        if (glyphs[i] == 0 && s[i] == QChar(0x2300)) glyphs[i] = raw->second.glyphIndexesForString(QStringLiteral("\u00F8")).value(0);
    const bool direct = !underline && !glyphs.isEmpty() && !glyphs.contains(0u);
    QList<QPointF> positions;
    double natural = 0;
    if (direct) {
        const QList<QPointF> advances = raw->second.advancesForGlyphIndexes(glyphs);
        positions.reserve(advances.size());
        for (const QPointF& a : advances) {
            positions.append(QPointF(natural, 0));
            natural += a.x();
        }
    } else {
        if (placedFont_.pixelSize() != size) placedFont_.setPixelSize(size);
        if (placedFont_.underline() != underline) placedFont_.setUnderline(underline);
        if (width > 0) natural = QFontMetricsF(placedFont_, painter_.device()).horizontalAdvance(s);
    }
    if (width > 0 && natural > 0) sx *= width / (natural * sx);

    const QPen pen = painter_.pen();
    const QTransform transform = painter_.transform();
    painter_.setPen(ToQColor(textColor_));
    painter_.translate(x, y);
    if (angle != 0) painter_.rotate(-angle);
    if (std::fabs(sx - 1) > 1e-3 || std::fabs(sy - 1) > 1e-3) painter_.scale(sx, sy);
    if (direct) {
        QGlyphRun run;
        run.setRawFont(raw->second);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter_.drawGlyphRun(QPointF(0, 0), run);
    } else {
        const QFont font = painter_.font();
        painter_.setFont(placedFont_);
        painter_.drawText(QPointF(0, 0), s);
        painter_.setFont(font);
    }
    painter_.setTransform(transform);
    painter_.setPen(pen);
}

void QtSurface::HoldText(const ShapedText& shaped, QPointF baseline)
{
    // A bounded number, so that the check of what a background covers stays short.
    constexpr size_t kHeldLimit = 64;
    if (held_.inks.size() >= kHeldLimit) FlushTexts();
    const QColor colour = ToQColor(textColor_);
    if (colour != held_.colour) FlushTexts();
    held_.colour = colour;
    for (const QGlyphRun& run : shaped.runs) {
        if (run.flags() != QGlyphRun::GlyphRunFlags()) {
            // Decorated or right-to-left runs are drawn as they come.
            FlushTexts();
            painter_.setPen(colour);
            painterHasPen_ = false;
            painter_.drawGlyphRun(baseline, run);
            continue;
        }
        if (!(run.rawFont() == held_.font)) {
            FlushTexts();
            held_.font = run.rawFont();
        }
        held_.glyphs.append(run.glyphIndexes());
        for (const QPointF& p : run.positions()) held_.positions.append(baseline + p);
    }
    // Anti-aliasing reaches past a glyph's outline; a margin keeps a neighbour's fill clear of it.
    const qreal margin = 2 + fontHeight_ / 8.0;
    const QRectF ink = shaped.ink.translated(baseline).adjusted(-margin, -margin, margin, margin);
    held_.inks.push_back(ink);
    held_.bounds |= ink;
}

void QtSurface::FlushTextsUnder(const QRect& area)
{
    if (held_.inks.empty()) return;
    const QRectF a(area);
    if (!held_.bounds.intersects(a)) return;
    for (const QRectF& ink : held_.inks) {
        if (ink.intersects(a)) {
            FlushTexts();
            return;
        }
    }
}

void QtSurface::FlushTexts()
{
    if (!held_.glyphs.isEmpty()) {
        {
            QGlyphRun run;
            run.setRawFont(held_.font);
            run.setGlyphIndexes(held_.glyphs);
            run.setPositions(held_.positions);
            painter_.setPen(held_.colour);
            painterHasPen_ = false;
            painter_.drawGlyphRun(QPointF(0, 0), run);
        }
        held_.glyphs.clear();
        held_.positions.clear();
    }
    held_.inks.clear();
    held_.bounds = QRectF();
}

int QtSurface::TextWidth(std::string_view text) { return StretchedWidth(Shape(text).width); }

int QtSurface::StretchedWidth(int width) const
{
    const int stretch = std::clamp(font_.stretch, 1, 4000);
    return stretch == 100 ? width : static_cast<int>(std::lround(width * (stretch / 100.0)));
}

gfx::Color QtSurface::SetTextColor(gfx::Color c)
{
    gfx::Color old = textColor_;
    textColor_ = c;
    return old;
}

gfx::Color QtSurface::SetBackgroundColor(gfx::Color c)
{
    gfx::Color old = backColor_;
    backColor_ = c;
    return old;
}

gfx::BackgroundMode QtSurface::SetBackgroundMode(gfx::BackgroundMode m)
{
    gfx::BackgroundMode old = backMode_;
    backMode_ = m;
    return old;
}

void QtSurface::FocusRect(const gfx::Rect& r)
{
    FlushTexts();
    const QPen pen = painter_.pen();
    const QBrush brush = painter_.brush();
    QPen dotted(ToQColor(gfx::kBlack));
    dotted.setStyle(Qt::DotLine);
    dotted.setWidth(1);
    painter_.setPen(dotted);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(ToQRect(r));
    painter_.setPen(pen);
    painter_.setBrush(brush);
}

gfx::Color QtSurface::HighlightColor() { return FromQColor(palette_.color(QPalette::Highlight)); }

gfx::Color QtSurface::HighlightTextColor()
{
    return FromQColor(palette_.color(QPalette::HighlightedText));
}
