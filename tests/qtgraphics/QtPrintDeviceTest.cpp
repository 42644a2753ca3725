#include <gtest/gtest.h>

#include "graphics/PrintSheet.h"
#include "platform/QtImageDevices.h"

namespace {

struct NoMessages : gfx::MessageSink {
    int shown = 0;
    void ShowMessage(std::string_view) override { ++shown; }
};

}  // namespace

// The PDF printer of the command line: A4 portrait at 600 dpi, no margins, so the frame top is
// raised to 5 layout millimetres as on a page-image driver.
TEST(QtPrintDevice, PdfSheetMetrics)
{
    QtPdfPrintTarget target(1, 0);
    NoMessages messages;
    auto sheet = gfx::StartPrintJob(target, messages, "Заказ N 1", 3);
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheet->from, 1);
    EXPECT_EQ(sheet->to, 3);
    EXPECT_NEAR(sheet->sheetWidth, 4960, 2);
    EXPECT_NEAR(sheet->sheetBottom, 7016, 2);
    EXPECT_EQ(sheet->pen.width, 11);
    EXPECT_EQ(sheet->frameTop, static_cast<int>(5 * sheet->mm));
    for (int page = 0; page < 3; ++page) {
        sheet->device->StartPage();
        gfx::DrawSheetFrame(*sheet, "1", "3", "1");
        gfx::FinishPrintPage(*sheet);
    }
    gfx::FinishPrintJob(*sheet);
    EXPECT_EQ(messages.shown, 0);
    EXPECT_TRUE(target.Bytes().startsWith("%PDF"));
}

TEST(QtPrintDevice, RangeOutsideThePagesIsRefused)
{
    QtPdfPrintTarget target(3, 4);
    EXPECT_FALSE(target.Run(2).has_value());
    EXPECT_TRUE(target.RangeRefused());
    EXPECT_EQ(target.PageCount(), 2);
}
