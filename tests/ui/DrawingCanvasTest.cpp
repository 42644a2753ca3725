// The drawing view at scale: a contact sheet of many sheets, the first and the last sheet by key,
// and the zoom's limits.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "app/FakeServices.h"
#include "ui/DrawingCanvas.h"

namespace {

// Sheets side by side as the export lays them out, a line on each.
gfx::Drawing Sheets(int count)
{
    gfx::Drawing d;
    for (int k = 0; k < count; ++k) {
        d.sheets.push_back({k * 600, 0});
        d.lines.push_back({k * 600 + 10.0, -10, k * 600 + 100.0, -10});
    }
    d.Index();
    return d;
}

QRectF OnDevice(const DrawingCanvas& canvas, const gfx::DrawingBounds& b)
{
    double x1, y1, x2, y2;
    canvas.Transform().ToDevice(b.left, b.top, x1, y1);
    canvas.Transform().ToDevice(b.right, b.bottom, x2, y2);
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

void Press(QWidget& w, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

TEST(DrawingCanvas, ShowAllLaysManySheetsOutInRowsThatFillTheWindow)
{
    EnsureQtApp();
    const struct {
        int sheets;
        int columns;
        double leastWidth;   // of a sheet on the screen, pixels
    } cases[] = {{1, 1, 900}, {3, 2, 450}, {1483, 40, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheets);
        const gfx::Drawing drawing = Sheets(c.sheets);
        DrawingCanvas canvas(drawing);
        canvas.resize(1000, 700);
        canvas.ShowAll();
        EXPECT_EQ(canvas.Columns(), c.columns);
        const QRectF window = QRectF(canvas.rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
        for (int k = 0; k < c.sheets; ++k) {
            const QRectF sheet = OnDevice(canvas, canvas.SheetInView(static_cast<size_t>(k)));
            ASSERT_TRUE(window.contains(sheet)) << k;
            ASSERT_GE(sheet.width(), c.leastWidth) << k;
        }
        EXPECT_FALSE(canvas.grab().isNull());
    }
}

TEST(DrawingCanvas, HomeAndEndGoToTheFirstAndLastSheetAndTheZoomHasLimits)
{
    EnsureQtApp();
    const gfx::Drawing drawing = Sheets(1483);
    DrawingCanvas canvas(drawing);
    canvas.resize(1000, 700);
    canvas.ShowAll();
    Press(canvas, Qt::Key_End);
    EXPECT_EQ(canvas.CurrentSheet(), 1482);
    EXPECT_TRUE(QRectF(canvas.rect()).contains(OnDevice(canvas, canvas.SheetInView(1482))));
    Press(canvas, Qt::Key_Home);
    EXPECT_EQ(canvas.CurrentSheet(), 0);

    const QPointF middle(500, 350);
    canvas.ZoomAt(middle, 1e9);
    EXPECT_DOUBLE_EQ(canvas.Transform().Scale(), canvas.MostScale());
    // A few pixels a millimetre beyond the true size, no more.
    EXPECT_LE(canvas.MostScale(), canvas.logicalDpiX() / 25.4 + 8);
    EXPECT_GE(canvas.MostScale(), canvas.logicalDpiX() / 25.4);

    canvas.ZoomAt(middle, 1e-12);
    EXPECT_DOUBLE_EQ(canvas.Transform().Scale(), canvas.LeastScale());
    // The whole drawing fitted is the farthest out it goes when that is smaller than a sheet of a
    // few pixels; a single sheet stops at a few pixels.
    canvas.ShowAll();
    const double fitted = canvas.Transform().Scale();
    EXPECT_DOUBLE_EQ(canvas.LeastScale(), std::min(fitted, 8 / 594.0));
    const gfx::Drawing one = Sheets(1);
    DrawingCanvas single(one);
    single.resize(1000, 700);
    single.ShowAll();
    single.ZoomAt(middle, 1e-12);
    EXPECT_NEAR(OnDevice(single, single.SheetInView(0)).width(), 8, 1e-9);
}

}  // namespace
