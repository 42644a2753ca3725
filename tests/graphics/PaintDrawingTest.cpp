#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/PaintDrawing.h"
#include "graphics/PrintDrawing.h"
#include "graphics/RecordingSurface.h"
#include "graphics/FakePrinter.h"

using namespace gfx;

namespace {

// One sheet at the origin with an entity of each kind on it and a line on a second sheet.
Drawing SmallDrawing()
{
    Drawing d;
    d.sheets = {{0, 0}, {600, 0}};
    d.lines = {{10, -10, 110, -10}, {610, -10, 620, -10}};
    d.segments = {{20, -20, 20, -40, 0.5}};
    d.rings = {{50, -50, 0.6, 0.6}};
    d.texts = {{100, -100, 3, 0, 0, "%%C12 A-III"}, {200, -200, 2.5, 13, 0, "Подпись"}, {300, -300, 3, 0, 90, "%%uК"}};
    d.Index();
    return d;
}

}  // namespace

TEST(PaintDrawing, EachEntityLandsWhereTheTransformPutsItAndOnlyWhatIsInView)
{
    const Drawing d = SmallDrawing();
    RecordingSurface g;
    // 10 device units per millimetre, the sheet's top-left corner at the device origin.
    const auto t = DrawingTransform::At(10, 0, 0, 0, 0);
    PaintDrawing(g, d, t, Rect{0, 0, 5940, 4200});

    const auto lines = g.Lines();
    ASSERT_EQ(lines.size(), 1u);  // the second sheet is out of view
    EXPECT_EQ(lines[0], std::make_pair(Point{100, 100}, Point{1100, 100}));

    const auto polygons = g.Of(DrawCall::Op::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0]->points, (std::vector<Point>{{202, 200}, {202, 400}, {197, 400}, {197, 200}}));
    EXPECT_EQ(polygons[0]->brush, (Brush{BrushStyle::Solid, kBlack}));

    // A ring as wide as its diameter is a dot of twice the diameter.
    const auto ellipses = g.Of(DrawCall::Op::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0]->rect, (Rect{494, 494, 507, 507}));

    struct Expected { Point at; double height, angle, width; bool underline; const char* text; };
    const Expected texts[] = {
        {{1000, 1000}, 30, 0, 0, false, "\u230012 A-III"},
        {{2000, 2000}, 25, 0, 130, false, "Подпись"},
        {{3000, 3000}, 30, 90, 0, true, "К"},
    };
    const auto placed = g.Of(DrawCall::Op::PlacedText);
    ASSERT_EQ(placed.size(), std::size(texts));
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i]->points[0], texts[i].at) << i;
        EXPECT_DOUBLE_EQ(placed[i]->height, texts[i].height) << i;
        EXPECT_DOUBLE_EQ(placed[i]->angle, texts[i].angle) << i;
        EXPECT_DOUBLE_EQ(placed[i]->width, texts[i].width) << i;
        EXPECT_EQ(placed[i]->underline, texts[i].underline) << i;
        EXPECT_EQ(placed[i]->text, texts[i].text) << i;
    }
}

TEST(PaintDrawing, TextsTooSmallToReadAreLeftOutAndAQuarterTurnStandsASheetOnPortraitPaper)
{
    const Drawing d = SmallDrawing();
    RecordingSurface small;
    PaintDrawing(small, d, DrawingTransform::At(0.4, 0, 0, 0, 0), Rect{0, 0, 2000, 2000});
    EXPECT_TRUE(small.Of(DrawCall::Op::PlacedText).empty());
    EXPECT_EQ(small.Lines().size(), 2u);

    // A4 portrait at 10 units per mm: the sheet's long side runs down the page.
    const auto t = DrawingTransform::Fit(d.sheets[0].Bounds(), Rect{0, 0, 2100, 2970}, true);
    EXPECT_NEAR(t.Scale(), 2970.0 / 594, 1e-9);
    double x, y;
    t.ToDevice(0, 0, x, y);  // the sheet's top-left corner goes to the page's top-right
    EXPECT_NEAR(x, 1050 + 420 * 5 / 2.0, 1e-6);
    EXPECT_NEAR(y, 0, 1e-6);
    RecordingSurface g;
    PaintDrawing(g, d, t, Rect{0, 0, 2100, 2970});
    const auto placed = g.Of(DrawCall::Op::PlacedText);
    ASSERT_FALSE(placed.empty());
    EXPECT_DOUBLE_EQ(placed[0]->angle, -90);
}

TEST(PrintDrawing, PagesChosenInTheDialogOneSheetEachTurnedOnPortraitPaper)
{
    Drawing d;
    d.sheets = {{0, 0}, {600, 0}, {0, -450}};
    d.texts = {{10, -10, 3, 0, 0, "один"}, {610, -10, 3, 0, 0, "два"}, {10, -460, 3, 0, 0, "три"}};
    d.Index();

    FakePrintDialog dialog;  // A4 portrait at 600 dpi
    dialog.from = 2;
    dialog.to = 3;
    RecordedMessages messages;
    PrintDrawing(d, dialog, messages, "Чертеж");
    EXPECT_EQ(dialog.offered, std::vector<int>{3});
    ASSERT_EQ(dialog.log->PageCount(), 2);
    EXPECT_EQ(dialog.log->documents, std::vector<std::string>{"Чертеж"});
    EXPECT_TRUE(messages.shown.empty());
    const char* expected[] = {"два", "три"};
    for (int page = 0; page < 2; ++page) {
        std::vector<const DrawCall*> placed;
        const auto calls = dialog.log->Page(page);
        for (const auto& c : calls)
            if (c.op == DrawCall::Op::PlacedText) placed.push_back(&c);
        ASSERT_EQ(placed.size(), 1u) << page;
        EXPECT_EQ(placed[0]->text, expected[page]);
        EXPECT_DOUBLE_EQ(placed[0]->angle, -90);  // the sheet's long side down the page
        // 594 mm fill the 7000 units of the page's height.
        EXPECT_NEAR(placed[0]->height, 3 * 7000 / 594.0, 1e-9);
    }

    dialog.log->failEndDoc = true;
    PrintDrawing(d, dialog, messages, "Чертеж");
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Error EndDoc"});
}

// The drawing's sheets are measured off with a scale rule: each is printed at its true size where
// the paper holds it, and a smaller paper's reduction is told.
TEST(PrintDrawing, AsksForTheSheetsPaperAndPrintsAtTrueSizeWhereItFits)
{
    Drawing d;
    d.sheets = {{0, 0}};
    d.texts = {{10, -10, 3, 0, 0, "один"}};
    d.Index();
    constexpr double kTrue = 600 / 25.4;   // device units per millimetre at 600 dpi
    struct Case {
        const char* paper;
        int horzRes, vertRes;
        double fitted;      // device units per millimetre of the sheet as large as it fits
        const char* said;
    };
    const Case cases[] = {
        {"A2 landscape", 14032, 9922, 14032 / 594.0, "Масштаб печати 1:1"},
        {"A1 landscape", 19866, 14031, 14031 / 420.0, "Масштаб печати 1:1"},
        {"A4 portrait, turned", 4960, 7016, 4960 / 420.0, "Масштаб печати 1:2"},
        {"wide paper, upright", 4960, 3600, 4960 / 594.0, "Масштаб печати 1:2,8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        FakePrintDialog dialog;
        dialog.log->horzRes = c.horzRes;
        dialog.log->vertRes = c.vertRes;
        RecordedMessages messages;
        const std::optional<double> reduction = PrintDrawing(d, dialog, messages, "Чертеж");
        EXPECT_EQ(dialog.papers, (std::vector<std::pair<double, double>>{{594, 420}}));
        ASSERT_TRUE(reduction.has_value());
        const double expected = std::max(1.0, kTrue / c.fitted);
        EXPECT_NEAR(*reduction, expected, 1e-9);
        EXPECT_EQ(PrintScaleText(*reduction), c.said);
        const auto calls = dialog.log->Page(0);
        const DrawCall* text = nullptr;
        for (const auto& call : calls)
            if (call.op == DrawCall::Op::PlacedText) text = &call;
        ASSERT_NE(text, nullptr);
        EXPECT_NEAR(text->height, 3 * kTrue / expected, 1e-9);
    }

    FakePrintDialog cancelled;
    cancelled.cancel = true;
    RecordedMessages messages;
    EXPECT_FALSE(PrintDrawing(d, cancelled, messages, "Чертеж").has_value());
}
