/*
 * Prints the table of all sections through a fake dialog and checks pages, rows, formats and
 * errors in the recorded calls. Tests fill the project with AddSections, print a range, then find
 * texts by exact position or gather the first column with RowNumbers. The sheet holds two tables,
 * inputs above and results below, so a section shows up twice on its page. Fifteen sections fit on
 * a sheet, and the page counts follow from that. The expected positions repeat the printout's own
 * steps of cutting to whole units.
 */
#include <gtest/gtest.h>

#include "calc/SectionCalculator.h"
#include "graphics/FakePrinter.h"
#include "graphics/PrintSectionTable.h"
#include "model/Project.h"
#include "support/SectionFixtures.h"

using dunmalet::Project;
using dunmalet::Section;
using dunmalet::SectionCalculator;

using gfx::DrawCall;

namespace {

constexpr double kMm = 4960 / 210.0;
constexpr int kT = 118;

// Cuts once, after adding the top: TopY(51) is 118 + 1204.57 = 1322.57, so 1322. Code that adds to
// an already cut value may land one unit away, so the tests must keep the order of cutting.
int TopY(double k) { return static_cast<int>(kT + k * kMm); }
int X(double k) { return static_cast<int>(k * kMm); }

struct TablePrintout : ::testing::Test {
    Project project;
    FakePrintDialog dialog;
    RecordedMessages messages;

    // All sections are appended and recounted before the first is calculated. The sections are
    // numbered from 1, which is what the row texts show.
    void AddSections(int count)
    {
        for (int i = 1; i <= count; ++i) {
            Section& s = project.AppendSection();
            s = MakeSection(kTypical, i);
        }
        project.Recount();
        for (const auto& s : project.Sections()) SectionCalculator::Calculate(project, *s);
    }
    // The default range 0 to 0 prints every sheet, as the tests that call Print() without
    // arguments show.
    void Print(int from = 0, int to = 0)
    {
        dialog.from = from;
        dialog.to = to;
        gfx::PrintSectionTable(project, dialog, messages);
    }
    // The first-column texts ("n-n") of a page, in order.
    static std::vector<std::string> RowNumbers(const std::vector<DrawCall>& page)
    {
        std::vector<std::string> rows;
        // The headings share this column, so the hyphen is what marks a row. Input rows come first
        // and result rows after them, as they were drawn.
        for (const auto& c : page)
            if (c.op == DrawCall::Op::TextOut && c.points[0].x == X(21) && c.text.find('-') != std::string::npos)
                rows.push_back(c.text);
        return rows;
    }
    static const DrawCall* TextAt(const std::vector<DrawCall>& page, int x, int y)
    {
        for (const auto& c : page)
            if (c.op == DrawCall::Op::TextOut && c.points[0] == gfx::Point{x, y}) return &c;
        return nullptr;
    }
};

}  // namespace

TEST_F(TablePrintout, FifteenSectionsFillOneSheet)
{
    AddSections(15);
    Print();
    EXPECT_EQ(dialog.offered, std::vector<int>{1});
    ASSERT_EQ(dialog.log->PageCount(), 1);
    const auto page = dialog.log->Page(0);
    EXPECT_EQ(RowNumbers(page).size(), 30u);   // an input and a results row each
    // The last rows lie 70 mm below the first ones.
    const int r1 = TopY(51), r2 = TopY(171);
    ASSERT_NE(TextAt(page, X(21), static_cast<int>(r1 + 70 * kMm)), nullptr);
    // The fifteenth row is 14 steps below the first, so 70 mm means 5 mm a row. 1322 + 1653.33 is
    // cut to 2975.
    EXPECT_EQ(TextAt(page, X(21), static_cast<int>(r1 + 70 * kMm))->text, "15-15");
    EXPECT_EQ(TextAt(page, X(21), static_cast<int>(r2 + 70 * kMm))->text, "15-15");
    EXPECT_EQ(dialog.log->documents, std::vector<std::string>{"Заказ N 1"});
}

TEST_F(TablePrintout, SixteenSectionsNeedTwoSheets)
{
    AddSections(16);
    Print();
    ASSERT_EQ(dialog.log->PageCount(), 2);
    const auto second = dialog.log->Page(1);
    // The one section left over still appears in both tables.
    EXPECT_EQ(RowNumbers(second), (std::vector<std::string>{"16-16", "16-16"}));
    for (int p = 0; p < 2; ++p) {
        const auto texts = TextsOf(dialog.log->Page(p));
        EXPECT_EQ(texts[9], std::to_string(p + 1));
        EXPECT_EQ(texts[10], "2");
    }
}

TEST_F(TablePrintout, SecondOfThreePagesPrintsSectionsSixteenToThirty)
{
    AddSections(45);
    Print(2, 2);
    // Sheet 2 covers sections (2 − 1) × 15 + 1 = 16 to 30. The log holds only the printed sheet,
    // so it is page 0 there, while its printed number stays 2 of 3.
    ASSERT_EQ(dialog.log->PageCount(), 1);
    const auto page = dialog.log->Page(0);
    const auto rows = RowNumbers(page);
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows.front(), "16-16");
    EXPECT_EQ(rows.back(), "30-30");
    const auto texts = TextsOf(page);
    EXPECT_EQ(texts[9], "2");
    EXPECT_EQ(texts[10], "3");
}

TEST_F(TablePrintout, RowFormats)
{
    AddSections(1);
    Section& s = *project.SectionAt(0);
    // The results are overwritten by hand after the calculation. That works because printing takes
    // the fields as they are and does not calculate again. Number 12 on the first section shows
    // that the row text comes from the field, not from the section's place in the list.
    s.number = 12;
    s.verticalBarSpacing = 150.0;
    s.topTransverseSpacing = 149.6;
    s.topBarDiameter = 8;
    s.flatCageCount = 4;
    s.pileSpacing = 180;
    s.bottomTransverseCalculated = 0;
    Print();
    const auto page = dialog.log->Page(0);
    const int r1 = TopY(51), r2 = TopY(171);
    auto at = [&](double x, int y) {
        const DrawCall* c = TextAt(page, X(x), y);
        return c ? c->text : std::string("<none>");
    };
    EXPECT_EQ(at(21, r1), "12-12");
    EXPECT_EQ(at(21, r2), "12-12");
    EXPECT_EQ(at(31, r1), "мног");
    EXPECT_EQ(at(71, r1), "180.0");
    EXPECT_EQ(at(81, r1), "шахм");
    // Numbers are padded on the left to a width of their column: two places for 8, three for 4 and
    // four for 150. The spacing 149.6 is rounded up to 150, so both spacing columns read the same.
    EXPECT_EQ(at(46, r2), " 8");
    EXPECT_EQ(at(61, r2), "  4");
    EXPECT_EQ(at(121, r2), " 150");
    EXPECT_EQ(at(151, r2), " 150");
    EXPECT_EQ(at(182, r2), "A240");   // Latin A

    dialog = FakePrintDialog();
    // Only the flag changes between the two prints, so the class in this cell depends on it and
    // not on the other fields.
    s.bottomTransverseCalculated = 1;
    Print();
    EXPECT_EQ(TextAt(dialog.log->Page(0), X(182), r2)->text, "\u0410400");   // Cyrillic А
}

TEST_F(TablePrintout, HeadingsLinesAndCaptions)
{
    AddSections(1);
    // The setting is an index, not the class itself: 2 is printed as B20.
    project.settings.concreteClass = 2;
    Print();
    const auto page = dialog.log->Page(0);
    const int y0 = TopY(5);
    EXPECT_EQ(TextAt(page, X(25), static_cast<int>(y0 + 1 * kMm))->text, "Исходные данные:");
    EXPECT_EQ(TextAt(page, X(25), static_cast<int>(y0 + 6 * kMm))->text, "Класс бетона B20");
    EXPECT_EQ(TextAt(page, X(25), TopY(130))->text, "Результаты расчета ");

    // Here the offset is cut before it is added: 236 + 236 = 472 for the input table and 3188 +
    // 118 = 3306 for the results table.
    const int y1 = y0 + static_cast<int>(10 * kMm);
    const int y2 = TopY(130) + static_cast<int>(5 * kMm);
    EXPECT_EQ(TextAt(page, X(121), static_cast<int>(y1 + 21 * kMm))->text, "\u0425, мм");
    EXPECT_EQ(TextAt(page, X(46), static_cast<int>(y2 + 16 * kMm))->text, "A-III(A400)");

    // 19 lines of the frame, 3 + 16 + 2 of the input table, 4 + 6 + 6 of the results table.
    int lines = 0;
    for (const auto& c : page) lines += c.op == DrawCall::Op::LineTo;
    // 56 lines in all; a line added to the frame or to either table changes this sum.
    EXPECT_EQ(lines, 19 + 21 + 16);
    // The input table's bottom line.
    bool bottom = false;
    // At 110 mm below y1 the line lies at 472 + 2598.1, cut to 3070, and runs from 472 to 4841
    // across the sheet.
    for (const auto& c : page)
        if (c.op == DrawCall::Op::LineTo && c.points[0] == gfx::Point{X(20), static_cast<int>(y1 + 110 * kMm)} &&
            c.points[1] == gfx::Point{X(205), static_cast<int>(y1 + 110 * kMm)})
            bottom = true;
    EXPECT_TRUE(bottom);
}

TEST_F(TablePrintout, FailuresOfEveryPageAreReported)
{
    AddSections(31);
    // 31 sections make 15 + 15 + 1, so three sheets. A failed StartDoc or EndPage does not end the
    // job: one message comes from the start, one from each sheet and one from the end, five in
    // all.
    dialog.log->failStartDoc = dialog.log->failEndPage = dialog.log->failEndDoc = true;
    Print();
    EXPECT_EQ(dialog.log->PageCount(), 3);
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Error StartDoc", "Error EndPage", "Error EndPage",
                                                        "Error EndPage", "Error EndDoc"}));
}

TEST_F(TablePrintout, NothingToPrintWithoutSections)
{
    // With no sections the dialog is not even shown, so no page count is offered.
    Print();
    EXPECT_TRUE(dialog.offered.empty());
    EXPECT_TRUE(dialog.log->events.empty());
}

// Each sheet is reported against the sheets of the range printed; a stop gives the job up after that
// sheet: no further page, no end of the document, no message.
TEST_F(TablePrintout, ReportsEachSheetAndAStopGivesTheJobUp)
{
    // 46 sections make four sheets, the last with a single row. Sheets 2 to 4 are then reported as
    // 1 to 3 of 3, counted from the start of the range.
    AddSections(46);
    StoppingProgress all;
    dialog.from = 2;
    dialog.to = 4;
    gfx::PrintSectionTable(project, dialog, messages, &all);
    EXPECT_EQ(all.reports, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(dialog.log->events.back(), "EndDoc");

    dialog = FakePrintDialog();
    StoppingProgress stop;
    stop.stopAfter = 1;
    // Called directly because this fixture's Print passes no progress on.
    gfx::PrintSectionTable(project, dialog, messages, &stop);
    EXPECT_EQ(dialog.log->events, (std::vector<std::string>{"StartDoc", "StartPage", "EndPage", "AbortDoc"}));
    EXPECT_TRUE(messages.shown.empty());
}
