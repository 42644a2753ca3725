#pragma once

#include <QPoint>
#include <QWidget>

#include <vector>

#include "graphics/Drawing.h"
#include "graphics/PaintDrawing.h"

// The working drawing on screen: its sheets white on a grey ground, laid out in rows as a contact
// sheet (a long drawing of a thousand sheets still shows each one when fitted), zoomed with the
// wheel around the cursor, moved by dragging, one sheet after another with Page Up and Page Down,
// the first and the last with Home and End. Each paint draws only the sheets in view.
//
// The view has millimetres of its own: sheet k stands in column k % columns, row k / columns, with
// a gap between sheets; entities on no sheet are not shown, as no printed sheet shows them.
class DrawingCanvas : public QWidget {
    Q_OBJECT
public:
    DrawingCanvas(const gfx::Drawing& drawing, QWidget* parent = nullptr);

    // Every sheet as large as they fit, in the rows that make them largest in the window.
    void ShowAll();
    // One sheet (0-based) as large as it fits; the sheet shown or last gone to is the current one.
    void ShowSheet(size_t sheet);
    void NextSheet();
    void PreviousSheet();
    // Zooms by factor keeping the view point under the device point where it is, within the zoom's
    // limits: a whole sheet no narrower than a few pixels (or the whole drawing, if that is smaller),
    // and no more than a few pixels a millimetre beyond the sheet's true size on the screen.
    void ZoomAt(QPointF at, double factor);
    // The sheet last shown, or none (the whole drawing) as -1.
    int CurrentSheet() const { return current_; }
    const gfx::DrawingTransform& Transform() const { return transform_; }
    // Where sheet k lies in the view's millimetres, and the columns of the contact sheet.
    gfx::DrawingBounds SheetInView(size_t sheet) const;
    int Columns() const { return columns_; }
    // The zoom's limits, in device pixels a millimetre.
    double LeastScale() const;
    double MostScale() const;

    static constexpr double kGap = 30;   // millimetres between sheets in the view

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
    // The columns that show the sheets largest in the client area.
    int BestColumns() const;
    gfx::DrawingBounds AllInView() const;

    const gfx::Drawing& drawing_;
    gfx::DrawingTransform transform_;
    int columns_ = 1;
    int current_ = -1;
    bool fitted_ = false;   // showing a fitted view that follows the window's size
    bool dragging_ = false;
    QPoint dragFrom_;
};
