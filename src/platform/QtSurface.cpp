#include "platform/QtSurface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygon>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// Qt's rasteriser overflows far below the int range; a degenerate section (an infinite load
// length, say) must still draw a straight line off the page and nothing else.
constexpr int kCoordinateLimit = 1 << 22;
int Limit(int v) { return std::clamp(v, -kCoordinateLimit, kCoordinateLimit); }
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
    painter_.setFont(qfont_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    ApplyPen();
    ApplyBrush();
}

QtSurface::~QtSurface()
{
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
    if (font.stretch != 100) f.setStretch(std::clamp(font.stretch, 1, 4000));
    return f;
}

void QtSurface::ApplyPen()
{
    QPen pen(ToQColor(pen_.color));
    pen.setWidth(std::max(1, pen_.width));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(pen);
}

void QtSurface::ApplyBrush()
{
    QBrush b = ToQBrush(brush_);
    if (b.style() == Qt::BDiagPattern || b.style() == Qt::VerPattern) {
        const qreal k = HatchScale(painter_.device());
        if (k != 1.0) b.setTransform(QTransform::fromScale(k, k));
    }
    painter_.setBrush(b);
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
    painter_.setFont(qfont_);
    return old;
}

void QtSurface::MoveTo(int x, int y) { current_ = ToQPoint(x, y); }

void QtSurface::LineTo(int x, int y)
{
    const QPoint to = ToQPoint(x, y);
    painter_.drawLine(current_, to);
    current_ = to;
}

void QtSurface::Rectangle(const gfx::Rect& r)
{
    painter_.drawRect(ToQRect(r));
}

void QtSurface::Polygon(const std::vector<gfx::Point>& points)
{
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
    painter_.drawEllipse(ToQRect(r));
}

void QtSurface::FillRect(const gfx::Rect& r, const gfx::Brush& brush)
{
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
    if (backMode_ == gfx::BackgroundMode::Opaque) painter_.fillRect(cell, ToQColor(backColor_));
}

void QtSurface::TextOut(int x, int y, std::string_view text)
{
    const QString s = ToQString(text);
    const QFontMetrics fm(qfont_, painter_.device());
    x = Limit(x);
    y = Limit(y);
    const QRect cell(x, y, fm.horizontalAdvance(s), fm.height());
    DrawCellBackground(cell);
    const QPen pen = painter_.pen();
    painter_.setPen(ToQColor(textColor_));
    painter_.drawText(QPoint(x, y + fm.ascent()), s);
    painter_.setPen(pen);
}

void QtSurface::DrawTextInRect(const gfx::Rect& r, std::string_view text, gfx::TextAlign align)
{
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

int QtSurface::TextWidth(std::string_view text)
{
    const QFontMetrics fm(qfont_, painter_.device());
    return fm.horizontalAdvance(ToQString(text));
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
