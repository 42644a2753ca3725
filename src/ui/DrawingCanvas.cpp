/*
 * Shows a drawing's sheets through a single transform from view millimetres to device pixels.
 * Fitting and zooming replace that transform, dragging shifts it, and painting reads it back to
 * find the sheets that fall in the dirty area. The fitted flag tells a resize whether to fit
 * again, and the current sheet, or -1, tells it what to fit. The column count is recomputed only
 * when the whole drawing is shown, so sheets added later need ShowAll to reshape the grid.
 */
#include "ui/DrawingCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "platform/QtSurface.h"

namespace {

// One notch of the wheel.
constexpr double kNotch = 1.25;
// The zoom's limits: a whole sheet at least this many pixels wide, and at most this many pixels a
// millimetre more than the sheet's true size on the screen.
constexpr double kLeastSheetPixels = 8;
constexpr double kMostBeyondTrueSize = 4;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kSheetW = gfx::DrawingSheet::kWidth, kSheetH = gfx::DrawingSheet::kHeight;
// A little grey around what is fitted.
constexpr int kMargin = 8;

const QColor kGround(0xA0, 0xA0, 0xA0);

}  // namespace

// The drawing is held by reference and must outlive the widget. Nothing is fitted here: until
// ShowAll or ShowSheet runs, a resize leaves the transform alone.
DrawingCanvas::DrawingCanvas(const gfx::Drawing& drawing, QWidget* parent) : QWidget(parent), drawing_(drawing)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    setMinimumSize(200, 150);
}

gfx::Rect DrawingCanvas::Client() const { return {kMargin, kMargin, width() - kMargin, height() - kMargin}; }

void DrawingCanvas::Fit(const gfx::DrawingBounds& bounds)
{
    transform_ = gfx::DrawingTransform::Fit(bounds, Client());
    fitted_ = true;
    update();
}

// Millimetres run upwards, so later rows lie at negative y. With 3 columns, sheet 7 is in column
// 1, row 2: its left edge is at kSheetW + 30 and its top at -2 * (kSheetH + 30).
gfx::DrawingBounds DrawingCanvas::SheetInView(size_t sheet) const
{
    const auto k = static_cast<double>(sheet);
    const double column = std::fmod(k, columns_), row = std::floor(k / columns_);
    const double left = column * (kSheetW + kGap), top = -row * (kSheetH + kGap);
    return {left, top - kSheetH, left + kSheetW, top};
}

gfx::DrawingBounds DrawingCanvas::AllInView() const
{
    const size_t n = std::max<size_t>(drawing_.sheets.size(), 1);
    const auto columns = static_cast<size_t>(columns_);
    // Rounds up: 7 sheets in 3 columns take (7 + 2) / 3 = 3 rows.
    const size_t rows = (n + columns - 1) / columns;
    return {0, -(rows * (kSheetH + kGap) - kGap), std::min(n, columns) * (kSheetW + kGap) - kGap, 0};
}

int DrawingCanvas::BestColumns() const
{
    const gfx::Rect client = Client();
    const size_t n = std::max<size_t>(drawing_.sheets.size(), 1);
    int best = 1;
    double bestScale = 0;
    // Each count of rows has its fewest columns; the scales they give rise and then fall.
    for (size_t rows = 1; rows <= n; ++rows) {
        const size_t columns = (n + rows - 1) / rows;
        // More rows with the same columns can't make the sheets larger. For 10 sheets, 5 and 6
        // rows both need 2 columns, so 6 is skipped.
        if (rows > 1 && (n + rows - 2) / (rows - 1) == columns) continue;
        const double scale = std::min(client.Width() / (columns * (kSheetW + kGap) - kGap),
                                      client.Height() / (rows * (kSheetH + kGap) - kGap));
        if (scale > bestScale) {
            bestScale = scale;
            best = static_cast<int>(columns);
        } else if (scale < bestScale) {
            break;
        }
    }
    return best;
}

double DrawingCanvas::LeastScale() const
{
    // A very long drawing may fit only below the sheet limit; taking the lower scale keeps that
    // view within the zoom's range.
    const double all = gfx::DrawingTransform::Fit(AllInView(), Client()).Scale();
    return std::min(kLeastSheetPixels / kSheetW, all);
}

double DrawingCanvas::MostScale() const
{
    return logicalDpiX() / kMillimetresPerInch + kMostBeyondTrueSize;
}

void DrawingCanvas::ShowAll()
{
    current_ = -1;
    // Must come before AllInView, which lays the sheets out by columns_.
    columns_ = BestColumns();
    Fit(AllInView());
}

void DrawingCanvas::ShowSheet(size_t sheet)
{
    if (sheet >= drawing_.sheets.size()) return;
    current_ = static_cast<int>(sheet);
    Fit(SheetInView(sheet));
}

void DrawingCanvas::NextSheet()
{
    if (drawing_.sheets.empty()) return;
    ShowSheet(static_cast<size_t>(std::min<int>(current_ + 1, static_cast<int>(drawing_.sheets.size()) - 1)));
}

void DrawingCanvas::PreviousSheet()
{
    if (drawing_.sheets.empty()) return;
    ShowSheet(static_cast<size_t>(std::max(current_ - 1, 0)));
}

void DrawingCanvas::ZoomAt(QPointF at, double factor)
{
    const double scale = std::clamp(transform_.Scale() * factor, LeastScale(), MostScale());
    double x, y;
    // The view point under the cursor is read with the old transform before it is replaced; the
    // new one pins that point to the same pixel.
    transform_.ToDrawing(at.x(), at.y(), x, y);
    transform_ = gfx::DrawingTransform::At(scale, x, y, at.x(), at.y());
    fitted_ = false;
    update();
}

void DrawingCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, kGround);
    const gfx::Rect clip{dirty.left(), dirty.top(), dirty.right() + 1, dirty.bottom() + 1};
    const gfx::DrawingBounds shown = transform_.Shown(clip);
    QtSurface surface(painter, palette());
    gfx::DrawingStyle style;
    style.fadeWhenSmall = true;
    // Only the rows in view are looked at: a drawing may have a hundred thousand sheets.
    const double rowPitch = kSheetH + kGap;
    // Row tops lie at 0, -rowPitch, -2 * rowPitch, so a view top at -2.5 * rowPitch starts in row
    // 2. Above the first row the quotient is negative and is held at 0 before the unsigned
    // conversion.
    const auto firstRow = static_cast<size_t>(std::max(0.0, std::floor(-shown.top / rowPitch)));
    const auto lastRow = static_cast<size_t>(std::max(0.0, std::floor(-shown.bottom / rowPitch)));
    const auto columns = static_cast<size_t>(columns_);
    for (size_t row = firstRow; row <= lastRow; ++row) {
        for (size_t k = row * columns; k < (row + 1) * columns && k < drawing_.sheets.size(); ++k) {
            const gfx::DrawingBounds b = SheetInView(k);
            if (!b.Intersects(shown)) continue;
            double x1, y1, x2, y2;
            transform_.ToDevice(b.left, b.top, x1, y1);
            transform_.ToDevice(b.right, b.bottom, x2, y2);
            painter.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)), Qt::white);
            // The sheet's own millimetres moved to where the view places it.
            const gfx::DrawingSheet& sheet = drawing_.sheets[k];
            const double ox = b.left - sheet.x, oy = b.top - sheet.y;
            // Moving the input by (ox, oy) equals adding the linear part times that shift to the
            // offsets, so the entities keep their own coordinates.
            gfx::DrawingTransform t = transform_;
            t.c += t.a * ox + t.b * oy;
            t.f += t.d * ox + t.e * oy;
            gfx::PaintDrawingPart(surface, drawing_, k, t, clip, style);
        }
    }
}

void DrawingCanvas::resizeEvent(QResizeEvent*)
{
    // A fitted view stays fitted; a zoomed one keeps its scale and its top-left corner.
    if (!fitted_) return;
    if (current_ >= 0) ShowSheet(static_cast<size_t>(current_));
    else ShowAll();
}

void DrawingCanvas::wheelEvent(QWheelEvent* event)
{
    // One wheel notch reports 120; a finer device sending 60 gives half a notch, a factor of about
    // 1.118, and two of those make the full 1.25.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0) ZoomAt(event->position(), std::pow(kNotch, notches));
    event->accept();
}

void DrawingCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    dragFrom_ = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
}

void DrawingCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_) return;
    const QPoint to = event->position().toPoint();
    const QPoint by = to - dragFrom_;
    dragFrom_ = to;
    // The transform shifts by the same whole pixels as scroll moves the painted picture, so the
    // newly uncovered strips join it without a seam.
    transform_.c += by.x();
    transform_.f += by.y();
    fitted_ = false;
    scroll(by.x(), by.y());
}

void DrawingCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    dragging_ = false;
    setCursor(Qt::OpenHandCursor);
}

void DrawingCanvas::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown: NextSheet(); break;
    case Qt::Key_PageUp: PreviousSheet(); break;
    case Qt::Key_Home: ShowSheet(0); break;
    case Qt::Key_End:
        if (!drawing_.sheets.empty()) ShowSheet(drawing_.sheets.size() - 1);
        break;
    case Qt::Key_Plus: ZoomAt(rect().center(), kNotch); break;
    case Qt::Key_Minus: ZoomAt(rect().center(), 1 / kNotch); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}
