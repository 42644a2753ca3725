/*
 * Checks a print job from start to finish by running it on a fake printer and comparing the
 * recorded calls with worked device coordinates. The job starts from a dialog and a message sink
 * and yields a sheet holding the device, the metrics, the pen and the font, which the frame and
 * finish calls then work from. Printer properties are set on the dialog's log before the start,
 * because the sheet's metrics are formed there. Tests that inspect the drawing clear the recorded
 * surface after the start, so that only the frame's own output is compared.
 */
#include <gtest/gtest.h>

#include "graphics/FakePrinter.h"
#include "graphics/PrintSheet.h"

using gfx::DrawCall;

namespace {

gfx::PrintSheet StartedSheet(FakePrintDialog& dialog, RecordedMessages& messages)
{
    auto sheet = gfx::StartPrintJob(dialog, messages, "Заказ N 7", 3);
    // A helper that returns a value cannot use ASSERT, so a failed check does not stop here.
    // Callers must not cancel the dialog, or the next line dereferences an empty optional.
    EXPECT_TRUE(sheet.has_value());
    return std::move(*sheet);
}

}  // namespace

// The example sheet: an A4 page at 600 dpi on a driver without margins.
TEST(PrintSheet, MetricsOfTheExampleSheet)
{
    FakePrintDialog dialog;
    RecordedMessages messages;
    gfx::PrintSheet sheet = StartedSheet(dialog, messages);

    // 4960 units of width over 210 layout millimetres.
    EXPECT_NEAR(sheet.mm, 23.6190476, 1e-6);
    EXPECT_EQ(sheet.sheetWidth, 4960);
    EXPECT_EQ(sheet.sheetBottom, 7000);
    EXPECT_EQ(sheet.pen.width, 11);
    EXPECT_EQ(sheet.sheetFont.height, 82);
    EXPECT_STREQ(sheet.sheetFont.face, "Arial");
    EXPECT_EQ(sheet.frameTop, 118);

    dialog.log->surface.Clear();
    gfx::DrawSheetFrame(sheet, "1", "2", "24-117");
    const auto& calls = dialog.log->surface.calls;
    ASSERT_FALSE(calls.empty());
    ASSERT_EQ(calls.front().op, DrawCall::Op::Rectangle);
    // Left 20 mm = 472.4, top 5 mm = 118.1, right 4960 − 118.1 = 4841.9 and bottom 7000 − 118.1 =
    // 6881.9, each truncated.
    EXPECT_EQ(calls.front().rect, (gfx::Rect{472, 118, 4841, 6881}));
    // The first line is the title-block top.
    const auto lines = dialog.log->surface.Lines();
    ASSERT_EQ(lines.size(), 19u);
    // The title block stands 45 mm above the bottom: 7000 − 1062.9 = 5937.1.
    EXPECT_EQ(lines[0].first, (gfx::Point{472, 5937}));
    EXPECT_EQ(lines[0].second, (gfx::Point{4841, 5937}));
    // Every line is drawn with the job's pen.
    for (const auto* c : dialog.log->surface.Of(DrawCall::Op::LineTo)) EXPECT_EQ(c->pen, sheet.pen);
}

// Five layout millimetres are 118.1 units, truncated to 118, so an offset of 117 is raised, 118 is
// the boundary and 150 is kept.
TEST(PrintSheet, FrameTopIsAtLeastFiveLayoutMillimetres)
{
    const struct { int offsetY, frameTop, bottom; } cases[] = {
        {0, 118, 7000}, {117, 118, 7117}, {118, 118, 7118}, {150, 150, 7150},
    };
    for (const auto& c : cases) {
        FakePrintDialog dialog;
        dialog.log->offsetY = c.offsetY;
        RecordedMessages messages;
        gfx::PrintSheet sheet = StartedSheet(dialog, messages);
        EXPECT_EQ(sheet.frameTop, c.frameTop) << c.offsetY;
        // The bottom is formed from the offset as read, not from the raised top.
        EXPECT_EQ(sheet.sheetBottom, c.bottom) << c.offsetY;
    }
}

TEST(PrintSheet, LayoutMillimetreFollowsThePrintableWidthPlusItsOffset)
{
    FakePrintDialog dialog;
    dialog.log->horzRes = 6800;   // landscape
    dialog.log->offsetX = 100;
    dialog.log->logPixelsX = 300;
    RecordedMessages messages;
    gfx::PrintSheet sheet = StartedSheet(dialog, messages);
    EXPECT_DOUBLE_EQ(sheet.mm, 6900 / 210.0);
    // 0.5 × 300 / 25.4 = 5.9, truncated. The layout millimetre of 32.86 would give 16; at the
    // example sheet's 600 dpi both ways give 11, so only differing values tell them apart.
    EXPECT_EQ(sheet.pen.width, 5);   // the true resolution: 0.5 mm at 300 dpi
}

TEST(PrintSheet, TitleBlockTextsAtTheirCells)
{
    FakePrintDialog dialog;
    RecordedMessages messages;
    gfx::PrintSheet sheet = StartedSheet(dialog, messages);
    dialog.log->surface.Clear();
    gfx::DrawSheetFrame(sheet, "3", "12", "Заказ 24-117");
    const auto& rec = dialog.log->surface;

    const std::vector<std::string> expected = {"Изм.", "Кол.уч", "Лист", "N док", "Подп.", "Дата",
                                               "Стадия", "Лист", "Листов", "3", "12", "Заказ 24-117"};
    std::vector<std::string> texts;
    for (const auto* c : rec.Of(DrawCall::Op::TextOut)) texts.push_back(c->text);
    EXPECT_EQ(texts, expected);
    // Texts come after every line.
    EXPECT_EQ(rec.calls.back().op, DrawCall::Op::TextOut);

    const double mm = sheet.mm;
    // Fits only texts that were drawn, since the result of the search is dereferenced unchecked.
    // "Лист" occurs twice and would be ambiguous.
    auto at = [&](std::string_view t) { return rec.FindText(t)->points[0]; };
    EXPECT_EQ(at("Изм."), (gfx::Point{static_cast<int>(22 * mm), static_cast<int>(7000 - 34 * mm)}));
    EXPECT_EQ(at("3"), (gfx::Point{static_cast<int>(4960 - 38 * mm), static_cast<int>(7000 - 24 * mm)}));
    EXPECT_EQ(at("12"), (gfx::Point{static_cast<int>(4960 - 21 * mm), static_cast<int>(7000 - 24 * mm)}));
    // 40 mm in from the right and 40 mm up from the bottom: 4960 − 944.8 and 7000 − 944.8.
    EXPECT_EQ(at("Заказ 24-117"), (gfx::Point{4015, 6055}));
}

TEST(PrintSheet, FailuresAreReportedAndTheJobGoesOn)
{
    FakePrintDialog dialog;
    dialog.log->failStartDoc = dialog.log->failEndPage = dialog.log->failEndDoc = true;
    RecordedMessages messages;
    // A failed StartDoc still yields a sheet, unlike a cancelled dialog. Later errors reach the
    // same messages object through the sheet, so it has to outlive the job.
    gfx::PrintSheet sheet = StartedSheet(dialog, messages);
    for (int page = 0; page < 2; ++page) {
        sheet.device->StartPage();
        gfx::DrawSheetFrame(sheet, "1", "2", "x");
        gfx::FinishPrintPage(sheet);
    }
    gfx::FinishPrintJob(sheet);
    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{"Error StartDoc", "Error EndPage", "Error EndPage", "Error EndDoc"}));
    EXPECT_EQ(dialog.log->PageCount(), 2);
    EXPECT_EQ(sheet.device, nullptr);   // released even though the end failed
}

TEST(PrintSheet, CancelledDialogStartsNothing)
{
    FakePrintDialog dialog;
    dialog.cancel = true;
    RecordedMessages messages;
    EXPECT_FALSE(gfx::StartPrintJob(dialog, messages, "x", 2).has_value());
    EXPECT_TRUE(dialog.log->events.empty());
    EXPECT_TRUE(messages.shown.empty());
}

// A designation wider than the rest of its cell is drawn narrower, at its place, to end inside the
// frame; a short one is drawn as before, in the sheet font.
TEST(PrintSheet, ALongDesignationIsCompressedToItsCell)
{
    FakePrintDialog dialog;
    RecordedMessages messages;
    gfx::PrintSheet sheet = StartedSheet(dialog, messages);
    auto& rec = dialog.log->surface;
    // From the text's start to the inner edge of the frame's line: 4841 − 11 − 4015 = 815 units.
    const int room = sheet.Right(5) - sheet.pen.width - sheet.Right(40);

    // The recording surface counts 10 units a character, so 81 characters (810) are the longest
    // that fit and 82 (820) the shortest that do not.
    for (const int chars : {10, room / 10, room / 10 + 1, 150}) {
        std::string designation(static_cast<size_t>(chars), 'N');
        rec.Clear();
        gfx::DrawSheetFrame(sheet, "1", "2", designation);
        const auto* text = rec.FindText(designation);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->points[0], (gfx::Point{4015, 6055})) << chars;
        const bool tooWide = chars * 10 > room;
        // Two selections are the narrowed font and the sheet font put back, without which later
        // texts would stay narrow.
        EXPECT_EQ(rec.Of(DrawCall::Op::SelectFont).size(), tooWide ? 2u : 0u) << chars;
        if (tooWide) {
            EXPECT_LT(text->font.stretch, 100);
            EXPECT_LE(chars * 10 * text->font.stretch / 100, room);
            // Pins the largest whole percentage that fits: 150 characters take 54, as 1500 × 54 /
            // 100 = 810 fits in 815 and 55 would give 825.
            EXPECT_GT(chars * 10 * (text->font.stretch + 1) / 100, room);   // no narrower than needed
            EXPECT_EQ(rec.calls.back().op, DrawCall::Op::SelectFont);       // the sheet font back
            EXPECT_EQ(rec.calls.back().font.stretch, 100);
        } else {
            EXPECT_EQ(text->font.stretch, 100);
        }
    }
}
