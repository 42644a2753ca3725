#pragma once

#include <QPoint>
#include <QWidget>

#include "graphics/Drawing.h"
#include "graphics/PaintDrawing.h"

// The working drawing on screen: sheets white on a grey ground, zoomed with the wheel around the
// cursor, moved by dragging, one sheet after another with Page Up and Page Down. Each paint draws
// only the part of the drawing in view.
class DrawingCanvas : public QWidget {
    Q_OBJECT
public:
    DrawingCanvas(const gfx::Drawing& drawing, QWidget* parent = nullptr);

    // The whole drawing as large as it fits.
    void ShowAll();
    // One sheet (0-based) as large as it fits; the sheet shown or last gone to is the current one.
    void ShowSheet(size_t sheet);
    void NextSheet();
    void PreviousSheet();
    // Zooms by factor keeping the drawing point under the device point where it is.
    void ZoomAt(QPointF at, double factor);
    // The sheet last shown, or none (the whole drawing) as -1.
    int CurrentSheet() const { return current_; }
    const gfx::DrawingTransform& Transform() const { return transform_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Fit(const gfx::DrawingBounds& bounds);
    gfx::Rect Client() const;

    const gfx::Drawing& drawing_;
    gfx::DrawingTransform transform_;
    int current_ = -1;
    bool fitted_ = false;   // showing a fitted view that follows the window's size
    bool dragging_ = false;
    QPoint dragFrom_;
};
