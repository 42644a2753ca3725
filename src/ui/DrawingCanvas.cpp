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

// One notch of the wheel, and the limits of the zoom in device pixels per millimetre.
constexpr double kNotch = 1.25;
constexpr double kLeastScale = 1e-3;
constexpr double kMostScale = 200;
// A little grey around what is fitted.
constexpr int kMargin = 8;

const QColor kGround(0xA0, 0xA0, 0xA0);

}  // namespace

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

void DrawingCanvas::ShowAll()
{
    current_ = -1;
    Fit(drawing_.Bounds());
}

void DrawingCanvas::ShowSheet(size_t sheet)
{
    if (sheet >= drawing_.sheets.size()) return;
    current_ = static_cast<int>(sheet);
    Fit(drawing_.sheets[sheet].Bounds());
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
    const double scale = std::clamp(transform_.Scale() * factor, kLeastScale, kMostScale);
    double x, y;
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
    for (const auto& sheet : drawing_.sheets) {
        const gfx::DrawingBounds b = sheet.Bounds();
        if (!b.Intersects(shown)) continue;
        double x1, y1, x2, y2;
        transform_.ToDevice(b.left, b.top, x1, y1);
        transform_.ToDevice(b.right, b.bottom, x2, y2);
        painter.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)), Qt::white);
    }
    QtSurface surface(painter, palette());
    gfx::DrawingStyle style;
    style.fadeWhenSmall = true;
    gfx::PaintDrawing(surface, drawing_, transform_, clip, style);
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
    case Qt::Key_Plus: ZoomAt(rect().center(), kNotch); break;
    case Qt::Key_Minus: ZoomAt(rect().center(), 1 / kNotch); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}
