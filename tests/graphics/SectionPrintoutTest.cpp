/*
 * Prints one calculated section through a fake dialog and checks the drawing calls it records. The
 * fixture calculates the section before each test; Print hands the page range to the printing
 * function, and the dialog's log keeps the events, document names and calls of each page. Tests
 * look texts up by wording, by place or by order on the page. Expected positions are millimetres
 * times 4960/210 cut to whole units, so they must be cut just as the printout cuts them. A test
 * that prints repeatedly puts in a fresh dialog first, to start from an empty log.
 */
#include <gtest/gtest.h>

#include "calc/SchemeFor.h"
#include "calc/SectionCalculator.h"
#include "graphics/FakePrinter.h"
#include "graphics/PrintSectionCalculation.h"
#include "model/Project.h"
#include "support/SectionFixtures.h"

using dunmalet::Project;
using dunmalet::SchemeFor;
using dunmalet::Section;
using dunmalet::SectionCalculator;

using gfx::DrawCall;

namespace {

struct SectionPrintout : ::testing::Test {
    Project project;
    FakePrintDialog dialog;
    RecordedMessages messages;
    // Points into the project, which owns the section. Tests overwrite the section in place and
    // append no other, so the pointer holds for the whole test.
    Section* section = nullptr;

    void SetUp() override
    {
        project.settings.orderNumber = "24-117";
        Section& s = project.AppendSection();
        s = MakeSection(kTypical, 3);
        project.Recount();
        SectionCalculator::Calculate(project, s);
        // A fatal failure here keeps the test body from running, so no test meets a null section.
        ASSERT_TRUE(s.IsDone());
        section = &s;
    }
    // The scheme is built from the section on each call, so whatever a test changed since SetUp
    // reaches the paper.
    void Print(int from = 0, int to = 0, dunmalet::Progress* progress = nullptr)
    {
        dialog.from = from;
        dialog.to = to;
        gfx::PrintSectionCalculation(project, *section, SchemeFor(project, *section), dialog, messages, progress);
    }
    // The value text written on the row k millimetres below the frame top.
    std::string ValueAt(const std::vector<DrawCall>& page, int k) const
    {
        const double mm = 4960 / 210.0;
        const int y = static_cast<int>(118 + k * mm);
        for (const auto& c : page)
            if (c.op == DrawCall::Op::TextOut && c.points[0] == gfx::Point{static_cast<int>(150 * mm), y})
                return c.text;
        return "<none>";
    }
};

}  // namespace

TEST_F(SectionPrintout, PageRangeChoosesTheSheets)
{
    const struct { int from, to; std::vector<std::string> firstTexts; } cases[] = {
        {1, 1, {"1"}}, {2, 2, {"2"}}, {1, 2, {"1", "2"}},
    };
    for (const auto& c : cases) {
        dialog = FakePrintDialog();
        Print(c.from, c.to);
        ASSERT_EQ(dialog.log->PageCount(), static_cast<int>(c.firstTexts.size())) << c.from << "-" << c.to;
        for (int p = 0; p < dialog.log->PageCount(); ++p) {
            const auto page = dialog.log->Page(p);
            // Sheet number, then the fixed count "2", whatever was chosen.
            const auto texts = TextsOf(page);
            // Texts are picked by drawing order: the tenth is the sheet's own number, so sheet 2
            // printed alone still shows "2", not "1".
            EXPECT_EQ(texts[9], c.firstTexts[p]);
            EXPECT_EQ(texts[10], "2");
        }
        // One entry: the dialog is asked once per job and offered both pages, whatever range comes
        // back.
        EXPECT_EQ(dialog.offered, std::vector<int>{2});
        EXPECT_EQ(dialog.log->documents, std::vector<std::string>{"Сечение N 3"});
        EXPECT_EQ(dialog.log->events.back(), "EndDoc");
    }
}

TEST_F(SectionPrintout, ReinforcementListRowsAndSteelTexts)
{
    // The cage weight is not recalculated by the printout; the bars are.
    section->cageWeight = 57.166;
    Print(1, 1);
    const auto page = dialog.log->Page(0);
    const std::string latinA3 = " A-III(\u0410400)";
    const std::string latinA1 = " A-I(\u0410240)";
    EXPECT_EQ(ValueAt(page, 30), "мм   " + std::to_string(section->topBarDiameter) + latinA3);
    EXPECT_EQ(ValueAt(page, 40), "шт   5");
    EXPECT_EQ(ValueAt(page, 60), "шт   5");
    EXPECT_EQ(ValueAt(page, 70), "мм   " + std::to_string(section->verticalBarDiameter) + latinA1);
    EXPECT_EQ(ValueAt(page, 80), "мм   250");
    // 57.166 is rounded to two decimals; cutting it would give 57.16.
    EXPECT_EQ(ValueAt(page, 130), "кг   57.17");
    EXPECT_NE(FindText(page, "Сечение N 3"), nullptr);
    EXPECT_NE(FindText(page, "Диаметр поперечных стержней на продольных каркасах"), nullptr);

    // The heading font is 5 layout millimetres high.
    EXPECT_EQ(FindText(page, "Сечение N 3")->font.height, 118);
    EXPECT_EQ(FindText(page, "Изм.")->font.height, 82);
}

TEST_F(SectionPrintout, BottomTransverseSteelDependsOnWhetherItWasDesigned)
{
    // Two piles in a row need no designed bottom bars; four rows under a wide grillage do.
    const struct { InputRow inputs; int calculated; std::string steel; } cases[] = {
        {kTypical, 0, " A-I(\u0410240)"},
        {InputRow{0, 200, 80, 38, 150, 9, 250, 400, 2500, 0, 1, 4}, 1, " \u0410-III(\u0410400)"},
    };
    for (const auto& c : cases) {
        *section = MakeSection(c.inputs, 3);
        // The flag and the diameter are results, so the replaced section must be calculated before
        // it is printed. With the flag at 1 the class begins with a Cyrillic letter as well,
        // unlike the Latin one of the other case.
        SectionCalculator::Calculate(project, *section);
        ASSERT_TRUE(section->IsDone());
        ASSERT_EQ(section->bottomTransverseCalculated, c.calculated);
        dialog = FakePrintDialog();
        Print(1, 1);
        EXPECT_EQ(ValueAt(dialog.log->Page(0), 110),
                  "мм   " + std::to_string(section->bottomTransverseDiameter) + c.steel);
    }
}

TEST_F(SectionPrintout, SchemeSheetOfASingleSpanSection)
{
    Section& s = *section;
    // The section number becomes 1 here instead of SetUp's 3, hence the caption looked for below.
    s = MakeSection(InputRow{1, 60, 50, 51, 400, 3, 90, 200, 2500, 0, 0, 1}, 1);
    SectionCalculator::Calculate(project, s);
    ASSERT_TRUE(s.IsDone());
    Print(2, 2);
    const auto page = dialog.log->Page(0);
    int ellipses = 0;
    for (const auto& c : page) ellipses += c.op == DrawCall::Op::Ellipse;
    EXPECT_EQ(ellipses, 2);
    bool momentLabel = false;
    // rfind limited to position 0 matches only at the start of a text. The first moment must read
    // 0.0; the number after the second label is left open.
    for (const auto& t : TextsOf(page)) momentLabel = momentLabel || t.rfind("Моп=0.0, Мпр=", 0) == 0;
    EXPECT_TRUE(momentLabel);
    // The caption at (22, T + 1) in the sheet font.
    const DrawCall* caption = FindText(page, "Сечение №1");
    ASSERT_NE(caption, nullptr);
    // 22 × 23.619 = 519.6 and 118 + 23.619 = 141.6, both cut.
    EXPECT_EQ(caption->points[0], (gfx::Point{519, 141}));
    EXPECT_EQ(caption->font.height, 82);
    // Every line of the sheet, the load and diagrams included, uses the job's pen.
    for (const auto& c : page) {
        if (c.op == DrawCall::Op::LineTo) {
            EXPECT_EQ(c.pen, (gfx::Pen{gfx::kBlack, 11}));
        }
    }
}

TEST_F(SectionPrintout, CancelPrintsNothing)
{
    dialog.cancel = true;
    Print();
    // Not even StartDoc is recorded, so a cancelled dialog must be noticed before the document is
    // begun.
    EXPECT_TRUE(dialog.log->events.empty());
}

// Each sheet is reported against the sheets of the range; a stop gives the job up after that sheet:
// no further page, no end of the document, no message.
TEST_F(SectionPrintout, ReportsEachSheetAndAStopGivesTheJobUp)
{
    using Reports = std::vector<std::pair<std::size_t, std::size_t>>;
    // Sheets are counted within the range, so sheet 2 printed alone is reported as 1 of 1. In the
    // last case the stop comes after the only sheet, and the job must still end with AbortDoc
    // instead of EndDoc. SIZE_MAX lets the job run to its end.
    const struct {
        int from, to;
        std::size_t stopAfter;
        Reports reports;
        std::vector<std::string> events;
    } cases[] = {
        {1, 2, SIZE_MAX, {{1, 2}, {2, 2}}, {"StartDoc", "StartPage", "EndPage", "StartPage", "EndPage", "EndDoc"}},
        {1, 2, 1, {{1, 2}}, {"StartDoc", "StartPage", "EndPage", "AbortDoc"}},
        {2, 2, 1, {{1, 1}}, {"StartDoc", "StartPage", "EndPage", "AbortDoc"}},
    };
    for (const auto& c : cases) {
        dialog = FakePrintDialog();
        StoppingProgress progress;
        progress.stopAfter = c.stopAfter;
        Print(c.from, c.to, &progress);
        EXPECT_EQ(progress.reports, c.reports) << c.from << "-" << c.to << " stop after " << c.stopAfter;
        EXPECT_EQ(dialog.log->events, c.events) << c.from << "-" << c.to << " stop after " << c.stopAfter;
    }
    // The messages are not renewed between cases, so this one check covers all three runs.
    EXPECT_TRUE(messages.shown.empty());
}
